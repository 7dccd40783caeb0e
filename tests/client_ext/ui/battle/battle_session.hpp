// Driving the battle HUD's markers and feed in tests: a session over the test-only HUD host with
// the marker overlays, battle entities made from records, and what the laid-out screen shows
// (rectangles on screen, effective colours and sprites of drawn items, state names, the
// transitions that played).
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/client/projector.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/states.hpp"
#include "tests/fixtures/battle_markers.hpp"

namespace ui::battle_test {

inline Value at(double x, double y, double z) {
  return world_transform_value(WorldTransform{{x, y, z}, 0});
}

class BattleSession {
 public:
  BattleSession() {
    Device d;
    d.safe_area = {40, 0, 40, 0};
    session.set_device(d);
  }

  void open() {
    session.open(fixtures::kBattleMarkers, "Battle");
    session.frame(0);
  }

  // An entity of "BattleWorld" holding one component.
  EntityId add(std::string_view type, Record fields) {
    World& w = session.data().world("BattleWorld");
    const EntityId id = w.create_entity();
    w.add_component(id, type, Value(std::move(fields)));
    session.frame(0);
    return id;
  }
  void remove(EntityId id) {
    session.data().world("BattleWorld").destroy_entity(id);
    session.frame(0);
  }
  void set(EntityId id, std::string_view type, std::string_view field, const Value& v) {
    session.data().world("BattleWorld").component(id, type).set(field, v);
    session.frame(0);
  }
  void event(std::string_view type, Record fields) {
    session.world_event("BattleWorld", type, Value(std::move(fields)));
    session.frame(0);
  }

  Control& get(std::string_view query) { return session.get(query); }
  Control& get(Control& within, std::string_view name) {
    Control* c = find_named(within, name);
    if (!c) throw DriverError("no control named " + std::string(name));
    return *c;
  }

  // The cells a repeater made under the control named `holder`, in order.
  std::vector<Control*> cells(std::string_view holder) {
    std::vector<Control*> out;
    for (const auto& child : get(holder).children()) out.push_back(child.get());
    return out;
  }

  std::optional<layout::Rect> rect(const Control& c) {
    session.scene();
    return input::input(session.runtime()).screen_rect(c);
  }
  layout::Rect must_rect(const Control& c) {
    const auto r = rect(c);
    if (!r) ADD_FAILURE() << "no rectangle for " << c.name();
    return r.value_or(layout::Rect{});
  }

  // The drawn items of the control (its own shapes and text), in paint order.
  std::vector<draw::DrawItem> items(const Control& c) {
    session.scene();
    Control& screen = *session.screens().back();
    const layout::Engine* engine = session.scene().engine_of(screen);
    std::vector<draw::DrawItem> out;
    for (draw::DrawItem& item :
         draw::build_draw_list(session.runtime(), screen, draw::EngineGeometry(*engine)).items)
      if (item.control == &c) out.push_back(std::move(item));
    return out;
  }
  std::optional<Color> color(const Control& c) {
    const auto list = items(c);
    if (list.empty()) return std::nullopt;
    return list.front().color;
  }
  std::string sprite(const Control& c) {
    const auto list = items(c);
    return list.empty() || !list.front().sprite ? "" : list.front().sprite->path;
  }

  std::vector<std::string> states(const Control& c) { return state_names(c); }
  std::string text(const Control& c) {
    const Value t = session.describe(c).get("text");
    return t.is_text() ? std::string(t.text()) : "";
  }

  std::size_t plays(std::string_view from, std::string_view to) {
    std::size_t n = 0;
    for (const TransitionRecord& t : transition_log(session.runtime()))
      if (t.from == from && t.to == to) ++n;
    return n;
  }

  Session session;

 private:
  static Control* find_named(Control& c, std::string_view name) {
    for (const auto& child : c.children()) {
      if (child->name() == name) return child.get();
      if (Control* found = find_named(*child, name)) return found;
    }
    return nullptr;
  }
};

}  // namespace ui::battle_test
