// Driving the tutorial battle's overlay in tests: a session opened from a scenario's data (its
// steps left out), the overlay's flags and lesson states written by path, rectangles on screen
// and what was sent.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/driver/scenario.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"

namespace ui::layout {
inline void PrintTo(const Rect& r, std::ostream* os) {
  *os << "[" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "]";
}
}  // namespace ui::layout

namespace ui::battle::tutorial_test {

inline constexpr const char* kComponent = "worlds.BattleWorld.BattleTutorialUISingleComponent.";

inline const std::string kDismissed =
    R"({"world_action":{"world":"BattleWorld","action":"battle_tutorial_user_interaction"}})";

inline std::string choice(bool autoshooting) {
  return std::string(R"({"flow_event":{"name":"tutorial.battle.autoshooting","data":)") +
         (autoshooting ? "true" : "false") + R"(,"target":"default","state":"Tutorial"}})";
}

class OverlaySession {
 public:
  // The data and screens of the scenario under tests/scenarios/, without its steps; `adjust`
  // changes what it reads before the screens open.
  explicit OverlaySession(std::string_view scenario,
                          const std::function<void(Scenario&)>& adjust = {}) {
    Scenario sc = read_scenario(
        load_json_file(std::string(UI_SOURCE_ROOT) + "tests/scenarios/" + std::string(scenario)));
    sc.steps.clear();
    if (adjust) adjust(sc);
    run_scenario(sc, s, [](const Value&) {});
    s.frame(0);
    s.take_output();
  }

  // A field of the tutorial component: "move_to_point.show_goal".
  void set(std::string_view path, const Value& v) {
    s.set(std::string(kComponent) + std::string(path), v);
  }
  void on(std::string_view flag) { set(flag, Value(true)); }
  void off(std::string_view flag) { set(flag, Value(false)); }
  void lessons(std::string_view json) { set("lessons_states", parse_json(json)); }

  std::optional<layout::Rect> rect(const Control& c) {
    s.scene();
    return input::input(s.runtime()).screen_rect(c);
  }
  std::optional<layout::Rect> rect(std::string_view query) { return rect(s.get(query)); }
  layout::Rect must(std::string_view query) {
    const auto r = rect(query);
    if (!r) ADD_FAILURE() << "no rectangle for " << query;
    return r.value_or(layout::Rect{});
  }
  bool shown(std::string_view query) {
    const Control* c = s.find(query);
    return c && c->visible();
  }

  // What the screens sent since the last call, as report lines, diagnostics left out.
  std::vector<std::string> sent() {
    std::vector<std::string> out;
    for (const Value& line : s.take_output())
      if (!present(line.get("diagnostic"))) out.push_back(to_json(line));
    return out;
  }
  std::vector<std::string> diagnostics() {
    std::vector<std::string> out;
    for (const Value& line : s.take_output())
      if (present(line.get("diagnostic"))) out.push_back(to_json(line));
    return out;
  }

  Session s;
};

}  // namespace ui::battle::tutorial_test
