// Drawing screens as layout places them, with text measured by the shaper that draws it.
#include <gtest/gtest.h>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/shapes.hpp"
#include "client_ext/ui/stdlib/size.hpp"
#include "client_ext/ui/stdlib/text.hpp"
#include "runtime/cairo/renderer.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/layout/layout.hpp"
#include "runtime/pango/measurer.hpp"
#include "tests/runtime/draw/draw_fixture.hpp"

namespace ui {
namespace {

// Runs a screen through the layout engine and draws from the rectangles it computed. Member order
// matters: the measurer is built from the shaper, so it follows it, and the engine holds a pointer
// to the measurer, so it comes last and is destroyed first.
class LaidOut : public testing::DrawTest {
 protected:
  // Dereferences screen, so a test opens its screen first. The engine has to update before the
  // draw list is built, because EngineGeometry takes the rectangles from it.
  draw::DrawList lay_out_and_draw(double w, double h) {
    client.step(0);
    layout::Device device;
    device.width = w;
    device.height = h;
    engine = std::make_unique<layout::Engine>(client.runtime(), device, *screen,
                                              layout::Options{.text = &measurer});
    engine->update();
    return draw::build_draw_list(client.runtime(), *screen, draw::EngineGeometry(*engine));
  }

  pango::TextShaper shaper;
  pango::PangoTextMeasurer measurer{shaper};
  std::unique_ptr<layout::Engine> engine;
};

TEST_F(LaidOut, ProgressBarFillCoversItsShareAboveTheFullBackground) {
  // The bar's progress is bound to this value: 0.25 of the fixed width 200 gives the fill its 50,
  // while the background keeps the full 200.
  vm().set("p", 0.25);
  open(control()({{"name", "screen"},
                  testing::draw_vm_in_scope(),
                  progress_bar({{"progress", bind("vm.p")},
                                {"fill_color", COLOR.GREEN},
                                {"background_color", COLOR.DARK_GRAY}})(
                      {{"name", "bar"}, Size({{"hfixed", 200}, {"vfixed", 10}})})}));
  draw::DrawList list = lay_out_and_draw(400, 100);
  // ASSERT ends the test on a wrong count, since the lines below index the items directly.
  ASSERT_EQ(list.items.size(), 2u) << draw::describe(list);
  EXPECT_EQ(list.items[0].rect.w, 200) << "the background spans the bar";
  EXPECT_EQ(list.items[1].rect.w, 50) << "the fill covers a quarter, above it";
  EXPECT_EQ(list.items[1].rect.x, 0);
}

TEST_F(LaidOut, ProgressBarFromTheRightEndsAtTheBarsRightEdge) {
  // No background colour is given, so the fill is the only item: half of 100 is 50 wide, starting
  // at 50 and ending at 100.
  open(control()({{"name", "screen"},
                  progress_bar({{"progress", 0.5}, {"fill_color", COLOR.GREEN}, {"right", true}})(
                      {{"name", "bar"}, Size({{"hfixed", 100}, {"vfixed", 10}})})}));
  const draw::DrawList list = lay_out_and_draw(400, 100);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].rect.x + list.items[0].rect.w, 100) << draw::describe(list);
  EXPECT_EQ(list.items[0].rect.w, 50);
}

TEST_F(LaidOut, AContentSizedLabelIsAsLargeAsTheTextItDraws) {
  const std::string words = "Searching for players";
  // Sizing by content makes layout measure the label, so its rectangle has to match the shaper's
  // own measurement.
  open(control()({{"name", "screen"},
                  text({{"text", words}, {"font", fonts.H2_BOLD}})(
                      {{"name", "label"}, Size({{"content", 1}})})}));
  const draw::DrawList list = lay_out_and_draw(800, 200);
  ASSERT_EQ(list.items.size(), 1u);
  // H2_BOLD spelled out as regular face set, size 24, bold, not italic. A change to that font has
  // to be repeated here and in the 24 expected below.
  const pango::Extent e =
      shaper.measure(words, draw::FontRef{std::string(FACE_SET_REGULAR), 24, true, false});
  EXPECT_NEAR(list.items[0].rect.w, e.width, 1e-6);
  EXPECT_NEAR(list.items[0].rect.h, e.height, 1e-6);
  // Drawn in that box, the label needs no fitting.
  EXPECT_EQ(shaper.fitted_size(words, list.items[0].text.font, false, TextFitting.REDUCE,
                               list.items[0].rect.w, list.items[0].rect.h),
            24);
}

}  // namespace
}  // namespace ui
