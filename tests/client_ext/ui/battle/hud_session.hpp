// Driving battle HUD widgets in tests: a session on a 1280 x 720 screen with the battle world,
// what a holder holds, screen rectangles and state variables.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/bindings/cells.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/states.hpp"

namespace ui::battle_test {

inline std::string rect_text(const std::optional<layout::Rect>& r) {
  if (!r) return "none";
  std::ostringstream out;
  out << r->x << " " << r->y << " " << r->w << " " << r->h;
  return out.str();
}

// A square of `side` points centred on (x, y).
inline std::string square(double x, double y, double side) {
  return rect_text(layout::Rect{x - side / 2, y - side / 2, side, side});
}

struct HudSession {
  Session session;

  Control& open(std::string_view key) {
    Control& c = session.open(key, "Battle");
    session.frame(0);
    return c;
  }
  void post(std::string_view type, Record fields = {}) {
    session.world_event("BattleWorld", type, Value(std::move(fields)));
  }
  void frame(double seconds) { session.frame(seconds); }

  std::vector<Control*> children(std::string_view query) {
    std::vector<Control*> out;
    for (const auto& c : session.get(query).children()) out.push_back(c.get());
    return out;
  }
  // The rectangle on screen, under the control's transform; none while it is hidden.
  std::optional<layout::Rect> rect(const Control& c) {
    session.scene();
    return input::input(session.runtime()).screen_rect(c);
  }
  Value var(const Control& c, std::string name) {
    return session.runtime().eval(c, state_var(std::move(name)));
  }
  Value eval(const Control& c, std::string text) {
    return session.runtime().eval(c, bind(std::move(text)));
  }
  // Opens the test stand-in for the HUD root and injects a view into its pop-up mountpoint,
  // which fills the screen.
  Control& open_in_host(std::string_view key) {
    session.open("tests.fixtures.hud_host", "Battle");
    Control& c = session.inject(key, "hud_popup_mountpoint");
    session.frame(0);
    return c;
  }
  // How many controls the first repeater of the control keeps in reserve.
  static std::size_t spares(const Control& c) {
    for (std::size_t i = 0; i < c.component_count(); ++i)
      if (const auto* s = dynamic_cast<const bindings_detail::KeepsSpares*>(c.state(i)))
        return s->spare_count();
    return 0;
  }
  // The state names of the control's holders, joined by ",".
  static std::string states(const Control& c) {
    std::string out;
    for (const std::string& n : state_names(c)) out += (out.empty() ? "" : ",") + n;
    return out;
  }
};

}  // namespace ui::battle_test
