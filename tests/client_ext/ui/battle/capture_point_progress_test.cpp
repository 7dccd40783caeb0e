// The capture point square: fill share and colour by state, the frame, label and icon.
#include "client_ext/ui/battle/capture_point_progress.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"

namespace ui {
namespace {

// Draws a single 34-point square at the top left corner, so expected rectangles can be written as
// plain numbers. Its progress is bound to a view model: show() opens the screen at 0.5, and
// progress() then moves the fill without opening it again. show() therefore has to come first in a
// test.
class CapturePointSquare : public ::testing::Test, public battle_test::BattleSession {
 protected:
  // Any "progress" in `props` is replaced by the binding. The square sits inside a state holder
  // whose fill_color is red, which gives a test a way to tell an inherited colour from one the
  // square chose itself.
  void show(Record props) {
    session.data().view_model("point_view").set("progress", 0.5);
    props.set("progress", bind("view.progress"));
    session.client().open(
        control()({{"name", "root"},
                   Anchor({{"fill", 0}}),
                   DBJavaScriptContext({{"name", "view"}, {"model_name", "point_view"}}),
                   StateHolder({StateList({{"outer", StateEntry({{"fill_color", COLOR.RED}})}}),
                                {"state", "outer"}}),
                   battle::capture_point_progress(props)(
                       {Anchor({{"left", 0}, {"top", 0}}), Size({{"fixed", 34}})})}),
        "tests.capture_point_square", "Battle");
    session.frame(0);
  }
  void progress(double p) { session.set("view_models.point_view.progress", Value(p)); }
};

// The frame takes 2 points on each side, leaving 30 of the 34. At 0.5 the fill is 15 high and
// starts at 2 + 30 - 15 = 17; at 1 it covers the whole inner square, and at 0 its height is 0.
TEST_F(CapturePointSquare, FillsFromTheBottomInsideTheFrameInTheStatesColour) {
  show({{"state", "variant2"},
        {"contour_sprite", "/client_ext/sprites/battle/circle.sprite"},
        {"background_contour_color", COLOR.WHITE},
        {"label_text", "B"},
        {"label_font", fonts.SMALL_BATTLE},
        {"show_label", true},
        {"show_icon", false}});
  EXPECT_EQ(must_rect(get("bg_contour")), (layout::Rect{0, 0, 34, 34}));
  EXPECT_EQ(must_rect(get("bg")), (layout::Rect{2, 2, 30, 30}));
  EXPECT_EQ(must_rect(get("fg/fill")), (layout::Rect{2, 17, 30, 15}));
  EXPECT_EQ(color(get("fg/fill")), COLOR.BLUE) << "variant2 without a colour of its own";
  progress(1);
  EXPECT_EQ(must_rect(get("fg/fill")), (layout::Rect{2, 2, 30, 30}));
  progress(0);
  EXPECT_EQ(must_rect(get("fg/fill")).h, 0);
  EXPECT_EQ(text(get("label")), "B");
  EXPECT_FALSE(get("icon").visible());
}

// With no "state" given, the red of the surrounding holder reaches the fill.
TEST_F(CapturePointSquare, WithoutAStateTheFillTakesTheEnclosingHoldersColour) {
  show({{"label_text", "no font"}, {"show_icon", true}, {"icon", "/client_ext/sprites/a.sprite"}});
  EXPECT_EQ(color(get("fg/fill")), COLOR.RED);
  // find() is used for parts that must not be built at all, as opposed to parts that exist and are
  // hidden.
  EXPECT_EQ(session.find("bg_contour"), nullptr) << "no frame without a contour sprite";
  EXPECT_EQ(session.find("label"), nullptr) << "no label without its font";
  // The icon is 0.6 of the whole square, 20.4, not of the 30 points inside a frame.
  EXPECT_EQ(must_rect(get("icon")).w, 34 * 0.6);
}

// Several squares share one screen here, so each gets its case's name and its fill is looked up by
// path, such as "v1/fg/fill". No state holder surrounds them, so the colour can come only from the
// variant or its own colour property.
TEST_F(CapturePointSquare, TheVariantsFillInTheirGivenColourOrTheirDefault) {
  struct Case {
    const char* name;
    Record props;
    Color fill;
  };
  const std::vector<Case> cases = {
      {"v1", {{"state", "variant1"}}, COLOR.GREEN},
      {"v1_red", {{"state", "variant1"}, {"variant1_color", COLOR.RED}}, COLOR.RED},
      {"v2_yellow", {{"state", "variant2"}, {"variant2_color", COLOR.YELLOW}}, COLOR.YELLOW},
  };
  List squares;
  for (const Case& c : cases) {
    // A copy, because the cases are const and are read again after the frame.
    Record props = c.props;
    props.set("progress", 1);
    squares.append(battle::capture_point_progress(props)(
        {{"name", std::string(c.name)}, Size({{"fixed", 34}})}));
  }
  session.client().open(control()({{"name", "root"}, Anchor({{"fill", 0}}), squares}),
                        "tests.capture_point_variants", "Battle");
  session.frame(0);
  for (const Case& c : cases)
    EXPECT_EQ(color(get(std::string(c.name) + "/fg/fill")), c.fill) << c.name;
}

// Neutral hides the fill through a colour of alpha 0. Progress is set to full first, so the fill
// has its whole height and the result cannot be owed to an empty bar; the red of the holder must
// not show through either.
TEST_F(CapturePointSquare, NeutralShowsNoFill) {
  show({{"state", "neutral"}, {"show_icon", false}});
  progress(1);
  EXPECT_EQ(color(get("fg/fill"))->a, 0);
}

}  // namespace
}  // namespace ui
