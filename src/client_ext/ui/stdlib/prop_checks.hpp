// Load-time reading of builder props: the rules a literal prop must keep, the fault that stops a
// module's load when one does not, and the fallback chains that pick which prop a field comes
// from.
//
// A refused value is a fault in the declaring module, found while it loads: std::invalid_argument
// naming the builder, the prop, the offending value and the caller's declaration site:
//
//   Chart: `line_width` must be a finite number, a live binding or a state variable reference,
//   got text "2" (declared at src/client_ext/ui/battle/hud.cpp:41)
//
// Whether a live value passes is part of each rule: the toolkit builders leave bindings and state
// variable references to run time, while data-scope names must be written out.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "runtime/values/enum_type.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui::prop_checks {

// What a prop accepts, and how a refusal says so ("a colour").
class Rule {
 public:
  Rule(std::string want, std::function<bool(const Value&)> accepts);

  const std::string& want() const { return want_; }
  bool accepts(const Value& v) const { return accepts_(v); }

  // The same, or a live binding or state variable reference.
  Rule or_live() const;
  // Either rule.
  friend Rule operator|(const Rule& a, const Rule& b);

 private:
  std::string want_;
  std::function<bool(const Value&)> accepts_;
};

Rule number();  // finite
Rule whole();
Rule whole(double min);
Rule color();
Rule vector();
Rule member(const EnumType& type);
Rule non_empty_text();
// One of the texts `names` ("\"a\", \"b\" or \"c\"").
Rule one_of(std::initializer_list<std::string_view> names);
Rule any_text();
Rule any_record();
// A prototype key (a non-empty text), or a live binding yielding one.
Rule prototype_key();
Rule flag();
Rule expression_object();
Rule text_list();  // a plain list of non-empty texts
// A Trigger member, or the name of a named trigger ("OnBackEvent").
Rule trigger();
// One of the client's worlds: "BattleWorld", "Flow" or "BackgroundFxWorld".
Rule world_name();
// A shown caption: a text or a translation key, or live.
Rule text_or_key();
// A body: one control, or a plain list of them.
Rule body_rows();
// What a builder adds to a control: a control, a component or a plain list of them.
Rule child_parts();
// A record of state variables by name.
Rule state_variables();
// A font spec record, or live.
Rule font_value();
// What a label shows: a text, a number or a translation key, or live.
Rule shown_value();
// Where a world object stands: a transform record or a handle to one, or live.
Rule world_transform();
// A Size component, given whole in place of a part's own sizing.
Rule size_rule();
// A callable taking props (a builder handed in to build a part).
Rule builder_fn();

// "text \"10\"", "number 3", or "nothing" for an absent value.
std::string describe(const Value& v);

// The load faults of one builder call, each naming the builder and the caller's site.
class Checker {
 public:
  Checker(std::string_view builder, const Site& site);
  // The props record that the checks naming only a prop read from.
  Checker(std::string_view builder, const Record& props, const Site& site)
      : builder_(builder), props_(props), site_(site) {}
  Checker(std::string_view builder, Record&& props, const Site& site) = delete;

  // "<builder>: <what> (declared at <file>:<line>)".
  [[noreturn]] void fail(std::string_view what) const;
  // "<builder>: `<prop>` must be <want>, got <value> (declared at ...)".
  [[noreturn]] void refuse(std::string_view prop, const Value& got, std::string_view want) const;
  // The same for a place that is no prop: "a positional entry", "the entry under \"normal\"".
  [[noreturn]] void refuse_entry(std::string_view where, const Value& got,
                                 std::string_view want) const;

  // Each check returns the value it was given.
  // The prop must be given and keep the rule; absent is refused as missing.
  const Value& required(std::string_view prop, const Value& v, const Rule& rule) const;
  // Absent passes: the prop is handed on only when present, so false must keep the rule.
  const Value& when_present(std::string_view prop, const Value& v, const Rule& rule) const;
  // Absent and false pass: either selects the prop's default.
  const Value& when_holds(std::string_view prop, const Value& v, const Rule& rule) const;
  // The same, of the prop in the checker's record.
  const Value& required(std::string_view prop, const Rule& rule) const {
    return required(prop, props_[prop], rule);
  }
  const Value& when_present(std::string_view prop, const Rule& rule) const {
    return when_present(prop, props_[prop], rule);
  }
  const Value& when_holds(std::string_view prop, const Rule& rule) const {
    return when_holds(prop, props_[prop], rule);
  }
  // Whether the flag prop is set. Only a literal flag passes: the choice is made once, when the
  // prototype is built, so a live value is refused.
  bool given(std::string_view flag_prop) const;

 private:
  std::string_view builder_;
  const Record& props_;
  Site site_;
};

// One link of a fallback chain: the prop's name (for messages) and its value.
struct Link {
  std::string_view key;
  const Value& value;
};

// The link that a chain resolves to; an empty key and an absent value when none qualifies.
struct Chosen {
  std::string_view key;
  const Value& value;
};

// The first link whose value holds (neither absent nor false).
Chosen first_holding(std::initializer_list<Link> chain);
// The first link whose value is present (false counts).
Chosen first_present(std::initializer_list<Link> chain);
// The same over props of one record, named in order; the keys must outlive the result.
Chosen first_holding(const Record& props, std::initializer_list<std::string_view> keys);
Chosen first_present(const Record& props, std::initializer_list<std::string_view> keys);
// The value of the first of `keys` whose prop holds, else `fallback`.
Value first_holding_or(const Record& props, std::initializer_list<std::string_view> keys,
                       const Value& fallback);

// `amount` plus the prop's length: a number adds at once, a live binding becomes a binding of
// the sum, a prop that does not hold counts as 0. Anything else (a state variable reference
// among them) is refused: the sum could not be written for the runtime.
Value plus(const Checker& check, std::string_view prop, const Value& v, double amount);

}  // namespace ui::prop_checks
