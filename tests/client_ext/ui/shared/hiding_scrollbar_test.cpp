/*
 * Checks where the hiding scrollbars lie, when they show and hide, and which settings reach their
 * components. Three prototypes, registered by name at program start, put different bars into the
 * same 200 by 150 scroll area. A test opens one of them through `open_with`, changes the content
 * size in the view model, calls `settle`, and then reads the layout, the state variables or the
 * transition log. The size goes into the model before the screen opens, so that the opening state
 * already comes from it; one test relies on this when it expects an empty log.
 */
#include "client_ext/ui/shared/hiding_scrollbar.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

using shared_test::drawn;
using shared_test::items_of;
using shared_test::Laid;

// A 200 x 150 scroll area at the screen's corner, scrolling both ways, whose content is as
// large as `view.width` by `view.height`, with the given bars beside the content.
Node scroll_screen(const Record& bars) {
  // The content's size is bound rather than fixed, so a test can make it overflow or fit while the
  // screen is open. A value set at `view_models.scroll_view.width` arrives here as `view.width`
  // through the context declared on the screen below.
  Record area{
      {"name", "area"},
      Size({{"hfixed", 200}, {"vfixed", 150}}),
      Clip(),
      scroll_content()({Size({{"hfixed", bind("view.width")}, {"vfixed", bind("view.height")}})}),
  };
  // Merging makes the bars children of the area itself, next to the content, which is why the log
  // names one `screen/area/v`.
  area.merge(bars);
  return control()({
      {"name", "screen"},
      DBJavaScriptContext({{"name", "view"}, {"model_name", "scroll_view"}}),
      vscroll({{"henabled", true}})(area),
  });
}

// The last part of a registered name is the variant that `open_with` takes. The unary plus turns
// the captureless lambda into a plain function pointer.
const PrototypeRegistration standard_reg{
    "tests.shared.hiding_scrollbar.standard", +[] {
      return scroll_screen(
          {std_hiding_vscrollbar()({{"name", "v"}}), std_hiding_hscrollbar()({{"name", "h"}})});
    }};
const PrototypeRegistration offsets_reg{
    "tests.shared.hiding_scrollbar.offsets", +[] {
      return scroll_screen({std_hiding_vscrollbar({{"offset", 5}})({{"name", "v"}}),
                            std_hiding_hscrollbar({{"offset", 3}, {"size", 2}})({{"name", "h"}})});
    }};
// Both bars overflow in the colour test, but just the horizontal one has `hide_on_idle`, so the
// two can be told apart in the transition log.
const PrototypeRegistration colour_reg{
    "tests.shared.hiding_scrollbar.colour", +[] {
      return scroll_screen({color_hiding_vscrollbar({{"size", 6},
                                                     {"min_size", 40},
                                                     {"visible_color", COLOR.YELLOW},
                                                     {"hidden_color", COLOR.TRANSPARENT},
                                                     {"appear_animation", "/tests/in.act"},
                                                     {"disappear_animation", "/tests/out.act"}})(
                                {{"name", "v"}, Anchor({{"right", 0}})}),
                            color_hiding_hscrollbar({{"size", 4}, {"hide_on_idle", true}})(
                                {{"name", "h"}, Anchor({{"bottom", 0}})})});
    }};

// `variant` must match the last part of a name registered above. The closing frame of zero seconds
// updates the screen without moving any animation forward.
Session& open_with(Session& s, std::string_view variant, double width, double height) {
  s.set("view_models.scroll_view.width", Value(width));
  s.set("view_models.scroll_view.height", Value(height));
  s.open("tests.shared.hiding_scrollbar." + std::string(variant));
  s.frame(0);
  return s;
}

// Layout finds out that the content changed size, then the bar's transition runs its course.
void settle(Session& s) {
  // The first frame passes no time, so the full second of the next one goes to the transition.
  s.frame(0);
  s.frame(1);
}

// Evaluates the state variable for the named control, so the result is the value that control's
// present state gives it.
Value variable(Session& s, std::string_view control, std::string_view name) {
  return s.runtime().eval(s.get(control), state_var(std::string(name)));
}

TEST(HidingScrollbars, LieAlongTheAreasEdgeByTheirOffsets) {
  struct Case {
    std::string variant;
    layout::Rect v, h;
  };
  // With no offset the vertical bar is 3 wide and starts at 200 - 3 = 197, and the horizontal one
  // is 5 high and starts at 150 - 5 = 145. In the second case the offsets move them inwards: 200 -
  // 3 - 5 = 192, and 150 - 2 - 3 = 145 with the size of 2.
  const Case cases[] = {
      {"standard", {197, 0, 3, 150}, {0, 145, 200, 5}},
      {"offsets", {192, 0, 3, 150}, {0, 145, 200, 2}},
  };
  for (const Case& c : cases) {
    Session s;
    open_with(s, c.variant, 400, 400);
    settle(s);
    Laid laid(s);
    EXPECT_EQ(laid.must("v"), c.v) << c.variant;
    EXPECT_EQ(laid.must("h"), c.h) << c.variant;
  }
}

