/*
 * Opens small control trees on a client and checks the flat list of items that `build_draw_list`
 * makes of them: which shapes appear, in what order, and with what rectangle, colour, clips and
 * groups. Most tests put values into the view model, call `open` once, and then call `draw`, which
 * steps the client before building the list, so a changed binding shows up in the next `draw`
 * without reopening. Table-driven tests open a new `Client` for each case instead and build the
 * list directly, sharing just the fixture's geometry. Rectangles come from that geometry by
 * control name, and a control without an entry takes its parent's rectangle, up to the 200 x 100
 * screen. Items are indexed by paint order, so a shape added to a tree shifts the indices in the
 * checks that follow it.
 */
#include "runtime/draw/draw_list.hpp"

#include <gtest/gtest.h>

#include <numbers>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib/align.hpp"
#include "client_ext/ui/stdlib/color.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "client_ext/ui/stdlib/effects.hpp"
#include "client_ext/ui/stdlib/order.hpp"
#include "client_ext/ui/stdlib/render.hpp"
#include "client_ext/ui/stdlib/shapes.hpp"
#include "client_ext/ui/stdlib/text.hpp"
#include "client_ext/ui/stdlib/utils.hpp"
#include "client_ext/ui/stdlib/visibility.hpp"
#include "runtime/values/dump.hpp"
#include "tests/runtime/draw/draw_fixture.hpp"

namespace ui {
namespace {

using draw::DrawItem;
using draw::DrawList;
using draw::ItemKind;
using testing::DrawTest;

// Opaque primaries with one channel each, so a product with another colour or a swap of two shapes
// shows up at once in the channels.
constexpr Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1);

// Compares channel by channel with a small tolerance, since effective colours are products of
// floating-point fractions. The checks are EXPECTs, so one wrong channel does not hide the others,
// and `what` tells apart the calls within a test, because a failure is located here and not at the
// caller.
void expect_color(Color got, Color want, const std::string& what) {
  EXPECT_NEAR(got.r, want.r, 1e-4) << what;
  EXPECT_NEAR(got.g, want.g, 1e-4) << what;
  EXPECT_NEAR(got.b, want.b, 1e-4) << what;
  EXPECT_NEAR(got.a, want.a, 1e-4) << what;
}

// ---- Paint order ---------------------------------------------------------------------------

TEST_F(DrawTest, ProgressBarBackgroundLiesBeneathItsFillWhereverItIsDeclared) {
  // The bar's background is declared after the fill child, yet is an own shape of the bar.
  open(control()(
      {{"name", "screen"},
       progress_bar({{"progress", 0.25}, {"fill_color", kRed}, {"background_color", kBlue}})(
           {{"name", "bar"}})}));
  const DrawList list = draw();
  // The size check is an ASSERT because the lines below index the list: with fewer items they
  // would read past its end. The description of the whole list is printed on failure.
  ASSERT_EQ(list.items.size(), 2u) << draw::describe(list);
  expect_color(list.items[0].color, kBlue, "first item is the background");
  EXPECT_EQ(list.items[0].control->name(), "bar");
  expect_color(list.items[1].color, kRed, "then the fill");
  // The fill belongs to a child control of the bar, while the background is drawn by the bar
  // itself. That is why the background comes first: a control's own shapes are painted before its
  // children.
  EXPECT_EQ(list.items[1].control->parent()->name(), "bar");
}

// Leaving out `background_color` removes the background item altogether; it does not leave a white
// or transparent one behind, so the fill moves up to index 0.
TEST_F(DrawTest, ProgressBarWithoutBackgroundDrawsTheFillAlone) {
  open(control()({{"name", "screen"},
                  progress_bar({{"progress", 0.5}, {"fill_color", kRed}})({{"name", "bar"}})}));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 1u) << draw::describe(list);
  expect_color(list.items[0].color, kRed, "fill");
}

// The declared order is a, green, b, blue, but the painted order is green, blue, a, b. Shapes and
// children are two separate sequences, each kept in its own declaration order, with the shapes
// first.
TEST_F(DrawTest, OwnShapesInDeclarationOrderBeneathChildrenLaterChildrenAbove) {
  open(control()({
      {"name", "screen"},
      control()({{"name", "a"}, Value(ColorRect({{"color", kRed}}))}),
      Value(ColorRect({{"color", kGreen}})),
      control()({{"name", "b"}, Value(ColorRect({{"color", kBlue}}))}),
      Value(ColorRect({{"color", kBlue}})),
  }));
  const DrawList list = draw();
  // Items are named by their control, so the two own shapes both read "screen". The names cannot
  // tell them apart, hence the colour check on the first one.
  EXPECT_EQ(order(list), (std::vector<std::string>{"screen", "screen", "a", "b"}))
      << draw::describe(list);
  expect_color(list.items[0].color, kGreen, "own shapes keep their order");
}

TEST_F(DrawTest, HiddenControlsDrawNothingBeneathThem) {
  // Set before the tree is opened, so that the binding has a value from the first draw on.
  vm().set("shown", true);
  open(control()({{"name", "screen"},
                  testing::draw_vm_in_scope(),
                  control()({{"name", "panel"},
                             Visibility({{"visible", bind("vm.shown")}}),
                             Value(ColorRect()),
                             control()({{"name", "inner"}, Value(ColorRect())})})}));
  // Two items: the panel's own shape and the one of `inner`. After the switch both are gone,
  // although `inner` has no visibility of its own: hiding a control cuts off its whole subtree.
  EXPECT_EQ(draw().items.size(), 2u);
  vm().set("shown", false);
  EXPECT_TRUE(draw().items.empty());
}

// ---- Battle shapes, nine-patches, radials, polygons -----------------------------------------

struct BattleRectCase {
  // Added to each failure message, since the checks run in a loop and the line alone does not say
  // which case failed.
  const char* name;
  Record props;
};

