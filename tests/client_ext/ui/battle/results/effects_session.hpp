// Driving the round result effects in tests: one builder's control on a screen of its own, its
// state bound to `effect_view.state` unless the props say otherwise, with what it shows: state
// variables, rectangles on screen, drawn colours and the transitions that began.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/states.hpp"

namespace ui::results_test {

// The state binding the hosts hand their effects.
inline Value bound_state() {
  return bind("effect_view.state");
}

class EffectSession {
 public:
  // `effect`: the control under test, centred on the screen.
  EffectSession(const Node& effect, std::string_view state = "win") {
    s.set("view_models.effect_view.state", Value(state));
    s.client().open(
        control()({
            {"name", "host"},
            Anchor({{"fill", 0}}),
            DBJavaScriptContext({{"name", "effect_view"}, {"model_name", "effect_view"}}),
            effect({Anchor({{"center", 0}})}),
        }),
        "tests.results_effect", "Battle");
    s.frame(0);
    s.take_output();
  }

  Value var(std::string_view query, std::string name) {
    return s.runtime().eval(s.get(query), state_var(std::move(name)));
  }
  std::string state(std::string_view query, std::size_t holder = 0) {
    return current_state(s.get(query), holder).value_or("");
  }
  layout::Rect rect(std::string_view query) {
    s.scene();
    const std::optional<layout::Rect> r = input::input(s.runtime()).screen_rect(s.get(query));
    if (!r) ADD_FAILURE() << "no rectangle for " << query;
    return r.value_or(layout::Rect{});
  }
  // The centre of a control's rectangle from the screen's centre.
  Vec2 offset(std::string_view query) {
    const layout::Rect r = rect(query);
    return {r.x + r.w / 2 - s.device().width / 2, r.y + r.h / 2 - s.device().height / 2};
  }
  // What the control itself draws first, as the draw report gives it.
  Value item(std::string_view query) {
    const Control& c = s.get(query);
    for (const Value& it : s.draw(query).get("items").record().positional())
      if (it.get("control") == Value(c.name())) return it;
    return {};
  }
  std::string colour(std::string_view query) {
    const Value it = item(query);
    return it.is_absent() ? "" : std::string(it.get("color").text());
  }
  std::string text(std::string_view query) {
    const Value t = s.describe(s.get(query)).get("text");
    return t.is_text() ? std::string(t.text()) : "";
  }
  // The transitions begun since the last call, as "from>to file".
  std::vector<std::string> transitions() {
    std::vector<std::string> out;
    for (const TransitionRecord& t : transition_log(s.runtime()))
      out.push_back(t.from + ">" + t.to + " " + t.file);
    clear_transition_log(s.runtime());
    return out;
  }
  void set_state(std::string_view state) {
    s.set("view_models.effect_view.state", Value(state));
    s.frame(0);
  }

  Session s;
};

inline Value colour_of(std::uint32_t rgba) {
  return Value(Color::rgba(rgba));
}

}  // namespace ui::results_test
