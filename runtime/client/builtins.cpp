#include "runtime/client/builtins.hpp"

#include <cmath>
#include <initializer_list>
#include <span>
#include <string>

#include "runtime/expr/format.hpp"

namespace ui {
namespace {

using Args = std::span<const Value>;

const Value& arg(Args args, std::size_t i) {
  static const Value absent;
  return i < args.size() ? args[i] : absent;
}

// The field of the id's entry: the player's layout first, then the description.
Value layout_field(Args args, std::string_view field) {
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
  const Value& state = arg(args, 0);
  if (!state.is_text()) return Value(false);
  for (std::string_view p : phases)
    if (state.text() == p) return Value(true);
  return Value(false);
}

struct Builtin {
  std::string_view name;
  Value (*fn)(Args);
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
    {"equipment.armor_str",
     [](Args a) {
       const Value& armor = arg(a, 0);
       if (!armor.is_number() || !std::isfinite(armor.number())) return Value();
       return Value(number_text(std::round(armor.number())));
     }},
};

}  // namespace

std::optional<Value> builtin_function(std::string_view name) {
  for (const Builtin& b : kBuiltins)
    if (b.name == name) return Value::callable(std::string(name), b.fn);
  return std::nullopt;
}

std::vector<std::string_view> builtin_function_names() {
  std::vector<std::string_view> names;
  for (const Builtin& b : kBuiltins) names.push_back(b.name);
  return names;
}

}  // namespace ui
