/*
 * Lays out and draws the two progress bars in a small panel and compares rectangles and draw items
 * with exact numbers. Each test builds a bar through bar_panel, sets the four view values, calls
 * frame(), and only then reads the two parts that parts_of picks out. Weights and visibilities
 * reach the bar through bindings, so a test can change them and run another frame without building
 * the bar again.
 */
#include "client_ext/ui/shared/texture_progress_bar.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client_ext/ui/shared/texture_big_progress_bar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/dark/panel.hpp"

namespace ui {
namespace {

using dark_test::Panel;
using layout::Rect;

// The bar 200 x 9 at the panel's corner, named "bar", its weights and visibilities bound to
// `view.done`, `view.rest`, `view.has_done` and `view.has_rest`.
Panel bar_panel(Node (*builder)(const Record&, const Site&), Record props) {
  // The record is taken by value, so adding the bindings leaves the caller's own copy alone.
  props.set("progress", bind("view.done"));
  props.set("bg", bind("view.rest"));
  props.set("has_progress", bind("view.has_done"));
  props.set("has_bg", bind("view.has_rest"));
  // The first call passes the bar's own props, the second the name and size of the control around
  // it. That name is what parts_of looks up later.
  return Panel(
      {builder(props, Site::current())({{"name", "bar"}, Size({{"hfixed", 200}, {"vfixed", 9}})})});
}

struct Parts {
  const Control* done;
  const Control* rest;
};
// Depends on the shape of the tree: the row is the bar's first child, with the done part before
// the rest. A hidden part is still a child, so the indexes hold when only one part is shown, and
// at() throws if the shape changes.
Parts parts_of(Panel& panel) {
  const Control& row = *panel.get("bar").children().at(0);
  return {row.children().at(0).get(), row.children().at(1).get()};
}

// An empty rectangle means that the part is hidden; it then has no place in the layout and no draw
// item.
struct WeightCase {
  std::string what;
  double done, rest;
  bool has_done, has_rest;
  std::optional<Rect> done_rect, rest_rect;
};

TEST(TextureProgressBar, PartsShareTheRowByTheirWeights) {
  // Weights are shares of their sum, so 0.25 to 0.75 and 25 to 75 both give 200 * 1/4 = 50. The
  // sliver would get 200 * 0.1/100 = 0.2, is raised to 6, and leaves 194 to the rest. With the
  // done part hidden, a weight of 0.1 takes 200 * 0.1 = 20 and does not grow to fill the row.
  const WeightCase cases[] = {
      {"a quarter", 0.25, 0.75, true, true, Rect{0, 0, 50, 9}, Rect{50, 0, 150, 9}},
      {"the same in hundreds", 25, 75, true, true, Rect{0, 0, 50, 9}, Rect{50, 0, 150, 9}},
      {"a sliver keeps its least width", 0.1, 99.9, true, true, Rect{0, 0, 6, 9},
       Rect{6, 0, 194, 9}},
      // Weights below 1 in all take their share of the whole row, shown or not.
      {"nothing done is not drawn", 0.9, 0.1, false, true, std::nullopt, Rect{0, 0, 20, 9}},
      {"all done", 1, 0, true, false, Rect{0, 0, 200, 9}, std::nullopt},
  };
  for (const WeightCase& c : cases) {
    Panel panel = bar_panel(&texture_progress_bar, {{"progress_color", COLOR.YELLOW}});
    panel.view().set("done", c.done);
    panel.view().set("rest", c.rest);
    panel.view().set("has_done", c.has_done);
    panel.view().set("has_rest", c.has_rest);
    panel.frame();
    const Parts p = parts_of(panel);
    EXPECT_EQ(panel.rect(*p.done), c.done_rect) << c.what;
    EXPECT_EQ(panel.rect(*p.rest), c.rest_rect) << c.what;
    const std::vector<draw::DrawItem> done = panel.items(*p.done);
    // Stops the test on a wrong count, because the lines below index the first item.
    ASSERT_EQ(done.size(), c.done_rect ? 1u : 0u) << c.what;
    if (c.done_rect) {
      EXPECT_EQ(done[0].sprite->path, PROGRESS_BAR_SMALL_SPRITE);
      EXPECT_EQ(done[0].color, COLOR.YELLOW);
      // The two caps of 3 add up to 6, the same as the least width in the sliver case.
      EXPECT_EQ(done[0].nine.left, 3);
      EXPECT_EQ(done[0].nine.right, 3);
      EXPECT_EQ(done[0].nine.tile_mode, NinePatchTileMode.STRETCH);
    }
    const std::vector<draw::DrawItem> rest = panel.items(*p.rest);
    ASSERT_EQ(rest.size(), c.rest_rect ? 1u : 0u) << c.what;
    if (c.rest_rect) {
      EXPECT_EQ(rest[0].sprite->path, PROGRESS_BAR_BG_SPRITE);
      EXPECT_EQ(rest[0].color, COLOR.WHITE) << "untinted";
    }
  }
}

TEST(TextureProgressBar, TakesItsOwnPicturesCapsAndTail) {
  Panel panel = bar_panel(&texture_progress_bar, {{"progress_sprite", PROGRESS_BAR_BIG_SPRITE},
                                                  {"progress_cap", 5},
                                                  {"tail_sprite",
                                                   "/client_ext/sprites/lobby/piggy_bank/"
                                                   "piggy-bank-progress-end.sprite"},
                                                  {"bg_sprite", ""},
                                                  {"bg_cap", 1}});
  // Equal weights split the 200 into two parts of 100, which the rectangles below start from.
  panel.view().set("done", 0.5);
  panel.view().set("rest", 0.5);
  panel.view().set("has_done", true);
  panel.view().set("has_rest", true);
  panel.frame();
  const Parts p = parts_of(panel);
  const std::vector<draw::DrawItem> done = panel.items(*p.done);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].sprite->path, PROGRESS_BAR_BIG_SPRITE);
  EXPECT_EQ(done[0].nine.left, 5);
  // The tail stands at the done part's right end, centred on it.
  ASSERT_EQ(p.done->children().size(), 1u);
  const Control& tail = *p.done->children()[0];
  // The right edge is 92 + 8 = 100, where the done part ends.
  EXPECT_EQ(panel.rect(tail), (Rect{92, 2, 8, 8}));
  // The empty asset path is no picture: the rest keeps its share and draws nothing there.
  EXPECT_EQ(panel.rect(*p.rest), (Rect{100, 0, 100, 0}));
  EXPECT_TRUE(panel.items(*p.rest).empty());
}