// The material and the sprite given as props have no effect on this shape: each case must come out
// with the same texture material and the white fill picture, unlike a plain `ColorRect`, which
// does take a given material.
TEST_F(DrawTest, BattleColorRectAlwaysDrawsTheWhiteFillImageWithTheTextureMaterial) {
  const std::vector<BattleRectCase> cases = {
      {"no props", {}},
      {"a material", {{"material", MATERIALS.COLOR_ADDITIVE}}},
      {"a sprite", {{"sprite", "/client_ext/sprites/other.sprite"}}},
      {"a colour", {{"color", kGreen}}},
  };
  for (const auto& c : cases) {
    // A new client per case keeps one case's screen and state out of the next. `draw()` would use
    // the fixture's own client and screen, so the list is built directly here.
    Client fresh;
    const Node tree = control()({{"name", "screen"}, Value(BattleColorRect(c.props))});
    Control& s = fresh.open(tree, "tests.draw.battle", "Home");
    const DrawList list = draw::build_draw_list(fresh.runtime(), s, geometry);
    ASSERT_EQ(list.items.size(), 1u) << c.name;
    const DrawItem& item = list.items[0];
    EXPECT_EQ(item.material, MATERIALS.TEXTURE) << c.name;
    ASSERT_TRUE(item.sprite) << c.name;
    EXPECT_TRUE(item.sprite->white_fill()) << c.name;
    EXPECT_EQ(item.sprite->draw_mode, DrawMode.STRETCH_CENTER) << c.name;
    // No rectangle is named for `screen`, so the shape covers the whole 200 x 100 and the
    // picture's box must be equal to it, not a centred box of the picture's own size.
    EXPECT_EQ(item.sprite->box, item.rect) << c.name << ": the white fill spans the shape";
  }
}

TEST_F(DrawTest, ColorRectTakesTheColourMaterialUnlessGivenOne) {
  open(control()({{"name", "screen"},
                  control()({{"name", "plain"}, Value(ColorRect())}),
                  control()({{"name", "added"},
                             Value(ColorRect({{"material", MATERIALS.COLOR_ADDITIVE}}))})}));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 2u);
  EXPECT_EQ(list.items[0].material, MATERIALS.COLOR);
  // With no picture attached, the colour alone fills the shape. The white checked next is what an
  // uncoloured shape gets when nothing above it is tinted either.
  EXPECT_FALSE(list.items[0].sprite);
  expect_color(list.items[0].color, draw::kWhite, "no colour set: the tint's default");
  EXPECT_EQ(list.items[1].material, MATERIALS.COLOR_ADDITIVE);
}

// Caps may be given at three levels: `cap` sets all four sides, `hcap` the left and right, and
// `top_cap` one side. A side that none of them covers is 0, as the bottom of `battle` shows: hcap
// 3 and top_cap 5 give left 3, right 3, top 5, bottom 0.
TEST_F(DrawTest, NinePatchCapsAndCentreSwitch) {
  open(control()({
      {"name", "screen"},
      control()({{"name", "outline"},
                 Value(ColorNinePatchRect({{"cap", 1}, {"center_enabled", false}}))}),
      control()({{"name", "uncapped"}, Value(ColorNinePatchRect())}),
      control()(
          {{"name", "battle"},
           Value(BattleColorNinePatchRect({{"hcap", 3}, {"top_cap", 5}, {"edges_color", kRed}}))}),
  }));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 3u);
  const draw::NinePatchData& outline = list.items[0].nine;
  EXPECT_EQ(list.items[0].kind, ItemKind::NinePatch);
  EXPECT_FALSE(outline.center);
  EXPECT_EQ((std::array{outline.left, outline.right, outline.top, outline.bottom}),
            (std::array{1.0, 1.0, 1.0, 1.0}));
  const draw::NinePatchData& uncapped = list.items[1].nine;
  EXPECT_TRUE(uncapped.center) << "no centre switch: the centre is drawn";
  EXPECT_EQ((std::array{uncapped.left, uncapped.right, uncapped.top, uncapped.bottom}),
            (std::array{0.0, 0.0, 0.0, 0.0}));
  const draw::NinePatchData& battle = list.items[2].nine;
  EXPECT_EQ((std::array{battle.left, battle.right, battle.top, battle.bottom}),
            (std::array{3.0, 3.0, 5.0, 0.0}));
  // `battle` sets no tile mode, so this is the default. Its edge and centre colours are
  // independent: giving the edges a colour leaves the centre's unset rather than copying it.
  EXPECT_EQ(battle.tile_mode, NinePatchTileMode.STRETCH_CENTER);
  ASSERT_TRUE(battle.edges_color);
  EXPECT_FALSE(battle.center_color);
}

struct RadialCase {
  // Describes the case in failure messages.
  const char* name;
  Record props;
  // When true, the loop does not compare `start` and `sweep`; the values in the table are then for
  // the reader.
  bool full_disc;
  // Both in radians. `sweep` is the angle covered from `start`, not the end angle.
  double start, sweep;
};

