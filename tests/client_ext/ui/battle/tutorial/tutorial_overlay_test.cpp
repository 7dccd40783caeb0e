// The tutorial battle's overlay on the data of its scenario (tests/scenarios/
// battle_tutorial_overlay.json): a 1280 x 720 phone with safe-area insets of 44 points left and
// right and 20 at the bottom, every flag off, the first of five lessons in progress.
#include "client_ext/ui/battle/tutorial/tutorial_overlay.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/dump.hpp"
#include "tests/client_ext/ui/battle/tutorial/overlay_session.hpp"

namespace ui::battle::tutorial {
namespace {

using tutorial_test::choice;
using tutorial_test::kDismissed;
using tutorial_test::OverlaySession;

class Overlay : public ::testing::Test {
 protected:
  Overlay() : o("battle_tutorial_overlay.json") {}
  OverlaySession o;
};

std::string repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

constexpr const char* kGroups[] = {"move_to_point", "shooting_hip_auto", "shooting_ads_auto",
                                   "shooting_ads_manual", "ability_damage"};
constexpr const char* kGoals[] = {"move_goal", "shoot_hip_goal", "shoot_ads_goal",
                                  "shoot_manual_goal", "ability_goal"};

// ---- Goals column

TEST_F(Overlay, WithNoGoalTheColumnHoldsTheRowThirtyPointsFromTheTop) {
  const layout::Rect goals = o.must("goals");
  EXPECT_EQ(goals.y, 0);
  EXPECT_EQ(goals.w, 1280);
  const layout::Rect row = o.must("goals/lessons_progress");
  EXPECT_EQ(row.y, 30);
  EXPECT_EQ(goals.h, 30 + row.h + 30);
  EXPECT_TRUE(o.shown("goals/lessons_progress/label"));
  // The shadow band fills the column behind it.
  const layout::Rect shadow = o.must("goals/upper_shadow");
  EXPECT_EQ(shadow.y, goals.y);
  EXPECT_EQ(shadow.h, goals.h);
  for (const char* g : kGoals) EXPECT_FALSE(o.shown(std::string("goals/") + g)) << g;
}

TEST_F(Overlay, EachGoalShowsByItsFlagAndIsTickedWhenItsLessonIsDone) {
  for (int i = 0; i < 5; ++i) {
    o.on(std::string(kGroups[i]) + ".show_goal");
    o.s.frame(1);
    for (int j = 0; j < 5; ++j)
      EXPECT_EQ(o.shown(std::string("goals/") + kGoals[j]), i == j) << kGroups[i] << " " << j;
    // Done only at the lesson's own index: 1 elsewhere leaves the mark off.
    std::string states = "[";
    for (int j = 0; j < 5; ++j) states += std::string(j ? "," : "") + (j == i ? "0" : "1");
    o.lessons(states + "]");
    EXPECT_FALSE(o.shown(std::string("goals/") + kGoals[i] + "/mark")) << kGroups[i];
    states = "[";
    for (int j = 0; j < 5; ++j) states += std::string(j ? "," : "") + (j == i ? "1" : "0");
    o.lessons(states + "]");
    EXPECT_TRUE(o.shown(std::string("goals/") + kGoals[i] + "/mark")) << kGroups[i];
    o.off(std::string(kGroups[i]) + ".show_goal");
    // The mark hides with its goal.
    EXPECT_FALSE(o.shown(std::string("goals/") + kGoals[i] + "/mark")) << kGroups[i];
  }
}

TEST_F(Overlay, AGoalFramesItsLinesWithTheMarkBeyondItsRightEdge) {
  o.on("shooting_hip_auto.show_goal");
  o.lessons("[1, 1, 0, 2, 2]");
  o.s.frame(1);
  const layout::Rect entry = o.must("shoot_hip_goal");
  const layout::Rect lines = o.must("shoot_hip_goal/goal_lines");
  EXPECT_EQ(entry.x, lines.x);
  EXPECT_EQ(entry.w, lines.w);
  EXPECT_EQ(entry.h, lines.h);
  EXPECT_GE(lines.w, 300);
  EXPECT_DOUBLE_EQ(entry.x + entry.w / 2, 640);
  // The description is as wide as the column; the title is centred over it.
  const layout::Rect title = o.must("shoot_hip_goal/goal_lines/title");
  const layout::Rect description = o.must("shoot_hip_goal/goal_lines/description");
  EXPECT_EQ(description.w, lines.w);
  EXPECT_DOUBLE_EQ(title.x + title.w / 2, entry.x + entry.w / 2);
  EXPECT_EQ(description.y, title.y + title.h);
  const layout::Rect block = o.must("shoot_hip_goal/text_block");
  EXPECT_EQ(block.x, entry.x - 20);
  EXPECT_EQ(block.w, entry.w + 40);
  EXPECT_EQ(block.y, entry.y - 10);
  EXPECT_EQ(block.h, entry.h + 20);
  const layout::Rect mark = o.must("shoot_hip_goal/mark");
  EXPECT_EQ(mark.x + mark.w, entry.x + entry.w + 50);
  EXPECT_DOUBLE_EQ(mark.y + mark.h / 2, entry.y + entry.h / 2);
  // The move goal has no description line.
  o.on("move_to_point.show_goal");
  EXPECT_EQ(o.s.find("move_goal/goal_lines/description"), nullptr);
  EXPECT_EQ(o.must("move_goal/goal_lines").w, 300);
}

TEST_F(Overlay, AGoalAppearingMovesTheRowDownOverHalfASecond) {
  const double start = o.must("goals/lessons_progress").y;
  o.on("move_to_point.show_goal");
  const double end = 30 + o.must("move_goal").h + 30;
  EXPECT_EQ(o.must("goals/lessons_progress").y, start);
  o.s.frame(0.25);
  EXPECT_NEAR(o.must("goals/lessons_progress").y, (start + end) / 2, 1e-6);
  o.s.frame(0.25);
  EXPECT_NEAR(o.must("goals/lessons_progress").y, end, 1e-6);
}

// ---- Taking no input

TEST_F(Overlay, WithEveryFlagOffNothingTakesATap) {
  for (Vec2 at : {Vec2{640, 40}, Vec2{640, 360}, Vec2{100, 700}}) {
    o.s.click(at);
    EXPECT_TRUE(o.sent().empty());
    EXPECT_TRUE(input::input(o.s.runtime()).hit(at).empty()) << at.x << "," << at.y;
  }
}

// ---- Dialogs

struct DialogCase {
  const char* name;
  const char* flag;
  bool half;
  // When the continue button shows after the flag comes on: at once, after two seconds, never.
  enum { AtOnce, Delayed, Never } shows;
};

constexpr DialogCase kDialogs[] = {
    {"move_to_point", "move_to_point.show_introduce", true, DialogCase::AtOnce},
    {"shooting_hip_auto", "shooting_hip_auto.show_introduce", false, DialogCase::Delayed},
    {"shooting_ads_auto", "shooting_ads_manual.show_introduce", false, DialogCase::Delayed},
    {"shooting_ads_manual", "shooting_ads_manual.show_select_mode", false, DialogCase::Never},
    {"ability_damage", "ability_damage.show_introduce", true, DialogCase::AtOnce},
    {"congratulations", "ability_damage.show_congratulations", true, DialogCase::AtOnce},
};

TEST_F(Overlay, EachDialogShowsByItsFlagWithItsContinueState) {
  for (const DialogCase& c : kDialogs) {
    const std::string button = std::string(c.name) + "/continue";
    EXPECT_FALSE(o.shown(c.name)) << c.name;
    o.on(c.flag);
    EXPECT_TRUE(o.shown(c.name)) << c.name;
    for (const DialogCase& other : kDialogs)
      if (&other != &c) {
        EXPECT_FALSE(o.shown(other.name)) << c.name << " " << other.name;
      }
    EXPECT_EQ(o.shown(button), c.shows == DialogCase::AtOnce) << c.name;
    EXPECT_EQ(o.shown(std::string(c.name) + "/panel/column/continue_line/continue_text"),
              c.shows == DialogCase::AtOnce)
        << c.name;
    o.s.frame(1.9);
    EXPECT_EQ(o.shown(button), c.shows == DialogCase::AtOnce) << c.name;
    o.s.frame(0.2);
    EXPECT_EQ(o.shown(button), c.shows != DialogCase::Never) << c.name;
    EXPECT_EQ(o.shown(std::string(c.name) + "/panel/column/continue_line/continue_text"),
              c.shows != DialogCase::Never)
        << c.name;
    // Nothing in the overlay hides a dialog: it goes when the tutorial clears its flag.
    if (c.shows != DialogCase::Never) {
      o.s.click(button);
      o.s.click(button);
      EXPECT_EQ(o.sent(), (std::vector<std::string>{kDismissed, kDismissed})) << c.name;
      EXPECT_TRUE(o.shown(c.name)) << c.name;
    }
    o.off(c.flag);
    EXPECT_FALSE(o.shown(c.name)) << c.name;
  }
}

TEST_F(Overlay, AFireIntroductionSwallowsTapsForTwoSecondsEachTimeItComes) {
  for (const char* flag :
       {"shooting_hip_auto.show_introduce", "shooting_ads_manual.show_introduce"}) {
    for (int time = 0; time < 2; ++time) {
      o.on(flag);
      o.s.frame(1.9);
      o.s.click(Vec2{640, 600});
      o.s.key("Esc");
      EXPECT_TRUE(o.sent().empty()) << flag << " " << time;
      o.s.frame(0.2);
      o.s.click(Vec2{640, 600});
      o.s.key("Esc");
      o.s.key("Back");
      EXPECT_EQ(o.sent(), (std::vector<std::string>{kDismissed, kDismissed, kDismissed}))
          << flag << " " << time;
      o.off(flag);
      o.s.frame(1);
    }
  }
}

TEST_F(Overlay, AFireIntroductionFlaggedBeforeTheOverlayLoadsWaitsToo) {
  OverlaySession late("battle_tutorial_overlay.json");
  // The same data, the flag on from the start, opened a second time.
  late.on("shooting_hip_auto.show_introduce");
  late.s.open(TUTORIAL_OVERLAY_KEY, "Tutorial");
  late.s.frame(0);
  const std::size_t newest = late.s.screens().size() - 1;
  const Control& root = *late.s.screens()[newest];
  const Control* button = nullptr;
  for (const auto& d : root.children())
    if (d->name() == "shooting_hip_auto")
      for (const auto& k : d->children())
        if (k->name() == "continue") button = k.get();
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->visible());
  late.s.frame(2.1);
  EXPECT_TRUE(button->visible());
}

TEST_F(Overlay, TheChoiceAnswersOnlyThroughItsTwoModeButtons) {
  o.on("shooting_ads_manual.show_select_mode");
  o.s.frame(3);
  o.s.click("modes/auto_button");
  o.s.click("modes/manual_button");
  o.s.click("modes/auto_button");
  EXPECT_EQ(o.sent(), (std::vector<std::string>{choice(true), choice(false), choice(true)}));
  // A tap on a title, beside the buttons or on the continue line sends nothing; nor does Esc.
  o.s.click("select_mode/title");
  o.s.click(Vec2{20, 20});
  o.s.click("shooting_ads_manual/panel/column/continue_line");
  o.s.key("Esc");
  o.s.key("Back");
  EXPECT_TRUE(o.sent().empty());
  EXPECT_TRUE(o.shown("shooting_ads_manual"));
}

TEST_F(Overlay, TheModeButtonsAreTheirBlocksTwentyPointsApartAndCentred) {
  o.on("shooting_ads_manual.show_select_mode");
  const layout::Rect left = o.must("modes/auto_button");
  const layout::Rect right = o.must("modes/manual_button");
  EXPECT_EQ(left.w, o.must("auto_button/fire_mode_auto").w);
  EXPECT_EQ(left.h, o.must("auto_button/fire_mode_auto").h);
  EXPECT_EQ(right.w, o.must("manual_button/fire_mode_manual").w);
  EXPECT_EQ(right.x - (left.x + left.w), 20);
  // Centred on the column, which stands 100 points plus the safe area in from each side.
  const layout::Rect column = o.must("shooting_ads_manual/panel/column");
  EXPECT_EQ(column.x, 144);
  EXPECT_EQ(column.w, 1280 - 2 * 144);
  EXPECT_DOUBLE_EQ(left.x - column.x, column.x + column.w - (right.x + right.w));
  // The block: a 75 x 2 rule, the title and tip 400 wide, the picture, 20 apart.
  const layout::Rect rule = o.must("auto_button/fire_mode_auto/rule");
  const layout::Rect title = o.must("auto_button/fire_mode_auto/title");
  EXPECT_EQ(rule.w, 75);
  EXPECT_EQ(rule.h, 2);
  EXPECT_EQ(title.w, 400);
  EXPECT_EQ(title.y, rule.y + 2 + 20);
}

TEST_F(Overlay, AFullDialogCentresItsContentAboveTheContinueLine) {
  o.on("shooting_hip_auto.show_introduce");
  o.s.frame(3);
  const layout::Rect panel = o.must("shooting_hip_auto/panel");
  EXPECT_EQ(panel.h, 720);
  const layout::Rect column = o.must("shooting_hip_auto/panel/column");
  // The bottom inset is kept clear.
  EXPECT_EQ(column.y, 0);
  EXPECT_EQ(column.h, 700);
  const layout::Rect line = o.must("shooting_hip_auto/panel/column/continue_line");
  EXPECT_EQ(line.y + line.h, 700 - 35);
  EXPECT_GE(line.h, 30);
  const layout::Rect content = o.must("shooting_hip_auto/panel/column/hip_introduction");
  EXPECT_NEAR(content.y - 35 - 20, line.y - 20 - 20 - (content.y + content.h), 1e-6);
  // The continue text stands on the line's bottom, the line keeping its room while it hides.
  const layout::Rect text = o.must("shooting_hip_auto/panel/column/continue_line/continue_text");
  EXPECT_EQ(text.y + text.h, line.y + line.h);
  o.off("shooting_hip_auto.show_introduce");
  o.on("shooting_hip_auto.show_introduce");
  EXPECT_FALSE(o.shown("shooting_hip_auto/panel/column/continue_line/continue_text"));
  EXPECT_EQ(o.must("shooting_hip_auto/panel/column/continue_line").y, line.y);
  EXPECT_EQ(o.must("shooting_hip_auto/panel/column/hip_introduction").y, content.y);
}

TEST_F(Overlay, AHalfDialogIsABandAtLeast420HighCentredOnTheScreen) {
  struct Case {
    const char* name;
    const char* flag;
  };
  for (const Case c : {Case{"move_to_point", "move_to_point.show_introduce"},
                       Case{"ability_damage", "ability_damage.show_introduce"},
                       Case{"congratulations", "ability_damage.show_congratulations"}}) {
    o.on(c.flag);
    const layout::Rect panel = o.must(std::string(c.name) + "/panel");
    EXPECT_EQ(panel.x, 0) << c.name;
    EXPECT_EQ(panel.w, 1280) << c.name;
    EXPECT_GE(panel.h, 420) << c.name;
    EXPECT_DOUBLE_EQ(panel.y + panel.h / 2, 360) << c.name;
    EXPECT_EQ(o.must(std::string(c.name) + "/panel/column").h, panel.h) << c.name;
  }
  // The welcome needs less than 420 points and is held there; its content stays centred above
  // the continue line.
  const layout::Rect welcome = o.must("move_to_point/panel/column/welcome");
  const layout::Rect column = o.must("move_to_point/panel/column");
  const layout::Rect line = o.must("move_to_point/panel/column/continue_line");
  EXPECT_EQ(column.h, 420);
  EXPECT_NEAR(welcome.y - column.y - 35 - 20, line.y - 20 - 20 - (welcome.y + welcome.h), 1e-6);
}

TEST(OverlayDialogs, TallerContentMakesAHalfDialogTaller) {
  OverlaySession o("battle_tutorial_overlay.json", [](Scenario& sc) {
    Record texts = sc.translations.record();
    texts.set("battle_tutorial_welcome_description",
              Value(repeated("This battle teaches you the basics. ", 40)));
    sc.translations = Value(std::move(texts));
  });
  o.on("move_to_point.show_introduce");
  const layout::Rect panel = o.must("move_to_point/panel");
  EXPECT_GT(panel.h, 420);
  EXPECT_DOUBLE_EQ(panel.y + panel.h / 2, 360);
  // The column is as high as its entries: no spare room between them.
  const layout::Rect welcome = o.must("move_to_point/panel/column/welcome");
  EXPECT_EQ(welcome.y - panel.y, 35 + 20);
}

TEST_F(Overlay, TheTopmostDialogAloneTakesTapsAndKeys) {
  o.on("shooting_hip_auto.show_introduce");
  o.s.frame(3);
  // The choice over a fire introduction: taps and keys reach nothing but its buttons.
  o.on("shooting_ads_manual.show_select_mode");
  o.s.click(Vec2{640, 700});
  o.s.key("Esc");
  EXPECT_TRUE(o.sent().empty());
  // A half dialog over a full one covers the whole screen too.
  o.on("ability_damage.show_introduce");
  o.s.click(Vec2{640, 30});
  EXPECT_EQ(o.sent(), std::vector<std::string>{kDismissed});
  o.s.click("modes/auto_button");
  EXPECT_EQ(o.sent(), std::vector<std::string>{kDismissed});
  o.s.key("Esc");
  EXPECT_EQ(o.sent(), std::vector<std::string>{kDismissed});
  // Once it goes, the choice beneath answers again.
  o.off("ability_damage.show_introduce");
  o.s.click("modes/manual_button");
  EXPECT_EQ(o.sent(), std::vector<std::string>{choice(false)});
}

// The state of each step and, for each bar, whether it shows and its colour.
std::vector<std::string> row_look(OverlaySession& o, std::string_view row) {
  std::vector<std::string> out;
  for (const auto& step : o.s.get(std::string(row) + "/progress/steps").children())
    out.push_back(state_names(*step).at(0));
  for (const auto& bar : o.s.get(std::string(row) + "/progress/bars").children())
    out.push_back(bar->visible() ? dump_scalar(o.s.runtime().eval(*bar, state_var("color"))) : "-");
  return out;
}

TEST_F(Overlay, TheClosingRowShowsWhatTheGoalsRowShows) {
  o.lessons("[1, 1, 1, 0, 2, 2]");
  o.on("ability_damage.show_congratulations");
  EXPECT_EQ(o.s.find("congratulations/lessons_progress/label"), nullptr);
  EXPECT_EQ(row_look(o, "congratulation/lessons_progress"), row_look(o, "goals/lessons_progress"));
  EXPECT_EQ(row_look(o, "goals/lessons_progress").size(), 12u);
  o.lessons("[1, 1, 1, 1, 1, 0]");
  EXPECT_EQ(row_look(o, "congratulation/lessons_progress"), row_look(o, "goals/lessons_progress"));
}

}  // namespace
}  // namespace ui::battle::tutorial
