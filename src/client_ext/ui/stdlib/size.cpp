/*
 * Checks a record of size keys and, if it passes, wraps that same record unchanged in a "Size"
 * node. Each key name is first mapped to the kind of value it takes, then the value is tested
 * against that kind. Records nested as positional entries go through the same check recursively.
 */
#include "client_ext/ui/stdlib/size.hpp"

#include <array>
#include <string_view>

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

using namespace prop_checks;

enum class KeyType { Number, Vector, Expression };

// Each family stands for three keys: "fill" admits `fill`, `hfill` and `vfill`. Keep the array
// length equal to the entries, since a leftover empty entry would match the keys "h" and "v".
constexpr std::array<std::string_view, 10> kAxisFamilies = {
    "fill",        "fixed",      "content", "children_sum", "max_child",
    "first_child", "last_child", "append",  "min",          "max"};
constexpr std::array<std::string_view, 2> kExpressionFamilies = {"max_expression",
                                                                 "min_expression"};
// Matched whole, so `hcross` passes but a bare `cross` does not.
constexpr std::array<std::string_view, 6> kSingleKeys = {
    "hcross", "vcross", "padding_left", "padding_right", "padding_top", "padding_bottom"};

bool is_text(const Value& v) {
  return v.is_text();
}

bool in_family(std::string_view key, std::string_view family) {
  if (key == family) return true;
  return key.size() == family.size() + 1 && (key[0] == 'h' || key[0] == 'v') &&
         key.substr(1) == family;
}

// Leaves `type` untouched when it returns false, so the result must be tested before `type` is
// used.
bool key_type(std::string_view key, KeyType& type) {
  if (key == "fixed_vec") {
    type = KeyType::Vector;
    return true;
  }
  for (std::string_view f : kAxisFamilies)
    if (in_family(key, f)) {
      type = KeyType::Number;
      return true;
    }
  for (std::string_view f : kExpressionFamilies)
    if (in_family(key, f)) {
      type = KeyType::Expression;
      return true;
    }
  for (std::string_view k : kSingleKeys)
    if (key == k) {
      type = KeyType::Number;
      return true;
    }
  return false;
}

void check(const Record& keys, const Checker& check_key) {
  for (const auto& [key, value] : keys.named()) {
    KeyType type{};
    if (!key_type(key, type)) check_key.fail("unknown key `" + key + "`");
    switch (type) {
      case KeyType::Number:
        check_key.when_present(key, value, number().or_live());
        break;
      case KeyType::Vector:
        check_key.when_present(key, value, vector().or_live());
        break;
      case KeyType::Expression:
        check_key.when_present(key, value, Rule("a size expression text", is_text).or_live());
        break;
    }
  }
  for (const Value& v : keys.positional()) {
    if (!v.is_record())
      check_key.refuse_entry("a positional entry", v, "a plain record of size keys");
    // Passing on the same checker keeps refusals from nested fragments under the name "Size".
    check(v.record(), check_key);
  }
}

}  // namespace

Node Size(const Record& keys, const Site& site) {
  TraceScope frame(site);
  check(keys, Checker("Size", site));
  return kind_root("Size")(keys);
}

}  // namespace ui
