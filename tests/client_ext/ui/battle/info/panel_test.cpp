// The battle info panel on small data: which of its pieces show in each phase of a battle, the
// score view that the battle state names, the next-round notice, and the capture point, flag and
// avatar pieces of the mode views.
#include "client_ext/ui/battle/info/panel.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/info/active_capture_point.hpp"
#include "client_ext/ui/battle/info/capture_point.hpp"
#include "client_ext/ui/battle/info/flag.hpp"
#include "client_ext/ui/battle/info/game_mode_capture_point.hpp"
#include "client_ext/ui/battle/info/game_mode_skirmish.hpp"
#include "client_ext/ui/battle/info/game_mode_team_lead.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"

namespace ui {
namespace {

using battle_test::BattleSession;
namespace info = battle::info;

// This prefix and kClasses end in a dot so that a field name can be appended. kOverlay is a
// complete path, in the Flow world.
constexpr const char* kBattle = "worlds.BattleWorld.BattleStateInfoSingleComponent.";
constexpr const char* kClasses = "worlds.BattleWorld.ClassSelectionSingleComponent.";
constexpr const char* kOverlay =
    "worlds.Flow.TutorialModelSingleComponent.battle_game_mode_overlay";

// A running capture point battle after the first spawn, with two capture points (the first
// contested under the player) and the local player.
constexpr const char* kMatch = R"({
  "translations": {"battle_panel_target_label": "Target {}", "capture_point_active_in": "In {}",
                   "capture_point_attack": "Attack", "capture_point_defend": "Defend"},
  "worlds": {
    "BattleWorld": {
      "singles": {
        "BattleStateInfoSingleComponent": {
          "client_state": "battle", "player_first_pick": true,
          "is_tutorial": {"$callable": "battle.is_tutorial"},
          "before_countdown": {"$callable": "battle.before_countdown"},
          "before_battle": {"$callable": "battle.before_battle"},
          "game_mode_view_module": "client_ext.ui.battle.info.game_mode_capture_point",
          "game_mode": "capture_point", "game_mode_team_info": "score",
          "player_team_score": 30, "enemy_team_score": 60,
          "round_timer_state": {"$enum": "BattleTimerState.NORMAL"}, "round_time_str": "02:00",
          "round_max_count": 1, "respawn_allowed": true
        },
        "ScoreSingleComponent": {"winning_score_int": 100, "winning_round_score": 3},
        "ClassSelectionSingleComponent": {"selection_active": false, "first_selection": false},
        "RoundInfoSingleComponent": {
          "teammate_wins": [2, 0], "enemy_wins": [1, 0],
          "teammate_avatars": [{"is_connected": true, "is_alive": true, "is_self": true},
                               {"is_connected": true, "is_alive": true, "is_teammate": true}],
          "enemy_avatars": [{"is_connected": true, "is_alive": true}]
        },
        "TeamLeadInfoSingleComponent": {"local_team_lead_visible": true}
      },
      "entities": [
        {"CapturePointMarkerComponent": {"visible": true, "active": true, "progress": 0.5,
          "is_player_team_owned": true, "actual_owner_team_id": 1, "description": "A", "icon": "",
          "is_being_captured_by_player": false, "contesting": false, "is_being_captured": false}},
        {"CapturePointMarkerComponent": {"visible": true, "active": true, "progress": 1,
          "is_player_team_owned": false, "actual_owner_team_id": 2, "description": "B",
          "icon": "capture_point_b"}},
        {"PlayerInfoComponent": {"invulnerability_visible": false, "invulnerable_time_str": "3"},
         "SelfComponent": {}},
        {"PlayerInfoComponent": {"invulnerability_visible": true}}
      ]
    },
    "Flow": {"singles": {"TutorialModelSingleComponent": {"battle_game_mode_overlay": false}}}
  }
})";