TEST(HidingScrollbars, AppearWhileTheContentOverflowsAndHideWhenItFits) {
  Session s;
  // Content of 200 by 100 fits the area in both directions; a width equal to the area's does not
  // count as overflow.
  open_with(s, "standard", 200, 100);
  EXPECT_FALSE(s.get("v").visible());
  EXPECT_EQ(variable(s, "v", "scrollbar_color"), Value(COLOR.TRANSPARENT_WHITE));
  EXPECT_TRUE(transition_log(s.runtime()).empty()) << "a bar starts hidden, without animation";

  s.set("view_models.scroll_view.height", Value(400));
  settle(s);
  ASSERT_EQ(transition_log(s.runtime()).size(), 1u);
  const TransitionRecord& in = transition_log(s.runtime())[0];
  EXPECT_EQ(in.path, "screen/area/v");
  EXPECT_EQ(in.from, "hidden");
  EXPECT_EQ(in.to, "visible");
  EXPECT_EQ(in.file, SCROLLBAR_APPEAR_ANIMATION);
  EXPECT_TRUE(s.get("v").visible());
  EXPECT_FALSE(s.get("h").visible()) << "the width still fits";
  // White at half alpha: the bar's own tint, not its colour squared.
  const std::vector<draw::DrawItem> bar = items_of(drawn(s), s.get("v"));
  ASSERT_EQ(bar.size(), 1u);
  EXPECT_EQ(bar[0].color.to_rgba(), COLOR.WHITE_ALPHA_05.to_rgba());

  // A height of exactly 150 equals the area's, so this pins the boundary: the bar hides when the
  // content just fits.
  s.set("view_models.scroll_view.height", Value(150));
  settle(s);
  ASSERT_EQ(transition_log(s.runtime()).size(), 2u);
  const TransitionRecord& out = transition_log(s.runtime())[1];
  EXPECT_EQ(out.from, "visible");
  EXPECT_EQ(out.to, "hidden");
  EXPECT_EQ(out.file, SCROLLBAR_DISAPPEAR_ANIMATION);
  EXPECT_FALSE(s.get("v").visible());
}

TEST(HidingScrollbars, ColourBarsTakeTheirColoursAnimationsAndIndicatorSettings) {
  Session s;
  open_with(s, "colour", 400, 400);
  settle(s);
  ASSERT_EQ(transition_log(s.runtime()).size(), 1u) << "only the vertical bar: the other idles";
  EXPECT_EQ(transition_log(s.runtime())[0].file, "/tests/in.act");
  EXPECT_EQ(variable(s, "v", "scrollbar_color"), Value(COLOR.YELLOW));
  const Control& v = s.get("v");
  const ComponentTemplate* indicator = v.find_component("ScrollIndicator");
  ASSERT_TRUE(indicator);
  EXPECT_EQ(indicator->fields.get("min_size"), Value(40));
  EXPECT_EQ(indicator->fields.get("axis"), Value(Axis.Y));
  const ComponentTemplate* hindicator = s.get("h").find_component("ScrollIndicator");
  ASSERT_TRUE(hindicator);
  // The prototype never sets `hide_when_fit`, so this value comes from the bar itself, while
  // `hide_on_idle` is passed through from the props.
  EXPECT_EQ(hindicator->fields.get("hide_when_fit"), Value(true));
  EXPECT_EQ(hindicator->fields.get("hide_on_idle"), Value(true));

  s.set("view_models.scroll_view.height", Value(100));
  settle(s);
  EXPECT_EQ(transition_log(s.runtime()).back().file, "/tests/out.act");
  EXPECT_EQ(variable(s, "v", "scrollbar_color"), Value(COLOR.TRANSPARENT));
}

TEST(HidingScrollbars, AColourBarNeedsItsSize) {
  EXPECT_TRUE(test::RefusedNaming([] { return color_hiding_vscrollbar({}); },
                                  {"color_hiding_vscrollbar", "`size`"}));
  // A number given as text is refused too, and the message must name the function, the prop and
  // the value it got.
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return std_hiding_hscrollbar({{"offset", "5"}});
      },
      {"std_hiding_hscrollbar", "`offset`", "text \"5\""}));
}

}  // namespace
}  // namespace ui