// The sweep is (end - start) times the progress, with the progress held to at most 1. From -pi/2
// to 3pi/2 is a full 2pi, and a quarter of it is pi/2. With an end of pi and progress 3, the
// progress counts as 1 and the start as 0, so the sweep is pi. Progress 0.5 without angles takes
// half of a whole turn, again pi.
TEST_F(DrawTest, RadialSweeps) {
  const double pi = std::numbers::pi;
  const std::vector<RadialCase> cases = {
      {"nothing given: a full disc", {}, true, 0, 2 * pi},
      {"angles without progress: all of it", {{"angle_start", 0}, {"angle_end", pi}}, false, 0, pi},
      {"progress of the sweep",
       {{"angle_start", -pi / 2}, {"angle_end", 3 * pi / 2}, {"progress", 0.25}},
       false,
       -pi / 2,
       pi / 2},
      {"progress past 1 is clamped", {{"angle_end", pi}, {"progress", 3}}, false, 0, pi},
      {"progress alone: a turn from 0", {{"progress", 0.5}}, false, 0, pi},
  };
  for (const auto& c : cases) {
    Client fresh;
    Control& s = fresh.open(control()({{"name", "screen"}, Value(ColorRadial(c.props))}),
                            "tests.draw.radial", "Home");
    const DrawList list = draw::build_draw_list(fresh.runtime(), s, geometry);
    ASSERT_EQ(list.items.size(), 1u) << c.name;
    const draw::RadialData& r = list.items[0].radial;
    EXPECT_EQ(r.full_disc, c.full_disc) << c.name;
    // A full disc is marked by its flag alone, so its angles are not part of what is checked.
    if (!c.full_disc) {
      EXPECT_NEAR(r.start, c.start, 1e-9) << c.name;
      EXPECT_NEAR(r.sweep, c.sweep, 1e-9) << c.name;
    }
    // No case sets a segment count, so this is the default, the same for a full disc and for a
    // partial one.
    EXPECT_EQ(r.segments, 36) << c.name;
  }
}

// Progress applies to the fill and not to the background: item 0 stays a full disc while item 1
// goes from pi at 0.5 to 2pi at 1.0. The screen is opened once; the second `draw` steps the
// client, which brings the new value in.
TEST_F(DrawTest, RadialProgressFollowsItsBinding) {
  vm().set("p", 0.5);
  open(control()({{"name", "screen"},
                  testing::draw_vm_in_scope(),
                  radial_progress({{"fill_color", kRed},
                                   {"progress", bind("vm.p")},
                                   {"background_color", kBlue}})({{"name", "ring"}})}));
  DrawList list = draw();
  ASSERT_EQ(list.items.size(), 2u) << draw::describe(list);
  EXPECT_TRUE(list.items[0].radial.full_disc) << "the background disc lies beneath";
  EXPECT_NEAR(list.items[1].radial.sweep, std::numbers::pi, 1e-9);
  vm().set("p", 1.0);
  list = draw();
  EXPECT_NEAR(list.items[1].radial.sweep, 2 * std::numbers::pi, 1e-9);
}

TEST_F(DrawTest, PolygonPointsAreFractionsOfTheRectanglePlusOffsets) {
  // An origin other than zero and unequal sides, so that a missing offset or a swapped axis
  // changes the result.
  geometry.rects["poly"] = {10, 20, 100, 50};
  open(control()({{"name", "screen"},
                  color_polygon({{"points", list(Vec2{0, 0}, polygon_point(1, 0, {-5, 2}),
                                                 polygon_point(0.5, 1))}})({{"name", "poly"}})}));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 1u);
  // Each point is origin + fraction x size + offset. (1, 0) with offset (-5, 2) gives 10 + 100 - 5
  // = 105 and 20 + 0 + 2 = 22; (0.5, 1) gives 10 + 50 = 60 and 20 + 50 = 70. A bare `Vec2` counts
  // as a fraction without an offset.
  EXPECT_EQ(list.items[0].points, (std::vector<Vec2>{{10, 20}, {105, 22}, {60, 70}}));
}

TEST_F(DrawTest, AShaderParameterReachesItsShapesMaterialAndFollowsItsBinding) {
  vm().set("amount", Value(list(1.0, 0.8)));
  open(control()({{"name", "screen"},
                  testing::draw_vm_in_scope(),
                  control()({{"name", "picture"},
                             TextureRect({{"sprite", "/thumb.sprite"}, {"material", "/gray.mat"}}),
                             ShaderParameter({{"value", bind("vm.amount")}}),
                             ColorRect({{"color", kRed}})})}));
  // Named `drawn` because a local called `list` would hide the `list()` function that the calls
  // further down still need.
  DrawList drawn = draw();
  ASSERT_EQ(drawn.items.size(), 2u) << draw::describe(drawn);
  EXPECT_EQ(drawn.items[0].material, "/gray.mat");
  ASSERT_EQ(drawn.items[0].shader_params.size(), 1u);
  // Parameters are pairs of a number and a vector. The tree gives no number for this one, and it
  // comes out as 1.
  EXPECT_EQ(drawn.items[0].shader_params[0].first, 1);
  EXPECT_EQ(drawn.items[0].shader_params[0].second, (Vec2{1.0, 0.8}));
  // The parameter is declared between the picture and the colour shape and attaches to the picture
  // before it; the shape after it gets none.
  EXPECT_TRUE(drawn.items[1].shader_params.empty()) << "a parameter belongs to its own shape";
  vm().set("amount", Value(list(0.0, 0.0)));
  drawn = draw();
  EXPECT_EQ(drawn.items[0].shader_params[0].second, (Vec2{0, 0}));
  // A value of the wrong type drops the parameter and leaves a diagnostic, but the picture itself
  // is still drawn: item 0 is there to be looked at.
  vm().set("amount", Value("grey"));
  drawn = draw();
  EXPECT_TRUE(drawn.items[0].shader_params.empty());
  EXPECT_TRUE(reported("`value` must be a 2D vector"));
}

// ---- Sprites ---------------------------------------------------------------------------------

struct PictureCase {
  // Describes the case in failure messages.
  const char* name;
  EnumValue mode;
  // The picture's own size, handed to the draw list through the geometry's `sprites` map.
  Vec2 natural;
  // The expected box of the picture, which may reach outside the control's rectangle.
  draw::Rect want;
};