// The constructor loads the data but opens nothing, so a test can choose between changing the data
// before the panel first appears and changing it under an open panel.
struct Panel : BattleSession {
  Panel() { load_client_fixture(parse_json(kMatch, "match"), session.data(), "match"); }
  Control& open_panel() {
    Control& c = session.open(info::PANEL_KEY, "Battle");
    // A frame of zero length applies the data to the controls without advancing any animation.
    session.frame(0);
    return c;
  }
  void frame(double seconds) { session.frame(seconds); }
  // Each write is followed by a zero-length frame, so the next check sees its effect at once.
  // Transitions may start here but do not progress until frame is called with a positive time.
  void set(const std::string& path, const Value& v) {
    session.set(path, v);
    session.frame(0);
  }
  void battle(const std::string& field, const Value& v) { set(kBattle + field, v); }
  // The number is the entity's place in kMatch: 0 is point A, owned by the player's team, and 1 is
  // point B, owned by the other. Entities 2 and 3 are players and have no such component.
  void point(int n, const std::string& field, const Value& v) {
    set("worlds.BattleWorld.entities." + std::to_string(n) + ".CapturePointMarkerComponent." +
            field,
        v);
  }
  void post(std::string_view type, Record fields = {}) { event(type, std::move(fields)); }
  // Uses find rather than get, so a piece that is absent and one that is hidden both read as false
  // instead of the first throwing.
  bool shown(std::string_view query) {
    Control* c = session.find(query);
    return c && c->visible();
  }
  using BattleSession::cells;
  // An overload for a control already in hand. The using declaration above keeps the inherited
  // versions callable, since a function of the same name in this struct would otherwise hide them.
  std::vector<Control*> cells(const Control& holder) {
    std::vector<Control*> out;
    for (const auto& c : holder.children()) out.push_back(c.get());
    return out;
  }
  // The prototype key tells which view or cell was built, so a list of keys shows both what fills
  // a holder and how many children it has.
  std::vector<std::string> keys(std::string_view holder) {
    std::vector<std::string> out;
    for (Control* c : cells(holder)) out.push_back(c->prototype_key());
    return out;
  }
  // A row can keep cells that are hidden, so counting its children would give too many; this
  // counts those on screen.
  std::vector<Control*> shown_cells(std::string_view row) {
    std::vector<Control*> out;
    for (Control* c : cells(row))
      if (c->visible()) out.push_back(c);
    return out;
  }
};

TEST(InfoPanel, EachPhaseShowsItsPieces) {
  struct Row {
    const char* phase;
    const char* client_state;
    // The panel needs a countdown or a running battle, a first pick already made, and no first
    // selection open. Protection then shows the description on the first spawn and the timer on
    // later ones. The overlay holds back the description and the countdown, and an open later
    // selection holds back the timer.
    bool first_pick, first_selection, selection_active, invulnerable, overlay;
    // panel, view, description, invulnerability timer, countdown
    bool panel, description, timer, countdown;
  } rows[] = {
      {"tutorial", "tutorial", true, false, false, false, false, false, false, false, false},
      {"before the countdown", "waiting", true, false, false, false, false, false, false, false,
       false},
      {"first selection open", "battle", true, true, true, false, false, false, false, false,
       false},
      {"no first pick yet", "battle", false, true, false, false, false, false, false, false, false},
      {"countdown", "countdown", true, true, false, false, false, true, false, false, true},
      {"countdown under the overlay", "countdown", true, true, false, false, true, true, false,
       false, false},
      {"first spawn, protected", "battle", true, true, false, true, false, true, true, false,
       false},
      {"first spawn under the overlay", "battle", true, true, false, true, true, true, false, false,
       false},
      {"later spawn, protected", "battle", true, false, false, true, false, true, false, true,
       false},
      {"later selection open", "battle", true, false, true, true, false, true, false, false, false},
      {"running, unprotected", "battle", true, false, false, false, false, true, false, false,
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.phase);
    // Every row starts from a fresh panel and sets its data before opening it, so no piece can be
    // left over from the row before.
    Panel p;
    p.battle("client_state", Value(std::string(r.client_state)));
    p.battle("player_first_pick", Value(r.first_pick));
    p.set(std::string(kClasses) + "first_selection", Value(r.first_selection));
    p.set(std::string(kClasses) + "selection_active", Value(r.selection_active));
    // Entity 2 is the local player, marked by SelfComponent. Entity 3 is protected in every row,
    // so the rows that expect no timer also show that another player's protection does not count.
    p.set("worlds.BattleWorld.entities.2.PlayerInfoComponent.invulnerability_visible",
          Value(r.invulnerable));
    p.set(kOverlay, Value(r.overlay));
    p.open_panel();
    p.frame(1);
    EXPECT_EQ(p.shown("battle_stats_panel"), r.panel);
    // The score view and its scores stay whenever the panel shows, the overlay or not.
    EXPECT_EQ(p.shown("game_mode_capture_point/battle_info/scores"), r.panel);
    EXPECT_EQ(p.shown("game_mode_info"), r.description);
    EXPECT_EQ(p.shown("invulnerability_timer"), r.timer);
    EXPECT_EQ(p.shown("prebattle_timer"), r.countdown);
  }
}

