#include "client_ext/ui/stdlib/size.hpp"

#include <array>
#include <string_view>

#include "client_ext/ui/stdlib/layout_props.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

namespace lp = layout_props;

enum class KeyType { Number, Vector, Expression };

constexpr std::array<std::string_view, 10> kAxisFamilies = {
    "fill",        "fixed",      "content", "children_sum", "max_child",
    "first_child", "last_child", "append",  "min",          "max"};
constexpr std::array<std::string_view, 2> kExpressionFamilies = {"max_expression",
                                                                 "min_expression"};
constexpr std::array<std::string_view, 6> kSingleKeys = {
    "hcross", "vcross", "padding_left", "padding_right", "padding_top", "padding_bottom"};

bool in_family(std::string_view key, std::string_view family) {
  if (key == family) return true;
  return key.size() == family.size() + 1 && (key[0] == 'h' || key[0] == 'v') &&
         key.substr(1) == family;
}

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

void check(const Record& keys, const Site& site) {
  for (const auto& [key, value] : keys.named()) {
    KeyType type{};
    if (!key_type(key, type)) lp::fail("Size", "unknown key \"" + key + "\"", site);
    switch (type) {
      case KeyType::Number:
        lp::number_or_live("Size", key, value, site);
        break;
      case KeyType::Vector:
        lp::vector_or_live("Size", key, value, site);
        break;
      case KeyType::Expression:
        if (!value.is_text() && !value.is_live())
          lp::refuse("Size", key, value, "a size expression text or a live binding", site);
        break;
    }
  }
  for (const Value& v : keys.positional()) {
    if (!v.is_record())
      lp::refuse("Size", "(positional entry)", v, "a plain record of size keys", site);
    check(v.record(), site);
  }
}

}  // namespace

Node Size(const Record& keys, const Site& site) {
  TraceScope frame(site);
  check(keys, site);
  return kind_root("Size")(keys);
}

}  // namespace ui