TEST_F(DrawTest, TexturedRectanglePlacesItsPictureByDrawModeCentred) {
  // The control is 100 x 50 at the origin.
  geometry.rects["pic"] = {0, 0, 100, 50};
  // Worked for the 100 x 50 control: fit scales 20 x 20 by the smaller ratio, 2.5, to 50 x 50 and
  // centres it at x = (100 - 50) / 2 = 25. Fill takes the larger ratio, 5, so 100 x 100 starts at
  // y = (50 - 100) / 2 = -25. Shorter side scales 40 x 10 by 5 to 200 x 50 and starts at x = -50.
  // Negative positions are right: the box is not cut to the control.
  const std::vector<PictureCase> cases = {
      {"fit keeps the aspect inside", DrawMode.FIT, {20, 20}, {25, 0, 50, 50}},
      {"fill covers", DrawMode.FILL, {20, 20}, {0, -25, 100, 100}},
      {"natural size", DrawMode.NATURAL_SIZE_ALIGNED, {20, 10}, {40, 20, 20, 10}},
      {"stretch both", DrawMode.STRETCH_BOTH, {20, 20}, {0, 0, 100, 50}},
      {"width", DrawMode.STRETCH_WIDTH, {50, 10}, {0, 15, 100, 20}},
      {"height", DrawMode.STRETCH_HEIGHT, {10, 10}, {25, 0, 50, 50}},
      {"longer side (a wide picture spans the width)",
       DrawMode.STRETCH_LONGER_SIDE,
       {40, 10},
       {0, 12.5, 100, 25}},
      {"shorter side (a wide picture's height spans the height)",
       DrawMode.STRETCH_SHORTER_SIDE,
       {40, 10},
       {-50, 0, 200, 50}},
  };
  for (const auto& c : cases) {
    // Must be set before the list is built, which is when the size is looked up. Each case
    // overwrites the entry of the one before; without an entry the fixture would answer 64 x 64.
    geometry.sprites["/s.sprite"] = c.natural;
    Client fresh;
    Control& s = fresh.open(control()({{"name", "screen"},
                                       texture_rect({{"sprite", "/s.sprite"},
                                                     {"draw_mode", c.mode}})({{"name", "pic"}})}),
                            "tests.draw.picture", "Home");
    const DrawList list = draw::build_draw_list(fresh.runtime(), s, geometry);
    ASSERT_EQ(list.items.size(), 1u) << c.name;
    ASSERT_TRUE(list.items[0].sprite) << c.name;
    EXPECT_EQ(list.items[0].sprite->box, c.want) << c.name;
    EXPECT_EQ(list.items[0].sprite->natural, c.natural) << c.name;
  }
}

TEST_F(DrawTest, TheEmptyAssetPathDrawsNothing) {
  geometry.rects["pic"] = {0, 0, 100, 50};
  open(control()({{"name", "screen"},
                  texture_nine_patch_rect({{"sprite", ""}, {"cap", 3}})({{"name", "pic"}}),
                  texture_rect({{"sprite", state_var("unset_picture")}})({{"name", "unset"}}),
                  color_rect({{"color", kRed}})({{"name", "after"}})}));
  // The second picture is bound to a state variable that nothing here sets. Neither picture leaves
  // an item, and a skipped shape does not stop the siblings after it from being drawn.
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 1u) << draw::describe(list);
  EXPECT_EQ(list.items[0].control->name(), "after");
}

TEST_F(DrawTest, APrefabInstanceDrawsItsPrefabOverTheControlUntilItsPathIsEmpty) {
  // Not the default rectangle, so the description below proves that the prefab takes the rectangle
  // of its control.
  geometry.rects["page"] = {10, 20, 200, 100};
  vm().set("prefab", "/tests/offer.prefab");
  open(control()({{"name", "screen"},
                  testing::draw_vm_in_scope(),
                  control()({{"name", "page"},
                             PrefabInstance({{"prefab", bind("vm.prefab")}}),
                             color_rect({{"color", kRed}})({{"name", "title"}})})}));
  DrawList list = draw();
  ASSERT_EQ(list.items.size(), 2u) << draw::describe(list);
  // Checks kind, control path, colour, rectangle and asset in one string. The colour is opaque
  // white because nothing here tints the page. A change to the format of `describe` breaks this
  // line even if drawing is unchanged.
  EXPECT_EQ(draw::describe(list.items[0]),
            "Prefab screen/page #ffffffff [10 20 200 100] sprite=/tests/offer.prefab");
  EXPECT_EQ(list.items[1].control->name(), "title") << "children draw over the prefab";
  // Changing the path takes away the prefab's item alone. The page is still there as a control, so
  // its child `title` is drawn as before and moves up to index 0.
  vm().set("prefab", "");
  list = draw();
  ASSERT_EQ(list.items.size(), 1u) << draw::describe(list);
  EXPECT_EQ(list.items[0].control->name(), "title");
}

TEST_F(DrawTest, AnAlignmentDeclaredBeforeTheTexturedRectangleWins) {
  geometry.rects["pic"] = {0, 0, 100, 50};
  geometry.sprites["/s.sprite"] = {10, 10};
  open(
      control()({{"name", "screen"},
                 control()({{"name", "pic"},
                            Align({{"align", Alignment.LEFT | Alignment.BOTTOM}}),
                            Value(TextureRect({{"sprite", "/s.sprite"},
                                               {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED}}))})}));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 1u);
  // The 10 x 10 picture sits at the left, x = 0, and at the bottom, y = 50 - 10 = 40. Centred, as
  // without an alignment, it would be at (45, 20).
  EXPECT_EQ(list.items[0].sprite->box, (draw::Rect{0, 40, 10, 10}));
}

// ---- Effective colours -------------------------------------------------------------------------

struct CombineCase {
  // Describes the case; passed to `expect_color` as its message.
  const char* name;
  Color parent;
  // Empty means that no colour was set, which is not the same as white: under `MULTIPLY_ALPHA` the
  // result is white at the parent's alpha, under `INHERIT` it is the parent itself.
  std::optional<Color> own;
  // Empty means that no mode was set; the first case pins down that this acts as `MULTIPLY_ALPHA`.
  std::optional<EnumValue> mode;
  Color want;
};

