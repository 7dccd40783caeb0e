// Screens for drawing tests: a client, a view model in scope as `vm`, and a geometry that gives
// named controls fixed rectangles (a control without one fills its parent), so that drawing is
// tested apart from layout.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/client/client.hpp"
#include "runtime/draw/draw_list.hpp"
#include "tests/runtime/instance/view_in_scope.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui::testing {

inline Node draw_vm_in_scope() {
  return view_in_scope("vm", "draw_view");
}

class NamedRects final : public draw::Geometry {
 public:
  std::map<std::string, draw::Rect> rects;
  std::map<std::string, Vec2> sprites;
  draw::Rect screen{0, 0, 200, 100};

  std::optional<draw::Rect> rect(const Control& c) const override {
    if (auto it = rects.find(c.name()); it != rects.end()) return it->second;
    return c.parent() ? rect(*c.parent()) : screen;
  }
  Vec2 sprite_size(std::string_view path) const override {
    auto it = sprites.find(std::string(path));
    return it == sprites.end() ? Vec2{64, 64} : it->second;
  }
};

class DrawTest : public ::testing::Test {
 protected:
  DrawTest() { add_view_in_scope(client.runtime()); }

  Control& open(const Node& tree) {
    screen = &client.open(tree, "tests.draw.screen", "Home");
    return *screen;
  }
  draw::DrawList draw() {
    client.step(0);
    return draw::build_draw_list(client.runtime(), *screen, geometry);
  }
  DataTree& vm() { return client.data().view_model("draw_view"); }
  Control& named(std::string_view path) {
    Control* c = client.find_by_path(path);
    if (!c) throw std::runtime_error("no control " + std::string(path));
    return *c;
  }
  // The control paths of the items, in paint order.
  static std::vector<std::string> order(const draw::DrawList& list) {
    std::vector<std::string> out;
    for (const draw::DrawItem& item : list.items) out.push_back(item.control->name());
    return out;
  }
  // Whether a diagnostic so far says `part`.
  bool reported(std::string_view part) {
    for (const Diagnostic& d : client.data().diagnostics().all())
      if (d.message.find(part) != std::string::npos) return true;
    return false;
  }

  Client client;
  NamedRects geometry;
  Control* screen = nullptr;
};

}  // namespace ui::testing
