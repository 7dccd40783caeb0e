// A runtime with a view-model context kind and manifests of the tests' own, for the state tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/states.hpp"
#include "runtime/instance/ui_runtime.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/dump.hpp"
#include "tests/runtime/instance/recording_port.hpp"
#include "tests/runtime/instance/view_in_scope.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui::states_test {

// The two texts swap places on the way: callers here give the model first, while view_in_scope
// takes the name in scope first. Both are strings, so a mix-up would still compile.
inline Node view_model(std::string model, std::string as) {
  return testing::view_in_scope(std::move(as), std::move(model));
}

// Two values equal, numbers, colours and vectors to within rounding.
inline ::testing::AssertionResult near(const Value& got, const Value& want) {
  constexpr double eps = 1e-4;
  // Exact equality comes first, so texts, flags and absent values have no tolerance. Two values of
  // different kinds never pass as near.
  bool ok = got == want;
  if (!ok && got.kind() == want.kind()) {
    if (got.is_number()) ok = std::abs(got.number() - want.number()) < eps;
    if (got.is_vec2())
      ok = std::abs(got.vec2().x - want.vec2().x) < eps &&
           std::abs(got.vec2().y - want.vec2().y) < eps;
    if (got.is_color()) {
      const Color a = got.color(), b = want.color();
      ok = std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps &&
           std::abs(a.a - b.a) < eps;
    }
  }
  if (ok) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << dump_scalar(got) << ", want " << dump_scalar(want);
}

class StatesRuntime : public ::testing::Test {
 protected:
  StatesRuntime() : rt(data, port) {
    testing::add_view_in_scope(rt);
    // Tests never depend on the project's asset files.
    animations(rt).set_root("/nonexistent");
  }
  // Runs before any member is destroyed, so the runtime is still whole while it takes its screens
  // down.
  ~StatesRuntime() override {
    for (auto& s : screens) rt.destroy(std::move(s));
  }

  // The list owns each screen through a pointer, so the returned reference stays good when later
  // screens make the list grow.
  Control& open(const Node& tree) {
    screens.push_back(rt.instantiate(tree, "test.screen", nullptr, "TestState"));
    return *screens.back();
  }
  // Finds the screen by its address and leaves its slot in the list. The caller's reference is
  // dead afterwards.
  void close(Control& screen) {
    for (auto& s : screens)
      if (s.get() == &screen) rt.destroy(std::move(s));
  }
  void add_animation(std::string path, std::string_view text) {
    animations(rt).add(std::move(path), parse_animation(text, "test manifest"));
  }
  Value var(const Control& c, std::string name) { return rt.eval(c, state_var(std::move(name))); }
  DataTree& model(std::string_view name) { return data.view_model(name); }
  std::vector<std::string> files_played() {
    std::vector<std::string> out;
    for (const TransitionRecord& r : transition_log(rt)) out.push_back(r.file);
    return out;
  }

  // The order of these members matters: the runtime is built from data and port, and destruction
  // runs backwards, from screens to data.
  ClientData data;
  testing::RecordingPort port;
  UiRuntime rt;
  std::vector<std::unique_ptr<Control>> screens;
};

}  // namespace ui::states_test