// The column stands 40 points below the top, the score view first, the description under it.
TEST(InfoPanel, StacksItsPiecesUnderTheScoreView) {
  Panel p;
  // The description appears only with both of these: the first selection still marked and the
  // local player protected. Without them there would be no second piece to measure.
  p.set(std::string(kClasses) + "first_selection", Value(true));
  p.set("worlds.BattleWorld.entities.2.PlayerInfoComponent.invulnerability_visible", Value(true));
  // The battle holds a translation key, not the text. The translation set on the next line turns
  // mode_text into "Hold the points", which is checked at the end.
  p.battle("game_mode_description", Value("mode_text"));
  p.set("translations.mode_text", Value("Hold the points"));
  p.open_panel();
  const layout::Rect view = p.must_rect(p.get("game_mode_view"));
  const layout::Rect description = p.must_rect(p.get("game_mode_info"));
  EXPECT_EQ(view.y, 40);
  EXPECT_DOUBLE_EQ(view.x + view.w / 2, 640);
  // The gap between the two pieces is 10 points. The description is 420 wide and centred on x 640,
  // which puts its left edge at 640 - 210 = 430.
  EXPECT_DOUBLE_EQ(description.y, view.y + view.h + 10);
  EXPECT_EQ(description.w, 420);
  EXPECT_DOUBLE_EQ(description.x, 640 - 210);
  EXPECT_EQ(p.session.describe(p.session.get("game_mode_info/description")).get("text"),
            Value("Hold the points"));
}

TEST(InfoPanel, TheBattleStateNamesTheScoreView) {
  Panel p;
  p.open_panel();
  using Keys = std::vector<std::string>;
  // The name in the battle state is itself the prototype key of the view. Comparing the whole list
  // also proves that a view is replaced and not added beside the old one.
  EXPECT_EQ(p.keys("game_mode_view"), Keys{std::string(info::GAME_MODE_CAPTURE_POINT_KEY)});

  p.battle("game_mode_view_module", Value(std::string(info::GAME_MODE_SKIRMISH_KEY)));
  EXPECT_EQ(p.keys("game_mode_view"), Keys{std::string(info::GAME_MODE_SKIRMISH_KEY)});
  EXPECT_TRUE(p.shown("battle_stats_panel/battle_info/teams"));

  // The team-lead view is the capture point view with the team-lead panel as its last row.
  p.battle("game_mode_view_module", Value(std::string(info::GAME_MODE_TEAM_LEAD_KEY)));
  EXPECT_EQ(p.keys("game_mode_view"), Keys{std::string(info::GAME_MODE_TEAM_LEAD_KEY)});
  const auto rows = p.cells("game_mode_view/game_mode_capture_point");
  // The test stops here if a row is missing, because rows[3] is read next.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[3]->name(), "team_lead_panel");
  EXPECT_TRUE(rows[3]->visible());

  p.battle("game_mode_view_module", Value(""));
  EXPECT_EQ(p.keys("game_mode_view"), Keys{});
  // An empty name is a valid choice that leaves the holder without children and with no height, so
  // it takes up no room in the column.
  EXPECT_EQ(p.must_rect(p.get("game_mode_view")).h, 0);

  // Earlier messages are cleared so that the count below belongs to the unknown view name. Such a
  // name leaves the holder empty and reports at least one diagnostic, but does not throw.
  p.session.data().diagnostics().clear();
  p.battle("game_mode_view_module", Value("client_ext.ui.battle.info.no_such_view"));
  EXPECT_EQ(p.keys("game_mode_view"), Keys{});
  EXPECT_GE(p.session.data().diagnostics().size(), 1u);
}