// Calls `combine` directly and needs no client, hence TEST and not TEST_F. With these inputs both
// alphas are 0.5, so a result alpha of 0.25 means that they were multiplied. Multiply gives 0.5 x
// 1, 1 x 0.5 and 0.25 x 0.5 = 0.125 for the channels; inherit keeps the parent's three channels
// and multiplies just the alpha. For a single step, override and overwrite give the same colour;
// they differ in what descendants may do with it.
TEST(DrawTint, EachInheritanceModeCombinesParentAndOwnColour) {
  const Color parent(0.5, 1, 0.25, 0.5);
  const Color own(1, 0.5, 0.5, 0.5);
  const std::vector<CombineCase> cases = {
      {"default is multiply alpha", parent, own, std::nullopt, Color(1, 0.5, 0.5, 0.25)},
      {"multiply alpha", parent, own, ColorInherit.MULTIPLY_ALPHA, Color(1, 0.5, 0.5, 0.25)},
      {"multiply alpha without a colour drops the parent's hue", parent, std::nullopt,
       ColorInherit.MULTIPLY_ALPHA, Color(1, 1, 1, 0.5)},
      {"multiply", parent, own, ColorInherit.MULTIPLY, Color(0.5, 0.5, 0.125, 0.25)},
      {"multiply without a colour passes the parent on", parent, std::nullopt,
       ColorInherit.MULTIPLY, parent},
      {"overwrite ignores the parent", parent, own, ColorInherit.OVERWRITE, own},
      {"overwrite without a colour resets to white", parent, std::nullopt, ColorInherit.OVERWRITE,
       draw::kWhite},
      {"inherit takes the parent's hue", parent, own, ColorInherit.INHERIT,
       Color(0.5, 1, 0.25, 0.25)},
      {"inherit without a colour is the parent", parent, std::nullopt, ColorInherit.INHERIT,
       parent},
      {"parent alpha", parent, own, ColorInherit.PARENT_ALPHA, Color(1, 0.5, 0.5, 0.5)},
      {"override", parent, own, ColorInherit.OVERRIDE, own},
  };
  for (const auto& c : cases) expect_color(draw::combine(c.parent, c.own, c.mode), c.want, c.name);
}

TEST_F(DrawTest, MultiplyAlphaZeroFadesTheWholeSubtree) {
  // Bound rather than fixed, so that one open screen can go from invisible to half faded.
  vm().set("fade", Color(1, 1, 1, 0));
  open(control()({
      {"name", "screen"},
      testing::draw_vm_in_scope(),
      control()(
          {{"name", "dialog"},
           Colorize({{"color", bind("vm.fade")}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
           Value(ColorRect({{"color", kRed}})),
           control()({{"name", "body"},
                      Value(ColorRect({{"color", kGreen}})),
                      control()({{"name", "deep"},
                                 Value(ColorRect({{"color", kBlue}})),
                                 text({{"text", "hi"}, {"color", kRed}})({{"name", "label"}})})})}),
  }));
  DrawList list = draw();
  ASSERT_EQ(list.items.size(), 4u) << draw::describe(list);
  // Fully transparent items stay in the list, unlike those of a hidden control: the count is still
  // four with the alpha at 0.
  for (const DrawItem& item : list.items) EXPECT_EQ(item.color.a, 0) << draw::describe(item);
  vm().set("fade", Color(1, 1, 1, 0.5));
  list = draw();
  // The holder's 0.5 counts once, however deep the item lies: `deep` is two levels down and still
  // has 0.5, not 0.125, because the controls between are opaque.
  for (const DrawItem& item : list.items)
    EXPECT_NEAR(item.color.a, 0.5, 1e-6) << draw::describe(item);
  expect_color(list.items[2].color, draw::with_alpha(kBlue, 0.5), "the hue stays its own");
}

// The child's shape asks for `OVERWRITE`, which by itself would ignore the parent, and the label
// has a colour of its own; a forced colour from above beats both. `forced` has no shape, so the
// two items are the child's shape and the label.
TEST_F(DrawTest, OverrideForcesItsColourOnEveryDescendant) {
  open(control()({
      {"name", "screen"},
      control()({{"name", "forced"},
                 Colorize({{"color", kGreen}, {"color_inherit", ColorInherit.OVERRIDE}}),
                 control()({{"name", "child"},
                            Value(ColorRect(
                                {{"color", kRed}, {"color_inherit", ColorInherit.OVERWRITE}})),
                            text({{"text", "x"}, {"color", kBlue}})({{"name", "label"}})})}),
  }));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 2u);
  for (const DrawItem& item : list.items) expect_color(item.color, kGreen, draw::describe(item));
}

// `passes` has a mode but no colour, so multiplying hands on the holder's red at 0.5, and its
// colourless shape then takes that tint whole. `own` has no mode, so the default applies: white
// hue, with just the alpha 0.5 from the holder.
TEST_F(DrawTest, MultiplyCarriesAHolderColourIntoChildrenWithoutColours) {
  open(control()({
      {"name", "screen"},
      control()({{"name", "holder"},
                 Colorize({{"color", Color(1, 0, 0, 0.5)}}),
                 control()({{"name", "passes"},
                            Colorize({{"color_inherit", ColorInherit.MULTIPLY}}),
                            Value(ColorRect())}),
                 control()({{"name", "own"}, Value(ColorRect())})}),
  }));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 2u);
  expect_color(list.items[0].color, Color(1, 0, 0, 0.5), "multiply keeps the holder's hue");
  expect_color(list.items[1].color, Color(1, 1, 1, 0.5), "the default keeps only its alpha");
}

