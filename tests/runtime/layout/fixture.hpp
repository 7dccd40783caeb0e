// A screen laid out on a test device, with controls found by name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/size.hpp"
#include "runtime/instance/ui_runtime.hpp"
#include "runtime/layout/layout.hpp"
#include "runtime/values/dump.hpp"
#include "tests/runtime/instance/recording_port.hpp"

namespace ui::layout {

inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
  return os << "{" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "}";
}

namespace testing {

// Sprites of known sizes for content rules.
inline SpriteSizes test_sprites() {
  SpriteSizes s;
  s.set("/test/wide.sprite", {40, 20});
  s.set("/test/tall.sprite", {10, 30});
  return s;
}

class LayoutTest : public ::testing::Test {
 protected:
  LayoutTest() : rt(data, port) {}

  // Instantiates `tree` as a screen and lays it out on `device`.
  Control& open(const Node& tree, Device device = {}) {
    if (engine) engine.reset();
    if (root) rt.destroy(std::move(root));
    root = rt.instantiate(tree, "test.layout", nullptr, "Test");
    engine = std::make_unique<Engine>(rt, device, *root, Options{&text, &sprites});
    engine->update();
    return *root;
  }
  // A root of `w` by `h` points at the screen's corner holding `entries`.
  Control& open_in(double w, double h, const Record& entries, Device device = {}) {
    Record all{{"name", "root"}, Size({{"hfixed", w}, {"vfixed", h}})};
    all.merge(entries);
    return open(control()(all), device);
  }
  void frame(double dt = 0) {
    rt.step(dt);
    engine->update();
  }

  Control& find(const std::string& name) {
    Control* c = search(*root, name);
    if (!c) throw std::runtime_error("no control named " + name);
    return *c;
  }
  Rect rect(const std::string& name) {
    auto r = engine->rect(find(name));
    if (!r) throw std::runtime_error("no rectangle for " + name);
    return *r;
  }

  ~LayoutTest() override {
    engine.reset();
    if (root) rt.destroy(std::move(root));
  }

  ClientData data;
  ui::testing::RecordingPort port;
  UiRuntime rt;
  FallbackTextMeasurer text;
  SpriteSizes sprites = test_sprites();
  std::unique_ptr<Control> root;
  std::unique_ptr<Engine> engine;

 private:
  static Control* search(Control& c, const std::string& name) {
    if (c.name() == name) return &c;
    for (const auto& k : c.children())
      if (Control* f = search(*k, name)) return f;
    return nullptr;
  }
};

// A named control of `w` by `h` points with further entries.
inline Node box(std::string name, double w, double h, const Record& more = {}) {
  Record r{{"name", name}, Size({{"hfixed", w}, {"vfixed", h}})};
  r.merge(more);
  return control()(r);
}

}  // namespace testing
}  // namespace ui::layout