TEST(InfoPanel, ADeathShowsTheNextRoundNoticeOnlyInRoundBattlesWithoutRespawn) {
  // The notice needs more than one round and no respawn. Three rounds without respawn give one
  // notice, while a single round or an allowed respawn gives none.
  struct Row {
    double rounds;
    bool respawn;
    std::size_t notices;
  } rows[] = {{3, false, 1}, {1, false, 0}, {3, true, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.rounds) + (r.respawn ? " with respawn" : " without"));
    Panel p;
    p.battle("round_max_count", Value(r.rounds));
    p.battle("respawn_allowed", Value(r.respawn));
    p.open_panel();
    p.post("PlayerDeadEvent");
    p.frame(0.5);
    // A second death half a second after the first must not add another notice: the first row
    // still expects exactly one.
    p.post("PlayerDeadEvent");
    p.frame(0.5);
    EXPECT_EQ(p.cells("next_round_notification").size(), r.notices);
  }
}

TEST(CapturePointView, EachPointShowsItsIconOrItsLetterAndItsCountdowns) {
  Panel p;
  // Each point gets a different countdown, so the checks below can show that neither countdown
  // appears on the other point.
  p.point(0, "show_activation_cd", Value(true));
  p.point(0, "activation_cd_s", Value(1.5));
  p.point(1, "show_deactivation_cd", Value(true));
  p.point(1, "deactivation_cd_s", Value(4.24));
  p.open_panel();
  const auto cells = p.shown_cells("capture_info");
  // Both cells are indexed directly afterwards, so a wrong count has to end the test here.
  ASSERT_EQ(cells.size(), 2u);
  Control& a = *cells[0];
  Control& b = *cells[1];
  // The two variants follow ownership: A belongs to the player's team and B to the other.
  EXPECT_EQ(p.states(p.get(a, "point")), std::vector<std::string>{"variant1"});
  EXPECT_EQ(p.states(p.get(b, "point")), std::vector<std::string>{"variant2"});
  EXPECT_EQ(p.must_rect(p.get(a, "point")).w, 26);
  // Without an icon the point's letter; with one, the icon alone.
  EXPECT_TRUE(p.get(a, "label").visible());
  EXPECT_EQ(p.text(p.get(a, "label")), "A");
  EXPECT_FALSE(p.get(a, "icon").visible());
  EXPECT_FALSE(p.get(b, "label").visible());
  EXPECT_TRUE(p.get(b, "icon").visible());
  // The sprite is the point's "icon" field. For A that field is empty, which is why the letter
  // from "description" shows there instead.
  EXPECT_EQ(p.sprite(p.get(b, "icon")), "capture_point_b");

  EXPECT_TRUE(p.get(a, "activation_cd").visible());
  // Seconds are shown with one decimal: 1.5 stays "1.5" and 4.24 becomes "4.2". The activation
  // countdown is put into the translation "In {}", while the deactivation one stands as a bare
  // number.
  EXPECT_EQ(p.text(p.get(a, "activation_cd")), "In 1.5");
  EXPECT_FALSE(p.get(a, "deactivation_cd").visible());
  EXPECT_TRUE(p.get(b, "deactivation_cd").visible());
  EXPECT_EQ(p.text(p.get(b, "deactivation_cd")), "4.2");
  EXPECT_FALSE(p.get(b, "activation_cd").visible());

  // A hidden point leaves the row.
  p.point(1, "visible", Value(false));
  EXPECT_EQ(p.shown_cells("capture_info").size(), 1u);
}

