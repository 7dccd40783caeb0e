/*
 * Lays out small control trees and compares the resulting rectangles with ones worked out by hand,
 * for rows, columns, flows and grids. Rows and flows are table-driven: a case gives the
 * container's fields and its children, the test body names the children by index, opens the tree
 * and compares each child with the entry at the same index. Columns, nesting and grids have tests
 * of their own. Rectangles are read after `open`, through `rect` for controls that must have one
 * and through `engine->rect` where a control must have none.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/layouts.hpp"
#include "client_ext/ui/stdlib/visibility.hpp"
#include "tests/runtime/layout/fixture.hpp"

namespace ui::layout {
namespace {

using testing::box;
using testing::LayoutTest;

// One row and what it must look like. The children's order matters twice: it is the layout order,
// and it ties each child to its entries in `x` and `w`.
struct RowCase {
  // The defaults let a case stop after the left edges. A case with a device but no widths still
  // has to pass `{}` for the widths, as the right-to-left cases do.
  RowCase(const char* l, Record f, std::vector<Node> k, std::vector<double> xs,
          std::vector<double> ws = {}, Device d = {})
      : label(l),
        fields(std::move(f)),
        kids(std::move(k)),
        x(std::move(xs)),
        w(std::move(ws)),
        device(std::move(d)) {}
  const char* label;
  Record fields;           // the row's linear layout fields
  std::vector<Node> kids;  // named "k0", "k1"...
  // Always measured from the row's left, also when the children run the other way: with
  // `inverse_direction`, widths 20, 30 and 40 in a row of 200 give 180, 150 and 110.
  std::vector<double> x;   // expected left edges
  // If given, it needs an entry for every entry of `x`, because the test indexes both with the
  // same counter and checks no bounds.
  std::vector<double> w;   // expected widths (empty: the declared ones)
  // Matters for `use_rtl`, which turns the row round only on a right-to-left device, and for the
  // safe-area paddings. With `inverse_direction` as well, the two reversals cancel and the
  // children start at 0 again.
  Device device;
};

// Stands in `x` for a child that must get no rectangle, such as a hidden one. NaN is equal to
// nothing, itself included, so it has to be recognised with `std::isnan` and not with `==`.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The name is left empty because the test gives each child its own. `more` carries the components
// a case adds, such as bounds or hints; with a declared width of 0 the final width comes from
// these alone.
Node item(double w, const Record& more = {}) {
  return box("", w, 10, more);
}

// A 200-point row holding the case's children.
class Row : public LayoutTest, public ::testing::WithParamInterface<RowCase> {};

// Stops at the end of `x`, so a child without an entry there would go unchecked.
TEST_P(Row, LaysOutItsChildren) {
  const RowCase& c = GetParam();
  Record entries{{"name", "row"}, Size({{"hfixed", 200}, {"vfixed", 10}})};
  // Each child gets its name here, "k0" for the first, so that it can be found again after the
  // layout. The case itself is const and keeps its unnamed children.
  for (std::size_t i = 0; i < c.kids.size(); ++i)
    entries.append(c.kids[i]({{"name", "k" + std::to_string(i)}}));
  open(hbox(c.fields)(entries), c.device);
  for (std::size_t i = 0; i < c.x.size(); ++i) {
    // Asks the engine directly, since having no rectangle is the expected result here. The child's
    // place in `x` is still needed to keep the later indices right: with the second of three
    // hidden, the third is "k2" and starts at 20, right after the first.
    if (std::isnan(c.x[i])) {
      EXPECT_FALSE(engine->rect(find("k" + std::to_string(i)))) << c.label << ": child " << i;
      continue;
    }
    const Rect r = rect("k" + std::to_string(i));
    EXPECT_DOUBLE_EQ(r.x, c.x[i]) << c.label << ": child " << i;
    // Without expected widths only the positions are compared, though a wrong width would usually
    // still show as a shifted neighbour.
    if (!c.w.empty()) {
      EXPECT_DOUBLE_EQ(r.w, c.w[i]) << c.label << ": child " << i;
    }
  }
}

Device rtl() {
  Device d;
  d.right_to_left = true;
  return d;
}
// The two insets differ so that swapping them would show. With dynamic spacing, the first child
// starts at 30 and the last, 20 wide, at 200 - 12 - 20 = 168.
Device insets() {
  Device d;
  d.safe_left = 30;
  d.safe_right = 12;
  return d;
}

// Free length is 200 less the children and static spacing. Three children of 20 leave 140: dynamic
// padding puts 70 at each end, dynamic spacing 70 in each gap, both together 35 in all four
// places. Weights that sum to 1 or more divide all of it; below 1 each takes only its fraction, so
// two of 0.25 get 25 each out of 100. Bounds apply afterwards: weight 1 of 100 would give 2, is
// held at 6, and leaves 194 to the other. Equal `shrink` weights divide a shortfall of 50 into 25
// each, whatever the children's sizes.
INSTANTIATE_TEST_SUITE_P(
    Linear, Row,
    ::testing::Values(
        RowCase{"packed", {}, {item(20), item(30), item(40)}, {0, 20, 50}},
        RowCase{"static spacing and padding",
                {{"static_spacing", 5}, {"static_padding", 10}},
                {item(20), item(20), item(20)},
                {10, 35, 60}},
        RowCase{"negative spacing overlaps",
                {{"static_spacing", -5}},
                {item(20), item(20), item(20)},
                {0, 15, 30}},
        RowCase{"dynamic padding centres",
                {{"dynamic_padding", true}},
                {item(20), item(20), item(20)},
                {70, 90, 110}},
        RowCase{"dynamic spacing spreads",
                {{"dynamic_spacing", true}},
                {item(20), item(20), item(20)},
                {0, 90, 180}},
        RowCase{"dynamic spacing and padding",
                {{"dynamic_spacing", true}, {"dynamic_padding", true}},
                {item(20), item(20), item(20)},
                {35, 90, 145}},
        RowCase{"dynamic spacing with static spacing",
                {{"dynamic_spacing", true}, {"static_spacing", 10}},
                {item(20), item(20), item(20)},
                {0, 90, 180}},
        RowCase{"a spring takes the free length",
                {},
                {item(20), spring(), item(20)},
                {0, 20, 180},
                {20, 160, 20}},
        RowCase{"two springs share equally",
                {},
                {item(20), spring(), item(20), spring(), item(20)},
                {0, 20, 90, 110, 180},
                {20, 70, 20, 70, 20}},
        RowCase{"a weight below 1 takes that share",
                {},
                {item(20), spring({{"grow", 0.5}}), item(20)},
                {0, 20, 100},
                {20, 80, 20}},
        RowCase{"weights below 1 together",
                {},
                {spring({{"grow", 0.25}}), spring({{"grow", 0.25}}), item(100)},
                {0, 25, 50},
                {25, 25, 100}},
        RowCase{"weights 2 and 1",
                {},
                {spring({{"grow", 2}}), spring({{"grow", 1}}), item(50)},
                {0, 100, 150},
                {100, 50, 50}},
        RowCase{"a weighted child grows from its own size",
                {},
                {item(40, {LinearLayoutHint({})}), item(60)},
                {0, 140},
                {140, 60}},
        // A bounded weighted child grows from its length without the bounds, which then hold
        // on its final length.
        RowCase{"weights share the row around minimum widths",
                {},
                {item(0, {Size({{"hmin", 6}}), LinearLayoutHint({{"grow", 25}})}),
                 item(0, {Size({{"hmin", 6}}), LinearLayoutHint({{"grow", 75}})})},
                {0, 50},
                {50, 150}},
        RowCase{"a child held at its minimum leaves the rest to the others",
                {},
                {item(0, {Size({{"hmin", 6}}), LinearLayoutHint({{"grow", 1}})}),
                 item(0, {Size({{"hmin", 6}}), LinearLayoutHint({{"grow", 99}})})},
                {0, 6},
                {6, 194}},
        RowCase{"a lone weight below 1 with a minimum takes its share",
                {},
                {item(0, {Size({{"hmin", 6}}), LinearLayoutHint({{"grow", 0.5}})})},
                {0},
                {100}},
        RowCase{"a weight too small for its minimum keeps the minimum",
                {},
                {item(0, {Size({{"hmin", 6}}), LinearLayoutHint({{"grow", 0.01}})})},
                {0},
                {6}},
        RowCase{"a child held at its maximum gives its share to the others",
                {},
                {item(0, {Size({{"hmax", 50}}), LinearLayoutHint({})}), spring()},
                {0, 50},
                {50, 150}},
        RowCase{"weights take precedence over dynamic spacing",
                {{"dynamic_spacing", true}},
                {item(20), spring(), item(20)},
                {0, 20, 180}},
        RowCase{"shrink shares a shortfall",
                {},
                {item(150, {LinearLayoutHint({{"shrink", 1}})}),
                 item(100, {LinearLayoutHint({{"shrink", 1}})})},
                {0, 125},
                {125, 75}},
        RowCase{"only shrinking children shrink",
                {},
                {item(150, {LinearLayoutHint({{"shrink", 1}})}), item(100)},
                {0, 100},
                {100, 100}},
        RowCase{"inverse direction",
                {{"inverse_direction", true}},
                {item(20), item(30), item(40)},
                {180, 150, 110}},
        RowCase{"right to left on a right-to-left device",
                {{"use_rtl", true}},
                {item(20), item(30)},
                {180, 150},
                {},
                rtl()},
        RowCase{"right to left ignored on a left-to-right device",
                {{"use_rtl", true}},
                {item(20), item(30)},
                {0, 20}},
        RowCase{"inverse on a right-to-left device runs left to right",
                {{"use_rtl", true}, {"inverse_direction", true}},
                {item(20), item(30)},
                {0, 20},
                {},
                rtl()},
        RowCase{"safe-area paddings",
                {{"leading_safe_area_padding", true},
                 {"trailing_safe_area_padding", true},
                 {"dynamic_spacing", true}},
                {item(20), item(20)},
                {30, 168},
                {},
                insets()},
        RowCase{"hidden children take no room",
                {},
                {item(20), item(500, {Visibility({{"visible", false}})}), item(30)},
                {0, kNone, 20}},
        RowCase{"exempt children take no room",
                {},
                {item(20), item(50, {IgnoreLayout({}), Anchor({{"right", 0}})}), item(30)},
                {0, 150, 20}},
        RowCase{"an exemption switched off",
                {},
                {item(20), item(50, {IgnoreLayout({{"ignored", false}})}), item(30)},
                {0, 20, 70}},
        RowCase{"a layout restart returns to the start",
                {},
                {item(20), item(30, {LinearLayoutBegin({})}), item(40)},
                {0, 0, 30}},
        RowCase{"a disabled restart is only a marker",
                {},
                {item(20), item(30, {LinearLayoutBegin({{"enabled", false}})}), item(40)},
                {0, 20, 50}}));

// Down the column the children follow one another with a gap of 2, so each starts 12 below the
// last. Across it each is placed on its own: centred at (100 - 20) / 2 = 40, or 5 from the right
// edge at 100 - 20 - 5 = 75. Anchoring both sides sets the width as well, here 100 - 10 - 10 = 80.
TEST_F(LayoutTest, AColumnPlacesChildrenAcrossByTheirAnchors) {
  open(vbox({{"static_spacing", 2}})(
      {{"name", "column"},
       Size({{"hfixed", 100}, {"vfixed", 100}}),
       box("left", 20, 10),
       box("centred", 20, 10, {Anchor({{"hcenter", 0}})}),
       box("right", 20, 10, {Anchor({{"right", 5}})}),
       control()({{"name", "wide"}, Size({{"hfill", 1}, {"vfixed", 10}})}),
       control()({{"name", "stretched"},
                  Size({{"vfixed", 10}}),
                  Anchor({{"left", 10}, {"right", 10}})})}));
  EXPECT_EQ(rect("left"), (Rect{0, 0, 20, 10}));
  EXPECT_EQ(rect("centred"), (Rect{40, 12, 20, 10}));
  EXPECT_EQ(rect("right"), (Rect{75, 24, 20, 10}));
  EXPECT_EQ(rect("wide"), (Rect{0, 36, 100, 10}));
  EXPECT_EQ(rect("stretched"), (Rect{10, 48, 80, 10}));
}

// A plain control with a `LinearLayout` component behaves as a column once its axis is Y: "b"
// lands below "a", not beside it.
TEST_F(LayoutTest, LinearLayoutTakesItsAxisFromTheRecord) {
  open(control()({{"name", "column"},
                  Size({{"fixed", 100}}),
                  LinearLayout({{"axis", Vec2::Y}}),
                  box("a", 10, 10),
                  box("b", 10, 10)}));
  EXPECT_EQ(rect("b"), (Rect{0, 10, 10, 10}));
}

// Sizes come from the bottom up: the boxes size the rows, and the rows size the column. Positions
// then go from the top down.
TEST_F(LayoutTest, NestedRowsAndColumnsSizeByTheirChildren) {
  open(vbox({{"static_padding", 5}})({
      {"name", "column"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      hbox({{"static_spacing", 3}})({{"name", "row1"},
                                     Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
                                     box("a", 10, 4),
                                     box("b", 20, 8)}),
      hbox({})(
          {{"name", "row2"}, Size({{"hchildren_sum", 1}, {"vmax_child", 1}}), box("c", 50, 6)}),
  }));
  // Its width is 10 + 3 + 20 and its height that of the taller box. The column's padding of 5
  // shifts it down but not to the right, since padding acts along the column's axis.
  EXPECT_EQ(rect("row1"), (Rect{0, 5, 33, 8}));
  EXPECT_EQ(rect("row2"), (Rect{0, 13, 50, 6}));
  // As wide as the wider row, and 5 + 8 + 6 + 5 = 24 high, with the padding counted at both ends.
  EXPECT_EQ(rect("column"), (Rect{0, 0, 50, 24}));
  // Rectangles are not relative to the parent: the 5 here is the row's own offset in the column.
  EXPECT_EQ(rect("b"), (Rect{13, 5, 20, 8}));
}

// Like `RowCase`, but with whole rectangles, because a flow places children on both axes. `rects`
// and `lines` run parallel to `kids`.
struct FlowCase {
  const char* label;
  Record fields;
  std::vector<Node> kids;
  // A negative width marks a child that must have no rectangle.
  std::vector<Rect> rects;
  // The line each child falls on, counted from 0. A hidden child needs a filler entry too, or the
  // children after it would be compared with the wrong line.
  std::vector<std::size_t> lines;
};

// A 100 by 100 flow.
class Flow : public LayoutTest, public ::testing::WithParamInterface<FlowCase> {};

// Checks the line number as well as the rectangle, so that the engine's record of the breaks is
// tested and not just the positions that follow from them.
TEST_P(Flow, BreaksChildrenIntoLines) {
  const FlowCase& c = GetParam();
  Record entries{{"name", "flow"}, Size({{"fixed", 100}})};
  for (std::size_t i = 0; i < c.kids.size(); ++i)
    entries.append(c.kids[i]({{"name", "k" + std::to_string(i)}}));
  open(flowbox(c.fields)(entries));
  for (std::size_t i = 0; i < c.rects.size(); ++i) {
    // Skips the line check too, so the filler in `lines` for such a child is never compared.
    if (c.rects[i].w < 0) {
      EXPECT_FALSE(engine->rect(find("k" + std::to_string(i)))) << c.label << ": child " << i;
      continue;
    }
    EXPECT_EQ(rect("k" + std::to_string(i)), c.rects[i]) << c.label << ": child " << i;
    EXPECT_EQ(engine->flow_line(find("k" + std::to_string(i))), c.lines[i])
        << c.label << ": child " << i;
  }
}

// The default width is chosen against the flow's 100: three tiles take 90 and fit on a line, a
// fourth does not.
Node tile(double w = 30, double h = 10, const Record& more = {}) {
  return box("", w, h, more);
}

// With gaps of 4, three tiles take 98 and the fourth starts a line at 10 + 20 = 30;
// `vstatic_spacing` overrides `static_spacing` between lines. Padding narrows the line: two tiles,
// a gap of 10 and 5 at each end leave no room for a third. Padding in each line centres each by
// itself, so lines of 90 and 60 start at 5 and 20, whereas plain dynamic padding moves the block
// by its widest line and both start at 5. A child of 150 overflows its line instead of shrinking,
// and the next one breaks.
INSTANTIATE_TEST_SUITE_P(
    Lines, Flow,
    ::testing::Values(
        FlowCase{
            "spacing within and between lines",
            {{"static_spacing", 4}, {"vstatic_spacing", 20}},
            {tile(), tile(), tile(), tile(), tile()},
            {{0, 0, 30, 10}, {34, 0, 30, 10}, {68, 0, 30, 10}, {0, 30, 30, 10}, {34, 30, 30, 10}},
            {0, 0, 0, 1, 1}},
        FlowCase{"h and v fields",
                 {{"hstatic_spacing", 10}, {"vstatic_spacing", 2}, {"static_padding", 5}},
                 {tile(), tile(), tile()},
                 {{5, 5, 30, 10}, {45, 5, 30, 10}, {5, 17, 30, 10}},
                 {0, 0, 1}},
        FlowCase{"line heights follow the tallest",
                 {},
                 {tile(50, 10), tile(50, 25), tile(50, 10)},
                 {{0, 0, 50, 10}, {50, 0, 50, 25}, {0, 25, 50, 10}},
                 {0, 0, 1}},
        FlowCase{"break before and after",
                 {},
                 {tile(), tile(30, 10, {FlowLayoutHint({{"break_before", true}})}),
                  tile(30, 10, {FlowLayoutHint({{"break_after", true}})}), tile()},
                 {{0, 0, 30, 10}, {0, 10, 30, 10}, {30, 10, 30, 10}, {0, 20, 30, 10}},
                 {0, 1, 1, 2}},
        FlowCase{"a child wider than the line stands alone",
                 {},
                 {tile(150, 10), tile()},
                 {{0, 0, 150, 10}, {0, 10, 30, 10}},
                 {0, 1}},
        FlowCase{"dynamic padding in each line centres the lines",
                 {{"hdynamic_padding_in_line", true}},
                 {tile(), tile(), tile(), tile(60, 10)},
                 {{5, 0, 30, 10}, {35, 0, 30, 10}, {65, 0, 30, 10}, {20, 10, 60, 10}},
                 {0, 0, 0, 1}},
        FlowCase{"dynamic padding centres the block",
                 {{"hdynamic_padding", true}},
                 {tile(), tile(), tile(), tile(60, 10)},
                 {{5, 0, 30, 10}, {35, 0, 30, 10}, {65, 0, 30, 10}, {5, 10, 60, 10}},
                 {0, 0, 0, 1}},
        FlowCase{"vertical dynamic padding centres the lines",
                 {{"vdynamic_padding", true}},
                 {tile(60, 10), tile(60, 10)},
                 {{0, 40, 60, 10}, {0, 50, 60, 10}},
                 {0, 1}},
        FlowCase{"hidden children take no room",
                 {},
                 {tile(), tile(30, 10, {Visibility({{"visible", false}})}), tile()},
                 {{0, 0, 30, 10}, {0, 0, -1, 0}, {30, 0, 30, 10}},
                 {0, 0, 0}}));

// Three tiles with gaps of 4 fill 98 of the 100, so "d" goes to a second line. The height is then
// 10 + 20 + 10 = 40, which depends on the width being settled before the lines are counted.
TEST_F(LayoutTest, AFlowIsAsHighAsItsLines) {
  open(flowbox({{"static_spacing", 4}, {"vstatic_spacing", 20}})(
      {{"name", "flow"},
       Size({{"hfixed", 100}, {"vchildren_sum", 1}}),
       tile()({{"name", "a"}}),
       tile()({{"name", "b"}}),
       tile()({{"name", "c"}}),
       tile()({{"name", "d"}})}));
  EXPECT_EQ(rect("flow"), (Rect{0, 0, 100, 40}));
}

// The break comes from the hint on "b", not from a lack of room. With no separate vertical field,
// `static_spacing` also applies between the lines, hence the height of 10 + 5 + 10 = 25 and "c" at
// 15.
TEST_F(LayoutTest, AFlowSizedByItsChildrenIsAsWideAsItsWidestLine) {
  open(flowbox({{"static_spacing", 5}})(
      {{"name", "flow"},
       Size({{"hchildren_sum", 1}, {"vchildren_sum", 1}}),
       tile()({{"name", "a"}}),
       tile(40, 10, {FlowLayoutHint({{"break_after", true}})})({{"name", "b"}}),
       tile()({{"name", "c"}})}));
  EXPECT_EQ(rect("flow"), (Rect{0, 0, 75, 25})) << "two lines, the first 30 + 5 + 40 wide";
  EXPECT_EQ(rect("c"), (Rect{0, 15, 30, 10}));
}

// Two columns share what the gap leaves: (104 - 4) / 2 = 50, so the second starts at 54. Spanning
// both columns, "c" fills the second row by itself and pushes "d" to a third.
TEST_F(LayoutTest, AGridFillsCellsAlongItsAxis) {
  open(gridbox({{"column_count", 2}, {"column_spacing", 4}, {"row_spacing", 6}})(
      {{"name", "grid"},
       Size({{"hfixed", 104}, {"vchildren_sum", 1}}),
       box("a", 20, 10),
       box("b", 20, 30),
       box("c", 20, 10, {GridLayoutHint({{"col_span", 2}})}),
       control()({{"name", "d"}, Size({{"fill", 1}})})}));
  EXPECT_EQ(rect("a"), (Rect{0, 0, 20, 10}));
  EXPECT_EQ(rect("b"), (Rect{54, 0, 20, 30}));
  // Below the first row, which is as high as "b": 30 + 6 = 36. Spanning two columns does not
  // stretch the box, which keeps its width of 20.
  EXPECT_EQ(rect("c"), (Rect{0, 36, 20, 10}));
  // A filling child fills its cell: the cell is 50 wide, its row as high as nothing else in it.
  EXPECT_EQ(rect("d").w, 50);
  // The third row starts at 36 + 10 + 6 = 52. It adds no height, as a filling child asks for none,
  // so the grid below ends at 52 as well.
  EXPECT_EQ(rect("d").y, 52);
  EXPECT_EQ(rect("grid"), (Rect{0, 0, 104, 52}));
}

// With the axis turned to Y, `column_count` counts the cells down a column. The height of 40 gives
// two cells of 20, so "b" starts at 20 and "c" opens the next column.
TEST_F(LayoutTest, AGridAlongTheYAxisFillsColumns) {
  open(gridbox({{"axis", Vec2::Y}, {"column_count", 2}})(
      {{"name", "grid"},
       Size({{"vfixed", 40}, {"hchildren_sum", 1}}),
       box("a", 20, 10),
       box("b", 30, 10),
       box("c", 10, 10)}));
  EXPECT_EQ(rect("a"), (Rect{0, 0, 20, 10}));
  EXPECT_EQ(rect("b"), (Rect{0, 20, 30, 10}));
  // The first column is as wide as its widest child, "b" with 30, so "c" starts there and the grid
  // is 30 + 10 = 40 wide.
  EXPECT_EQ(rect("c"), (Rect{30, 0, 10, 10}));
  EXPECT_EQ(rect("grid").w, 40);
}

}  // namespace
}  // namespace ui::layout
