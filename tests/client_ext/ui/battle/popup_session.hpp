// Driving the battle pop-ups in tests: one pop-up injected into the pop-up mountpoint of the HUD
// stand-in (whose own Esc sends "battle.service" without a target), over client data written as
// a scenario's data sections, with what it sent and what it shows.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/hud_host.hpp"

namespace ui::battle_test {

// The HUD configuration that places the service button at the top right.
inline constexpr const char* kServiceLayout = R"({
  "get_size": {"$callable": "hud.get_size"},
  "get_color": {"$callable": "hud.get_color"},
  "layout_descr": {"controls": {"service": {
      "size": [80, 80], "color": [1, 1, 1, 1],
      "x_anchor": {"$enum": "PositionAnchor.TRAILING"},
      "y_anchor": {"$enum": "PositionAnchor.LEADING"}}}},
  "layout_state": {"controls": {"service": {"position": [20, 20]}}}
})";

class PopupSession {
 public:
  // `data`: a JSON object of client data sections ("worlds", "view_models", "translations").
  PopupSession(std::string_view key, std::string_view data) {
    s.set("worlds.BattleWorld.HudConfigSingleComponent", parse_json(kServiceLayout));
    load_client_fixture(parse_json(data, "test data"), s.data(), "test data");
    s.open(fixtures::kHudHost, "Battle");
    s.inject(key, "hud_popup_mountpoint");
    s.frame(0);
    s.take_output();
  }

  // What the screens sent since the last call, diagnostics left out.
  std::vector<std::string> sent() { return shared_test::sent(s); }

  Control& get(std::string_view query) { return s.get(query); }
  // The first control named `name` inside the one `query` finds, depth first.
  Control& inside(std::string_view query, std::string_view name) {
    Control* found = find_named(s.get(query), name);
    if (!found) throw DriverError("no " + std::string(name) + " in " + std::string(query));
    return *found;
  }
  bool shown(std::string_view query) { return s.get(query).visible(); }
  std::string text(std::string_view query) {
    const Value t = s.describe(s.get(query)).get("text");
    return t.is_text() ? std::string(t.text()) : "";
  }
  std::string state(std::string_view query) {
    const std::vector<std::string> names = state_names(s.get(query));
    return names.empty() ? "" : names.front();
  }
  Value var(std::string_view query, std::string name) {
    return s.runtime().eval(s.get(query), state_var(std::move(name)));
  }
  std::optional<layout::Rect> rect(std::string_view query) {
    s.scene();
    return input::input(s.runtime()).screen_rect(s.get(query));
  }
  // The layer control a redirect draws the control in now ("" in place).
  std::string layer(std::string_view query) {
    const Value l = s.describe(s.get(query)).get("layer");
    return l.is_text() ? std::string(l.text()) : "";
  }
  // The drawn items of the control itself, as the draw report gives them.
  std::vector<Value> drawn(std::string_view query) {
    std::vector<Value> out;
    const Control& c = s.get(query);
    for (const Value& item : s.draw(query).get("items").record().positional())
      if (item.get("control") == Value(c.name())) out.push_back(item);
    return out;
  }
  std::string colour(std::string_view query) {
    const std::vector<Value> items = drawn(query);
    return items.empty() ? "" : std::string(items.front().get("color").text());
  }

  void set(std::string_view path, const Value& v) {
    s.set(path, v);
    s.frame(0);
  }
  void set_json(std::string_view path, std::string_view json) { set(path, parse_json(json)); }

  Session s;

 private:
  static Control* find_named(Control& c, std::string_view name) {
    for (const auto& child : c.children()) {
      if (child->name() == name) return child.get();
      if (Control* found = find_named(*child, name)) return found;
    }
    return nullptr;
  }
};

inline std::string flow(std::string_view name, std::string_view target) {
  return shared_test::flow_line(name, target, "Battle");
}
inline std::string flow_with(std::string_view name, std::string_view data,
                             std::string_view target) {
  return R"({"flow_event":{"name":")" + std::string(name) + R"(","data":)" + std::string(data) +
         R"(,"target":")" + std::string(target) + R"(","state":"Battle"}})";
}
inline const std::string kClickSound = shared_test::sound_line("click");

}  // namespace ui::battle_test