TEST(CapturePointView, TheAttackOrDefendLabelShowsOnlyInHardPoint) {
  for (const char* mode : {"capture_point", "hard_point"}) {
    SCOPED_TRACE(mode);
    Panel p;
    p.battle("game_mode", Value(std::string(mode)));
    p.open_panel();
    const auto cells = p.shown_cells("capture_info");
    ASSERT_EQ(cells.size(), 2u);
    const bool hard_point = std::string(mode) == "hard_point";
    // The label is looked up in both modes and get throws for a missing control, so outside
    // hard_point it has to exist and be hidden.
    EXPECT_EQ(p.get(*cells[0], "attack_or_defend").visible(), hard_point);
    if (hard_point) {
      // The wording depends on the owner: the player's team defends its own point A and attacks
      // point B.
      EXPECT_EQ(p.text(p.get(*cells[0], "attack_or_defend")), "Defend");
      EXPECT_EQ(p.text(p.get(*cells[1], "attack_or_defend")), "Attack");
    }
  }
}

TEST(CapturePointView, TheScoreRowAndTargetFollowTheBattle) {
  Panel p;
  p.open_panel();
  const layout::Rect row = p.must_rect(p.get("game_mode_capture_point/battle_info/scores"));
  EXPECT_EQ(row.h, 25);
  // Two team scores of 62 with the 95 wide centre between them, 219 in all.
  EXPECT_EQ(row.w, 62 + 95 + 62);
  const auto sides = p.cells("game_mode_capture_point/battle_info/scores");
  ASSERT_EQ(sides.size(), 3u);
  // The value "score" in game_mode_team_info selects the score piece for each side. Changing it to
  // "progress" below builds a different piece in the same holder.
  EXPECT_EQ(p.keys("scores/team_info_auto").front(), "client_ext.ui.battle.info.team_score_ally");
  EXPECT_EQ(p.text(p.get(*sides[0], "label")), "30");
  EXPECT_EQ(p.text(p.get(*sides[2], "label")), "60");
  EXPECT_EQ(p.text(p.get("battle_info/target")), "Target 100");
  const layout::Rect target = p.must_rect(p.get("battle_info/target"));
  EXPECT_EQ(target.w, 190);
  EXPECT_EQ(target.h, 12);
  EXPECT_DOUBLE_EQ(target.x + target.w / 2, row.x + row.w / 2);

  p.battle("game_mode_team_info", Value("progress"));
  p.battle("player_team_score", Value(45));
  EXPECT_EQ(p.keys("scores/team_info_auto").front(),
            "client_ext.ui.battle.info.team_progress_ally");
  // The centre keeps its 95 points and each side grows from 62 to 170, so the row is now 435 wide.
  EXPECT_EQ(p.must_rect(p.get("game_mode_capture_point/battle_info/scores")).w, 170 + 95 + 170);
}

