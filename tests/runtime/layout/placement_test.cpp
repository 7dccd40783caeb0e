/*
 * Opens small control trees through the shared fixture and checks where each named control ends up
 * and how it is drawn. The table-driven cases feed anchor, position, safe area and transform rules
 * into one test body per table, and the single tests cover rows, nested trees, scale to fit and
 * live data. Layout's rectangle and the engine's transform are checked apart: scale, angle and
 * pivot leave the rectangle alone, unless the pivot asks to be respected in layout. A tree has to
 * be opened before a rectangle or transform can be read, since both are looked up by control name.
 * Coordinates run right and down from the root's top-left corner.
 */
#include <cmath>
#include <numbers>

#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/angle.hpp"
#include "client_ext/ui/stdlib/bindings.hpp"
#include "client_ext/ui/stdlib/layouts.hpp"
#include "client_ext/ui/stdlib/pivot.hpp"
#include "client_ext/ui/stdlib/position.hpp"
#include "client_ext/ui/stdlib/scale.hpp"
#include "runtime/values/enums/layout.hpp"
#include "tests/runtime/layout/fixture.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui::layout {
namespace {

using testing::box;
using testing::LayoutTest;

// One row of the Anchors and Positions tables. The size rule is separate from the placement so
// that a row can leave it out, as the fill rows do, where the four anchored sides alone settle the
// rectangle.
struct PlaceCase {
  const char* label;
  Record size;  // empty: no size rule
  Node placement;
  Rect expected;
};

// A child of a 200 by 100 root.
class Placement : public LayoutTest, public ::testing::WithParamInterface<PlaceCase> {};

// Compares the whole rectangle, so a row also fails when a placement changes a size that it should
// have kept, or keeps one that it should have replaced.
TEST_P(Placement, PutsTheChildWhereItsRuleSays) {
  const PlaceCase& c = GetParam();
  Record entries{{"name", "child"}, c.placement};
  // With an empty record no Size entry is added at all, so the child has only its placement to go
  // by.
  if (!c.size.empty()) entries.append(Size(c.size));
  open_in(200, 100, {control()(entries)});
  EXPECT_EQ(rect("child"), c.expected) << c.label;
}

const Record k20x10{{"hfixed", 20}, {"vfixed", 10}};

// A side's own key beats fill, while false leaves that side to fill. With fill 8 and bottom 0 the
// child is 200 - 8 - 8 = 184 wide and 100 - 8 - 0 = 92 high. One side alone only moves the child:
// right 5 puts it at 200 - 5 - 20 = 175. Two opposite sides replace its size on that axis: left 10
// and right 30 leave 200 - 10 - 30 = 160, while the height stays 10. Center offsets add to the
// centred place, so hcenter 10 gives 90 + 10 = 100.
INSTANTIATE_TEST_SUITE_P(
    Anchors, Placement,
    ::testing::Values(
        PlaceCase{"fill 0 is the parent's rectangle", {}, Anchor({{"fill", 0}}), {0, 0, 200, 100}},
        PlaceCase{"fill 8, bottom 0", {}, Anchor({{"fill", 8}, {"bottom", 0}}), {8, 8, 184, 92}},
        PlaceCase{"left false falls back to fill",
                  {},
                  Anchor({{"left", false}, {"fill", 4}}),
                  {4, 4, 192, 92}},
        PlaceCase{"left 0 alone", k20x10, Anchor({{"left", 0}}), {0, 0, 20, 10}},
        PlaceCase{"left 0 alone keeps the rule's size",
                  {{"hfill", 0.5}, {"vfixed", 10}},
                  Anchor({{"left", 0}}),
                  {0, 0, 100, 10}},
        PlaceCase{"right", k20x10, Anchor({{"right", 5}}), {175, 0, 20, 10}},
        PlaceCase{"bottom right", k20x10, Anchor({{"right", 0}, {"bottom", 0}}), {180, 90, 20, 10}},
        PlaceCase{"center 0", k20x10, Anchor({{"center", 0}}), {90, 45, 20, 10}},
        PlaceCase{"centre offsets",
                  k20x10,
                  Anchor({{"hcenter", 10}, {"vcenter", -5}}),
                  {100, 40, 20, 10}},
        PlaceCase{"negative side", k20x10, Anchor({{"left", -5}, {"top", -2}}), {-5, -2, 20, 10}},
        PlaceCase{"both sides override the rule",
                  k20x10,
                  Anchor({{"left", 10}, {"right", 30}}),
                  {10, 0, 160, 10}},
        PlaceCase{"an empty rule switches nothing on", k20x10, Anchor({}), {0, 0, 20, 10}}));

// Percent units are fractions of the parent, not numbers up to 100: 0.05 of 200 is 10. The anchor
// decides where an offset is counted from. Center starts at the centred place, so 10 gives 90 + 10
// = 100, and trailing counts inwards from the right, 200 - 5 - 20 = 175. Leading places the
// child's near edge, so a share of 1 starts it at 200, wholly outside the root, and nothing pulls
// it back.
INSTANTIATE_TEST_SUITE_P(
    Positions, Placement,
    ::testing::Values(
        PlaceCase{"points", k20x10, Position({{"position", Vec2{30, 40}}}), {30, 40, 20, 10}},
        PlaceCase{"per axis values",
                  k20x10,
                  Position({{"x_value", 30}, {"y_value", 40}}),
                  {30, 40, 20, 10}},
        PlaceCase{"value for both axes", k20x10, Position({{"value", 7}}), {7, 7, 20, 10}},
        PlaceCase{"percent",
                  k20x10,
                  Position({{"position", Vec2{0.05, 0.5}}, {"units", PositionUnits.PERCENT}}),
                  {10, 50, 20, 10}},
        PlaceCase{"centre anchors in points",
                  k20x10,
                  Position({{"position", Vec2{10, 0}}, {"anchors", PositionAnchor.CENTER}}),
                  {100, 45, 20, 10}},
        PlaceCase{"leading edge on the right edge",
                  k20x10,
                  Position({{"x_value", 1},
                            {"y_value", 0},
                            {"x_anchor", PositionAnchor.LEADING},
                            {"units", PositionUnits.PERCENT}}),
                  {200, 0, 20, 10}},
        PlaceCase{"trailing",
                  k20x10,
                  Position({{"x_value", 5}, {"x_anchor", PositionAnchor.TRAILING}}),
                  {175, 0, 20, 10}},
        PlaceCase{"parent share", k20x10, Position({{"parent", 1}}), {200, 100, 20, 10}},
        PlaceCase{"vertical parent share", k20x10, Position({{"vparent", 0.5}}), {0, 50, 20, 10}},
        PlaceCase{"vcenter shorthand", k20x10, Position({{"vcenter", 10}}), {0, 55, 20, 10}},
        PlaceCase{"vleading shorthand", k20x10, Position({{"vleading", 10}}), {0, 10, 20, 10}}));

struct SafeCase {
  const char* label;
  // Only the fields of SafeAreaAnchor; the test adds the fill anchor itself.
  Record rule;
  Rect expected;
};

// A child anchored at 0 on every side of the screen, with insets 10, 20, 30, 40.
class SafeArea : public LayoutTest, public ::testing::WithParamInterface<SafeCase> {};

// The four insets all differ, so an inset applied to the wrong side changes the result instead of
// passing unnoticed.
TEST_P(SafeArea, AddsTheInsetsOfTheChosenSides) {
  const SafeCase& c = GetParam();
  Device d;
  d.width = 400;
  d.height = 300;
  d.safe_left = 10;
  d.safe_top = 20;
  d.safe_right = 30;
  d.safe_bottom = 40;
  open(control()({{"name", "root"}, Anchor({{"fill", 0}}), SafeAreaAnchor(c.rule)}), d);
  EXPECT_EQ(rect("root"), c.expected) << c.label;
}

// Here the wider key wins: all beats left, and vertical beats bottom. That is the reverse of
// Anchor, where a single side beats fill. Summing all sides gives 400 - 10 - 30 = 360 by 300 - 20
// - 40 = 240. A plain true stands for SUM and false for no inset, so left true alone moves the
// left edge to 10 and leaves 390.
INSTANTIATE_TEST_SUITE_P(
    Rules, SafeArea,
    ::testing::Values(
        SafeCase{"none", {}, {0, 0, 400, 300}},
        SafeCase{"all", {{"all", SafeAreaOperation.SUM}}, {10, 20, 360, 240}},
        SafeCase{"all wins over a side's none",
                 {{"all", SafeAreaOperation.SUM}, {"left", SafeAreaOperation.DISABLED}},
                 {10, 20, 360, 240}},
        SafeCase{"horizontal", {{"horizontal", SafeAreaOperation.SUM}}, {10, 0, 360, 300}},
        SafeCase{"vertical wins over bottom",
                 {{"vertical", SafeAreaOperation.DISABLED}, {"bottom", SafeAreaOperation.SUM}},
                 {0, 0, 400, 300}},
        SafeCase{"one side", {{"top", SafeAreaOperation.SUM}}, {0, 20, 400, 280}},
        SafeCase{
            "a flag for the operation", {{"left", true}, {"right", false}}, {10, 0, 390, 300}}));

TEST_F(LayoutTest, SafeAreaMovesAPinnedChildOffTheEdge) {
  Device d;
  d.width = 400;
  d.height = 300;
  d.safe_right = 30;
  // The root carries no safe area rule and keeps the whole screen, so the inset is counted once,
  // on the child.
  open(control()(
           {{"name", "root"},
            Anchor({{"fill", 0}}),
            box("pinned", 20, 10,
                {Anchor({{"right", 0}}), SafeAreaAnchor({{"right", SafeAreaOperation.SUM}})})}),
       d);
  // The inset adds to the anchor's own offset of 0 and the size stays: 400 - 0 - 30 - 20 = 350.
  EXPECT_EQ(rect("pinned"), (Rect{350, 0, 20, 10}));
}

Vec2 map(const Affine& m, double x, double y) {
  return m.apply({x, y});
}

// The tolerance is needed because turns go through sine and cosine, which miss exact values such
// as 0 by a rounding error.
void expect_near(Vec2 got, Vec2 want, const char* label) {
  EXPECT_NEAR(got.x, want.x, 1e-9) << label;
  EXPECT_NEAR(got.y, want.y, 1e-9) << label;
}

struct TransformCase {
  const char* label;
  Record components;
  Vec2 corner;  // where the control's top-left corner lands
  // True when exactly one axis is flipped; two flips cancel out into a half turn.
  bool mirrors;
};

// A 20 by 10 control at (100, 50).
class Transform : public LayoutTest, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(Transform, MapsTheCorner) {
  const TransformCase& c = GetParam();
  Record entries{Anchor({{"left", 100}, {"top", 50}})};
  // Merged into the control's own entries, so the components act on the child itself and share one
  // record with its anchor.
  entries.merge(c.components);
  open_in(400, 300, {box("child", 20, 10, entries)});
  const Affine m = engine->transform(find("child"));
  // The transform takes points in root coordinates, hence (100, 50) for the corner and not (0, 0).
  expect_near(map(m, 100, 50), c.corner, c.label);
  EXPECT_EQ(m.mirrors(), c.mirrors) << c.label;
  // The rectangle itself is what layout gave, before the transform.
  EXPECT_EQ(rect("child"), (Rect{100, 50, 20, 10})) << c.label;
}

// Pivots are shares of the control's own size with y downwards, so (0, 1) is the bottom left, at
// (100, 60). Doubling about the centre (110, 55) sends the corner to (110 - 20, 55 - 10) = (90,
// 45), and about (120, 50) to (80, 50). A positive angle turns clockwise on screen: 90 degrees
// takes the corner's offset (-10, -5) from the centre to (5, -10), which is (115, 45).
INSTANTIATE_TEST_SUITE_P(
    Components, Transform,
    ::testing::Values(
        TransformCase{"none", {}, {100, 50}, false},
        TransformCase{
            "scale about the centre by default", {Scale({{"value", 2}})}, {90, 45}, false},
        TransformCase{"mirror about the centre", {Scale({{"x_value", -1}})}, {120, 50}, true},
        TransformCase{"pivot value 0.5 is the centre",
                      {Pivot({{"value", 0.5}}), Scale({{"value", 2}})},
                      {90, 45},
                      false},
        TransformCase{"pivot x_value 1 alone is (1, 0)",
                      {Pivot({{"x_value", 1}}), Scale({{"value", 2}})},
                      {80, 50},
                      false},
        TransformCase{"pivot vector",
                      {Pivot({{"pivot", Vec2{0, 1}}}), Scale({{"value", 2}})},
                      {100, 40},
                      false},
        TransformCase{"angle in radians",
                      {Pivot({{"value", 0}}), Angle({{"angle", std::numbers::pi}})},
                      {100, 50},
                      false},
        TransformCase{"angle_deg wins over angle",
                      {Pivot({{"value", 0.5}}), Angle({{"angle", 1}, {"angle_deg", 90}})},
                      {115, 45},
                      false},
        TransformCase{"both axes mirrored is a turn", {Scale({{"value", -1}})}, {120, 60}, false},
        // A mirror keeps the control where it stands, whatever the pivot: the corner lands on
        // the far side of its own rectangle.
        TransformCase{"mirrored with the pivot on the right edge",
                      {Pivot({{"x_value", 1}}), Scale({{"x_value", -1}})},
                      {120, 50},
                      true},
        TransformCase{"mirrored upside down with the pivot on the bottom edge",
                      {Pivot({{"pivot", Vec2{0, 1}}}), Scale({{"y_value", -1}})},
                      {100, 60},
                      true},
        TransformCase{"mirrored with the pivot on the left edge",
                      {Pivot({{"value", 0}}), Scale({{"x_value", -1}})},
                      {120, 50},
                      true},
        // The size of a negative factor still scales about the pivot: flipped in place, then
        // doubled about the right edge (120).
        TransformCase{"mirrored and doubled about the right edge",
                      {Pivot({{"x_value", 1}}), Scale({{"x_value", -2}})},
                      {120, 50},
                      true}));

// A mirrored pair in a row stands either side: the left one, mirrored about its right edge, is
// drawn flipped where the row put it.
TEST_F(LayoutTest, AMirroredPairInARowStandsEitherSide) {
  // The row puts the left box at 0 to 32 and the right one at 32 to 64. A plain reflection about
  // the pivot at x = 32 would draw the left box on top of the right one, which is what flipping in
  // place avoids.
  open_in(400, 300,
          {hbox()({{"name", "row"},
                   Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
                   box("left", 32, 32, {Pivot({{"x_value", 1}}), Scale({{"x_value", -1}})}),
                   box("right", 32, 32)})});
  const Affine left = engine->transform(find("left"));
  // The bounds are the same with or without a flip, so they prove only the place; the corner check
  // that follows proves the flip.
  EXPECT_EQ(left.bounds(rect("left")), (Rect{0, 0, 32, 32}));
  expect_near(map(left, 0, 0), {32, 0}, "the left edge is drawn on the right");
  EXPECT_EQ(engine->transform(find("right")).bounds(rect("right")), (Rect{32, 0, 32, 32}));
}

// A point goes through the inner control's own transform first and its parent's after that. The
// order matters, as the other way round would turn about a corner that had already been moved.
TEST_F(LayoutTest, TransformsComposeDownTheTree) {
  open_in(400, 300,
          {box("outer", 100, 100,
               {Pivot({{"value", 0}}), Scale({{"value", 2}}),
                box("inner", 10, 10,
                    {Anchor({{"left", 10}, {"top", 10}}), Pivot({{"value", 0}}),
                     Angle({{"angle_deg", 90}})})})});
  const Affine m = engine->transform(find("inner"));
  // Rotated about its own corner (10, 10), then doubled about the outer corner.
  expect_near(map(m, 10, 10), {20, 20}, "corner");
  // The offset (10, 0) from the inner corner turns into (0, 10), giving (10, 20), and doubling
  // gives (20, 40).
  expect_near(map(m, 20, 10), {20, 40}, "right edge turns downwards");
  // The inverse comes back as something that may be empty, so it has to be tested before it is
  // dereferenced. It takes a drawn point back to its place in layout.
  const auto inv = m.inverse();
  ASSERT_TRUE(inv);
  expect_near(map(*inv, 20, 40), {20, 10}, "inverse");
}

struct FitCase {
  const char* label;
  double parent_w, parent_h;
  Record fit;
  double scale;
};

// A 150 by 150 control centred in a parent, scaled to fit it.
TEST_F(LayoutTest, ScaleToFitBringsItsReferenceToTheParent) {
  // The scale is one of the two ratios of parent to reference. Fitting takes the smaller, so 49 /
  // 150 wins over 80 / 150, and FILL takes the larger. Without a reference the control's own 150
  // is used: 300 / 150 = 2 against 600 / 150 = 4 gives 2. The wide reference gives 150 / 300 = 0.5
  // against 150 / 150 = 1.
  const FitCase cases[] = {
      {"fit: the shorter side", 49, 80, {{"reference_size", Vec2{150, 150}}}, 49.0 / 150},
      {"fill: the longer side",
       49,
       80,
       {{"reference_size", Vec2{150, 150}}, {"mode", ScaleToFitMode.FILL}},
       80.0 / 150},
      {"no reference: the control's own size", 300, 600, {}, 2},
      {"a larger reference", 150, 150, {{"reference_size", Vec2{300, 150}}}, 0.5},
  };
  for (const FitCase& c : cases) {
    // The parent stands off the origin at (10, 20), so scaling about the origin instead of the
    // shared centre would move the point checked below.
    open_in(400, 300,
            {box("parent", c.parent_w, c.parent_h,
                 {Anchor({{"left", 10}, {"top", 20}}),
                  box("design", 150, 150,
                      {Anchor({{"center", 0}}), kind_root("ScaleToFit")(c.fit)})})});
    const Affine m = engine->transform(find("design"));
    // Both axes are held to the same number, since the control must keep its proportions even when
    // the parent's differ.
    EXPECT_NEAR(m.xx, c.scale, 1e-12) << c.label;
    EXPECT_NEAR(m.yy, c.scale, 1e-12) << c.label;
    // About its centre, which is the parent's.
    expect_near(map(m, 10 + c.parent_w / 2, 20 + c.parent_h / 2),
                {10 + c.parent_w / 2, 20 + c.parent_h / 2}, c.label);
  }
}

TEST_F(LayoutTest, RespectInLayoutPlacesThePivotAtTheLayoutPoint) {
  open_in(400, 300,
          {box("child", 20, 10,
               {Anchor({{"left", 100}, {"top", 50}}),
                Pivot({{"value", 0.5}, {"respect_in_layout", true}})})});
  // The anchor names the point (100, 50), and the pivot, here the centre, is put there: 100 - 20 /
  // 2 = 90 and 50 - 10 / 2 = 45. This changes the rectangle itself, unlike a plain pivot.
  EXPECT_EQ(rect("child"), (Rect{90, 45, 20, 10}));
}

TEST_F(LayoutTest, ALiveAngleTurnsTheControlWhenItsDataChanges) {
  // The model gets its value before the tree is opened, so the binding has a number to read from
  // the start.
  data.view_model("spin").set("deg", 0);
  open_in(400, 300,
          {box("child", 20, 10,
               {DBJavaScriptContext({{"name", "spin"}, {"model_name", "spin"}}),
                Anchor({{"left", 100}, {"top", 50}}), Pivot({{"value", 0}}),
                Angle({{"angle_deg", bind("spin.deg")}})})});
  expect_near(map(engine->transform(find("child")), 110, 50), {110, 50}, "unturned");
  data.view_model("spin").set("deg", 90);
  // The tree is not opened again; a frame is run between the change and the next reading. The
  // point lies 10 right of the pivot at (100, 50), so after a quarter turn it lies 10 below it, at
  // (100, 60).
  frame();
  expect_near(map(engine->transform(find("child")), 110, 50), {100, 60}, "turned");
}

}  // namespace
}  // namespace ui::layout
