/*
 * Checks when a ScrollbarSwitch hides its indicator: when the content fits, when scrolling has
 * been idle, or both. The tests report to it through set_scroll_fits and note_scroll_input, then
 * read the state, the control's visibility and the scrollbar_color variable. An input shows the
 * bar, and once kScrollIdleDelay has passed without another, a step hides it again.
 */
#include <gtest/gtest.h>

#include "client_ext/ui/stdlib/scroll.hpp"
#include "tests/runtime/states/fixture.hpp"

namespace ui {
namespace {

using states_test::near;

class ScrollbarAutoHideRuntime : public states_test::StatesRuntime {};

// The two colours differ in alpha alone, so half a transition must read as an alpha of 0.5.
const Color kHidden(1, 1, 1, 0);
const Color kShown(1, 1, 1, 1);

Node indicator(Record props) {
  props.set("hidden_color", kHidden);
  props.set("visible_color", kShown);
  return control()({{"name", "indicator"}, ScrollbarSwitch(props)});
}

TEST_F(ScrollbarAutoHideRuntime, StartsHiddenUntilScrollInputShowsIt) {
  Control& bar = open(indicator({{"hide_on_idle", true}}));
  EXPECT_EQ(current_state(bar), "hidden");
  EXPECT_FALSE(bar.visible());
  EXPECT_EQ(var(bar, "scrollbar_color"), Value(kHidden));
  ASSERT_TRUE(note_scroll_input(rt, bar));
  rt.step(0);
  EXPECT_EQ(current_state(bar), "visible");
  EXPECT_TRUE(bar.visible());  // flags switch as the transition starts; colours glide
  rt.step(AnimationManifest::kDefaultDuration / 2);
  EXPECT_TRUE(near(var(bar, "scrollbar_color"), Color(1, 1, 1, 0.5)));
  // Half a default transition has already passed since the input, so this step is sure to go
  // beyond the idle delay.
  rt.step(kScrollIdleDelay);
  EXPECT_EQ(current_state(bar), "hidden");
  rt.step(1);
  EXPECT_FALSE(bar.visible());
}

TEST_F(ScrollbarAutoHideRuntime, HidesByFitAndIdleAsAsked) {
  struct Case {
    const char* what;
    Record props;
    bool fits;
    bool input;
    const char* want;
  };
  const Case cases[] = {
      {"no hiding asked", {}, true, false, "visible"},
      {"fitting content with hide_when_fit", {{"hide_when_fit", true}}, true, false, "hidden"},
      {"overflowing content with hide_when_fit",
       {{"hide_when_fit", true}},
       false,
       false,
       "visible"},
      {"idle with hide_on_idle", {{"hide_on_idle", true}}, false, false, "hidden"},
      {"scrolling with hide_on_idle", {{"hide_on_idle", true}}, false, true, "visible"},
      {"scrolling fitting content with both",
       {{"hide_when_fit", true}, {"hide_on_idle", true}},
       true,
       true,
       "hidden"},
      {"own state names", {{"hidden_state", "off"}, {"hide_on_idle", true}}, false, false, "off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Control& bar = open(indicator(c.props));
    // Both reports take effect at once, so the state is read without a step. In the case with both
    // reasons, the fit wins over the input.
    ASSERT_TRUE(set_scroll_fits(rt, bar, c.fits));
    if (c.input) note_scroll_input(rt, bar);
    EXPECT_EQ(current_state(bar), c.want);
    close(bar);
  }
}

TEST_F(ScrollbarAutoHideRuntime, PlaysTheIndicatorsAnimationFiles) {
  add_animation("/appear.act", "duration 0.1");
  Control& bar = open(indicator({{"hide_when_fit", true},
                                 {"appear_animation", "/appear.act"},
                                 {"disappear_animation", "/disappear.act"}}));
  // With hide_when_fit the bar starts hidden, so the report of overflow is a change and plays the
  // appearing file. The next report turns it back.
  set_scroll_fits(rt, bar, false);
  set_scroll_fits(rt, bar, true);
  EXPECT_EQ(files_played(), (std::vector<std::string>{"/appear.act", "/disappear.act"}));
  Control& plain = open(control()({}));
  // A control without a switch is no error: both calls return false to say that nothing took the
  // report.
  EXPECT_FALSE(set_scroll_fits(rt, plain, true));
  EXPECT_FALSE(note_scroll_input(rt, plain));
}

}  // namespace
}  // namespace ui
