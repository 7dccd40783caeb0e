// Rendering draw lists to pixels.
//
// Golden pictures live in tests/runtime/render/golden/. After a deliberate change of how things
// are drawn, regenerate them with
//     UI_REGENERATE_GOLDEN=1 ./ui_tests --gtest_filter='RenderGolden*'
// and look at the new files before committing them. A mismatch writes the picture it got to
// the test's temporary directory and names it in the failure.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <numbers>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib/align.hpp"
#include "client_ext/ui/stdlib/color.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "client_ext/ui/stdlib/order.hpp"
#include "client_ext/ui/stdlib/shapes.hpp"
#include "client_ext/ui/stdlib/text.hpp"
#include "client_ext/ui/stdlib/visibility.hpp"
#include "runtime/cairo/renderer.hpp"
#include "tests/runtime/draw/draw_fixture.hpp"

namespace ui {
namespace {

// Opaque black, so a pixel that nothing painted reads {0, 0, 0, 255} in the checks below.
constexpr Color kBackground(0, 0, 0, 1);

const pango::TextShaper& shaper() {
  static const pango::TextShaper s;
  return s;
}

struct Rgba {
  int r, g, b, a;
};

// Pixels are stored row by row as 32-bit words with alpha in the top byte, then red, green and
// blue: 0xFFFF0000 unpacks to {255, 0, 0, 255}. The caller keeps x and y inside the picture.
// Widening y before the multiplication keeps the index out of int arithmetic.
Rgba at(const cairo::Image& img, int x, int y) {
  const std::uint32_t p = img.pixels[static_cast<std::size_t>(y) * img.width + x];
  return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
          static_cast<int>(p & 0xFF), static_cast<int>(p >> 24)};
}

::testing::AssertionResult near(Rgba got, Rgba want, int tolerance = 2) {
  // Channels are compared one by one and the limit is inclusive: with the default of 2, being off
  // by 2 in all four passes, while 3 in a single one fails.
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << got.r << "," << got.g << "," << got.b << "," << got.a << ") want (" << want.r
         << "," << want.g << "," << want.b << "," << want.a << ")";
}

// Renders with rectangles that the tests set by node name in geometry, so no layout engine takes
// part and the expected pixels follow from those numbers.
class RenderTest : public testing::DrawTest {
 protected:
  cairo::Image paint(int w, int h) {
    // Set before draw() so that the draw list is built for a screen of the same size as the
    // picture.
    geometry.screen = {0, 0, static_cast<double>(w), static_cast<double>(h)};
    return cairo::render(draw(), shaper(), {.width = w, .height = h, .background = kBackground});
  }
};

TEST_F(RenderTest, NinePatchOutlineLeavesItsCentreEmpty) {
  // Covers x 10 to 50 and y 10 to 40. With a cap of 2 the bottom edge is rows 38 and 39, so the
  // probe at y 38 hits its inner row, and the left edge is columns 10 and 11.
  geometry.rects["frame"] = {10, 10, 40, 30};
  open(control()(
      {{"name", "screen"},
       color_nine_patch_rect({{"cap", 2}, {"center_enabled", false}, {"color", COLOR.RED}})(
           {{"name", "frame"}})}));
  const cairo::Image img = paint(60, 50);
  EXPECT_TRUE(near(at(img, 10, 20), {255, 0, 0, 255})) << "left edge";
  EXPECT_TRUE(near(at(img, 30, 38), {255, 0, 0, 255})) << "bottom edge";
  EXPECT_TRUE(near(at(img, 30, 25), {0, 0, 0, 255})) << "centre";
  EXPECT_TRUE(near(at(img, 5, 5), {0, 0, 0, 255})) << "outside";
}

TEST_F(RenderTest, BattleRectanglePaintsItsTintThroughTheWhiteFill) {
  open(control()({{"name", "screen"},
                  battle_color_rect({{"color", Color(0, 1, 0, 1)},
                                     {"material", MATERIALS.COLOR_ADDITIVE}})({{"name", "r"}})}));
  const cairo::Image img = paint(20, 20);
  // No rectangle was set for this node and it is expected to fill the screen, so the probes run
  // along the diagonal from the first pixel to the last.
  for (int x : {0, 10, 19}) EXPECT_TRUE(near(at(img, x, x), {0, 255, 0, 255})) << x;
}

TEST_F(RenderTest, ClipAndFadeReachThePixels) {
  // The child is twice as wide as its clipping parent, so columns 10 to 19 are where a missing
  // clip would show white.
  geometry.rects["clip"] = {0, 0, 10, 20};
  geometry.rects["wide"] = {0, 0, 20, 20};
  open(control()({
      {"name", "screen"},
      control()({{"name", "clip"},
                 Clip(),
                 control()({{"name", "wide"}, Value(ColorRect({{"color", COLOR.WHITE}}))})}),
      control()({{"name", "ghost"},
                 Colorize({{"color", COLOR.TRANSPARENT_WHITE}}),
                 control()({{"name", "child"}, Value(ColorRect({{"color", COLOR.RED}}))})}),
  }));
  // The ghost's child has no rectangle of its own and comes later in the tree, so if the fade were
  // lost its red would show at both probes, not just outside the clip.
  const cairo::Image img = paint(20, 20);
  EXPECT_TRUE(near(at(img, 5, 5), {255, 255, 255, 255})) << "inside the clip";
  EXPECT_TRUE(near(at(img, 15, 5), {0, 0, 0, 255}))
      << "clipped away, and the faded red is not drawn";
}

TEST_F(RenderTest, AnItemScaledToNothingLeavesTheRestPainted) {
  geometry.rects["collapsed"] = {0, 0, 10, 10};
  geometry.rects["after"] = {10, 0, 10, 10};
  open(control()({{"name", "screen"},
                  control()({{"name", "collapsed"}, Value(ColorRect({{"color", COLOR.WHITE}}))}),
                  control()({{"name", "after"}, Value(ColorRect({{"color", COLOR.RED}}))})}));
  draw::DrawList list = draw();
  ASSERT_EQ(list.items.size(), 2u);
  // A zero scale makes the matrix impossible to invert. Cairo answers such a matrix with an error
  // that sticks to the context and turns later drawing into nothing, so the renderer must keep it
  // away from the context or the red item would vanish too.
  list.items[0].transform.xx = 0;  // scaled to no width about its left edge
  geometry.screen = {0, 0, 20, 10};
  const cairo::Image img =
      cairo::render(list, shaper(), {.width = 20, .height = 10, .background = kBackground});
  EXPECT_TRUE(near(at(img, 5, 5), {0, 0, 0, 255})) << "the collapsed item covers nothing";
  EXPECT_TRUE(near(at(img, 15, 5), {255, 0, 0, 255})) << "what follows is still painted";
}

TEST_F(RenderTest, TexturedShapesShowAPlaceholderOfThePicturesBox) {
  geometry.rects["pic"] = {0, 0, 40, 40};
  // The probes fit a 20 by 20 picture centred in the 40 by 40 rectangle, which spans 10 to 30 on
  // both axes: 5,5 is outside it and 12,25 inside.
  geometry.sprites["/client_ext/sprites/shared/icon.sprite"] = {20, 20};
  open(control()({{"name", "screen"},
                  texture_rect({{"sprite", "/client_ext/sprites/shared/icon.sprite"},
                                {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED},
                                {"color", COLOR.BLUE}})({{"name", "pic"}})}));
  const cairo::Image img = paint(40, 40);
  EXPECT_TRUE(near(at(img, 5, 5), {0, 0, 0, 255})) << "outside the picture's box";
  // Only a lower bound, so the placeholder's exact brightness may change; the zero red below shows
  // that the tint was applied.
  EXPECT_GT(at(img, 12, 25).b, 40) << "inside, tinted blue";
  EXPECT_EQ(at(img, 12, 25).r, 0);
}

TEST_F(RenderTest, APictureCoveringItsRectangleIsCutAtItsEdges) {
  // To cover 40 by 20, the 20 by 20 picture has to double to 40 by 40. Centred on the rectangle it
  // then spans y 0 to 40, so the probe at y 5 would be blue if the picture were not cut at y 10.
  geometry.rects["pic"] = {10, 10, 40, 20};
  geometry.sprites["/client_ext/sprites/shared/icon.sprite"] = {20, 20};
  open(control()({{"name", "screen"},
                  texture_rect({{"sprite", "/client_ext/sprites/shared/icon.sprite"},
                                {"draw_mode", DrawMode.FILL},
                                {"color", COLOR.BLUE}})({{"name", "pic"}})}));
  const cairo::Image img = paint(60, 60);
  EXPECT_GT(at(img, 30, 20).b, 40) << "inside the rectangle";
  EXPECT_TRUE(near(at(img, 30, 5), {0, 0, 0, 255})) << "above it, where the picture reaches";
  EXPECT_TRUE(near(at(img, 30, 45), {0, 0, 0, 255})) << "below it";
}

// ---- Golden pictures ------------------------------------------------------------------------

std::filesystem::path golden_path(const std::string& name) {
  // Regenerating and comparing both go through this path, so a picture written by one run is the
  // one the next run reads.
  return std::filesystem::path(UI_SOURCE_ROOT) / "tests/runtime/render/golden" / (name + ".png");
}

// GTEST_SKIP, ASSERT_TRUE and FAIL return from the function they stand in, which therefore has to
// return void. They leave only this helper, not the test that called it, so call it as the test's
// last step.
void expect_golden(const cairo::Image& img, const std::string& name) {
  const std::filesystem::path path = golden_path(name);
  // Setting the variable is enough, as its value is not looked at. The golden file is then
  // overwritten and nothing is compared.
  if (std::getenv("UI_REGENERATE_GOLDEN")) {
    cairo::write_png(img, path.string());
    GTEST_SKIP() << "regenerated " << path;
  }
  // Checked before reading, so that a new test without a picture fails with a hint on how to make
  // one.
  ASSERT_TRUE(std::filesystem::exists(path))
      << path << " is missing; run with UI_REGENERATE_GOLDEN=1 to make it";
  const cairo::Image want = cairo::read_png(path.string());
  // Anti-aliasing and glyph rasterising may differ slightly between library versions.
  const double share = cairo::differing_share(img, want, 48);
  // One pixel in a hundred may differ: a 200 by 120 picture has 24000 pixels, so 240 differing
  // ones still pass and 241 fail.
  if (share > 0.01) {
    const std::filesystem::path got =
        std::filesystem::path(::testing::TempDir()) / (name + ".actual.png");
    // Written under another name in the temporary directory, so a failing run leaves the golden
    // file as it was.
    cairo::write_png(img, got.string());
    FAIL() << name << ": " << share * 100 << "% of the pixels differ from " << path
           << "; this run's picture is " << got;
  }
}

TEST_F(RenderTest, RenderGoldenShapes) {
  // The rectangles do not overlap: the bar ends at y 22, the middle row runs from 30 to 90 and the
  // triangle starts at 95. Each shape is thus compared against the dark screen colour alone; keep
  // new ones apart in the same way and inside 200 by 120.
  geometry.rects["bar"] = {10, 10, 140, 12};
  geometry.rects["frame"] = {10, 30, 60, 60};
  geometry.rects["ring"] = {80, 30, 60, 60};
  geometry.rects["band"] = {150, 30, 40, 60};
  geometry.rects["tri"] = {10, 95, 180, 20};
  open(control()({
      {"name", "screen"},
      Value(ColorRect({{"color", Color(0.1, 0.1, 0.15, 1)}})),
      progress_bar({{"progress", 0.6},
                    {"fill_color", COLOR.GREEN},
                    {"background_color", COLOR.DARK_GRAY}})({{"name", "bar"}}),
      color_nine_patch_rect({{"cap", 3}, {"center_enabled", false}, {"color", COLOR.YELLOW}})(
          {{"name", "frame"}}),
      radial_progress({{"fill_color", COLOR.RED},
                       {"progress", 0.7},
                       {"background_color", COLOR.GRAY}})({{"name", "ring"}}),
      control()({{"name", "band"},
                 Value(BattleColorRect({{"color", COLOR.WHITE}})),
                 QuadGradient({{"t_color", COLOR.BLUE}, {"b_color", COLOR.TRANSPARENT}})}),
      color_polygon({{"points", list(Vec2{0, 1}, Vec2{0.5, 0}, Vec2{1, 1})},
                     {"color", COLOR.LIGHT_GREEN}})({{"name", "tri"}}),
  }));
  expect_golden(paint(200, 120), "shapes");
}

TEST_F(RenderTest, RenderGoldenText) {
  geometry.rects["title"] = {0, 0, 240, 40};
  geometry.rects["body"] = {0, 40, 240, 40};
  // Far too narrow on purpose: 22 characters in 80 pixels leave under four pixels each, so the
  // text has to be reduced.
  geometry.rects["fit"] = {0, 80, 80, 20};
  open(control()({
      {"name", "screen"},
      text({{"text", "Wait for battle"},
            {"font", fonts.H1_BOLD},
            {"color", COLOR.YELLOW},
            {"shadow_color", COLOR.BLACK_ALPHA_05},
            {"shadow_offset", Vec2{2, 2}}})(
          {{"name", "title"}, Align({{"align", Alignment.CENTER | Alignment.MIDDLE}})}),
      text({{"text", "Ünïcödé € — italic"}, {"font", fonts.H3_ITALIC}})({{"name", "body"}}),
      text({{"text", "reduced to fit its box"},
            {"font", fonts.H3},
            {"fitting", TextFitting.REDUCE}})({{"name", "fit"}}),
  }));
  // The height of 100 ends exactly where the lowest box does, at 80 plus 20.
  expect_golden(paint(240, 100), "text");
}

TEST_F(RenderTest, RenderGoldenLayersAndPictures) {
  // The scroll area clips to x 10 to 90 and y 10 to 50, while its child popup reaches x 140 and y
  // 70. The part sticking out is where the picture records how moving to another layer and
  // clipping work together.
  geometry.rects["scroll"] = {10, 10, 80, 40};
  geometry.rects["popup"] = {60, 20, 80, 50};
  geometry.rects["pic"] = {100, 75, 60, 40};
  // The sprite is as wide as its rectangle but 30 high against 40, so the nine-patch has to
  // stretch in height only.
  geometry.sprites["/client_ext/sprites/shared/matchmaking/key.sprite"] = {60, 30};
  // The layer is found by name, so the string given to MoveToLayer has to equal the name of the
  // popup_layer node further down.
  open(control()({
      {"name", "screen"},
      control()({{"name", "scroll"},
                 Clip(),
                 Value(ColorRect({{"color", COLOR.DARK_GRAY}})),
                 control()({{"name", "popup"},
                            MoveToLayer({{"layer", "popup_layer"}}),
                            Value(ColorRect({{"color", COLOR.WHITE_ALPHA_075}}))})}),
      control()({{"name", "popup_layer"}}),
      texture_nine_patch_rect({{"sprite", "/client_ext/sprites/shared/matchmaking/key.sprite"},
                               {"cap", 8},
                               {"color", COLOR.LIGHT_YELLOW}})({{"name", "pic"}}),
  }));
  expect_golden(paint(170, 120), "layers");
}

}  // namespace
}  // namespace ui