// The point under the player shows enlarged in its own row; contested, its square blinks while
// the label stays steady, and the blinking stops at once when the contest ends.
TEST(CapturePointView, ThePointBeingCapturedBlinksWhileContested) {
  Panel p;
  p.open_panel();
  // Neither point is being captured by the player in kMatch, so the row starts with nothing to
  // show.
  EXPECT_EQ(p.shown_cells("active_capture_point").size(), 0u);

  p.point(0, "is_being_captured_by_player", Value(true));
  auto active = p.shown_cells("active_capture_point");
  ASSERT_EQ(active.size(), 1u);
  Control& cell = *active[0];
  // A quarter larger than in the normal row: 26 * 1.25 = 32.5.
  EXPECT_EQ(p.must_rect(p.get(cell, "point")).w, 32.5);
  EXPECT_EQ(p.states(cell), std::vector<std::string>{"normal"});
  EXPECT_FALSE(p.get(cell, "contesting_label").visible());

  p.point(0, "contesting", Value(true));
  EXPECT_EQ(p.states(cell), std::vector<std::string>{"blinking"});
  EXPECT_EQ(p.plays("normal", "blinking"), 1u);
  EXPECT_TRUE(p.get(cell, "contesting_label").visible());
  p.frame(0.4);  // halfway through a blink: the square has faded, the label has not
  // The colour is optional and is dereferenced on the next line, so its presence is asserted
  // first.
  ASSERT_TRUE(p.color(p.get(cell, "bg")));
  // The square rests at an alpha of 0.8, so a value under 0.1 shows that the fade has really run.
  EXPECT_LT(p.color(p.get(cell, "bg"))->a, 0.1);
  const auto label = p.items(p.get(cell, "contesting_label"));
  ASSERT_EQ(label.size(), 1u);
  EXPECT_EQ(label[0].color.a, 1);

  p.point(0, "contesting", Value(false));
  EXPECT_EQ(p.states(cell), std::vector<std::string>{"normal"});
  // No transition leads back to normal. Since no time passes after the change, the alpha of 0.8
  // checked next must be restored at once and cannot come from a finished fade.
  EXPECT_EQ(p.plays("blinking", "normal"), 0u);
  EXPECT_NEAR(p.color(p.get(cell, "bg"))->a, 0.8, 1e-6);

  // The game mode overlay holds the row back; the capture point row stays.
  p.set(kOverlay, Value(true));
  EXPECT_FALSE(p.shown("game_mode_capture_point/active_capture_point"));
  EXPECT_TRUE(p.shown("game_mode_capture_point/capture_info"));
}

// The same match seen through the skirmish view. The view's name is set before opening, so the
// capture point view is never built in these tests.
struct Skirmish : Panel {
  Skirmish() {
    battle("game_mode_view_module", Value(std::string(info::GAME_MODE_SKIRMISH_KEY)));
    open_panel();
  }
};

// Avatars and round marks lean against the timer column from both sides.
TEST(SkirmishView, TeamsHugTheTimer) {
  Skirmish p;
  const auto parts = p.cells("battle_info/teams");
  ASSERT_EQ(parts.size(), 3u);
  const layout::Rect ally = p.must_rect(*parts[0]);
  const layout::Rect centre = p.must_rect(*parts[1]);
  const layout::Rect enemy = p.must_rect(*parts[2]);
  // The right edge of one part has to equal the left edge of the next, so the three parts touch
  // without a gap or an overlap.
  EXPECT_DOUBLE_EQ(ally.x + ally.w, centre.x);
  EXPECT_DOUBLE_EQ(centre.x + centre.w, enemy.x);
  for (const char* bar : {"player_bar", "rounds_bar"}) {
    SCOPED_TRACE(bar);
    const layout::Rect a = p.must_rect(p.get(*parts[0], bar));
    const layout::Rect e = p.must_rect(p.get(*parts[2], bar));
    // The ally bars end where the centre begins and the enemy bars start where it ends. Each bar
    // is checked by itself, because the two can differ in width.
    EXPECT_DOUBLE_EQ(a.x + a.w, centre.x);
    EXPECT_DOUBLE_EQ(e.x, centre.x + centre.w);
  }
  EXPECT_EQ(p.cells(p.get(*parts[0], "player_bar")).size(), 2u);
  // Two avatars of 46 with a gap of 3 make 95. The enemy side has one avatar in kMatch, so its bar
  // holds a single cell.
  EXPECT_EQ(p.must_rect(p.get(*parts[0], "player_bar")).w, 46 + 3 + 46);
  EXPECT_EQ(p.cells(p.get(*parts[2], "player_bar")).size(), 1u);
  EXPECT_EQ(p.states(*p.cells(p.get(*parts[0], "rounds_bar"))[0]),
            std::vector<std::string>{"teammate_win"});
  // The skirmish target is winning_round_score, 3, where the capture point view shows
  // winning_score_int, 100.
  EXPECT_EQ(p.text(p.get("centre/target")), "Target 3");
  EXPECT_EQ(p.must_rect(p.get("centre/target")).w, 95);
}

