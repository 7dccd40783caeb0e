/*
 * Opens small trees of toolkit controls and compares the rectangles that layout gives them with
 * sums worked out by hand. A test builds its tree and hands it to the fixture's open, sometimes
 * with a screen size, before it asks for rectangles, since rect, find and engine all read what
 * open set up. Panels and fills that carry no name here are reached as the first child of a named
 * control. Rectangles read x, y, width, height in points from the screen's top-left corner.
 */
#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/dialogs.hpp"
#include "client_ext/ui/stdlib/layouts.hpp"
#include "client_ext/ui/stdlib/shapes.hpp"
#include "tests/runtime/layout/fixture.hpp"

namespace ui::layout {
namespace {

using testing::box;
using testing::LayoutTest;

Device screen(double w, double h) {
  Device d;
  d.width = w;
  d.height = h;
  return d;
}

TEST_F(LayoutTest, ModalBackgroundFillsTheScreen) {
  open(modal_background()({{"name", "modal"}}), screen(800, 600));
  EXPECT_EQ(rect("modal"), (Rect{0, 0, 800, 600}));
}

// The panel hugs its 100 by 50 body and sits in the middle: (800 - 100) / 2 = 350 and (600 - 50) /
// 2 = 275.
TEST_F(LayoutTest, BaseDialogCentresAPanelAsLargeAsItsContents) {
  open(base_dialog({{"contents", box("body", 100, 50)}})({{"name", "modal"}}), screen(800, 600));
  const Control& panel = *find("modal").children().front();
  EXPECT_EQ(engine->rect(panel), (Rect{350, 275, 100, 50}));
  EXPECT_EQ(rect("body"), (Rect{350, 275, 100, 50}));
}

TEST_F(LayoutTest, ButtonListDialogIsTwoHundredPointsWideWithAColumnOfButtons) {
  // The button fills the width it is offered and fixes only its height, so the widths checked
  // below come from the dialog alone.
  const Node button = control()({Size({{"hfill", 1}, {"vfixed", 30}})});
  open(button_list_dialog({{"contents", list(button({{"name", "first"}}),
                                             button({{"name", "second"}}))}})({{"name", "modal"}}),
       screen(800, 600));
  const Control& panel = *find("modal").children().front();
  // Padding 10 above, between and below two 30-point buttons.
  EXPECT_EQ(engine->rect(panel), (Rect{300, 255, 200, 90}));
  // The side padding lies outside the content and the vertical padding inside it: 200 - 2 * 10 =
  // 180 wide, but as tall as the panel.
  EXPECT_EQ(rect("content"), (Rect{310, 255, 180, 90}));
  EXPECT_EQ(rect("first"), (Rect{310, 265, 180, 30}));
  EXPECT_EQ(rect("second"), (Rect{310, 305, 180, 30}));
}

TEST_F(LayoutTest, ButtonListDialogTakesItsWidthAndAxis) {
  // Both sizes are fixed here, because the buttons now stand side by side and their distance must
  // not depend on the dialog's width.
  const Node button = control()({Size({{"hfixed", 40}, {"vfixed", 30}})});
  open(button_list_dialog({{"width", 300},
                           {"axis", Vec2::X},
                           {"contents", list(button({{"name", "first"}}),
                                             button({{"name", "second"}}))}})({{"name", "modal"}}),
       screen(800, 600));
  const Control& panel = *find("modal").children().front();
  EXPECT_EQ(engine->rect(panel)->w, 300);
  // One 40-point button plus the 10-point gap. Had the axis been ignored, both would share one x.
  EXPECT_EQ(rect("second").x - rect("first").x, 50);
}

struct BarCase {
  const char* label;
  // Progress and side are kept as Values so that a case can leave them unset, give a literal or
  // give a binding.
  Value progress;
  Value right;
  Rect fill;
};

class ProgressBar : public LayoutTest, public ::testing::WithParamInterface<BarCase> {};

// On a bar 200 points wide, progress 0.25 gives a fill of 50, which starts at 200 - 50 = 150 when
// it runs from the right.
TEST_P(ProgressBar, SizesItsFillByProgress) {
  const BarCase& c = GetParam();
  open(progress_bar(
      {{"progress", c.progress}, {"right", c.right}, {"background_color", rgba(0x000000FF)}})(
      {{"name", "bar"}, Size({{"hfixed", 200}, {"vfixed", 10}})}));
  const Control& fill = *find("bar").children().front();
  EXPECT_EQ(engine->rect(fill), c.fill) << c.label;
}

INSTANTIATE_TEST_SUITE_P(
    Progress, ProgressBar,
    ::testing::Values(
        BarCase{"from the left", Value(0.25), Value(), {0, 0, 50, 10}},
        BarCase{"from the right", Value(0.25), Value(true), {150, 0, 50, 10}},
        BarCase{"a bound side starts at the left", Value(0.25), bind("true"), {0, 0, 50, 10}},
        BarCase{"full", Value(1), Value(), {0, 0, 200, 10}},
        BarCase{"no progress", Value(), Value(), {0, 0, 0, 10}}));

// The 40-point ring is centred on a 100-point screen, so it starts at (100 - 40) / 2 = 30 both
// ways, and the inner control has to match it exactly.
TEST_F(LayoutTest, RadialProgressWithABackgroundFillsItsOuterControl) {
  open(radial_progress({{"progress", 0.5}, {"background_color", rgba(0x000000FF)}})(
           {{"name", "ring"}, Size({{"fixed", 40}}), Anchor({{"center", 0}})}),
       screen(100, 100));
  const Control& inner = *find("ring").children().front();
  EXPECT_EQ(engine->rect(inner), (Rect{30, 30, 40, 40}));
}

// The pictures are given no Size, so their sprites decide it. The row adds the widths, 40 + 7 + 10
// = 57, and takes the greatest height, 30.
TEST_F(LayoutTest, SpacersAndNaturalSizedPicturesInARow) {
  open(hbox({})({{"name", "row"},
                 Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
                 texture_rect({{"sprite", Value("/test/wide.sprite")}})({{"name", "pic"}}),
                 hspacer({{"length", 7}})({{"name", "gap"}}),
                 texture_rect({{"sprite", Value("/test/tall.sprite")}})({{"name", "pic2"}})}));
  EXPECT_EQ(rect("pic"), (Rect{0, 0, 40, 20}));
  EXPECT_EQ(rect("gap"), (Rect{40, 0, 7, 0}));
  EXPECT_EQ(rect("pic2"), (Rect{47, 0, 10, 30}));
  EXPECT_EQ(rect("row"), (Rect{0, 0, 57, 30}));
}

}  // namespace
}  // namespace ui::layout
