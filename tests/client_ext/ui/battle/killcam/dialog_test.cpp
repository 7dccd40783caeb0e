// The killcam in the HUD stand-in's pop-up mountpoint: the killer's title, score and bars, the
// draining respawn bar, the repick button with its lesson and icon, the weapon and own tiles.
#include "client_ext/ui/battle/killcam/dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/flow/keys.hpp"
#include "tests/client_ext/ui/battle/killcam/killcam_data.hpp"
#include "tests/client_ext/ui/battle/popup_session.hpp"

namespace ui {
namespace {

using battle::killcam::DIALOG_KEY;
using battle_test::flow;
using battle_test::kClickSound;
using battle_test::kKillcam;
using battle_test::kKillcamClasses;

// Opens the dialog over the shared killcam data, and each test then overrides single fields. Tests
// with a table of cases mostly build a new fixture per case, so one case's overrides can't reach
// the next.
struct Killcam : battle_test::PopupSession {
  Killcam() : PopupSession(DIALOG_KEY, battle_test::kKillcamData) {}
  void killcam(std::string_view field, const Value& v) {
    set(std::string(kKillcam) + "." + std::string(field), v);
  }
  void classes(std::string_view field, const Value& v) {
    set(std::string(kKillcamClasses) + "." + std::string(field), v);
  }
  // Gives -1 for a control without a rectangle, so that a missing control can't pass for an empty
  // one, whose width is 0.
  double width(const Control& c) {
    const auto r = s.scene().rect(c);
    return r ? r->w : -1;
  }
  // The respawn bar's filled share of its width.
  double bar_share() { return width(get("remaining_fill")) / width(get("remaining_progress")); }
};

TEST(Killcam, ShowsWhileItsFlowStateIsActiveAndBlocksNothing) {
  Killcam d;
  EXPECT_TRUE(d.shown("killcam_dialog"));
  // The HUD beneath must stay open to touches while the killcam is up.
  EXPECT_FALSE(covered_by_blocker(d.s.runtime(), d.get("hud")));
  d.set("flow.active_states.BattleKillcam", false);
  EXPECT_FALSE(d.shown("killcam_dialog"));
}

// An empty clan and a null clan both drop the brackets. Braces inside a clan or a name must come
// out as they are: the name "{} {:x}" would be changed, or fail to format, if it were ever used as
// a pattern.
TEST(Killcam, TheKillerTitleTakesClanAndNameAsArgumentsOnly) {
  struct Case {
    Value clan;
    const char* name;
    const char* title;
  };
  const Case cases[] = {
      {Value("C"), "N", "[C] N"},   {Value(""), "N", "N"},           {Value(), "N", "N"},
      {Value("{}"), "N", "[{}] N"}, {Value(), "{} {:x}", "{} {:x}"},
  };
  for (const Case& c : cases) {
    Killcam d;
    d.killcam("killer_clan", c.clan);
    d.killcam("killer_name", Value(std::string(c.name)));
    EXPECT_EQ(d.text("killer_tile/title/title_text"), c.title) << c.title;
  }
}

TEST(Killcam, TheScoreReadsKillsAndDeathsUnlessItWasASuicide) {
  Killcam d;
  EXPECT_EQ(d.text("score"), "3 : 1");
  EXPECT_EQ(d.text("you"), "You");
  EXPECT_EQ(d.text("versus"), "VS");
  EXPECT_EQ(d.text("rival"), "Rival");
  d.killcam("suicide", true);
  // The kills and deaths are still 3 and 1 in the data here; the suicide flag alone replaces them
  // with dashes.
  EXPECT_EQ(d.text("score"), "---");
}

TEST(Killcam, TheRespawnBarDrainsWithTheTimeLeft) {
  struct Case {
    double time, max, share;
  };
  const Case cases[] = {
      {10, 10, 1}, {0, 10, 0}, {5, 10, 0.5}, {5, 0, 0},  // a killcam of no length: empty, never NaN
      {-1, 10, 0},                                       // past its end
      {12, 10, 1},  // longer than the killcam: full, not beyond
  };
  for (const Case& c : cases) {
    Killcam d;
    d.classes("time_to_spawn", c.time);
    d.classes("killcam_max_duration", c.max);
    EXPECT_NEAR(d.bar_share(), c.share, 1e-9) << c.time << " of " << c.max;
  }
}

// Zero is the edge that matters: with no time left the text still shows and the button still
// works, and only a negative time turns both off. The button itself stays visible in either state.
TEST(Killcam, TimeAtOrAboveZeroShowsTheTimeAndEnablesTheRepickButton) {
  struct Case {
    double time;
    bool shown;
    const char* state;
  };
  for (const Case& c :
       {Case{6, true, "normal"}, Case{0, true, "normal"}, Case{-1, false, "disabled"}}) {
    Killcam d;
    d.classes("time_to_spawn", c.time);
    EXPECT_EQ(d.shown("remaining_time"), c.shown) << c.time;
    EXPECT_EQ(d.state("repick_button"), c.state) << c.time;
    EXPECT_TRUE(d.shown("repick_button")) << c.time;
    d.s.click("repick_button");
    // An enabled button sends lines when clicked, so whether this list is empty tells if the click
    // was accepted.
    const std::vector<std::string> lines = d.sent();
    EXPECT_EQ(!lines.empty(), c.shown) << c.time << ": a disabled button sends nothing";
  }
  // A new dialog with the data unchanged: its 0:06 goes into the translation "Respawn in {}".
  Killcam d;
  EXPECT_EQ(d.text("remaining_time"), "Respawn in 0:06");
  EXPECT_EQ(d.text("repick_button_text"), "Change class");
}

// Without a choice of class the lesson is disabled, yet the click must still report it completed.
// The order of the lines is checked too: the click sound, the flow event, then the lesson's
// completion.
TEST(Killcam, RepickingCompletesTheClassSwitchLessonEvenWithoutAChoice) {
  for (const bool choice : {true, false}) {
    Killcam d;
    d.classes("have_a_choice", choice);
    EXPECT_EQ(d.s.describe(d.get("repick_lesson")).get("lesson").get("enabled"), Value(choice));
    d.s.click("repick_button");
    EXPECT_EQ(d.sent(),
              (std::vector<std::string>{kClickSound, flow("battle.skip_killcam", "default"),
                                        R"({"lesson_completed":{"lesson":"battle_class_switch",)"
                                        R"("event":"battle.skip_killcam"}})"}))
        << choice;
  }
}

// The lesson becomes active after it is both listed under lessons and named as top_lesson; the
// shared data starts with neither, hence the hidden state first.
TEST(Killcam, TheLessonBubbleRaisesTheRepickButtonAboveTheLayer) {
  Killcam d;
  EXPECT_EQ(d.state("repick_lesson"), "hidden");
  d.set("worlds.Flow.TutorialModelSingleComponent.lessons.battle_class_switch", true);
  d.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", "battle_class_switch");
  EXPECT_EQ(d.state("repick_lesson"), "active");
  EXPECT_EQ(d.layer("repick_lesson"), "tutorial_layer");
  d.s.click("repick_button");
  // The click sound is at index 0, so the flow event is at 1. Getting it shows that the click
  // still reaches the button while the bubble is up.
  EXPECT_EQ(d.sent().at(1), flow("battle.skip_killcam", "default"));
}

TEST(Killcam, TheRepickIconShowsWhetherTheAbilityIsCharged) {
  Killcam d;
  EXPECT_EQ(d.state("repick_icon"), "charged");
  EXPECT_EQ(d.colour("corner_top_left"), "#000000ff");
  EXPECT_EQ(d.colour("repick_picture"), "#f2e34aff");
  EXPECT_EQ(to_json(d.s.describe(d.get("repick_particles")).get("particles")),
            R"({"effect":"/battle/particles/ui/change_prime.pfx","playing":true})");
  // Losing the charge makes the corner fully transparent and stops the particles, but their effect
  // path stays set, so only the playing flag differs between the two descriptions.
  d.classes("ability_ready", false);
  EXPECT_EQ(d.state("repick_icon"), "not_charged");
  EXPECT_EQ(d.colour("corner_top_left"), "#00000000");
  EXPECT_EQ(to_json(d.s.describe(d.get("repick_particles")).get("particles")),
            R"({"effect":"/battle/particles/ui/change_prime.pfx","playing":false})");
}

// The fill needs a value and a maximum above 0, and the rest needs the value to be below the
// maximum. So 25 of 50 shows both, 0 of 0 shows neither, and 5 of 0 shows neither although the
// value is above 0. The label prints the value in every case, even where no bar is drawn.
TEST(Killcam, EachKillerBarShowsItsFillWhileAboveZeroAndItsRestWhileBelowTheMaximum) {
  struct Case {
    const char* label;
    double value, maximum;
    bool fill, rest;
  };
  const Case cases[] = {
      {"full armour", 50, 50, true, false},
      {"no armour left", 0, 50, false, true},
      {"half worn", 25, 50, true, true},
      {"no armour at all", 0, 0, false, false},
      {"a maximum of 0 shows no share", 5, 0, false, false},
  };
  for (const Case& c : cases) {
    Killcam d;
    d.killcam("killer_helm_ap", c.value);
    d.killcam("killer_helm_max_ap", c.maximum);
    EXPECT_EQ(d.inside("helmet", "progress").visible(), c.fill) << c.label;
    EXPECT_EQ(d.inside("helmet", "bg").visible(), c.rest) << c.label;
    EXPECT_EQ(d.s.describe(d.inside("helmet", "label")).get("text"),
              Value(std::to_string(static_cast<int>(c.value))))
        << c.label;
  }
  // Health 40 of 100: the fill takes 0.4 of what the strip shares out.
  Killcam d;
  // The fill is compared with the sum of the two parts rather than with the strip's whole width,
  // so any space the strip keeps for itself doesn't enter the ratio: 40 / 100 = 0.4.
  const double fill = d.width(d.inside("health", "progress"));
  const double rest = d.width(d.inside("health", "bg"));
  EXPECT_NEAR(fill / (fill + rest), 0.4, 1e-9);
}

TEST(Killcam, TheWeaponTileShowsWhatItHasPicturesForAndTheLevelAboveOneOfMany) {
  struct Case {
    double level, max_level;
    bool mark;
  };
  // Level 2 of 5 gets the mark; level 1 of a weapon with a single level and level 0 of 5 do not.
  for (const Case& c : {Case{2, 5, true}, Case{1, 1, false}, Case{0, 5, false}}) {
    Killcam d;
    d.killcam("weapon_level", c.level);
    d.killcam("weapon_max_level", c.max_level);
    EXPECT_EQ(d.inside("weapon_tile", "level_icon").visible(), c.mark) << c.level;
  }
  Killcam d;
  EXPECT_EQ(d.text("weapon_tile/title/title_text"), "AK");
  EXPECT_EQ(d.text("level_text"), "2");
  EXPECT_TRUE(d.shown("weapon_picture"));
  EXPECT_FALSE(d.shown("weapon_ability")) << "no picture of the weapon's ability";
  EXPECT_TRUE(d.shown("weapon_content/ability_icon")) << "the ability icon always shows";
  // An emptied path hides the picture of a dialog that is already open.
  d.killcam("weapon_thumbnail_path", "");
  EXPECT_FALSE(d.shown("weapon_picture"));
}

// Two players are in the data, and the values must come from the one with a SelfComponent: place 2
// and 5 kills, not the leader's place 1 and 9 kills. The experience 12500 is shown with its
// thousands separated.
TEST(Killcam, MyStatsShowTheLocalPlayersPlaceKillsAndScore) {
  Killcam d;
  EXPECT_EQ(d.text("stats_tile/title/title_text"), "My stats");
  EXPECT_EQ(d.text("kills/caption"), "Kills");
  EXPECT_EQ(d.text("kills_value"), "5");
  EXPECT_EQ(d.text("experience_value"), "12,500");
  EXPECT_EQ(d.state("place_box/place"), "place2");
}

TEST(Killcam, TheBottomPanelIs160PointsHighAlongTheScreensBottom) {
  Killcam d;
  // On the 1280 by 720 screen the panel runs from y = 560 to 720, which puts the top of the
  // killer's tile at 580.
  const layout::Rect panel = d.rect("killcam").value();
  EXPECT_DOUBLE_EQ(panel.h, 160);
  EXPECT_DOUBLE_EQ(panel.y + panel.h, 720);
  EXPECT_DOUBLE_EQ(panel.w, 1280);
  const layout::Rect killer = d.rect("killer_tile").value();
  const layout::Rect weapon = d.rect("weapon_tile").value();
  EXPECT_DOUBLE_EQ(killer.y, panel.y + 20);
  // The weapon tile is three quarters as wide as the killer's tile.
  EXPECT_NEAR(weapon.w / killer.w, 0.75, 1e-9);
}

}  // namespace
}  // namespace ui