TEST_F(DrawTest, AColourBoundToAListOfFourFractionsTintsAsThatColour) {
  // Whole numbers and fractions may be mixed in such a list; the fourth entry is the alpha.
  vm().set("tint", Value(list(1, 0, 0, 0.5)));
  vm().set("odd", Value(list(1, 0, 0)));
  open(control()({
      {"name", "screen"},
      testing::draw_vm_in_scope(),
      control()({{"name", "listed"}, Value(ColorRect({{"color", bind("vm.tint")}}))}),
      control()({{"name", "short"}, Value(ColorRect({{"color", bind("vm.odd")}}))}),
  }));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 2u);
  expect_color(list.items[0].color, Color(1, 0, 0, 0.5), "four fractions");
  // Three numbers are no colour: the shape keeps its own and the binding is reported.
  expect_color(list.items[1].color, Color(1, 1, 1, 1), "three numbers");
  // The invalid binding is reported, yet the shape is still drawn, so the count above is two.
  EXPECT_TRUE(reported("must be a colour"));
}

// A control without a tint of its own is no step in the chain: a multiplying picture (its tint
// inside its shape bundle) or label two levels below a tinted holder still takes its hue.
TEST_F(DrawTest, UntintedControlsHandTheirParentsColourOnUnchanged) {
  // If `between` counted as a step, the default mode would hand on (1, 1, 1, 0.5) and the red
  // would be lost. As it does not, the picture gets (1, 1, 1, 0.5) x (1, 0, 0, 0.5) = (1, 0, 0,
  // 0.25), and the label (1, 1, 0, 1) x (1, 0, 0, 0.5) = (1, 0, 0, 0.5).
  open(control()({
      {"name", "screen"},
      control()({{"name", "holder"},
                 Colorize({{"color", Color(1, 0, 0, 0.5)}}),
                 control()({{"name", "between"},
                            texture_rect({{"sprite", "/tests/a.sprite"},
                                          {"color", Color(1, 1, 1, 0.5)},
                                          {"color_inherit", ColorInherit.MULTIPLY}})(
                                {{"name", "picture"}}),
                            text({{"text", "x"},
                                  {"color", Color(1, 1, 0, 1)},
                                  {"color_inherit", ColorInherit.MULTIPLY}})({{"name", "label"}}),
                            control()({{"name", "plain"}, Value(ColorRect())})})}),
  }));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 3u);
  expect_color(list.items[0].color, Color(1, 0, 0, 0.25), "the picture multiplies the holder");
  expect_color(list.items[1].color, Color(1, 0, 0, 0.5), "so does the label");
  expect_color(list.items[2].color, Color(1, 1, 1, 0.5), "an untinted shape keeps only alpha");
}

TEST_F(DrawTest, CornerGradientMultipliesTheShapeColour) {
  open(control()({{"name", "screen"},
                  Value(ColorRect({{"color", Color(1, 1, 1, 0.5)}})),
                  QuadGradient({{"l_color", kRed}, {"r_color", kBlue}})}));
  const DrawList list = draw();
  // The gradient adds no item of its own; it fills the corner colours of the shape declared before
  // it.
  ASSERT_EQ(list.items.size(), 1u);
  ASSERT_TRUE(list.items[0].corners);
  // Corners are stored row by row: top left, top right, bottom left, bottom right. `l_color` fills
  // indices 0 and 2, `r_color` 1 and 3, each multiplied by the shape's colour, which here halves
  // the alpha.
  const auto& c = *list.items[0].corners;
  expect_color(c[0], Color(1, 0, 0, 0.5), "top left");
  expect_color(c[1], Color(0, 0, 1, 0.5), "top right");
  expect_color(c[2], Color(1, 0, 0, 0.5), "bottom left");
  expect_color(c[3], Color(0, 0, 1, 0.5), "bottom right");
}

// ---- Text
// -----------------------------------------------------------------------------------------

TEST_F(DrawTest, TextColourFallsBackToTheFontsThenWhite) {
  // Label `a` has both colours and its own wins; `b` has the font's alone; `c` has neither, so it
  // falls through to white.
  open(control()({
      {"name", "screen"},
      text({{"text", "own"}, {"font", fonts.H1.with_color(kGreen)}, {"color", kRed}})(
          {{"name", "a"}}),
      text({{"text", "font's"}, {"font", fonts.H1_BOLD_ITALIC.with_color(kGreen)}})(
          {{"name", "b"}}),
      text({{"text", "none"}, {"font", fonts.SMALL}})({{"name", "c"}}),
  }));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 3u);
  expect_color(list.items[0].color, kRed, "own colour");
  expect_color(list.items[1].color, kGreen, "font colour");
  expect_color(list.items[2].color, draw::kWhite, "white");
  // `with_color` changes the colour and nothing else: face, size and both style flags are still
  // those of the font it was called on.
  EXPECT_EQ(list.items[1].text.font,
            (draw::FontRef{std::string(FACE_SET_REGULAR), 29, true, true}));
  EXPECT_EQ(list.items[2].text.font.size, 15);
}

// A label is its control's own content: without a colour of its own it takes the control's
// tint, hue included, as the control's shapes do; beneath it only the alpha carries down.
TEST_F(DrawTest, TextWithoutItsOwnColourTakesItsControlsTint) {
  const Color yellow(1, 0.87, 0, 0.5);
  open(control()({
      {"name", "screen"},
      text({{"text", "tinted"}})({{"name", "a"}, Colorize({{"color", yellow}})}),
      control()({{"name", "b"},
                 Colorize({{"color", yellow}}),
                 text({{"text", "inside"}})({{"name", "c"}}),
                 text({{"text", "own"}, {"color", kRed}})({{"name", "d"}})}),
  }));
  // `b` holds a tint but neither a shape nor text, so it has no item, and indices 1 and 2 are its
  // children `c` and `d`.
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 3u);
  expect_color(list.items[0].color, yellow, "the control's tint");
  expect_color(list.items[1].color, Color(1, 1, 1, 0.5), "a child keeps its hue");
  expect_color(list.items[2].color, Color(1, 0, 0, 0.5), "its own colour at the parent's alpha");
}

