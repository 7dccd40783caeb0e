#include "client_ext/ui/stdlib/bindings.hpp"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

// What a prop must hold, and how to say so in an error.
struct Rule {
  std::string_view want;
  bool (*accepts)(const Value&);
};

bool is_identifier(std::string_view s) {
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

bool non_empty_text(const Value& v) {
  return v.is_text() && !v.text().empty();
}

constexpr Rule kScopeName{
    "a name that bindings can read (letters, digits and '_', not starting with a digit, not a "
    "word of the binding language)",
    [](const Value& v) { return v.is_text() && is_identifier(v.text()); }};
constexpr Rule kText{"a non-empty text", non_empty_text};
constexpr Rule kFlag{"a flag", [](const Value& v) { return v.is_flag(); }};
constexpr Rule kExprObject{"an expression object (expr(\"...\"))",
                           [](const Value& v) { return v.is_expr_object(); }};
constexpr Rule kWritableRef{
    "an expression object holding a writable reference (expr(\"@name\")) or a live binding that "
    "yields one",
    [](const Value& v) { return v.is_expr_object() || v.is_binding(); }};
constexpr Rule kPrototypeKey{"a prototype key (a non-empty text) or a live binding yielding one",
                             [](const Value& v) { return non_empty_text(v) || v.is_binding(); }};
constexpr Rule kTextList{"a list of non-empty texts (list(\"A\", \"B\"))", [](const Value& v) {
                           if (!v.is_record() || !v.record().named().empty()) return false;
                           for (const Value& e : v.record().positional())
                             if (!non_empty_text(e)) return false;
                           return true;
                         }};
constexpr Rule kCount{"a whole number, 0 or more", [](const Value& v) {
                        return v.is_number() && std::isfinite(v.number()) && v.number() >= 0 &&
                               v.number() == std::floor(v.number());
                      }};
constexpr Rule kTrigger{"a member of Trigger or the name of a named trigger", [](const Value& v) {
                          return (v.is_enum() && v.enum_value().type == &Trigger.type) ||
                                 non_empty_text(v);
                        }};
constexpr Rule kWorldName{
    "one of the worlds \"BattleWorld\", \"Flow\" and \"BackgroundFxWorld\"", [](const Value& v) {
      return v.is_text() &&
             (v.text() == "BattleWorld" || v.text() == "Flow" || v.text() == "BackgroundFxWorld");
    }};

// Reads and checks the props of one builder call.
class Props {
 public:
  Props(std::string_view builder, const Record& props, const Site& site)
      : builder_(builder), props_(props), site_(site) {}

  const Value& required(std::string_view key, const Rule& rule) const {
    const Value& v = props_.get(key);
    if (v.is_absent())
      fail("\"" + std::string(key) + "\" is missing; it must be " + std::string(rule.want));
    return check(key, v, rule);
  }

  const Value& optional(std::string_view key, const Rule& rule) const {
    const Value& v = props_.get(key);
    return v.is_absent() ? v : check(key, v, rule);
  }

  // For builders that hand on the whole record: every entry must be named.
  void only_named_entries() const {
    if (props_.positional().empty()) return;
    fail("the entry " + dump_scalar(props_.positional().front()) +
         " has no name; every entry of this record is a named value");
  }

  [[noreturn]] void fail(const std::string& what) const {
    throw std::invalid_argument(std::string(builder_) + ": " + what + " (called at " +
                                repo_relative(site_.file_name()) + ":" +
                                std::to_string(site_.line()) + ")");
  }

  const Value& check(std::string_view key, const Value& v, const Rule& rule) const {
    if (!rule.accepts(v))
      fail("\"" + std::string(key) + "\" must be " + std::string(rule.want) + ", not " +
           std::string(kind_name(v.kind())) + " " + dump_scalar(v));
    return v;
  }

 private:
  std::string_view builder_;
  const Record& props_;
  const Site& site_;
};

}  // namespace

Node DBContext(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Props p("DBContext", props, site);
  p.only_named_entries();
  for (const auto& [key, value] : props.named()) {
    if (key == "expose_to_children")
      p.check(key, value, kFlag);
    else if (!is_identifier(key))
      p.fail("the value name \"" + key + "\" must be " + std::string(kScopeName.want));
  }
  return kind_root("DBContext")(props);
}

Node DBExpose(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Props p("DBExpose", props, site);
  return kind_root("DBExpose")({
      {"name", p.required("name", kScopeName)},
      {"component_type", p.required("component_type", kText)},
  });
}

Node DBComponentGroup(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Props p("DBComponentGroup", props, site);
  return kind_root("DBComponentGroup")({
      {"name", p.required("name", kScopeName)},
      {"component_type", p.required("component_type", kText)},
      {"world_name", p.required("world_name", kWorldName)},
      {"required_components", p.optional("required_components", kTextList)},
      {"numeric_indices", p.optional("numeric_indices", kFlag)},
  });
}

Node DBFlowData(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Props p("DBFlowData", props, site);
  return kind_root("DBFlowData")({
      {"name", p.required("name", kScopeName)},
      {"data_type", p.required("data_type", kText)},
  });
}

Node DBJavaScriptContext(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Props p("DBJavaScriptContext", props, site);
  p.only_named_entries();
  p.required("name", kScopeName);
  p.required("model_name", kText);
  return kind_root("DBJavaScriptContext")(props);
}

Node DBForEach(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Props p("DBForEach", props, site);
  return kind_root("DBForEach")({
      {"name", p.optional("name", kText)},
      {"expression", p.required("expression", kExprObject)},
      {"prototype_key", p.required("prototype_key", kPrototypeKey)},
      {"sorting_key_reflection_path", p.optional("sorting_key_reflection_path", kTextList)},
      {"item_context_param", p.optional("item_context_param", kScopeName)},
      {"key_context_param", p.optional("key_context_param", kScopeName)},
      {"recycle_controls", p.optional("recycle_controls", kFlag)},
      {"preload_controls_count", p.optional("preload_controls_count", kCount)},
      {"key_reflection_path", p.optional("key_reflection_path", kTextList)},
  });
}

Node DBChildFactory(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Props p("DBChildFactory", props, site);
  return kind_root("DBChildFactory")({
      {"name", p.optional("name", kText)},
      {"prototype_expression", p.required("prototype_expression", kExprObject)},
  });
}

Node DBSetValue(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Props p("DBSetValue", props, site);
  const Value& trigger = props.get("trigger");
  return kind_root("DBSetValue")({
      {"name", p.optional("name", kText)},
      {"trigger", holds(trigger) ? p.check("trigger", trigger, kTrigger) : Value(Trigger.CLICK)},
      {"property_expression", p.required("property_expression", kWritableRef)},
      {"value_expression", p.required("value_expression", kExprObject)},
  });
}

}  // namespace ui