TEST(SkirmishView, FlagsShowWhileActiveAndGrowWhileBeingCaptured) {
  Skirmish p;
  // The flags come from the same two marker entities that feed the capture point row, so point()
  // changes them too.
  auto flags = p.shown_cells("battle_stats_panel/flag");
  ASSERT_EQ(flags.size(), 2u);
  Control& first = *flags[0];
  // Measured before the flag grows. The cell gives the centre that the enlarged picture is
  // compared with below.
  const layout::Rect cell = p.must_rect(first);
  EXPECT_EQ(cell.w, 26);
  EXPECT_EQ(cell.h, 26);
  EXPECT_EQ(p.must_rect(p.get(first, "point")).w, 26);
  EXPECT_THROW(p.get(first, "label"), DriverError);  // no letter on a flag

  p.point(0, "is_being_captured", Value(true));
  EXPECT_EQ(p.states(first), std::vector<std::string>{"being_captured"});
  EXPECT_EQ(p.plays("normal", "being_captured"), 1u);
  // A full second lets the growth finish. The flag then measures 26 * 1.5 = 39 and has spread
  // evenly around its centre.
  p.frame(1);
  const layout::Rect grown = p.must_rect(p.get(first, "point"));
  EXPECT_DOUBLE_EQ(grown.w, 39);
  EXPECT_DOUBLE_EQ(grown.x + grown.w / 2, cell.x + cell.w / 2);
  EXPECT_DOUBLE_EQ(grown.y + grown.h / 2, cell.y + cell.h / 2);

  p.point(0, "is_being_captured", Value(false));
  // Shrinking runs as a transition too, unlike the end of blinking on a contested point, which is
  // immediate.
  EXPECT_EQ(p.plays("being_captured", "normal"), 1u);

  p.point(1, "active", Value(false));
  // A flag leaves the row when its point is no longer active, even though the point's "visible"
  // field is still true.
  EXPECT_EQ(p.shown_cells("battle_stats_panel/flag").size(), 1u);
}

TEST(SkirmishView, OneFlagNoticeAtATimeAndNoneUnderTheOverlay) {
  Skirmish p;
  p.post("HardPointActivatedEvent", {{"text", "Flag A"}, {"hint", "Take it"}});
  p.post("HardPointActivatedEvent", {{"text", "Flag B"}, {"hint", "Take it"}});
  const auto notices = p.cells("flag_notification");
  // The second event replaces the first notice instead of queueing behind it, so a single child
  // remains and carries the text of flag B.
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(p.text(p.get(*notices[0], "text")), "Flag B");
  EXPECT_TRUE(p.shown("flag_notification"));

  p.set(kOverlay, Value(true));
  EXPECT_FALSE(p.shown("flag_notification"));
  EXPECT_FALSE(p.shown("battle_stats_panel/flag"));
  // The overlay hides the notice and the flags, but the teams stay on screen.
  EXPECT_TRUE(p.shown("battle_info/teams"));
}

}  // namespace
}  // namespace ui
