// The score widgets of the battle info panel on small data: the team info selector's choice, the
// bars' geometry on both sides, the pulse on the player's side only, the round timer's states and
// animations, the pre-battle countdown's visibility and the round marks.
#include "client_ext/ui/battle/info/team_info.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/info/prebattle_timer.hpp"
#include "client_ext/ui/battle/info/round_icon.hpp"
#include "client_ext/ui/battle/info/team_info_auto.hpp"
#include "client_ext/ui/battle/info/timer.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/client/builtins.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"
#include "tests/fixtures/team_info.hpp"

namespace ui {
namespace {

using battle::S;
using battle_test::HudSession;
using battle_test::rect_text;
namespace info = battle::info;

// Ends in a dot so that a field name can be appended. Widgets read the same fields through the
// battle context, for example "team_info" as battle.team_info.
constexpr const char* kBattle = "worlds.BattleWorld.BattleStateInfoSingleComponent.";

// The panel's three contexts over whatever the test places, on a 1280 x 720 screen.
Node host(List children) {
  Node root = fixtures::with_info_contexts(control()({{"name", "host"}, Anchor({{"fill", 0}})}));
  // Applying a node to a list gives a node with those children added, so the result has to be
  // assigned back on each pass.
  for (const Value& c : children.positional()) root = root({c});
  return root;
}

// Both place and set end with a zero-length frame, so a check may follow either at once. Data can
// be set before the widgets are placed, to give their starting state, or afterwards, to test how
// they react to a change.
struct Panel : HudSession {
  Control& place(List children) {
    Control& c = session.client().open(host(std::move(children)), "tests.info.host", "Battle");
    frame(0);
    return c;
  }
  void set(const std::string& path, Value v) {
    session.set(path, v);
    frame(0);
  }
  // Compares rectangles as text, which keeps failure messages readable and also covers a control
  // that has no rectangle.
  std::string box(std::string_view query) { return rect_text(rect(session.get(query))); }
};

// Puts a 200 x 40 row at x 100 for the ally or x 500 for the enemy, both at y 100; the expected
// rectangles in the tests are worked out from these numbers. profit_visible is bound rather than
// passed, so a test can switch it after placing. The enemy gets an empty score_event and therefore
// has no event to pulse on.
Node side(bool ally, Value team_info, double score, double profit, double winning) {
  return control()({
      {"name", std::string(ally ? "ally" : "enemy")},
      Size({{"hfixed", 200}, {"vfixed", 40}}),
      Position({{"position", Vec2{ally ? 100.0 : 500.0, 100}}}),
      info::team_info_auto({{"ally", ally},
                            {"team_info", team_info},
                            {"team_score", score},
                            {"profit_score", profit},
                            {"profit_visible", bind("battle.profit_visible")},
                            {"winning_score", winning},
                            {"score_event", ally ? Value("ScoreNotificationEvent") : Value()}}),
  });
}

TEST(TeamInfo, TheSelectorShowsTheWidgetOfItsKindForItsSide) {
  struct Row {
    const char* team_info;
    bool ally;
    const char* key;
  } rows[] = {
      {"progress", true, "client_ext.ui.battle.info.team_progress_ally"},
      {"progress", false, "client_ext.ui.battle.info.team_progress_enemy"},
      {"score", true, "client_ext.ui.battle.info.team_score_ally"},
      {"score", false, "client_ext.ui.battle.info.team_score_enemy"},
      {"capture", true, "client_ext.ui.invisible"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.team_info) + (r.ally ? " ally" : " enemy"));
    Panel p;
    p.place(List{side(r.ally, Value(std::string(r.team_info)), 30, 45, 100)});
    const auto kids = p.children("team_info_auto");
    ASSERT_EQ(kids.size(), 1u);
    EXPECT_EQ(kids[0]->prototype_key(), r.key);
    EXPECT_EQ(kids[0]->visible(), std::string(r.key) != "client_ext.ui.invisible");
  }
}

TEST(TeamInfo, AChangeOfKindSwapsTheWidget) {
  Panel p;
  p.set(std::string(kBattle) + "team_info", Value("progress"));
  // The kind is bound here, not fixed, so that the later change of battle.team_info reaches the
  // selector while it is on screen.
  p.place(List{side(true, bind("battle.team_info"), 1000, 0, 1000)});
  EXPECT_EQ(p.children("team_info_auto")[0]->prototype_key(),
            "client_ext.ui.battle.info.team_progress_ally");
  p.set(std::string(kBattle) + "team_info", Value("score"));
  EXPECT_EQ(p.children("team_info_auto")[0]->prototype_key(),
            "client_ext.ui.battle.info.team_score_ally");
  // The score box is 62 x 28 and centred in the 40-point row, so its top is 100 + (40 - 28) / 2 =
  // 106.
  EXPECT_EQ(p.box("ally/team_info_auto/team"), rect_text(layout::Rect{100, 106, 62, 28}));
  EXPECT_EQ(p.session.show("ally/team_info_auto/team/label").get("text"), Value("1000"));
}

// Bars grow outwards from the timer between them: the ally's from its right end, the enemy's
// from its left; the pending gain shows past the fill, its line where it ends.
TEST(TeamInfo, ProgressBarsFillFromTheTimerSide) {
  Panel p;
  p.set(std::string(kBattle) + "profit_visible", Value(true));
  p.place(List{side(true, Value("progress"), 30, 45, 100),
               side(false, Value("progress"), 30, 45, 100)});
  // Each bar 170 x 18, centred vertically in its 40-point row.
  const double y = 111;
  EXPECT_EQ(p.box("ally/team_info_auto/team"), rect_text(layout::Rect{100, y, 170, 18}));
  // A score of 30 out of 100 fills 0.3 of 170, or 51 points. The ally's bar ends at 270, so its
  // fill starts at 219.
  EXPECT_EQ(p.box("ally/team_info_auto/team/fill"),
            rect_text(layout::Rect{100 + 170 * 0.7, y, 170 * 0.3, 18}));
  // The profit score of 45 is a total, not an addition to the 30: its bar is 76.5 points wide from
  // the same end as the fill. The part seen past the fill is the difference, 25.5 points.
  EXPECT_EQ(p.box("ally/team_info_auto/team/profit"),
            rect_text(layout::Rect{100 + 170 * 0.55, y, 170 * 0.45, 18}));
  EXPECT_EQ(p.box("ally/team_info_auto/team/profit/profit_line"),
            rect_text(layout::Rect{100 + 170 * 0.55, y, 1, 18}));
  EXPECT_EQ(p.box("enemy/team_info_auto/team/fill"),
            rect_text(layout::Rect{500, y, 170 * 0.3, 18}));
  EXPECT_EQ(p.box("enemy/team_info_auto/team/profit"),
            rect_text(layout::Rect{500, y, 170 * 0.45, 18}));
  // The enemy's profit ends at 576.5. The line is 1 point wide and must lie inside it, hence the
  // subtraction that the ally's line, which starts at the left edge, does not need.
  EXPECT_EQ(p.box("enemy/team_info_auto/team/profit/profit_line"),
            rect_text(layout::Rect{500 + 170 * 0.45 - 1, y, 1, 18}));
  const Value ally = p.session.draw("ally/team_info_auto/team/fill");
  EXPECT_EQ(ally.get("items").record().positional().at(0).get("color").text(), "#298febe5");
  // The text: right-aligned near the ally bar's right end, left-aligned near the enemy's left.
  const auto ally_text = p.rect(p.session.get("ally/team_info_auto/team/label"));
  const auto enemy_text = p.rect(p.session.get("enemy/team_info_auto/team/label"));
  // Either rectangle may be absent, so both are checked before they are dereferenced.
  ASSERT_TRUE(ally_text && enemy_text);
  // The text is inset by 3% of the bar, 5.1 points: the ally's ends at 264.9 and the enemy's
  // starts at 505.1.
  EXPECT_NEAR(ally_text->x + ally_text->w, 100 + 170 * 0.97, 0.01);
  EXPECT_NEAR(enemy_text->x, 500 + 170 * 0.03, 0.01);
  EXPECT_EQ(p.session.show("ally/team_info_auto/team/label").get("text"), Value("30"));

  // Hiding the profit must leave the fill alone, since only the profit part depends on this flag.
  p.set(std::string(kBattle) + "profit_visible", Value(false));
  EXPECT_FALSE(p.session.get("ally/team_info_auto/team/profit").visible());
  EXPECT_TRUE(p.session.get("ally/team_info_auto/team/fill").visible());
}

TEST(TeamInfo, AWinningScoreOfZeroLeavesTheBarEmpty) {
  Panel p;
  p.place(List{side(true, Value("progress"), 30, 45, 0)});
  const auto fill = p.rect(p.session.get("ally/team_info_auto/team/fill"));
  // A score of 30 against a winning score of 0 has no usable ratio. Both no rectangle and one of
  // zero width count as empty.
  EXPECT_TRUE(!fill || fill->w == 0) << rect_text(fill);
  // An empty bar could also be the result of a failed expression, so the session's output is
  // searched to prove that no diagnostic was reported.
  std::string said;
  for (const Value& line : p.session.take_output()) said += to_json(line);
  EXPECT_EQ(said.find("diagnostic"), std::string::npos) << said;
}

TEST(TeamInfo, OnlyThePlayersSideTextPulsesWhenItScores) {
  Panel p;
  p.place(List{side(true, Value("score"), 3, 0, 10), side(false, Value("score"), 5, 0, 10)});
  Control& ally = p.session.get("ally/team_info_auto/team/label");
  Control& enemy = p.session.get("enemy/team_info_auto/team/label");
  // One event is posted for both sides. Just the ally's label listens to it, so the counts differ
  // although both widgets are of the same kind.
  p.post("ScoreNotificationEvent");
  p.frame(0);
  EXPECT_EQ(action_plays(ally), 1u);
  EXPECT_EQ(action_plays(enemy), 0u);
}

// The pulse swells the score for a beat and settles it back where it was.
TEST(TeamInfo, ThePulseSwellsTheLabelAndSettlesItBack) {
  Panel p;
  p.place(List{side(true, Value("score"), 3, 0, 10)});
  Control& label = p.session.get("ally/team_info_auto/team/label");
  const auto rest = p.rect(label);
  ASSERT_TRUE(rest);
  p.post("ScoreNotificationEvent");
  p.frame(0);
  // The pulse starts from the resting size: at time 0 the label must not jump.
  EXPECT_EQ(p.rect(label), rest) << "at the start";
  // The peak comes at 0.15 s with 1.3 times the width and height. It is compared with a small
  // tolerance because the scaled size is computed.
  p.frame(0.15);
  const auto swollen = p.rect(label);
  ASSERT_TRUE(swollen);
  EXPECT_NEAR(swollen->w, rest->w * 1.3, 1e-6);
  EXPECT_NEAR(swollen->h, rest->h * 1.3, 1e-6);
  // In all 0.4 s have passed, and the rectangle must equal the resting one exactly, so that
  // repeated pulses cannot make the label drift.
  p.frame(0.25);
  EXPECT_EQ(p.rect(label), rest) << "back at the end";
}

// The score box's translucent tint lies beneath the score without fading it.
TEST(TeamInfo, TheScoreBoxTintDoesNotFadeItsScore) {
  Panel p;
  p.place(List{side(true, Value("score"), 3, 0, 10)});
  std::string box, score;
  // The conditional picks which string to assign to: the colour of a Text item goes to score, that
  // of any other item to box.
  for (const Value& item :
       p.session.draw("ally/team_info_auto/team").get("items").record().positional())
    (item.get("kind") == Value("Text") ? score : box) = item.get("color").text();
  EXPECT_EQ(box, "#298febe5");
  // Colours are written as #rrggbbaa, so position 7 starts the alpha. The box has e5 there; if its
  // tint also applied to its children, the score would no longer have ff.
  EXPECT_EQ(score.substr(7), "ff") << score;
}

TEST(RoundTimer, StateFollowsTheWorldAndOnlyShorterBandsAnimate) {
  Panel p;
  p.set(std::string(kBattle) + "round_time_str", Value("01:30"));
  p.set(std::string(kBattle) + "round_timer_state", Value(BattleTimerState.NORMAL));
  p.place(List{info::timer({{"font", S.SCORES_PANEL.TIMER_FONT}})});
  Control& t = p.session.get("host/timer");
  clear_transition_log(p.session.runtime());
  // The first step repeats the state already set and must not animate. Entering warning or
  // critical does, also when critical follows normal directly, while going back to normal does
  // not. The plain number 7 is shown as critical.
  struct Step {
    Value state;
    const char* name;
    bool highlight;
    bool animates;
  } steps[] = {
      {Value(BattleTimerState.NORMAL), "normal", false, false},
      {Value(BattleTimerState.WARNING), "warning", true, true},
      {Value(7), "critical", true, true},
      {Value(BattleTimerState.NORMAL), "normal", false, false},
      {Value(BattleTimerState.CRITICAL), "critical", true, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // Cleared before the change, so that an animation found in the log belongs to this step and
    // not to an earlier one.
    clear_transition_log(p.session.runtime());
    p.set(std::string(kBattle) + "round_timer_state", s.state);
    EXPECT_EQ(HudSession::states(t), s.name);
    EXPECT_EQ(p.session.get("timer/highlight").visible(), s.highlight);
    bool played = false;
    // The log may hold other transitions as well; only a record from the timer's own animation
    // file counts as played.
    for (const auto& rec : transition_log(p.session.runtime()))
      played = played || rec.file == info::TIMER_ANIMATION;
    EXPECT_EQ(played, s.animates);
    // Lets a second pass so that the next state does not arrive at the very moment this one began.
    p.frame(1);
  }
  EXPECT_EQ(p.session.show("timer/timer").get("text"), Value("01:30"));
}

TEST(PrebattleTimer, ShowsOnlyWhileARealBattleWaitsUncovered) {
  // Waiting and countdown are the states that show the timer. The last two rows start from the
  // countdown and add one cover each, the class selection or the overlay, and either is enough to
  // hide it.
  struct Row {
    const char* client_state;
    bool selection, overlay, shown;
  } rows[] = {
      {"waiting", false, false, true},   {"countdown", false, false, true},
      {"battle", false, false, false},   {"tutorial", false, false, false},
      {"countdown", true, false, false}, {"countdown", false, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.client_state);
    Panel p;
    World& w = p.session.data().world("BattleWorld");
    // The two functions are installed before the widgets are placed, so the visibility is already
    // decided by client_state when it is first evaluated.
    w.set_callable("BattleStateInfoSingleComponent", "is_tutorial",
                   builtin_function("battle.is_tutorial")->callable().fn);
    w.set_callable("BattleStateInfoSingleComponent", "before_battle",
                   builtin_function("battle.before_battle")->callable().fn);
    p.set(std::string(kBattle) + "client_state", Value(std::string(r.client_state)));
    p.set(std::string(kBattle) + "intro_time_str", Value("0:05"));
    p.set("worlds.BattleWorld.ClassSelectionSingleComponent.selection_active", r.selection);
    p.set("worlds.Flow.TutorialModelSingleComponent.battle_game_mode_overlay", r.overlay);
    p.place(List{info::prebattle_timer()});
    // The session's output is kept for the failure message, where it may tell why the visibility
    // came out wrong.
    std::string said;
    for (const Value& line : p.session.take_output()) said += to_json(line);
    EXPECT_EQ(p.session.get("prebattle_timer").visible(), r.shown) << said;
    if (r.shown) {
      EXPECT_EQ(p.session.show("prebattle_timer/timer").get("text"), Value("0:05"));
    }
  }
}

TEST(RoundIcon, MarksFollowTheRoundList) {
  Panel p;
  // In the list 2 is a round won by the player's team, 1 one won by the enemy and 0 an empty mark.
  // Using all three in falling order also shows that the marks keep the list's order and are not
  // sorted.
  p.set(std::string(kBattle) + "rounds", parse_json("[2, 1, 0]"));
  p.place(List{hbox()({
      {"name", "rounds"},
      DBForEach({{"expression", expr("battle.rounds")},
                 {"prototype_key", std::string(info::ROUND_ICON_KEY)}}),
  })});
  const auto marks = p.children("rounds");
  ASSERT_EQ(marks.size(), 3u);
  const char* want[] = {"teammate_win", "enemy_win", "empty"};
  const Color fill[] = {Color(0.39, 0.6, 0.96, 1), Color(0.85, 0.18, 0.13, 1),
                        Color(0, 0, 0, 0.35)};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(HudSession::states(*marks[k]), want[k]);
    // The state name alone would not prove that the look changed, so the colour is also read from
    // the mark's first child, which carries it.
    EXPECT_EQ(p.var(*marks[k]->children()[0], "fill_color"), Value(fill[k]));
  }
}

}  // namespace
}  // namespace ui
