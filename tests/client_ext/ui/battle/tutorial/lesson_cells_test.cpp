// The lesson progress row's two cells, as the goals column's row instantiates them over
// `lessons_states` (tests/scenarios/battle_tutorial_overlay.json).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/tutorial/lesson_cell.hpp"
#include "client_ext/ui/battle/tutorial/lesson_line.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/battle/tutorial/overlay_session.hpp"

namespace ui::battle::tutorial {
namespace {

using tutorial_test::OverlaySession;

// Path prefix for every lookup here, the row under the goals column. The overlay has a second such
// row in its closing dialog, so the prefix keeps the lookups on this one.
constexpr const char* kRow = "goals/lessons_progress";

// Returns raw pointers to children that the control tree owns. Call it after o.lessons(), because
// the number of cells follows the length of the list just written.
std::vector<Control*> kids(OverlaySession& o, std::string_view row) {
  std::vector<Control*> out;
  for (const auto& c : o.s.get(std::string(kRow) + "/progress/" + std::string(row)).children())
    out.push_back(c.get());
  return out;
}

TEST(LessonCells, StateZeroIsInProgressOneDoneAnyOtherNotStarted) {
  OverlaySession o("battle_tutorial_overlay.json");
  // Only 0 and 1 have a look of their own. 2, -1 and 7 must all fall through to "normal", and the
  // second 1 shows that a repeated state is judged per cell.
  o.lessons("[0, 1, 2, -1, 7, 1]");
  struct Expect {
    const char* state;
    const char* sprite;
    Color bar;
  };
  const std::vector<Expect> expect = {
      {"in_progress", "step_inprogress", LESSON_YELLOW},
      {"done", "step_complete", LESSON_YELLOW},
      {"normal", "step_notcomplete", LESSON_LINE_GREY},
      {"normal", "step_notcomplete", LESSON_LINE_GREY},
      {"normal", "step_notcomplete", LESSON_LINE_GREY},
      {"done", "step_complete", LESSON_YELLOW},
  };
  const std::vector<Control*> steps = kids(o, "steps"), bars = kids(o, "bars");
  // Stops the test on a wrong count, since the loop indexes both vectors by the expected size.
  ASSERT_EQ(steps.size(), expect.size());
  ASSERT_EQ(bars.size(), expect.size());
  for (std::size_t k = 0; k < expect.size(); ++k) {
    EXPECT_EQ(state_names(*steps[k]), std::vector<std::string>{expect[k].state}) << k;
    EXPECT_EQ(
        o.s.runtime().eval(*steps[k], state_var("sprite")),
        Value("/client_ext/sprites/battle/tutorial/" + std::string(expect[k].sprite) + ".sprite"))
        << k;
    // The first lesson has no bar; every other bar takes its own lesson's colour.
    EXPECT_EQ(bars[k]->visible(), k > 0) << k;
    // Checked for the hidden first bar as well: its lesson is 0, so its colour is still yellow.
    EXPECT_EQ(o.s.runtime().eval(*bars[k], state_var("color")), Value(expect[k].bar)) << k;
  }
}

TEST(LessonCells, EachBarJoinsTwoStepsOverTheirGap) {
  for (std::size_t n : {1u, 2u, 5u}) {
    OverlaySession o("battle_tutorial_overlay.json");
    std::string states = "[";
    // Builds "[0]", "[0,0]" and so on; only the length matters to the layout.
    for (std::size_t k = 0; k < n; ++k) states += std::string(k ? "," : "") + "0";
    o.lessons(states + "]");
    const std::vector<Control*> steps = kids(o, "steps"), bars = kids(o, "bars");
    ASSERT_EQ(steps.size(), n);
    const layout::Rect progress = o.must(std::string(kRow) + "/progress");
    // Icons are 20 wide with gaps of 8, a pitch of 28 with no gap after the last: five lessons
    // give 28 * 5 - 8 = 132, so the row starts at 640 - 66 = 574.
    EXPECT_EQ(progress.w, 28.0 * n - 8) << n;
    EXPECT_EQ(progress.h, 20) << n;
    EXPECT_DOUBLE_EQ(progress.x + progress.w / 2, 640) << n;
    for (std::size_t k = 0; k < n; ++k) {
      const layout::Rect step = *o.rect(*steps[k]);
      EXPECT_EQ(step.x, progress.x + 28.0 * k) << n << " " << k;
      EXPECT_EQ(step.w, 20);
      EXPECT_EQ(step.h, 20);
      if (k == 0) {
        // A hidden bar has no rectangle, so k = 0 must leave the loop before the dereference
        // below.
        EXPECT_FALSE(o.rect(*bars[0])) << n;
        continue;
      }
      // Centred on the gap, 6 points over each icon, at the icons' mid-height.
      const layout::Rect bar = *o.rect(*bars[k]);
      const layout::Rect before = *o.rect(*steps[k - 1]);
      // 6 over the left icon, 8 of gap and 6 over the right one. With five lessons bar 1 runs from
      // 588 to 608, between icons ending at 594 and starting at 602.
      EXPECT_EQ(bar.w, 20);
      EXPECT_EQ(bar.h, 2);
      EXPECT_DOUBLE_EQ(bar.x + bar.w / 2, (before.x + before.w + step.x) / 2) << n << " " << k;
      EXPECT_EQ(before.x + before.w - bar.x, 6) << n << " " << k;
      EXPECT_EQ(bar.x + bar.w - step.x, 6) << n << " " << k;
      EXPECT_EQ(bar.y + 1, step.y + 10) << n << " " << k;
    }
  }
}

TEST(LessonCells, AnEmptyListLeavesTheLabelAlone) {
  OverlaySession o("battle_tutorial_overlay.json");
  o.lessons("[]");
  EXPECT_TRUE(kids(o, "steps").empty());
  EXPECT_TRUE(kids(o, "bars").empty());
  EXPECT_TRUE(o.shown(std::string(kRow) + "/label"));
  EXPECT_EQ(o.must(std::string(kRow) + "/progress").h, 0);
  // The row starts 30 points down when no goal shows, and the label sits 10 below that even though
  // the progress strip has no height.
  EXPECT_EQ(o.must(std::string(kRow) + "/label").y, 30 + 10);
}

}  // namespace
}  // namespace ui::battle::tutorial
