#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client_ext/ui/stdlib/visibility.hpp"
#include "tests/runtime/states/fixture.hpp"

namespace ui {
namespace {

// A control declared hidden that only its animations show: "off" to "on" plays "/appear.act",
// back plays "/disappear.act", each declaring where the control ends when `declare` holds.
class AnimatedVisibility : public states_test::StatesRuntime {
 protected:
  Control& open_overlay(bool declare = true) {
    auto transition = [&](const char* from, const char* to, const char* file, bool end) {
      Record props{
          {"from", std::string(from)}, {"to", std::string(to)}, {"animation", std::string(file)}};
      if (declare) props.set("end_visible", end);
      return StateTransition(props);
    };
    return open(control()({
        {"name", "overlay"},
        Visibility({{"visible", false}}),
        StateHolder({{"previous_state", "off"},
                     {"state", "off"},
                     StateList({
                         {"off", StateEntry({{"alpha", 0}})},
                         {"on", StateEntry({{"alpha", 1}})},
                         transition("off", "on", "/appear.act", true),
                         transition("on", "off", "/disappear.act", false),
                     })}),
    }));
  }
  std::string messages() {
    std::string out;
    for (const Diagnostic& d : data.diagnostics().all()) out += d.source + ": " + d.message + "\n";
    return out;
  }
};

struct EndCase {
  const char* what;
  std::optional<const char*> appear, disappear;  // none: the file is missing
  bool shown_at_start_of_appear, shown_at_start_of_disappear;
  const char* reported;  // "" when nothing is
};

// Whatever the files say, and when they are missing, the control ends shown after the appear
// and hidden after the disappear; a file that would end otherwise is reported.
TEST_F(AnimatedVisibility, TheDeclaredEndHoldsWhateverTheFiles) {
  const EndCase cases[] = {
      {"files that show and hide", "duration 0.4\nshow 0", "duration 0.4\nhide 0.4", true, true,
       ""},
      {"missing files", std::nullopt, std::nullopt, false, true, "which is missing"},
      {"files without show or hide", "duration 0.4", "duration 0.4", false, true,
       "neither shows nor hides"},
      {"an appear that hides again", "duration 0.4\nshow 0\nhide 0.2", "duration 0.4\nhide 0", true,
       false, "which leaves the control hidden"},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.what);
    data.diagnostics().clear();
    animations(rt) = AnimationLibrary("/nonexistent");
    if (c.appear) add_animation("/appear.act", *c.appear);
    if (c.disappear) add_animation("/disappear.act", *c.disappear);
    Control& overlay = open_overlay();
    EXPECT_FALSE(overlay.visible()) << "declared hidden, and no transition at creation";

    set_driven_state(rt, overlay, "on");
    rt.step(0);
    EXPECT_EQ(overlay.visible(), c.shown_at_start_of_appear);
    rt.step(0.5);
    EXPECT_TRUE(overlay.visible()) << "after the appear";
    EXPECT_FALSE(in_transition(overlay));

    set_driven_state(rt, overlay, "off");
    rt.step(0);
    EXPECT_EQ(overlay.visible(), c.shown_at_start_of_disappear);
    rt.step(0.5);
    EXPECT_FALSE(overlay.visible()) << "after the disappear";

    const std::string said = messages();
    if (*c.reported) {
      EXPECT_NE(said.find(c.reported), std::string::npos) << said;
      EXPECT_NE(said.find("\"overlay\""), std::string::npos) << "names the control: " << said;
    } else {
      EXPECT_EQ(said, "");
    }
    close(overlay);
  }
}

TEST_F(AnimatedVisibility, AMissingFileIsReportedOnceNotOnEveryRun) {
  Control& overlay = open_overlay();
  for (int i = 0; i < 3; ++i) {
    set_driven_state(rt, overlay, "on");
    rt.step(1);
    EXPECT_TRUE(overlay.visible());
    set_driven_state(rt, overlay, "off");
    rt.step(1);
    EXPECT_FALSE(overlay.visible());
  }
  EXPECT_EQ(data.diagnostics().size(), 2u) << messages();  // one per file
}

// Without a declared end the files alone decide, and a missing one changes nothing.
TEST_F(AnimatedVisibility, WithoutADeclaredEndOnlyTheFileDecides) {
  add_animation("/appear.act", "duration 1\nshow 0.5");
  Control& overlay = open_overlay(false);
  set_driven_state(rt, overlay, "on");
  rt.step(0.4);
  EXPECT_FALSE(overlay.visible());
  rt.step(0.2);
  EXPECT_TRUE(overlay.visible());
  set_driven_state(rt, overlay, "off");  // its file is missing
  rt.step(1);
  EXPECT_TRUE(overlay.visible());
  EXPECT_EQ(data.diagnostics().size(), 0u) << messages();
}

// An appear interrupted before it showed the control: the disappear that took over ends it
// hidden, and the appear's end never comes.
TEST_F(AnimatedVisibility, AnInterruptedTransitionLeavesTheEndToTheOneThatTookOver) {
  add_animation("/appear.act", "duration 1\nshow 0.5");
  add_animation("/disappear.act", "duration 0.5\nhide 0.5");
  Control& overlay = open_overlay();
  set_driven_state(rt, overlay, "on");
  rt.step(0.7);
  EXPECT_TRUE(overlay.visible());
  set_driven_state(rt, overlay, "off");
  rt.step(0.2);
  EXPECT_TRUE(overlay.visible()) << "until the disappear hides it";
  set_driven_state(rt, overlay, "on");
  rt.step(0.2);
  EXPECT_TRUE(overlay.visible()) << "the appear shows it again only at 0.5 s; it was still shown";
  set_driven_state(rt, overlay, "off");
  rt.step(2);
  EXPECT_FALSE(overlay.visible());
}

TEST_F(AnimatedVisibility, ALoopingFileShowsAndHidesOnEveryRun) {
  add_animation("/appear.act", "duration 1\nloop\nshow 0\nhide 0.5");
  Control& overlay = open_overlay(false);
  set_driven_state(rt, overlay, "on");
  const std::pair<double, bool> frames[] = {{0.2, true}, {0.5, false}, {0.5, true}, {0.6, false}};
  for (auto [dt, shown] : frames) {
    rt.step(dt);
    EXPECT_EQ(overlay.visible(), shown) << "at " << rt.time();
  }
}

}  // namespace
}  // namespace ui
