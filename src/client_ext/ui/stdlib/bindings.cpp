/*
 * Turns records of props into data-binding nodes, checking names and value kinds on the way. The
 * builders share file-local rules: one for names that bindings will read, one for references to
 * write through. DBContext and DBJavaScriptContext pass the caller's record on whole and therefore
 * first refuse unnamed entries. The others copy chosen props into a fresh record, so a prop they
 * do not list never reaches the node. No state is kept between calls.
 */
#include "client_ext/ui/stdlib/bindings.hpp"

#include <array>
#include <string>
#include <string_view>

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

using namespace prop_checks;

// The whole text must match: `item_2` and `iffy` pass, while `2nd`, `my-item`, `if` and the empty
// text fail. Only ASCII letters count, and the comparison with the reserved words is
// case-sensitive, so `True` passes.
bool is_identifier(std::string_view s) {
  // Has to come first, because `front()` on an empty view is undefined.
  if (s.empty()) return false;
  auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!letter(s.front())) return false;
  for (char c : s)
    if (!letter(c) && !digit(c)) return false;
  // A context under one of the language's words could never be read by a binding.
  static constexpr std::array<std::string_view, 5> words{"true", "false", "if", "then", "else"};
  for (std::string_view w : words)
    if (s == w) return false;
  return true;
}

// Data-scope names and the texts that say where data comes from are written out: a binding could
// not name a scope before the scope exists.
Rule scope_name() {
  // Testing the kind first means `text()` is read only from a text value.
  return Rule(
      "a name that bindings can read (letters, digits and '_', not starting with a digit, not a "
      "word of the binding language)",
      [](const Value& v) { return v.is_text() && is_identifier(v.text()); });
}

// Accepts by kind alone: whether the expression really names something writable is not examined
// here.
Rule writable_ref() {
  return Rule(
      "an expression object holding a writable reference (expr(\"@name\")) or a live binding that "
      "yields one",
      [](const Value& v) { return v.is_expr_object() || v.is_binding(); });
}

// For builders that hand on the whole record: every entry must be named.
void only_named_entries(const Checker& check, const Record& props) {
  // Only the first unnamed entry is described in the message, even when there are several.
  if (props.positional().empty()) return;
  check.fail("the entry " + describe(props.positional().front()) +
             " has no name; every entry of this record is a named value");
}

}  // namespace

Node DBContext(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("DBContext", props, site);
  only_named_entries(check, props);
  // `expose_to_children` is tested first because it is also a valid identifier and would otherwise
  // pass as an ordinary value without its flag check. Other entries are judged by name only; their
  // values go on unexamined.
  for (const auto& [key, value] : props.named()) {
    if (key == "expose_to_children")
      check.required(key, value, flag());
    else if (!is_identifier(key))
      check.fail("the value name \"" + key + "\" must be " + scope_name().want());
  }
  return kind_root("DBContext")(props);
}

Node DBExpose(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("DBExpose", props, site);
  // Braced entries are evaluated left to right, so when both props are bad the one reported is
  // `name`.
  return kind_root("DBExpose")({
      {"name", check.required("name", scope_name())},
      {"component_type", check.required("component_type", non_empty_text())},
  });
}

Node DBComponentGroup(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("DBComponentGroup", props, site);
  return kind_root("DBComponentGroup")({
      {"name", check.required("name", scope_name())},
      {"component_type", check.required("component_type", non_empty_text())},
      {"world_name", check.required("world_name", world_name())},
      {"required_components", check.when_present("required_components", text_list())},
      {"numeric_indices", check.when_present("numeric_indices", flag())},
  });
}

Node DBFlowData(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("DBFlowData", props, site);
  return kind_root("DBFlowData")({
      {"name", check.required("name", scope_name())},
      {"data_type", check.required("data_type", non_empty_text())},
  });
}

Node DBJavaScriptContext(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("DBJavaScriptContext", props, site);
  only_named_entries(check, props);
  // The results are dropped: these two calls serve only to refuse bad input, since the node takes
  // `props` itself.
  check.required("name", scope_name());
  check.required("model_name", non_empty_text());
  return kind_root("DBJavaScriptContext")(props);
}

Node DBForEach(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("DBForEach", props, site);
  // The two context params must satisfy `scope_name()`, being names that bindings read, whereas
  // `name` need only be non-empty text.
  return kind_root("DBForEach")({
      {"name", check.when_present("name", non_empty_text())},
      {"expression", check.required("expression", expression_object())},
      {"prototype_key", check.required("prototype_key", prototype_key())},
      {"sorting_key_reflection_path",
       check.when_present("sorting_key_reflection_path", text_list())},
      {"item_context_param", check.when_present("item_context_param", scope_name())},
      {"key_context_param", check.when_present("key_context_param", scope_name())},
      {"recycle_controls", check.when_present("recycle_controls", flag())},
      {"preload_controls_count", check.when_present("preload_controls_count", whole(0))},
      {"key_reflection_path", check.when_present("key_reflection_path", text_list())},
  });
}

Node OffscreenPlaceholder(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("OffscreenPlaceholder", props, site);
  return kind_root("OffscreenPlaceholder")(
      {{"prototype_key", check.required("prototype_key", prototype_key())}});
}

Node CreateOnDemand(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("CreateOnDemand", props, site);
  return kind_root("CreateOnDemand")(
      {{"prototype_key", check.required("prototype_key", prototype_key())}});
}

Node DBChildFactory(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("DBChildFactory", props, site);
  return kind_root("DBChildFactory")({
      {"name", check.when_present("name", non_empty_text())},
      {"prototype_expression", check.required("prototype_expression", expression_object())},
  });
}

Node DBSetValue(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("DBSetValue", props, site);
  // The trigger is checked before the default is applied, so CLICK stands in only when no trigger
  // holds.
  return kind_root("DBSetValue")({
      {"name", check.when_present("name", non_empty_text())},
      {"trigger", or_default(check.when_holds("trigger", trigger()), Trigger.CLICK)},
      {"property_expression", check.required("property_expression", writable_ref())},
      {"value_expression", check.required("value_expression", expression_object())},
  });
}

}  // namespace ui