TEST(TextureBigProgressBar, DrawsTheLargeDonePartOverTheRowsBottom) {
  Panel panel = bar_panel(&texture_big_progress_bar, {{"progress_color", COLOR.YELLOW}});
  panel.view().set("done", 50);
  panel.view().set("rest", 50);
  panel.view().set("has_done", true);
  panel.view().set("has_rest", true);
  panel.frame();
  // These pointers are used again after two more frames, so the test also relies on the controls
  // staying the same when only view values change.
  const Parts p = parts_of(panel);
  // The row is as high as the big picture (12); the rest (9) lies on its bottom.
  EXPECT_EQ(panel.rect(*p.done), (Rect{0, 0, 100, 12}));
  EXPECT_EQ(panel.rect(*p.rest), (Rect{100, 3, 100, 9}));
  const std::vector<draw::DrawItem> done = panel.items(*p.done);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].sprite->path, PROGRESS_BAR_BIG_SPRITE);
  EXPECT_EQ(done[0].nine.left, 4);
  EXPECT_EQ(done[0].color, COLOR.YELLOW);
  // The plain share would be 200 * 0.1/100 = 0.2, so the least width decides.
  panel.view().set("done", 0.1);
  panel.view().set("rest", 99.9);
  panel.frame();
  EXPECT_EQ(panel.rect(*p.done)->w, 8) << "the big part's least width";
  // Without the rest, the weight of 0.1 is measured against the whole row: 200 * 0.1 = 20, above
  // the least width of 8.
  panel.view().set("has_rest", false);
  panel.frame();
  EXPECT_FALSE(panel.rect(*p.rest));
  EXPECT_EQ(panel.rect(*p.done)->w, 20);
}

}  // namespace
}  // namespace ui