// A label's own inheritance mode, on a control without tints, acts as that control's tint: a
// label that multiplies takes the hue handed down to it, and one that keeps the parent's alpha
// only that.
TEST_F(DrawTest, ALabelsOwnModeActsAsItsControlsTint) {
  const Color yellow(1, 1, 0, 0.5);
  open(control()({
      {"name", "screen"},
      Colorize({{"color", yellow}}),
      text({{"text", "multiplies"}, {"color_inherit", ColorInherit.MULTIPLY}})({{"name", "a"}}),
      text({{"text", "alpha"}, {"color", kRed}, {"color_inherit", ColorInherit.PARENT_ALPHA}})(
          {{"name", "b"}}),
  }));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 2u);
  // The label has no colour, so multiplying leaves the yellow as it is, alpha 0.5 included. In the
  // default mode it would be white at that alpha.
  expect_color(list.items[0].color, yellow, "the hue handed down");
  expect_color(list.items[1].color, Color(1, 0, 0, 0.5), "its own colour at the parent's alpha");
}

TEST_F(DrawTest, TextShowsBoundValuesTranslationsAndOnlyValidUtf8) {
  vm().set("count", 12);
  // Set before the first draw, so the key already resolves when the text is put into the list.
  client.data().set_translation("greeting", "Hallo");
  open(control()({
      {"name", "screen"},
      testing::draw_vm_in_scope(),
      text({{"text", bind("vm.count")}})({{"name", "bound"}}),
      text({{"text", Value::tr_key("greeting")}})({{"name", "translated"}}),
      text({{"text", std::string("ok\xC3(\xE2\x82")}})({{"name", "broken"}}),
  }));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 3u);
  EXPECT_EQ(list.items[0].text.text, "12");
  EXPECT_EQ(list.items[1].text.text, "Hallo");
  // Each byte that is not part of a valid sequence becomes one U+FFFD, written here as EF BF BD.
  // C3 wants a continuation byte but meets "(", so C3 is replaced and "(" is kept; the cut-off E2
  // 82 at the end gives two replacements, one per byte.
  EXPECT_EQ(list.items[2].text.text, "ok\xEF\xBF\xBD(\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(DrawTest, TextShadowFadesWithTheText) {
  open(control()(
      {{"name", "screen"},
       Colorize({{"color", Color(1, 1, 1, 0.5)}}),
       text({{"text", "x"}, {"shadow_color", COLOR.BLACK_ALPHA_05}, {"shadow_offset", Vec2{2, 3}}})(
           {{"name", "t"}})}));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 1u);
  ASSERT_TRUE(list.items[0].text.shadow_color);
  // The shadow's own alpha is multiplied by the one handed down to the text: 0.5 x 0.5 = 0.25. The
  // offset is passed on unchanged.
  EXPECT_NEAR(list.items[0].text.shadow_color->a, 0.25, 1e-6);
  EXPECT_EQ(list.items[0].text.shadow_offset, (Vec2{2, 3}));
}

// ---- Clip regions ------------------------------------------------------------------------------

TEST_F(DrawTest, ClipCutsChildrenNotTheControlsOwnShapes) {
  // Two nested rectangles of different sizes, so that the checks can tell whose clip an item
  // carries. `leaf` has no entry and fills `inner`.
  geometry.rects["outer"] = {0, 0, 100, 100};
  geometry.rects["inner"] = {10, 10, 50, 50};
  open(control()({
      {"name", "screen"},
      control()({{"name", "outer"},
                 Clip(),
                 Value(ColorRect()),
                 control()({{"name", "inner"},
                            Clip(),
                            Value(ColorRect()),
                            control()({{"name", "leaf"}, Value(ColorRect())})})}),
      control()({{"name", "sibling"}, Value(ColorRect())}),
  }));
  const DrawList list = draw();
  ASSERT_EQ(order(list), (std::vector<std::string>{"outer", "inner", "leaf", "sibling"}));
  // `outer` clips, but its own shape is not cut by that clip. By the same rule the shape of
  // `inner` carries the clip of `outer` alone.
  EXPECT_TRUE(list.items[0].clips.empty());
  ASSERT_EQ(list.items[1].clips.size(), 1u);
  EXPECT_EQ(list.items[1].clips[0].rect, (draw::Rect{0, 0, 100, 100}));
  // Clips are listed from the outermost inwards and kept apart, not merged into one intersection:
  // entry 1 is the full rectangle of `inner`.
  ASSERT_EQ(list.items[2].clips.size(), 2u);
  EXPECT_EQ(list.items[2].clips[1].rect, (draw::Rect{10, 10, 50, 50}));
  // A clip ends with the subtree of its control, so a sibling declared later has none.
  EXPECT_TRUE(list.items[3].clips.empty());
}

// ---- Layer redirects and render layers
// ------------------------------------------------------------

Node layered_screen(const Record& redirect, bool clip_scroll = true) {
  // With no redirect in force the paint order is popup, popup_child, after, popup_layer,
  // layer_child, top; the tests below compare against it. `scroll` has no shape and so never shows
  // up as an item. The view model is in scope so that a redirect's `enabled` can be bound, and a
  // false `clip_scroll` leaves the clip out of the tree.
  return control()({
      {"name", "screen"},
      testing::draw_vm_in_scope(),
      control()({{"name", "scroll"},
                 fif(clip_scroll, Clip()),
                 control()({{"name", "popup"},
                            MoveToLayer(redirect),
                            Value(ColorRect({{"color", kRed}})),
                            control()({{"name", "popup_child"}, Value(ColorRect())})}),
                 control()({{"name", "after"}, Value(ColorRect())})}),
      control()({{"name", "popup_layer"},
                 Value(ColorRect({{"color", kBlue}})),
                 control()({{"name", "layer_child"}, Value(ColorRect())})}),
      control()({{"name", "top"}, Value(ColorRect())}),
  });
}

