/*
 * Checks the sizes that layout works out from size rules, from content such as sprites and text,
 * and from children. Three things are covered in turn: keys alone on an empty child, content
 * measured from a picture or a label, and holders that grow with what they contain. The tests open
 * a tree through the shared fixture and read rectangles by control name, in root coordinates. Some
 * sizes depend on others, as when a height follows a width or a filling child waits for its
 * parent, and the later tests pin down that order.
 */
#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/layouts.hpp"
#include "client_ext/ui/stdlib/shapes.hpp"
#include "client_ext/ui/stdlib/text.hpp"
#include "client_ext/ui/stdlib/visibility.hpp"
#include "tests/runtime/layout/fixture.hpp"

namespace ui::layout {
namespace {

using testing::box;
using testing::LayoutTest;

struct SizeCase {
  const char* label;
  Record keys;
  double w, h;
};

// A child of a 200 by 100 root, sized by the keys alone.
class SizeRule : public LayoutTest, public ::testing::WithParamInterface<SizeCase> {};

// The Size entry is added even when the record is empty, so the row without keys tests an empty
// rule, not a missing one.
TEST_P(SizeRule, GivesTheChildItsSize) {
  const SizeCase& c = GetParam();
  open_in(200, 100, {control()({{"name", "child"}, Size(c.keys)})});
  const Rect r = rect("child");
  EXPECT_DOUBLE_EQ(r.w, c.w) << c.label;
  EXPECT_DOUBLE_EQ(r.h, c.h) << c.label;
}

// A key for one axis beats a key for both, whichever form the latter takes. The steps run in
// order: base size, then append, then bounds. So 100 + 100 = 200 is cut to hmax 120, and 10 - 30 =
// -20 ends at 0. A cross key takes its axis from the other one: vcross 0.665 of a width of 50 is
// 33.25. The parent() bound is the root's size on the same axis, 200 or 100, and only ever lowers
// a size. An axis without a key is 0 here because the child is empty.
INSTANTIATE_TEST_SUITE_P(
    Keys, SizeRule,
    ::testing::Values(
        SizeCase{"fill both", {{"fill", 1}}, 200, 100},
        SizeCase{"fill shares", {{"hfill", 0.5}, {"vfill", 0.25}}, 100, 25},
        SizeCase{"fixed both", {{"fixed", 12}}, 12, 12},
        SizeCase{"fixed per axis", {{"hfixed", 30}, {"vfixed", 40}}, 30, 40},
        SizeCase{"fixed_vec", {{"fixed_vec", Vec2{30, 40}}}, 30, 40},
        SizeCase{"axis key over both-axes key", {{"fill", 1}, {"vfixed", 20}}, 200, 20},
        SizeCase{"fixed_vec yields to an axis key",
                 {{"fixed_vec", Vec2{30, 40}}, {"hfill", 1}},
                 200,
                 40},
        SizeCase{"vcross squares", {{"hfixed", 50}, {"vcross", 1}}, 50, 50},
        SizeCase{"vcross factor", {{"hfixed", 50}, {"vcross", 0.665}}, 50, 33.25},
        SizeCase{"hcross from the height", {{"vfixed", 40}, {"hcross", 2}}, 80, 40},
        SizeCase{"append negative", {{"hfill", 1}, {"happend", -20}, {"vfixed", 5}}, 180, 5},
        SizeCase{"append both axes", {{"fixed", 10}, {"append", 5}}, 15, 15},
        SizeCase{"max bounds fill", {{"hfill", 1}, {"hmax", 150}, {"vfixed", 5}}, 150, 5},
        SizeCase{"min lifts fixed", {{"hfixed", 10}, {"hmin", 30}, {"vfixed", 5}}, 30, 5},
        SizeCase{"max after append", {{"hfixed", 100}, {"happend", 100}, {"hmax", 120}}, 120, 0},
        SizeCase{
            "parent() bounds", {{"hfixed", 300}, {"hmax_expression", Value("parent()")}}, 200, 0},
        SizeCase{"parent() bounds both axes",
                 {{"fixed", 300}, {"max_expression", Value("parent()")}},
                 200,
                 100},
        SizeCase{"parent() leaves a smaller size",
                 {{"hfixed", 50}, {"hmax_expression", Value("parent()")}},
                 50,
                 0},
        SizeCase{"no keys and nothing inside", {}, 0, 0},
        SizeCase{"never negative", {{"hfixed", 10}, {"happend", -30}}, 0, 0}));

// The controls are siblings in a plain root without a layout, so they overlap at (0, 0) and don't
// affect one another.
TEST_F(LayoutTest, ContentFollowsTheSpriteAndTheText) {
  open_in(200, 100,
          {
              control()({{"name", "picture"},
                         Size({{"content", 1}}),
                         TextureRect({{"sprite", Value("/test/wide.sprite")}})}),
              control()({{"name", "half"},
                         Size({{"content", 0.5}}),
                         TextureRect({{"sprite", Value("/test/wide.sprite")}})}),
              control()({{"name", "unknown"},
                         Size({{"content", 1}}),
                         TextureRect({{"sprite", Value("/test/missing.sprite")}})}),
              control()({{"name", "no_picture"},
                         Size({{"content", 1}}),
                         TextureRect({{"sprite", Value("")}})}),
              control()({{"name", "label"},
                         Size({{"content", 1}}),
                         Text({{"text", Value("abcd")}, {"font", Record{{"size", 10}}}})}),
              control()({{"name", "auto_label"},
                         Text({{"text", Value("abcdef")}, {"font", Record{{"size", 10}}}})}),
          });
  EXPECT_EQ(rect("picture"), (Rect{0, 0, 40, 20}));
  // The content factor multiplies both axes: half of 40 by 20.
  EXPECT_EQ(rect("half"), (Rect{0, 0, 20, 10}));
  EXPECT_EQ(rect("unknown"), (Rect{0, 0, 64, 64}));
  // The empty asset path is no picture at all.
  EXPECT_EQ(rect("no_picture"), (Rect{0, 0, 0, 0}));
  // The fallback measurer: half an em per code point, 1.25 ems per line.
  EXPECT_EQ(rect("label"), (Rect{0, 0, 20, 12.5}));
  // With no Size rule a label takes its text's size: 6 code points at 5 points each are 30.
  EXPECT_EQ(rect("auto_label"), (Rect{0, 0, 30, 12.5}));
}

TEST_F(LayoutTest, WrappedTextGrowsDownwardsWithinItsWidth) {
  // The width has to be settled before the height, because the line breaks depend on it. On one
  // line the 14 code points would need 70 points. The width stays at the fixed 50 although the
  // longer line is only 45 wide, and the two lines give 2 * 12.5 = 25.
  open_in(200, 100,
          {control()({{"name", "label"},
                      Size({{"hfixed", 50}, {"vcontent", 1}}),
                      Text({{"text", Value("aaaa bbbb cccc")},
                            {"font", Record{{"size", 10}}},
                            {"word_wrap", true}})})});
  // Ten code points fit on a 50-point line: "aaaa bbbb" and "cccc".
  EXPECT_EQ(rect("label"), (Rect{0, 0, 50, 25}));
}

struct ChildrenCase {
  const char* label;
  Record keys;
  Record layout;  // linear layout fields, empty for none
  double w;
};

// Two children 10 and 30 wide (and 5 and 15 high) inside a control sized by its children.
class ChildrenRule : public LayoutTest, public ::testing::WithParamInterface<ChildrenCase> {};

// Only the width is compared, so the children's heights play no part. Box a has to be appended
// before b, because the first and last child rows depend on that order.
TEST_P(ChildrenRule, FollowsTheChildren) {
  const ChildrenCase& c = GetParam();
  Record entries{{"name", "holder"}, Size(c.keys)};
  // An empty record adds no layout, which leaves the holder a plain control whose children
  // overlap.
  if (!c.layout.empty()) entries.append(HLinearLayout(c.layout));
  entries.append(box("a", 10, 5));
  entries.append(box("b", 30, 15));
  open_in(200, 100, {control()(entries)});
  EXPECT_DOUBLE_EQ(rect("holder").w, c.w) << c.label;
}

// Padding from the Size rule and from the row both widen a sum: 10 + 30 + 5 + 3 = 48, and 10 + 30
// + 4 + 2 + 2 = 48, as static_padding counts at both ends. Negative spacing narrows it, 40 - 5 =
// 35. With no keys a row falls back to the sum of its children, 10 + 4 + 30 = 44, and a plain
// control to its widest child, 30. The hmax bound applies after the sum, so 40 becomes 25.
INSTANTIATE_TEST_SUITE_P(
    Keys, ChildrenRule,
    ::testing::Values(
        ChildrenCase{"sum", {{"hchildren_sum", 1}}, {}, 40},
        ChildrenCase{"sum factor", {{"hchildren_sum", 0.5}}, {}, 20},
        ChildrenCase{"max", {{"hmax_child", 1}}, {}, 30},
        ChildrenCase{"first", {{"hfirst_child", 1}}, {}, 10},
        ChildrenCase{"last", {{"hlast_child", 1}}, {}, 30},
        ChildrenCase{"sum with padding",
                     {{"hchildren_sum", 1}, {"padding_left", 5}, {"padding_right", 3}},
                     {},
                     48},
        ChildrenCase{"sum with append", {{"hchildren_sum", 1}, {"happend", 6}}, {}, 46},
        ChildrenCase{"row sum counts spacing and padding",
                     {{"hchildren_sum", 1}},
                     {{"static_spacing", 4}, {"static_padding", 2}},
                     48},
        ChildrenCase{
            "row sum with negative spacing", {{"hchildren_sum", 1}}, {{"static_spacing", -5}}, 35},
        ChildrenCase{"row max ignores spacing", {{"hmax_child", 1}}, {{"static_spacing", 4}}, 30},
        ChildrenCase{"no rule: a row's children", {}, {{"static_spacing", 4}}, 44},
        ChildrenCase{"no rule: the widest child", {}, {}, 30},
        ChildrenCase{"bounded by max", {{"hchildren_sum", 1}, {"hmax", 25}}, {}, 25}));

TEST_F(LayoutTest, ChildrenSizeLeavesOutHiddenAndExemptChildren) {
  open_in(200, 100,
          {vbox({{"static_spacing", 10}})({
              {"name", "column"},
              Size({{"hfixed", 50}, {"vchildren_sum", 1}}),
              box("a", 10, 20),
              box("hidden", 10, 500, {Visibility({{"visible", false}})}),
              box("exempt", 10, 500, {IgnoreLayout({})}),
              box("b", 10, 30),
          })});
  // Only a and b count, with a single gap between them: 20 + 10 + 30 = 60. Each child left out
  // would add 500, and a gap kept for it would add another 10.
  EXPECT_EQ(rect("column"), (Rect{0, 0, 50, 60}));
  EXPECT_EQ(rect("b"), (Rect{0, 30, 10, 30}));
  // A hidden control has no rectangle at all, rather than one of zero size.
  EXPECT_FALSE(engine->rect(find("hidden")));
}

TEST_F(LayoutTest, PaddingKeepsChildrenOffTheSides) {
  open_in(
      200, 100,
      {control()(
          {{"name", "holder"},
           Size({{"hchildren_sum", 1}, {"vfixed", 20}, {"padding_left", 5}, {"padding_right", 3}}),
           box("a", 10, 5)})});
  EXPECT_EQ(rect("holder"), (Rect{0, 0, 18, 20}));
  // The left padding also moves the child, which starts at 5; the width of 18 is 5 + 10 + 3.
  EXPECT_EQ(rect("a"), (Rect{5, 0, 10, 5}));
}

TEST_F(LayoutTest, FillInsideAChildrenSizedParentCountsAsNothing) {
  // The holder follows its fixed child; its filling child then fills what that gives.
  open_in(200, 100,
          {control()({{"name", "holder"},
                      Size({{"hmax_child", 1}, {"vfixed", 10}}),
                      box("fixed", 40, 10),
                      control()({{"name", "filler"}, Size({{"fill", 1}})})})});
  // The filler can't be counted while the holder's width is still being found, since each would
  // wait for the other. It adds nothing at first, the fixed child gives 40, and then the filler
  // takes 40.
  EXPECT_EQ(rect("holder"), (Rect{0, 0, 40, 10}));
  EXPECT_EQ(rect("filler"), (Rect{0, 0, 40, 10}));
}

// A square icon as high as its row (`vfill` with `hcross`) has a width once the row's height is
// known, and the row sized by its children counts it, directly or through a group sized the
// same way; so does a row as high as its tallest child.
TEST_F(LayoutTest, AChildSizedAcrossAxesCountsInItsParentsSize) {
  // The height comes from the parent and the width from that height, so neither is known until the
  // row's height is.
  const auto square = [](const std::string& name) {
    return control()({{"name", name}, Size({{"vfill", 1}, {"hcross", 1}})});
  };
  open_in(
      300, 100,
      {hbox({{"static_spacing", 10}})({
           {"name", "row"},
           Size({{"hchildren_sum", 1}, {"vfixed", 20}}),
           square("icon"),
           box("label", 30, 20),
           control()(
               {{"name", "group"}, Size({{"hchildren_sum", 1}, {"vfill", 1}}), square("inner")}),
       }),
       hbox()({{"name", "tall_row"},
               Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
               Anchor({{"top", 50}}),
               box("tall", 30, 16),
               square("tall_icon")})});
  // The terms are icon, gap, label, gap and group. Were the icon or the group counted as 0, the
  // row would come out 20 narrower for each.
  EXPECT_EQ(rect("row"), (Rect{0, 0, 20 + 10 + 30 + 10 + 20, 20}));
  EXPECT_EQ(rect("icon"), (Rect{0, 0, 20, 20}));
  // The label starts after the icon's 20 and the gap of 10, so the icon's derived width also
  // counts when children are placed.
  EXPECT_EQ(rect("label"), (Rect{30, 0, 30, 20}));
  EXPECT_EQ(rect("inner"), (Rect{70, 0, 20, 20}));
  // The height comes from the tall box alone, as the icon only fills it. That makes the icon 16
  // wide and the row 30 + 16 = 46.
  EXPECT_EQ(rect("tall_row"), (Rect{0, 50, 46, 16}));
  EXPECT_EQ(rect("tall_icon"), (Rect{30, 50, 16, 16}));
}

TEST_F(LayoutTest, BadSizeValuesAreReportedAndIgnored) {
  // The bound expression yields a string where a number is needed. It is used through a binding,
  // so the bad value only turns up when the binding is evaluated.
  open_in(200, 100,
          {control()({{"name", "child"}, Size({{"hfixed", bind("\"wide\"")}, {"vfixed", 5}})})});
  // The bad key acts as if it were absent, so the empty child is 0 wide, while the valid vfixed
  // beside it still holds.
  EXPECT_EQ(rect("child"), (Rect{0, 0, 0, 5}));
  bool reported = false;
  // Looks through the whole list, since other diagnostics may be present. The source has to name
  // the key, not just the rule, so that a reader can find it.
  for (const Diagnostic& d : rt.diagnostics().all())
    reported |= d.source.find("Size.hfixed") != std::string::npos;
  EXPECT_TRUE(reported);
}

}  // namespace
}  // namespace ui::layout
