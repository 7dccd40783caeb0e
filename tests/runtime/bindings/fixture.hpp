// A runtime with a recording client, and the small prototypes that the data-driven facilities
// of these tests instantiate.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client_ext/ui/stdlib/bindings.hpp"
#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/bindings/contexts.hpp"
#include "runtime/instance/ui_runtime.hpp"
#include "runtime/values/dump.hpp"
#include "tests/runtime/instance/recording_port.hpp"

namespace ui::test {

// Registered prototype keys: a bare cell, a second bare cell, and a cell that declares its own
// value and a child, for scope tests.
inline constexpr std::string_view kCell = "tests.bindings.cell";
inline constexpr std::string_view kOtherCell = "tests.bindings.other_cell";
inline constexpr std::string_view kNestedCell = "tests.bindings.nested_cell";
// Event repeater children: a notice released 4 seconds after its event, replaying its holder
// "fade" from "hidden" to "shown"; a marker without release.
inline constexpr std::string_view kNotice = "tests.bindings.notice";
inline constexpr std::string_view kMarker = "tests.bindings.marker";
// A repeater cell that plays its holder "animation" from "hidden" to "shown" again and starts
// its particle effect again when it is reused; a second holder "look" must stay as it is.
inline constexpr std::string_view kReplayedCell = "tests.bindings.replayed_cell";
// A cell whose click writes its own `item`.
inline constexpr std::string_view kItemWriterCell = "tests.bindings.item_writer_cell";
// A cell whose click counts up its `count` (declared 0) and whose press writes its `label`
// (declared as a binding to `item.id`).
inline constexpr std::string_view kCounterCell = "tests.bindings.counter_cell";

class BindingsRuntime : public ::testing::Test {
 protected:
  // A top-level screen that the runtime detaches when the test lets go of it.
  struct Closer {
    UiRuntime* rt;
    void operator()(Control* c) const { rt->destroy(std::unique_ptr<Control>(c)); }
  };
  using Screen = std::unique_ptr<Control, Closer>;

  BindingsRuntime() : rt(data, port) {}

  Screen open(const Node& tree, std::string key = "tests.screen", std::string state = "TestState") {
    return Screen(rt.instantiate(tree, std::move(key), nullptr, std::move(state)).release(),
                  Closer{&rt});
  }
  Value value(const Control& c, std::string text) { return rt.eval(c, bind(std::move(text))); }

  // How many diagnostics since `from` contain `part`.
  int diagnostics_with(std::size_t from, const std::string& part) {
    const auto all = data.diagnostics().all();
    int n = 0;
    for (std::size_t k = from; k < all.size(); ++k)
      if (all[k].message.find(part) != std::string::npos) ++n;
    return n;
  }
  std::string diagnostics_text() {
    std::string out;
    for (const Diagnostic& d : data.diagnostics().all()) out += d.source + ": " + d.message + "\n";
    return out;
  }

  static std::vector<InstanceId> ids(const Control& c) {
    std::vector<InstanceId> out;
    for (const auto& child : c.children()) out.push_back(child->id());
    return out;
  }
  std::vector<Value> values(const Control& c, const std::string& text) {
    std::vector<Value> out;
    for (const auto& child : c.children()) out.push_back(value(*child, text));
    return out;
  }

  ClientData data;
  ui::testing::RecordingPort port;
  UiRuntime rt;
};

}  // namespace ui::test
