/*
 * Supplies the value checks that the builders share. A Rule pairs a predicate with the words that
 * describe what it wants; rules combine into larger ones through `or_live` and `|`. A Checker
 * applies a rule to a value and returns that same value, or throws `std::invalid_argument` naming
 * the builder and the place of declaration. The `first_` functions pick which of several props
 * supplies a value, and most keep its key so that a later check can name it.
 */
#include "client_ext/ui/stdlib/prop_checks.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"

namespace ui::prop_checks {

namespace {

const Value& absent() {
  static const Value none;
  return none;
}

const Record& empty_record() {
  static const Record none;
  return none;
}

bool finite_number(const Value& v) {
  return v.is_number() && std::isfinite(v.number());
}

// The finite test matters: an infinity equals its own floor and would pass as whole. 3.0 passes,
// 3.5 does not.
bool whole_number(const Value& v) {
  return finite_number(v) && v.number() == std::floor(v.number());
}

bool is_non_empty_text(const Value& v) {
  return v.is_text() && !v.text().empty();
}

}  // namespace

Rule::Rule(std::string want, std::function<bool(const Value&)> accepts)
    : want_(std::move(want)), accepts_(std::move(accepts)) {}

// Returns a new rule holding a copy of the predicate, so the temporary it is called on may die. A
// live value passes without its later result being checked.
Rule Rule::or_live() const {
  return Rule(want_ + ", a live binding or a state variable reference",
              [accepts = accepts_](const Value& v) { return v.is_live() || accepts(v); });
}

Rule operator|(const Rule& a, const Rule& b) {
  return Rule(a.want_ + " or " + b.want_,
              [a = a.accepts_, b = b.accepts_](const Value& v) { return a(v) || b(v); });
}

Rule number() {
  return Rule("a finite number", finite_number);
}

Rule whole() {
  return Rule("a whole number", whole_number);
}

Rule whole(double min) {
  return Rule("a whole number of at least " + format_number(min),
              [min](const Value& v) { return whole_number(v) && v.number() >= min; });
}

Rule color() {
  return Rule("a colour", [](const Value& v) { return v.is_color(); });
}

Rule vector() {
  return Rule("a 2D vector", [](const Value& v) { return v.is_vec2(); });
}

// The predicate keeps a reference to `type` and compares addresses, so `type` must outlive the
// rule, and another type with the same member names does not match.
Rule member(const EnumType& type) {
  std::string want = "a member of " + std::string(type.name) + " (";
  for (std::size_t i = 0; i < type.members.size(); ++i)
    want += (i ? ", " : "") + std::string(type.members[i].name);
  return Rule(want + ")",
              [&type](const Value& v) { return v.is_enum() && v.enum_value().type == &type; });
}

Rule non_empty_text() {
  return Rule("a non-empty text", is_non_empty_text);
}

// The names are copied into strings because the rule can outlive the initializer list and what its
// views point at. Three names give "A", "B" or "C"; an empty list accepts nothing.
Rule one_of(std::initializer_list<std::string_view> names) {
  std::vector<std::string> allowed(names.begin(), names.end());
  std::string want;
  for (std::size_t i = 0; i < allowed.size(); ++i)
    want += (i == 0 ? "" : i + 1 == allowed.size() ? " or " : ", ") + ("\"" + allowed[i] + "\"");
  return Rule(want, [allowed = std::move(allowed)](const Value& v) {
    return v.is_text() && std::find(allowed.begin(), allowed.end(), v.text()) != allowed.end();
  });
}

Rule any_text() {
  return Rule("a text", [](const Value& v) { return v.is_text(); });
}

Rule any_record() {
  return Rule("a record", [](const Value& v) { return v.is_record(); });
}

// A binding passes on its kind; the key it yields is not checked here.
Rule prototype_key() {
  return Rule("a prototype key (a non-empty text) or a live binding yielding one",
              [](const Value& v) { return non_empty_text().accepts(v) || v.is_binding(); });
}

Rule flag() {
  return Rule("a flag", [](const Value& v) { return v.is_flag(); });
}

Rule expression_object() {
  return Rule("an expression object (expr(\"...\"))",
              [](const Value& v) { return v.is_expr_object(); });
}

Rule text_list() {
  return Rule("a list of non-empty texts (list(\"A\", \"B\"))", [](const Value& v) {
    // A list is a record with no named entries, so an empty record passes.
    if (!v.is_record() || !v.record().named().empty()) return false;
    for (const Value& e : v.record().positional())
      if (!is_non_empty_text(e)) return false;
    return true;
  });
}

Rule trigger() {
  return Rule("a member of Trigger or the name of a named trigger", [](const Value& v) {
    return is_non_empty_text(v) || member(Trigger.type).accepts(v);
  });
}

Rule world_name() {
  return Rule(
      "one of the worlds \"BattleWorld\", \"Flow\" and \"BackgroundFxWorld\"", [](const Value& v) {
        return v.is_text() &&
               (v.text() == "BattleWorld" || v.text() == "Flow" || v.text() == "BackgroundFxWorld");
      });
}

Rule text_or_key() {
  return Rule("a text or a translation key",
              [](const Value& v) { return v.is_text() || v.is_tr_key(); })
      .or_live();
}

// Items of the list are not examined, and an empty list passes; `child_parts` tests the same and
// differs in its wording.
Rule body_rows() {
  return Rule("a control or a list of controls", [](const Value& v) {
    return v.is_node() || (v.is_record() && v.record().named().empty());
  });
}

Rule child_parts() {
  return Rule("a control, a component or a list of them", [](const Value& v) {
    return v.is_node() || (v.is_record() && v.record().named().empty());
  });
}

Rule state_variables() {
  return Rule("a record of state variables",
              [](const Value& v) { return v.is_record() && v.record().positional().empty(); });
}

Rule font_value() {
  return Rule("a font spec", [](const Value& v) { return v.is_record(); }).or_live();
}

Rule shown_value() {
  return Rule("a text, a number or a translated text",
              [](const Value& v) { return v.is_text() || v.is_number() || v.is_tr_key(); })
      .or_live();
}

// Tests the shape alone: a live value, a handle, or a record without positional entries. The
// fields named in the text are not looked at.
Rule world_transform() {
  return Rule("a world transform {\"position\": [x, y, z], \"yaw\": degrees} or a handle to one",
              [](const Value& v) {
                return v.is_handle() || (v.is_record() && v.record().positional().empty());
              })
      .or_live();
}

Rule size_rule() {
  return Rule("a size rule",
              [](const Value& v) { return v.is_node() && v.node().kind().name == "Size"; });
}

Rule builder_fn() {
  return Rule("a builder", [](const Value& v) { return v.is_callable(); });
}

std::string describe(const Value& v) {
  if (v.is_absent()) return "nothing";
  return std::string(kind_name(v.kind())) + " " + dump_scalar(v);
}

Checker::Checker(std::string_view builder, const Site& site)
    : Checker(builder, empty_record(), site) {}

void Checker::fail(std::string_view what) const {
  throw std::invalid_argument(std::string(builder_) + ": " + std::string(what) + " (declared at " +
                              repo_relative(site_.file_name()) + ":" +
                              std::to_string(site_.line()) + ")");
}

void Checker::refuse(std::string_view prop, const Value& got, std::string_view want) const {
  refuse_entry("`" + std::string(prop) + "`", got, want);
}

void Checker::refuse_entry(std::string_view where, const Value& got, std::string_view want) const {
  fail(std::string(where) + " must be " + std::string(want) + ", got " + describe(got));
}

const Value& Checker::required(std::string_view prop, const Value& v, const Rule& rule) const {
  // Absence is tested first, so a missing prop gets its own message and the rule never sees an
  // absent value here.
  if (v.is_absent()) fail("`" + std::string(prop) + "` is missing; it must be " + rule.want());
  if (!rule.accepts(v)) refuse(prop, v, rule.want());
  return v;
}

// Checks a literal false, which `when_holds` below lets through: under `number()` a false is
// refused here and returned unchecked there.
const Value& Checker::when_present(std::string_view prop, const Value& v, const Rule& rule) const {
  return v.is_absent() ? v : required(prop, v, rule);
}

const Value& Checker::when_holds(std::string_view prop, const Value& v, const Rule& rule) const {
  return holds(v) ? required(prop, v, rule) : v;
}

bool Checker::given(std::string_view flag_prop) const {
  return holds(when_holds(flag_prop, flag()));
}

// A false or absent link is skipped: with `a` false and `b` 3 this returns `b`, while
// `first_present` returns `a`. No hit gives an empty key and the absent value.
Chosen first_holding(std::initializer_list<Link> chain) {
  for (const Link& l : chain)
    if (holds(l.value)) return {l.key, l.value};
  return {{}, absent()};
}

Chosen first_present(std::initializer_list<Link> chain) {
  for (const Link& l : chain)
    if (present(l.value)) return {l.key, l.value};
  return {{}, absent()};
}

Chosen first_holding(const Record& props, std::initializer_list<std::string_view> keys) {
  for (std::string_view k : keys)
    if (holds(props[k])) return {k, props[k]};
  return {{}, absent()};
}

Chosen first_present(const Record& props, std::initializer_list<std::string_view> keys) {
  for (std::string_view k : keys)
    if (present(props[k])) return {k, props[k]};
  return {{}, absent()};
}

Value first_holding_or(const Record& props, std::initializer_list<std::string_view> keys,
                       const Value& fallback) {
  return or_default(first_holding(props, keys).value, fallback);
}

// Adds a fixed amount to a literal or live prop: a number is summed now, a live binding gets a new
// expression text to evaluate later, and a value that does not hold counts as 0.
Value plus(const Checker& check, std::string_view prop, const Value& v, double amount) {
  if (!holds(v)) return amount;
  if (v.is_number() && std::isfinite(v.number())) return v.number() + amount;
  if (v.is_binding() && v.expression().mode == BindingMode::Live) {
    const Expression& e = v.expression();
    if (amount == 0) return v;
    // Parentheses apply the amount to the whole expression, and the sign is written apart from the
    // absolute value: the text `w` with -4 becomes `(w)`, a minus and 4.
    const std::string sum =
        "(" + e.text + ") " + (amount < 0 ? "- " : "+ ") + format_number(std::abs(amount));
    return Value::binding(sum, BindingMode::Live, e.site);
  }
  // `refuse` ends in a throw, so the function does not run off its end without a value. Bindings
  // in other modes and non-finite numbers arrive here.
  check.refuse(prop, v, "a finite number or a live binding");
}

}  // namespace ui::prop_checks
