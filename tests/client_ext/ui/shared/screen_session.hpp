// Driving the shared screens in tests: a session with a lobby flow state, the report lines of
// one kind, and the laid-out rectangles of controls.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/draw/draw_list.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/layout/layout.hpp"

namespace ui::shared_test {

// The report lines made since the last take, as JSON, leaving out diagnostics unless asked.
inline std::vector<std::string> sent(Session& s, bool with_diagnostics = false) {
  std::vector<std::string> out;
  for (const Value& line : s.take_output())
    if (with_diagnostics || !present(line.get("diagnostic"))) out.push_back(to_json(line));
  return out;
}

inline std::string flow_line(std::string_view name, std::string_view target,
                             std::string_view state = "Lobby") {
  return R"({"flow_event":{"name":")" + std::string(name) + R"(","target":")" +
         std::string(target) + R"(","state":")" + std::string(state) + R"("}})";
}

inline std::string sound_line(std::string_view name) {
  return R"({"sound":")" + std::string(name) + R"("})";
}

// Opens the dialog under `key` in the flow state, with the close animation at rest, runs one
// frame and drops what opening reported, so that a test reads only what its actions send.
inline void open_dialog(Session& s, std::string_view key, std::string_view flow_state) {
  s.set("view_models.dialog_close_view.state", Value("normal"));
  s.client().flow().add_state(std::string(flow_state));
  s.open(key, flow_state);
  s.frame(1);
  s.take_output();
}

// The descendant of the control that `query` finds, reached by child names in turn; a missing
// one is an error naming where the walk stopped.
inline const Control& descendant(Session& s, std::string_view query,
                                 std::initializer_list<std::string_view> names) {
  const Control* c = &s.get(query);
  for (std::string_view name : names) {
    const Control* next = nullptr;
    for (const auto& kid : c->children())
      if (kid->name() == name) {
        next = kid.get();
        break;
      }
    if (!next) throw std::runtime_error("no " + std::string(name) + " in " + std::string(query));
    c = next;
  }
  return *c;
}

// What the control shows now: its text, its visibility, its state names.
inline Value shown_text(Session& s, std::string_view query) {
  return s.describe(s.get(query)).get("text");
}
inline bool shown(Session& s, std::string_view query) {
  return s.get(query).visible();
}
inline std::string states(Session& s, std::string_view query) {
  return to_json(s.describe(s.get(query)).get("states"));
}

// Lays out the newest screen on the session's device.
class Laid {
 public:
  explicit Laid(Session& s)
      : session_(s), engine_(s.runtime(), layout_device(s.device()), *s.screens().back()) {
    engine_.update();
  }
  std::optional<layout::Rect> rect(std::string_view query) {
    return engine_.rect(session_.get(query));
  }
  layout::Rect must(std::string_view query) {
    const std::optional<layout::Rect> r = rect(query);
    if (!r) ADD_FAILURE() << "no rectangle for " << query;
    return r.value_or(layout::Rect{});
  }
  // Scale and rotation of the control and its ancestors.
  layout::Affine transform(std::string_view query) {
    return engine_.transform(session_.get(query));
  }
  void update() { engine_.update(); }

 private:
  Session& session_;
  layout::Engine engine_;
};

// Where the session's screens stand, for drawing: the rectangles of its laid-out scene.
class SceneGeometry final : public draw::Geometry {
 public:
  explicit SceneGeometry(Session& s) : session_(s) {}
  std::optional<draw::Rect> rect(const Control& c) const override {
    return session_.scene().rect(c);
  }
  draw::Affine transform(const Control& c) const override { return session_.scene().transform(c); }
  Vec2 sprite_size(std::string_view path) const override { return sprites_.size(path); }

 private:
  Session& session_;
  layout::SpriteSizes sprites_ = layout::SpriteSizes::shipped();
};

// What the open screens draw now, in paint order.
inline draw::DrawList drawn(Session& s) {
  const SceneGeometry geometry(s);
  const std::vector<Control*> screens = s.screens();
  return draw::build_draw_list(s.runtime(), screens, geometry);
}

// The items that the control itself draws, in paint order.
inline std::vector<draw::DrawItem> items_of(const draw::DrawList& list, const Control& c) {
  std::vector<draw::DrawItem> out;
  for (const draw::DrawItem& item : list.items)
    if (item.control == &c) out.push_back(item);
  return out;
}

}  // namespace ui::shared_test
