// A screen on a 400 x 300 test device, laid out and fed real pointer input; controls report
// their triggers as sounds ("name:press", "name:release", "name:click").
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/client/client.hpp"
#include "runtime/input/input.hpp"
#include "runtime/layout/layout.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/dump.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui::input_test {

// Sounds for the standard triggers, so a test reads what fired and in which order.
inline List reports(const std::string& name) {
  return list(EmitSoundEvent({{"trigger", Trigger.PRESS}, {"name", name + ":press"}}),
              EmitSoundEvent({{"trigger", Trigger.RELEASE}, {"name", name + ":release"}}),
              EmitSoundEvent({{"name", name + ":click"}}));
}

// A `w` by `h` control at (x, y) in its parent.
inline List placed(double x, double y, double w, double h) {
  return list(Size({{"hfixed", w}, {"vfixed", h}}), Anchor({{"left", x}, {"top", y}}));
}

// A bare button at (x, y) reporting its triggers, with further entries.
inline Node probe(const std::string& name, double x, double y, double w, double h,
                  const Record& more = {}, const Record& button_props = {}) {
  Record r{{"name", name}, placed(x, y, w, h), reports(name)};
  r.merge(more);
  return button(button_props)(r);
}

class InputTest : public ::testing::Test {
 protected:
  InputTest()
      : scene(
            client.runtime(), device(), [this] { return client.flow().top_level(); },
            layout::Options{&text, nullptr}) {
    input::input(rt()).set_scene(&scene);
  }
  ~InputTest() override { input::input(rt()).set_scene(nullptr); }

  static layout::Device device() {
    layout::Device d;
    d.width = 400;
    d.height = 300;
    return d;
  }

  UiRuntime& rt() { return client.runtime(); }
  input::Input& in() { return input::input(rt()); }

  // Opens `entries` in a root filling the device.
  Control& open(const Record& entries, std::string_view state = "Test") {
    Record all{{"name", "root"}, Size({{"hfixed", 400}, {"vfixed", 300}})};
    all.merge(entries);
    Control& c = client.open(control()(all), "test.input", state);
    settle();
    return c;
  }
  void settle() {
    rt().settle();
    client.flow().dispatch();
    scene.update();
  }
  void frame(double dt = 1.0 / 60) {
    client.step(dt);
    scene.update();
  }
  void frames(int n, double dt = 1.0 / 60) {
    for (int i = 0; i < n; ++i) frame(dt);
  }

  void down(double x, double y, int pointer = 0) {
    in().pointer_down({x, y}, pointer);
    settle();
  }
  void move(double x, double y, int pointer = 0) {
    in().pointer_move({x, y}, pointer);
    settle();
  }
  void up(double x, double y, int pointer = 0) {
    in().pointer_up({x, y}, pointer);
    settle();
  }
  void tap(double x, double y) {
    down(x, y);
    up(x, y);
  }
  // A finger moving from one point to another in `steps` moves, a frame of `dt` before each.
  void drag(Vec2 from, Vec2 to, int steps = 8, double dt = 1.0 / 60, bool lift = true) {
    down(from.x, from.y);
    for (int i = 1; i <= steps; ++i) {
      frame(dt);
      const double s = static_cast<double>(i) / steps;
      move(from.x + (to.x - from.x) * s, from.y + (to.y - from.y) * s);
    }
    if (lift) up(to.x, to.y);
  }

  // The sounds played since the last call.
  std::vector<std::string> heard() {
    std::vector<std::string> names = client.sound_names();
    std::vector<std::string> out(names.begin() + static_cast<std::ptrdiff_t>(heard_), names.end());
    heard_ = names.size();
    return out;
  }

  Control& find(const std::string& name) {
    for (Control* s : client.flow().top_level())
      if (Control* c = search(*s, name)) return *c;
    throw std::runtime_error("no control named " + name);
  }
  std::string state(const std::string& name) { return current_state(find(name)).value_or("?"); }
  input::ScrollReport scroll(const std::string& name) {
    auto r = input::scroll_report(rt(), find(name));
    if (!r) throw std::runtime_error(name + " is no scroll area");
    return *r;
  }
  std::string target_at(double x, double y) {
    Control* c = in().target({x, y});
    return c ? c->name() : "";
  }
  std::vector<std::string> diagnostics() {
    std::vector<std::string> out;
    for (const Diagnostic& d : client.data().diagnostics().all())
      out.push_back(d.source + ": " + d.message);
    return out;
  }

  Client client;
  layout::FallbackTextMeasurer text;
  input::LayoutScene scene;

 private:
  static Control* search(Control& c, const std::string& name) {
    if (c.name() == name) return &c;
    for (const auto& k : c.children())
      if (Control* f = search(*k, name)) return f;
    return nullptr;
  }
  std::size_t heard_ = 0;
};

using Strings = std::vector<std::string>;

}  // namespace ui::input_test
