// A client with a view model in scope, for tests of emitters, keys, focus and mountpoints.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/client/client.hpp"
#include "runtime/values/dump.hpp"
#include "tests/runtime/instance/view_in_scope.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui::testing {

// Both names matter: bindings in the tests say `vm.`, and `test_view` is the model that
// `FlowTest::vm()` writes to. A change of one must be made in the other.
inline Node vm_in_scope() {
  return view_in_scope("vm", "test_view");
}

// "BattleWorld pointer down vec2(200, 100)", "BattleWorld key press SPACE".
inline std::string describe(const ForwardedInputOut& f) {
  return f.world + " " + f.input + " " + f.phase + " " +
         (f.input == "key" ? f.key : dump_scalar(Value(f.at)));
}

// One line per thing sent, in order: "flow back>owner[Home]", "sound click",
// "action BattleWorld/reload once=true digital=2", "write view.path=3".
inline std::string describe(const SentRecord& r) {
  // `std::visit` needs an overload for whatever kind the variant holds, so a kind added to
  // `SentRecord` won't compile here until it has its line.
  struct Describe {
    std::string operator()(const FlowEventRecord& e) const {
      std::string out = "flow " + e.name + ">" + e.target + "[";
      // Puts a comma before each state but the first: two states give "[Lobby,Home]", none gives
      // "[]".
      for (std::size_t i = 0; i < e.states.size(); ++i) out += (i ? "," : "") + e.states[i];
      out += "]";
      // Tests presence, not truth, so false still prints as "data=false".
      if (present(e.data)) out += " data=" + dump_scalar(e.data);
      return out;
    }
    std::string operator()(const WorldActionRecord& r) const {
      const WorldActionOut& a = r.action;
      std::string out = "action " + a.world + "/" + a.action;
      // Asks first whether a value is held, then what it is: a held false prints "once=false", an
      // empty one prints nothing.
      if (a.process_once) out += std::string(" once=") + (*a.process_once ? "true" : "false");
      if (a.digital) out += " digital=" + format_number(*a.digital);
      if (a.analog) out += " analog=" + format_number(*a.analog);
      if (a.analog_vector) out += " analog=" + dump_scalar(Value(*a.analog_vector));
      return out;
    }
    std::string operator()(const SoundRecord& s) const { return "sound " + s.name; }
    std::string operator()(const LessonRecord& l) const {
      return "lesson " + l.lesson + " by " + l.event;
    }
    std::string operator()(const ModelWriteRecord& w) const {
      return "write " + w.model + "." + w.path + "=" + dump_scalar(w.value);
    }
    std::string operator()(const HudMoveRecord& m) const {
      return "moved " + m.id + " by " + dump_scalar(Value(m.by));
    }
    std::string operator()(const ForwardedRecord& r) const {
      return "forwarded " + describe(r.input);
    }
  };
  return std::visit(Describe{}, r);
}

// GoogleTest builds a new object for each test, so the client, its model and its records start
// afresh. The test files use it under aliases, which become their suite names.
class FlowTest : public ::testing::Test {
 protected:
  // Runs before a test can open a screen that uses `vm_in_scope()`.
  FlowTest() { add_view_in_scope(client.runtime()); }

  DataTree& vm() { return client.data().view_model("test_view"); }

  // Covers everything since the client was made or its records were last cleared, not just the
  // latest raise.
  std::vector<std::string> sent() const {
    std::vector<std::string> out;
    for (const SentRecord& r : client.sent()) out.push_back(describe(r));
    return out;
  }

  // A screen of one control carrying `components` and the view model in scope.
  Control& open_with(const Record& components, std::string state = "Home") {
    // The view model is in scope beside the components, so their bindings to `vm` resolve.
    Record entries{{"name", "screen"}, vm_in_scope()};
    entries.merge(components);
    return client.open(control()(entries), "tests.flow.screen", state);
  }

  // Looks in both message and source, and counts a diagnostic once even if both contain the text.
  std::size_t diagnostics_mentioning(std::string_view text) {
    std::size_t n = 0;
    for (const Diagnostic& d : client.data().diagnostics().all())
      if (d.message.find(text) != std::string::npos || d.source.find(text) != std::string::npos)
        ++n;
    return n;
  }

  Client client;
};

}  // namespace ui::testing
