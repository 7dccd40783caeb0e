// The dark kit's boxes, side lines, backgrounds, highlights and scrollbar, laid out on a panel.
#include "client_ext/ui/dark/theme.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/shared/hiding_scrollbar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/dark/panel.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"
#include "tests/client_ext/ui/stdlib/tree_query.hpp"

namespace ui {
namespace {

using dark_test::Panel;
using layout::Rect;

// The two frame pictures the box tests tell apart: `box` and `blurred_box` draw the first,
// `accent_box` the second.
constexpr std::string_view BOX_STANDARD = "/client_ext/sprites/shared/box-standard.sprite";
constexpr std::string_view BOX_BRIGHT = "/client_ext/sprites/shared/box-bright.sprite";

// The vectors are compared whole, so the order and the number of entries count as well as the
// names. Adding, renaming or moving a builder in the record means changing `want` in the same
// place.
TEST(DarkTheme, TheRecordHoldsTheKitsBuildersUnderTheirNames) {
  std::vector<std::string> names;
  for (const BuilderRef& b : dark_theme.entries()) names.emplace_back(b.name);
  const std::vector<std::string> want = {
      "accent_sideline",
      "accent_underline",
      "accent_overline",
      "accent_box",
      "box",
      "box_with_right_sideline",
      "box_with_sidelines",
      "box_vertical_bright_bg",
      "box_vertical_button_bg",
      "box_horizontal_button_bg",
      "box_horizontal_content_bg",
      "box_horizontal_section_bg",
      "box_vertical_content_bg",
      "box_vertical_section_bg",
      "box_gradient_border_bg",
      "box_section_border_bg",
      "box_content_border_bg",
      "box_content_bg",
      "content_bg",
      "bright_bg",
      "section_bg",
      "glowing_highlight",
      "static_highlight",
      "scrollbar_bg",
      "scrollbar",
      "blurred_box",
      "progress_bar",
      "button",
      "gradient_button",
      "tooltip_body",
      "tooltip_arrow",
  };
  EXPECT_EQ(names, want);
  // Compares the nodes the two calls build, not the functions, so the record's entry has to give
  // the same result as the free function in `dark`.
  EXPECT_EQ(dark_theme.box(), dark::box());
  // The kit's button and bar are its own, not the toolkit's of the same names.
  EXPECT_NE(dark_theme.button(), ui::button());
  EXPECT_NE(dark_theme.progress_bar(), ui::progress_bar());
}

// A builder read from the record without calling it turns into a callable value that keeps its
// name. Calling it with one record gives the same node as the direct call with those props, and
// calling it with no arguments gives the same node as the call without props.
TEST(DarkTheme, ABuilderAsAValueBuildsFromItsPropsRecord) {
  const Value builder = dark_theme.content_bg;
  ASSERT_TRUE(builder.is_callable());
  EXPECT_EQ(builder.callable().name, "content_bg");
  const Value args[] = {Value(Record{{"fill", 4}})};
  EXPECT_EQ(builder.callable().fn(args), Value(dark::content_bg({{"fill", 4}})));
  EXPECT_EQ(builder.callable().fn({}), Value(dark::content_bg()));
}

// One background and what it should look like: `want` is x, y, width and height on the 200 x 100
// panel, and `color` is the flat colour it is filled with.
struct BackgroundCase {
  std::string what;
  Node piece;
  Rect want;
  Color color;
};

// An offset is added to the builder's own metric on that side. With a metric of 2, a `left` of -24
// puts the edge at 2 - 24 = -22, and the same on the right makes the width 200 + 22 + 22 = 244.
// The vertical pieces keep the full height and the horizontal ones the full width. `content_bg`
// and `section_bg` have no metric, so a `fill` of 4 insets by exactly 4.
TEST(DarkTheme, BackgroundsLieInsetByTheBoxMetricsPlusTheirOffsets) {
  const BackgroundCase cases[] = {
      {"content_bg covers the parent", dark_theme.content_bg(), {0, 0, 200, 100}, D.BOX_NORMAL_BG},
      {"section_bg inset by fill",
       dark_theme.section_bg({{"fill", 4}}),
       {4, 4, 192, 92},
       D.BOX_SECTION_BG},
      {"box_content_bg leaves 2", dark_theme.box_content_bg(), {2, 2, 196, 96}, D.BOX_NORMAL_BG},
      {"bright_bg leaves 2 plus fill",
       dark_theme.bright_bg({{"fill", 1}}),
       {3, 3, 194, 94},
       D.BOX_BRIGHT_BG},
      {"box_content_border_bg leaves 3",
       dark_theme.box_content_border_bg(),
       {3, 3, 194, 94},
       D.BOX_NORMAL_BG},
      {"box_section_border_bg with a negative fill",
       dark_theme.box_section_border_bg({{"fill", -1}}),
       {2, 2, 196, 96},
       D.BOX_SECTION_BG},
      {"box_vertical_content_bg -24 reaches 22 beyond",
       dark_theme.box_vertical_content_bg({{"left", -24}, {"right", -24}}),
       {-22, 0, 244, 100},
       D.BOX_NORMAL_BG},
      {"box_vertical_content_bg 1 leaves 3",
       dark_theme.box_vertical_content_bg({{"left", 1}, {"right", 1}}),
       {3, 0, 194, 100},
       D.BOX_NORMAL_BG},
      {"box_vertical_section_bg",
       dark_theme.box_vertical_section_bg({{"right", 3}}),
       {2, 0, 193, 100},
       D.BOX_SECTION_BG},
      {"box_vertical_bright_bg",
       dark_theme.box_vertical_bright_bg(),
       {2, 0, 196, 100},
       D.BOX_BRIGHT_BG},
      {"box_vertical_button_bg",
       dark_theme.box_vertical_button_bg({{"right", 1}}),
       {2, 0, 195, 100},
       D.BOX_BRIGHT_BG},
      {"box_horizontal_button_bg",
       dark_theme.box_horizontal_button_bg({{"top", 1}}),
       {0, 3, 200, 95},
       D.BOX_BRIGHT_BG},
      {"box_horizontal_content_bg",
       dark_theme.box_horizontal_content_bg({{"bottom", -2}}),
       {0, 2, 200, 98},
       D.BOX_NORMAL_BG},
      {"box_horizontal_section_bg",
       dark_theme.box_horizontal_section_bg(),
       {0, 2, 200, 96},
       D.BOX_SECTION_BG},
  };
  for (const BackgroundCase& c : cases) {
    // Calling a built piece again adds to it, which is how each one gets the name it is looked up
    // by.
    Panel panel({c.piece({{"name", "bg"}})});
    EXPECT_EQ(panel.rect_of("bg"), c.want) << c.what;
    // Only what the control itself draws is counted. `box_vertical_button_bg` has its underline as
    // a child by default, and the count is still one.
    const std::vector<draw::DrawItem> items = panel.items("bg");
    ASSERT_EQ(items.size(), 1u) << c.what;
    EXPECT_EQ(items[0].kind, draw::ItemKind::Rect) << c.what;
    EXPECT_EQ(items[0].color, c.color) << c.what;
    EXPECT_EQ(items[0].material, MATERIALS.COLOR) << c.what;
  }
}

// The padding is 3 as for the other border backgrounds, so a `fill` of 2 insets by 5 on each side
// and leaves 200 - 10 by 100 - 10. The sprite's box equals the control's rectangle, which shows
// that the picture is stretched to it rather than drawn at its own size.
TEST(DarkTheme, TheGradientBackgroundIsAStretchedPictureInsideThePadding) {
  Panel panel({dark_theme.box_gradient_border_bg({{"fill", 2}})({{"name", "bg"}})});
  EXPECT_EQ(panel.rect_of("bg"), (Rect{5, 5, 190, 90}));
  const std::vector<draw::DrawItem> items = panel.items("bg");
  ASSERT_EQ(items.size(), 1u);
  ASSERT_TRUE(items[0].sprite);
  EXPECT_EQ(items[0].sprite->path, "/client_ext/sprites/shared/std-gradient-fill.sprite");
  EXPECT_EQ(items[0].sprite->box, (Rect{5, 5, 190, 90}));
}

// A bound offset still gets the metric added, at the time the data arrives. With an inset of 10
// the stripe starts at 2 + 10 = 12 and is 200 - 12 - 2 = 186 wide, while `content_bg`, with no
// metric, insets by 10 on all four sides. At -2 the metric is cancelled and the left edge is back
// at 0.
TEST(DarkTheme, BoundOffsetsFollowTheirData) {
  Panel panel({dark_theme.box_vertical_content_bg({{"left", bind("view.inset")}})({{"name", "bg"}}),
               dark_theme.content_bg({{"fill", bind("view.inset")}})({{"name", "fill"}})});
  panel.view().set("inset", 10);
  // The frame must run between setting the data and reading the rectangles, since it carries the
  // new value through the binding into the layout.
  panel.frame();
  EXPECT_EQ(panel.rect_of("bg"), (Rect{12, 0, 186, 100}));
  EXPECT_EQ(panel.rect_of("fill"), (Rect{10, 10, 180, 80}));
  panel.view().set("inset", -2);
  panel.frame();
  EXPECT_EQ(panel.rect_of("bg"), (Rect{0, 0, 198, 100}));
}

// There are two ways to have no underline. A literal `false` is settled while building and leaves
// no child at all, whereas a binding always builds the child and only hides or shows it.
TEST(DarkTheme, TheButtonStripeCarriesItsUnderlineUnlessTurnedOff) {
  struct Case {
    std::string what;
    Node stripe;
    bool underline;
  };
  const Case cases[] = {
      {"default", dark_theme.box_vertical_button_bg(), true},
      {"underline false", dark_theme.box_vertical_button_bg({{"underline", false}}), false},
      {"underline true", dark_theme.box_vertical_button_bg({{"underline", true}}), true},
  };
  for (const Case& c : cases) {
    Panel panel({c.stripe({{"name", "stripe"}})});
    const Control& stripe = panel.get("stripe");
    ASSERT_EQ(stripe.children().size(), c.underline ? 1u : 0u) << c.what;
    // Without an underline the stripe has no first child to look at.
    if (!c.underline) continue;
    // The line at its own size, centred on the stripe (2 to 198), 1.5 below its bottom.
    const std::optional<Rect> line = panel.rect(*stripe.children()[0]);
    ASSERT_TRUE(line) << c.what;
    EXPECT_EQ(*line, (Rect{20, 98.5, 160, 3})) << c.what;
  }

  // The child is there in both states, so indexing it is valid even while the line is off. A
  // hidden control has no rectangle, which is what the two checks read.
  Panel bound({dark_theme.box_vertical_button_bg({{"underline", bind("view.line")}})(
      {{"name", "stripe"}})});
  bound.view().set("line", false);
  bound.frame();
  EXPECT_FALSE(bound.rect(*bound.get("stripe").children()[0]));
  bound.view().set("line", true);
  bound.frame();
  EXPECT_TRUE(bound.rect(*bound.get("stripe").children()[0]));
}

// Each line has its own rule for the left inset of 30. With `true` the underline is centred
// between 30 and 200, at 115, and so starts at 115 - 80 = 35. The overline asks for nothing and
// stays centred on the whole panel, at 20.
TEST(DarkTheme, LinesTakeTheirSafeAreaRules) {
  layout::Device device;
  device.safe_left = 30;
  Panel panel({dark_theme.accent_underline({{"left_safe_area", true}})({{"name", "under"}}),
               dark_theme.accent_overline()({{"name", "over"}}),
               dark_theme.box_vertical_button_bg({{"left_safe_area", SafeAreaOperation.SUM}})(
                   {{"name", "stripe"}})},
              device);
  // Centred within the panel less the inset on the left.
  EXPECT_EQ(panel.rect_of("under"), (Rect{35, 98.5, 160, 3}));
  EXPECT_EQ(panel.rect_of("over"), (Rect{20, -1.5, 160, 3}));
  const Control& stripe = panel.get("stripe");
  // SUM adds the inset to the stripe's own 2, so the stripe runs from 32 to 198 and its centre,
  // with the line, moves by half of 30. Taking the larger of the two instead would start the
  // stripe at 30 and put the line at 34.
  EXPECT_EQ(panel.rect(*stripe.children()[0])->x, 20 + 15);
}

// The props given here would change the frame if they were read, so the same rectangle, picture
// and slices in every case show that they are not.
TEST(DarkTheme, BoxesIgnoreTheirPropsAndDrawTheirFrames) {
  struct Case {
    std::string what;
    Node box;
    std::string_view sprite;
  };
  const Case cases[] = {
      {"box", dark_theme.box(), BOX_STANDARD},
      {"box given accent", dark_theme.box({{"accent", true}, {"stretch_factor", 3}}), BOX_STANDARD},
      {"accent_box", dark_theme.accent_box({{"blur", true}}), BOX_BRIGHT},
  };
  for (const Case& c : cases) {
    // The boxes come with the name "box" already, so only a size is put on them. The fill of 1
    // makes the frame cover the panel.
    Panel panel({c.box({Size({{"fill", 1}})})});
    EXPECT_EQ(panel.rect_of("box"), (Rect{0, 0, 200, 100})) << c.what;
    const std::vector<draw::DrawItem> items = panel.items("box");
    ASSERT_EQ(items.size(), 1u) << c.what;
    EXPECT_EQ(items[0].kind, draw::ItemKind::NinePatch) << c.what;
    EXPECT_EQ(items[0].sprite->path, c.sprite) << c.what;
    EXPECT_EQ(items[0].nine.left, 2) << c.what;
    EXPECT_EQ(items[0].nine.bottom, 2) << c.what;
    EXPECT_EQ(items[0].nine.tile_mode, NinePatchTileMode.CONTINUOUS) << c.what;
    EXPECT_EQ(items[0].material, MATERIALS.TEXTURE) << c.what;
  }
  // Equal nodes are the stronger check: the props leave no trace in what is built, not only in
  // what is drawn.
  EXPECT_EQ(dark_theme.box({{"accent", true}}), dark_theme.box());
  EXPECT_EQ(dark_theme.blurred_box({{"accent", true}}), dark_theme.blurred_box());
}

// The blur is inset by 1 on each side, which leaves 198 x 98 and keeps it under the frame's border
// instead of showing past it.
TEST(DarkTheme, TheBlurredBoxBlursInsideItsFrame) {
  Panel panel({dark_theme.blurred_box()({{"name", "frame"}, Size({{"fill", 1}})})});
  EXPECT_EQ(panel.rect_of("frame/blur_bg"), (Rect{1, 1, 198, 98}));
  EXPECT_EQ(panel.rect_of("frame/box"), (Rect{0, 0, 200, 100}));
  const draw::DrawList list = panel.draw();
  // Exactly two items in this order: the list is drawn from first to last, so the blur has to come
  // before the frame or it would cover it.
  ASSERT_EQ(list.items.size(), 2u) << draw::describe(list);
  EXPECT_EQ(list.items[0].control->name(), "blur_bg");
  EXPECT_EQ(list.items[0].material, MATERIALS.BLUR_3D);
  EXPECT_EQ(list.items[0].color, COLOR.BLUR_HIGH);
  EXPECT_EQ(list.items[1].sprite->path, BOX_STANDARD);
}

// Half of the picture's width of 3 lies outside the edge, giving x = -1.5 on the left and 200 -
// 1.5 = 198.5 on the right. Positive offsets move a line inwards, so a `right` of 4 gives 194.5.
// `vscale` changes only the height and the line stays centred: 48 halved is 24, at y = (100 - 24)
// / 2 = 38.
TEST(DarkTheme, SideLinesStraddleTheBoxEdges) {
  const std::string_view sideline = "/client_ext/sprites/shared/highlight-sideline.sprite";
  struct Case {
    std::string what;
    Node box;
    std::vector<Rect> lines;  // the picture is 3 x 48
  };
  const Case cases[] = {
      {"both, by default",
       dark_theme.box_with_sidelines(),
       {{-1.5, 26, 3, 48}, {198.5, 26, 3, 48}}},
      {"both, moved in and halved",
       dark_theme.box_with_sidelines({{"left", 2}, {"right", 4}, {"vscale", 0.5}}),
       {{0.5, 38, 3, 24}, {194.5, 38, 3, 24}}},
      {"the right one", dark_theme.box_with_right_sideline(), {{198.5, 26, 3, 48}}},
      {"the right one moved in",
       dark_theme.box_with_right_sideline({{"offset", 3}, {"vscale", 2}}),
       {{195.5, 2, 3, 96}}},
  };
  for (const Case& c : cases) {
    Panel panel({c.box({Size({{"fill", 1}})})});
    const Control& box = panel.get("box");
    // The lines are the box's only children, the left one first, so the rectangles of a case must
    // be listed in that order.
    ASSERT_EQ(box.children().size(), c.lines.size()) << c.what;
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(*panel.rect(*box.children()[i]), c.lines[i]) << c.what << ": line " << i;
      const std::vector<draw::DrawItem> drawn = panel.items(*box.children()[i]);
      ASSERT_EQ(drawn.size(), 1u);
      EXPECT_EQ(drawn[0].sprite->path, sideline);
    }
  }
}

// With no side given, the builder leaves the Anchor component out rather than adding an empty one,
// so the line lies at the panel's top left corner. `vscale` still applies: 48 x 0.5 = 24.
TEST(DarkTheme, ASideLineWithoutSidesHasNoAnchorRule) {
  EXPECT_FALSE(test::find_component(dark_theme.accent_sideline(), "Anchor"));
  Panel panel({dark_theme.accent_sideline({{"vscale", 0.5}})({{"name", "line"}})});
  EXPECT_EQ(panel.rect_of("line"), (Rect{0, 0, 3, 24}));
}

// Without `fill` the glowing picture keeps its height of 32 and sits at y = 100 - 32 = 68. With
// `fill` the height is that share of the panel, so 0.5 gives 50 at y = 50. The width is the
// panel's in each case.
TEST(DarkTheme, HighlightsStretchAlongTheBottom) {
  struct Case {
    std::string what;
    Node highlight;
    Rect want;
  };
  const Case cases[] = {
      {"glowing, its own height", dark_theme.glowing_highlight(), {0, 68, 200, 32}},
      {"glowing, full height", dark_theme.glowing_highlight({{"fill", 1}}), {0, 0, 200, 100}},
      {"static, half height", dark_theme.static_highlight({{"fill", 0.5}}), {0, 50, 200, 50}},
  };
  for (const Case& c : cases) {
    Panel panel({c.highlight({{"name", "glow"}})});
    EXPECT_EQ(panel.rect_of("glow"), c.want) << c.what;
    const std::vector<draw::DrawItem> items = panel.items("glow");
    ASSERT_EQ(items.size(), 1u) << c.what;
    EXPECT_EQ(items[0].sprite->box, c.want) << c.what << ": stretched both ways";
  }
}

// Creating the control starts the transition by itself, with no state set by the test. The colour
// is read twice, before and after time passes, because the start value can only be seen until the
// animation has run.
TEST(DarkTheme, AGlowingHighlightBrightensWhenCreated) {
  Panel panel({dark_theme.glowing_highlight({{"fill", 1}})({{"name", "glow"}}),
               dark_theme.static_highlight()({{"name", "still"}})});
  ASSERT_EQ(panel.transitions().size(), 1u) << "only the glowing one animates";
  const TransitionRecord& glow = panel.transitions()[0];
  EXPECT_EQ(glow.path, "screen/panel/glow");
  EXPECT_EQ(glow.from, "dim");
  EXPECT_EQ(glow.to, "bright");
  EXPECT_EQ(glow.file, dark::HIGHLIGHT_GLOW_ANIMATION);
  EXPECT_EQ(panel.variable("glow", "highlight_color"), Value(rgba(0xFFFFFF55)));
  // The highlight can also be found as "glowing", which is independent of the name "glow" given to
  // it here.
  EXPECT_EQ(panel.client.find("glowing"), &panel.get("glow"));
  // Advancing by 1 is enough for the animation to end, so the colour below is exactly white and
  // not some value on the way.
  panel.frame(1);
  EXPECT_EQ(panel.variable("glow", "highlight_color"), Value(COLOR.WHITE));
  EXPECT_EQ(panel.items("glow")[0].color, COLOR.WHITE);
  EXPECT_EQ(state_names(panel.get("glow")), std::vector<std::string>{"bright"});
  EXPECT_TRUE(state_names(panel.get("still")).empty());
  EXPECT_EQ(panel.items("still")[0].color, COLOR.WHITE) << "untinted";
}

// A dark list: a 200 x 150 scroll area holding content `view.height` high, with the track and
// the scrollbar beside it.
Node dark_list(const Record& bar) {
  // The same `bar` record goes to the track and to the scrollbar, which is what keeps one lying on
  // the other. The context makes `view` stand for the model `dark_list_view`, so the tests set the
  // content height through that model's name.
  return control()({
      {"name", "screen"},
      DBJavaScriptContext({{"name", "view"}, {"model_name", "dark_list_view"}}),
      vscroll()({
          {"name", "area"},
          Size({{"hfixed", 200}, {"vfixed", 150}}),
          Clip(),
          scroll_content()({Size({{"hfill", 1}, {"vfixed", bind("view.height")}})}),
          dark_theme.scrollbar_bg(bar)({{"name", "track"}}),
          dark_theme.scrollbar(bar)({{"name", "bar"}}),
      }),
  });
}

// The two lists are registered under keys because a session opens its screens by key. The unary
// plus turns a lambda without captures into a plain function pointer.
const PrototypeRegistration default_list_reg{"tests.dark.list", +[] { return dark_list({}); }};
const PrototypeRegistration thin_list_reg{"tests.dark.thin_list", +[] {
                                            return dark_list({{"width", 3}, {"offset", 3}});
                                          }};

// The bar lies against the right edge, moved in by `offset`: by default 200 - 4 = 196, and for the
// thin one 200 - 3 - 3 = 194. Its track must have the very same rectangle.
TEST(DarkTheme, TheScrollbarLiesOnItsTrackAndShowsWhileTheListScrolls) {
  struct Case {
    std::string key;
    Rect want;
  };
  const Case cases[] = {{"tests.dark.list", {196, 0, 4, 150}},
                        {"tests.dark.thin_list", {194, 0, 3, 150}}};
  for (const Case& c : cases) {
    Session s;
    // Set before opening, so the list starts with content of 100 in an area of 150 and has nothing
    // to scroll. Raising it to 600 later makes it overflow, and the bar appears.
    s.set("view_models.dark_list_view.height", Value(100));
    s.open(c.key);
    s.frame(0);
    EXPECT_FALSE(s.get("bar").visible()) << c.key << ": the content fits";
    s.set("view_models.dark_list_view.height", Value(600));
    // The first frame takes in the new height with no time passing; the second gives the appearing
    // bar time to reach its full colour, which is compared below.
    s.frame(0);
    s.frame(1);
    shared_test::Laid laid(s);
    EXPECT_EQ(laid.must("track"), c.want) << c.key;
    EXPECT_EQ(laid.must("bar"), c.want) << c.key;
    const draw::DrawList list = shared_test::drawn(s);
    const std::vector<draw::DrawItem> track = shared_test::items_of(list, s.get("track"));
    const std::vector<draw::DrawItem> bar = shared_test::items_of(list, s.get("bar"));
    ASSERT_EQ(track.size(), 1u);
    ASSERT_EQ(bar.size(), 1u);
    EXPECT_EQ(track[0].color, D.SCROLL_BG) << c.key;
    EXPECT_EQ(bar[0].color, D.SCROLL) << c.key;
    EXPECT_EQ(transition_log(s.runtime()).back().file, SCROLLBAR_APPEAR_ANIMATION);
  }
}

// A wrong prop is refused while the node is built, and the refusal has to name the builder and the
// prop. The string "3" is not read as a number, a state variable is not accepted where a live
// binding is, and the number 1 does not pass for `true`. The calls sit in lambdas so that the
// refusal happens inside the check.
TEST(DarkTheme, LoadTimeChoicesRefuseWhatTheyCannotUse) {
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return dark_theme.content_bg({{"fill", "3"}});
      },
      {"content_bg", "`fill`"}));
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return dark_theme.box_vertical_content_bg({{"left", state_var("x")}});
      },
      {"box_vertical_content_bg", "`left`", "a finite number or a live binding"}));
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return dark_theme.accent_underline({{"left_safe_area", 1}});
      },
      {"accent_underline", "`left_safe_area`"}));
}

}  // namespace
}  // namespace ui
