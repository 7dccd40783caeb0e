#include "runtime/client/builtins.hpp"

#include <cmath>
#include <initializer_list>
#include <span>
#include <stdexcept>
#include <string>

#include "runtime/expr/format.hpp"
#include "runtime/values/dump.hpp"

namespace ui {
namespace {

using Args = std::span<const Value>;

const Value& arg(Args args, std::size_t i) {
  static const Value absent;
  return i < args.size() ? args[i] : absent;
}

// A call is checked before it runs: a wrong number of arguments, or one that holds a value of
// the wrong kind, is a fault the caller hears of (it throws, and the evaluator reports it);
// an absent argument is missing data and only makes the result absent.
void check_count(Args args, std::size_t want, std::string_view takes) {
  if (args.size() != want)
    throw std::invalid_argument("takes " + std::to_string(want) + " argument" +
                                (want == 1 ? "" : "s") + " (" + std::string(takes) + "), got " +
                                std::to_string(args.size()));
}

void check_kind(Args args, std::size_t i, bool fits, std::string_view what) {
  if (!args[i].is_absent() && !fits)
    throw std::invalid_argument("argument " + std::to_string(i + 1) + " is " + std::string(what) +
                                ", not " + dump_scalar(args[i]));
}

constexpr std::string_view kLayoutArgs = "the layout description, the player's layout and an id";

// The field of the id's entry: the player's layout first, then the description.
Value layout_field(Args args, std::string_view field) {
  check_count(args, 3, kLayoutArgs);
  check_kind(args, 0, args[0].is_record(), "a layout description");
  check_kind(args, 1, args[1].is_record(), "a player's layout");
  check_kind(args, 2, args[2].is_text(), "a layout id text");
  const Value& id = arg(args, 2);
  if (!id.is_text()) return {};
  for (const Value* layout : {&arg(args, 1), &arg(args, 0)}) {
    const Value& v = layout->get("controls").get(id.text()).get(field);
    if (!v.is_absent()) return v;
  }
  return {};
}

Value layout_vector(Args args, std::string_view field) {
  const std::optional<Vec2> v = as_vec2(layout_field(args, field));
  return v ? Value(*v) : Value();
}

// The stand-in battle client's phases, in the order a match goes through them: "tutorial" (a
// tutorial battle), "waiting" (before the countdown), "countdown" (the countdown runs),
// "battle", "finished". Anything else is no phase and passes no test.
Value client_state_is(Args args, std::initializer_list<std::string_view> phases) {
  check_count(args, 1, "the battle client state");
  check_kind(args, 0, args[0].is_text(), "a phase name text");
  const Value& state = arg(args, 0);
  if (!state.is_text()) return Value(false);
  for (std::string_view p : phases)
    if (state.text() == p) return Value(true);
  return Value(false);
}

// A team's entry of a score map, keyed by team id (a text; a whole number stands for its
// text), as a whole number (truncated); absent for a team the map does not hold.
Value team_score_int(Args args) {
  const Value& scores = arg(args, 0);
  const Value& team = arg(args, 1);
  std::string key;
  if (team.is_text()) {
    key = std::string(team.text());
  } else if (team.is_number() && std::isfinite(team.number())) {
    key = number_text(team.number());
  } else {
    return {};
  }
  const Value& v = scores.get(key);
  if (!v.is_number() || !std::isfinite(v.number())) return {};
  return Value(std::trunc(v.number()));
}

struct Builtin {
  std::string_view name;
  Value (*fn)(Args);
  // The field of the holding component that a method reads first (empty: a plain function).
  std::string_view holder_field = {};
};

constexpr Builtin kBuiltins[] = {
    {"hud.get_size", [](Args a) { return layout_vector(a, "size"); }},
    {"hud.get_diam",
     [](Args a) {
       const Value v = layout_field(a, "diam");
       return v.is_number() ? v : Value();
     }},
    {"hud.get_color",
     [](Args a) {
       const std::optional<Color> c = as_color(layout_field(a, "color"));
       return c ? Value(*c) : Value();
     }},
    {"hud.get_position", [](Args a) { return layout_vector(a, "position"); }},
    {"battle.is_tutorial", [](Args a) { return client_state_is(a, {"tutorial"}); }},
    {"battle.before_countdown", [](Args a) { return client_state_is(a, {"waiting"}); }},
    {"battle.before_battle",
     [](Args a) {
       return client_state_is(a, {"waiting", "countdown"});
     }},
    {"scores.get_round_score_int", team_score_int, "round_scores"},
    {"scores.get_team_score_int", team_score_int, "team_scores"},
    {"equipment.armor_str",
     [](Args a) {
       check_count(a, 2, "the armour and the largest armour");
       check_kind(a, 0, a[0].is_number() && std::isfinite(a[0].number()), "a finite number");
       check_kind(a, 1, a[1].is_number(), "a number");
       const Value& armor = arg(a, 0);
       if (!armor.is_number()) return Value();
       return Value(number_text(std::round(armor.number())));
     }},
};

}  // namespace

std::optional<Value> builtin_function(std::string_view name) {
  for (const Builtin& b : kBuiltins)
    if (b.name == name) {
      std::vector<std::string> fields;
      if (!b.holder_field.empty()) fields.emplace_back(b.holder_field);
      return Value::callable(std::string(name), b.fn, std::move(fields));
    }
  return std::nullopt;
}

std::vector<std::string_view> builtin_function_names() {
  std::vector<std::string_view> names;
  for (const Builtin& b : kBuiltins) names.push_back(b.name);
  return names;
}

}  // namespace ui