TEST_F(DrawTest, LayerRedirectDrawsTheSubtreeAfterTheLayersOwnContent) {
  open(layered_screen({{"layer", "popup_layer"}}));
  const DrawList list = draw();
  // `popup` and its child move together to the end of the layer's subtree, after `layer_child`,
  // but still before `top`: they are drawn in the layer's place, not on top of the whole screen.
  EXPECT_EQ(order(list), (std::vector<std::string>{"after", "popup_layer", "layer_child", "popup",
                                                   "popup_child", "top"}))
      << draw::describe(list);
  EXPECT_TRUE(list.items[3].clips.empty()) << "the redirect drops the scroll area's clip";
}

TEST_F(DrawTest, LayerRedirectSwitchedOffByBindingDrawsInPlace) {
  vm().set("on", false);
  open(layered_screen({{"layer", "popup_layer"}, {"enabled", bind("vm.on")}}));
  // Switched off, the subtree is drawn where it is declared, before `after`. Turning the binding
  // on moves it on the next draw, with the screen still open.
  EXPECT_EQ(order(draw()), (std::vector<std::string>{"popup", "popup_child", "after", "popup_layer",
                                                     "layer_child", "top"}));
  vm().set("on", true);
  EXPECT_EQ(order(draw()), (std::vector<std::string>{"after", "popup_layer", "layer_child", "popup",
                                                     "popup_child", "top"}));
}

TEST_F(DrawTest, LayerRedirectKeepingItsClipStaysClippedByItsDeclaredPlace) {
  // Gives the scroll area a rectangle unlike any other here, so the clip found on the popup can
  // come from nowhere else.
  geometry.rects["scroll"] = {0, 0, 40, 40};
  open(layered_screen({{"layer", "popup_layer"}, {"reset_clip_rect", false}}));
  const DrawList list = draw();
  // Item 3 is the popup just when the redirect took effect; drawn in place it would be item 0.
  // This makes sure that the clip checked below is that of a moved control.
  ASSERT_EQ(list.items[3].control->name(), "popup");
  ASSERT_EQ(list.items[3].clips.size(), 1u);
  EXPECT_EQ(list.items[3].clips[0].rect, (draw::Rect{0, 0, 40, 40}));
}

TEST_F(DrawTest, LayerRedirectToAMissingLayerDrawsInPlaceAndSaysSo) {
  open(layered_screen({{"layer", "no_such_layer"}}, false));
  const DrawList list = draw();
  // Being first shows that the popup stayed in its declared place. A missing layer does not make
  // the subtree vanish.
  EXPECT_EQ(order(list).front(), "popup");
  EXPECT_TRUE(reported("no_such_layer"));
}

// A redirected control inside another redirected into the same layer: both are drawn there,
// the inner after the outer, and the inner no longer in the outer's place.
TEST_F(DrawTest, NestedRedirectsIntoOneLayerDrawTheInnerAboveTheOuter) {
  vm().set("inner", true);
  open(control()({
      {"name", "screen"},
      testing::draw_vm_in_scope(),
      control()({{"name", "outer"},
                 MoveToLayer({{"layer", "popup_layer"}}),
                 Value(ColorRect()),
                 control()({{"name", "inner"},
                            MoveToLayer({{"layer", "popup_layer"}, {"enabled", bind("vm.inner")}}),
                            Value(ColorRect())}),
                 control()({{"name", "outer_child"}, Value(ColorRect())})}),
      control()({{"name", "popup_layer"}, Value(ColorRect())}),
  }));
  // The outer subtree is moved without `inner`, so `outer_child` comes directly after `outer`;
  // `inner` follows as a redirected subtree of its own. With its redirect off, `inner` goes back
  // between the two but still moves along with `outer`.
  EXPECT_EQ(order(draw()),
            (std::vector<std::string>{"popup_layer", "outer", "outer_child", "inner"}));
  vm().set("inner", false);
  EXPECT_EQ(order(draw()),
            (std::vector<std::string>{"popup_layer", "outer", "inner", "outer_child"}));
}

TEST_F(DrawTest, RedirectedControlKeepsTheColourOfItsDeclaredPlace) {
  open(control()({
      {"name", "screen"},
      control()(
          {{"name", "faded"},
           Colorize({{"color", Color(1, 1, 1, 0.25)}}),
           control()(
               {{"name", "popup"}, MoveToLayer({{"layer", "popup_layer"}}), Value(ColorRect())})}),
      control()({{"name", "popup_layer"}}),
  }));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 1u);
  // The layer has no tint, so an alpha taken from there would be 1. The 0.25 comes from `faded`,
  // the parent in the declared tree: a redirect changes the paint order, not the colour chain.
  EXPECT_NEAR(list.items[0].color.a, 0.25, 1e-6);
}

TEST_F(DrawTest, RenderLayerGroupsItsWholeSubtree) {
  open(control()({
      {"name", "screen"},
      Value(ColorRect()),
      control()({{"name", "group"},
                 kind_root("RenderLayer")(),
                 Value(ColorRect()),
                 control()({{"name", "a"}, Value(ColorRect())}),
                 control()({{"name", "b"}, kind_root("RenderLayer")(), Value(ColorRect())})}),
      control()({{"name", "after"}, Value(ColorRect())}),
  }));
  const DrawList list = draw();
  ASSERT_EQ(list.groups.size(), 2u);
  // Ranges of item indices with the end excluded. The items are screen 0, group 1, a 2, b 3 and
  // after 4, so 1 to 4 covers `group` with both children, its own shape included. The nested range
  // 3 to 4 is `b` alone, listed after the group around it although both end at the same index.
  EXPECT_EQ(list.groups[0].begin, 1u);
  EXPECT_EQ(list.groups[0].end, 4u);
  EXPECT_EQ(list.groups[1].begin, 3u);
  EXPECT_EQ(list.groups[1].end, 4u);
  // The depth counts the groups around an item: `b` is in two, and `after`, past the end of both,
  // is in none.
  EXPECT_EQ(list.items[3].depth, 2u);
  EXPECT_EQ(list.items[4].depth, 0u);
}

}  // namespace
}  // namespace ui
