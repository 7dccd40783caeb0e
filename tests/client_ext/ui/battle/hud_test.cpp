// The battle HUD root on small battle data: which of its children show in each phase, the
// tutorial backdrop's state, its keys, the score holder and what it forwards to the battle world.
#include "client_ext/ui/battle/hud.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/driver/session.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/hud_host.hpp"

namespace ui {
namespace {

using shared_test::sent;

// Path prefix for the battle state; battle() and the constructor append a dot and the field name.
constexpr const char* kBattle = "worlds.BattleWorld.BattleStateInfoSingleComponent";

// Builds the exact text of one sent flow event, for example
// {"flow_event":{"name":"inc_size","target":"default","state":"Battle"}}. Tests compare whole
// strings, so key order and spacing matter.
std::string flow_line(const char* name, const char* target = "default") {
  return std::string(R"({"flow_event":{"name":")") + name + R"(","target":")" + target +
         R"(","state":"Battle"}})";
}

// Every test starts from a running battle with respawn allowed, the tutorial visible and the HUD
// state active. Tests then change single fields and read the tree or the sent output.
class BattleHud : public ::testing::Test {
 protected:
  // The data is set before the root opens, and the root opens before the probes are injected,
  // because the mountpoints belong to it.
  BattleHud() {
    s.set(std::string(kBattle) + ".state", BattleState.BATTLE);
    s.set(std::string(kBattle) + ".respawn_allowed", true);
    s.set("worlds.Flow.TutorialModelSingleComponent.battle_tutorial_state",
          BattleTutorialUIState.VISIBLE);
    s.set("flow.active_states.HUD", true);
    s.open(battle::HUD_KEY, "Battle");
    s.inject(fixtures::kHudProbe, "touchscreen_mountpoint");
    s.inject(fixtures::kHudProbe, "hud_popup_mountpoint");
    s.frame(0);
    // Drops whatever opening the HUD sent, so that each test sees only the output it causes
    // itself.
    s.take_output();
  }
  void battle(const char* field, const Value& v) { s.set(std::string(kBattle) + "." + field, v); }
  Control& hud() { return s.get("hud"); }
  // The children of the root on screen now, by name; an injected view is named after its
  // mountpoint ("touchscreen_mountpoint/probe").
  std::vector<std::string> visible() {
    // Names come out in child order and are compared as a list, so the tests fix the order of the
    // root's children as well as their visibility. A probe is listed only under a visible
    // mountpoint.
    std::vector<std::string> out;
    for (const auto& c : hud().children()) {
      if (!c->visible()) continue;
      out.push_back(c->name());
      for (const auto& inner : c->children())
        if (inner->visible() && inner->name() == "probe") out.push_back(c->name() + "/probe");
    }
    return out;
  }
  Session s;
};

TEST_F(BattleHud, EachPhaseShowsExactlyItsChildren) {
  struct Row {
    bool hud, first_pick, controls, follow_cam;
    std::vector<std::string> shown;
  };
  // The first row turns everything on except the HUD state and still expects nothing. Against the
  // third row, the fourth loses only the touch mountpoint with its probe, the aim and the
  // achievement notifications, because controls are off. The fifth adds follow_cam_group to the
  // second row's list.
  const std::vector<Row> rows = {
      {false, true, true, true, {}},
      {true,
       false,
       true,
       false,
       {"tutorial_hud_backdrop", "scope_overlay", "score_overlay_holder", "safe_area_group",
        "bomb_notifications", "hud_popup_mountpoint", "hud_popup_mountpoint/probe", "info",
        "team_lead_notifications", "particles_layer"}},
      {true,
       true,
       true,
       false,
       {"tutorial_hud_backdrop",
        "scope_overlay",
        "markers_overlay",
        "ping_markers_overlay",
        "grenade_markers",
        "bomb_markers",
        "touchscreen_mountpoint",
        "touchscreen_mountpoint/probe",
        "damage_notifications",
        "aim",
        "achievement_notifications",
        "score_overlay_holder",
        "safe_area_group",
        "bomb_notifications",
        "hud_popup_mountpoint",
        "hud_popup_mountpoint/probe",
        "info",
        "capture_points",
        "team_lead_notifications",
        "particles_layer"}},
      {true,
       true,
       false,
       false,
       {"tutorial_hud_backdrop", "scope_overlay", "markers_overlay", "ping_markers_overlay",
        "grenade_markers", "bomb_markers", "damage_notifications", "score_overlay_holder",
        "safe_area_group", "bomb_notifications", "hud_popup_mountpoint",
        "hud_popup_mountpoint/probe", "info", "capture_points", "team_lead_notifications",
        "particles_layer"}},
      {true,
       false,
       false,
       true,
       {"tutorial_hud_backdrop", "scope_overlay", "score_overlay_holder", "safe_area_group",
        "bomb_notifications", "hud_popup_mountpoint", "hud_popup_mountpoint/probe", "info",
        "follow_cam_group", "team_lead_notifications", "particles_layer"}},
  };
  // All rows run on one session without a reset, so each also checks that the children of the
  // previous phase go away. Every row therefore sets all four inputs.
  for (const Row& r : rows) {
    s.set("flow.active_states.HUD", r.hud);
    battle("player_first_pick", r.first_pick);
    s.set("worlds.BattleWorld.HudConfigSingleComponent.show_controls", r.controls);
    s.set("worlds.BattleWorld.FollowCamInfoSingleComponent.active", r.follow_cam);
    s.frame(0);
    EXPECT_EQ(visible(), r.shown) << "hud " << r.hud << " pick " << r.first_pick << " controls "
                                  << r.controls << " follow cam " << r.follow_cam;
    // The effects panel of the safe-area group follows controls and first pick.
    EXPECT_EQ(s.get("safe_area_group/effects").visible(), r.hud && r.first_pick && r.controls);
  }
}

TEST_F(BattleHud, TheInfoGroupHoldsTheFeedTheInfoPanelAndTheBombProgress) {
  const auto& info = s.get("info").children();
  // This must stop the test on failure, because the lines below index the children directly.
  ASSERT_EQ(info.size(), 3u);
  EXPECT_EQ(info[0]->name(), "killfeed");
  EXPECT_EQ(info[1]->name(), "battle_stats_panel");
  EXPECT_EQ(info[2]->name(), "bomb_action_progress");
}

TEST_F(BattleHud, TheTutorialStateFollowsTheBattleAndTheFlowsTutorial) {
  struct Row {
    bool tutorial_battle;
    EnumValue tutorial_state;
    EnumValue battle_state;
    const char* state;
  };
  // A tutorial battle or a hidden tutorial gives "disabled" even during the intro. Otherwise the
  // battle phase decides: the intro gives "active" and the battle itself "hidden".
  const std::vector<Row> rows = {
      {false, BattleTutorialUIState.VISIBLE, BattleState.BATTLE_INTRO, "active"},
      {false, BattleTutorialUIState.VISIBLE, BattleState.BATTLE, "hidden"},
      {true, BattleTutorialUIState.VISIBLE, BattleState.BATTLE_INTRO, "disabled"},
      {false, BattleTutorialUIState.HIDDEN, BattleState.BATTLE_INTRO, "disabled"},
  };
  for (const Row& r : rows) {
    s.set("worlds.BattleWorld.BattleTutorialUISingleComponent.is_tutorial_battle",
          r.tutorial_battle);
    s.set("worlds.Flow.TutorialModelSingleComponent.battle_tutorial_state", r.tutorial_state);
    battle("state", r.battle_state);
    s.frame(1);
    // Only the first state name reported for the root is compared; any further ones are ignored.
    EXPECT_EQ(state_names(hud()).front(), r.state) << r.state;
  }
}

TEST_F(BattleHud, KeysSendTheirEventsOnceEachAndTabsReleaseEndsWhatItsPressBegan) {
  // A key given without a phase is both pressed and released, yet one event is expected for it.
  // Esc and Back send the same event.
  s.key("Esc");
  s.key("Back");
  s.key("Tab", "press");
  s.key("Tab", "release");
  s.key("KP_Plus");
  s.key("KP_Minus");
  EXPECT_EQ(sent(s),
            (std::vector<std::string>{flow_line("battle.service"), flow_line("battle.service"),
                                      flow_line("battle.show_stat"), flow_line("battle.hide_stat"),
                                      flow_line("inc_size"), flow_line("dec_size")}));
  // Held while the HUD hides: the release still closes the stats, and nothing else is sent.
  s.key("Tab", "press");
  // The order matters: Tab goes down while the HUD is active and comes up after it hides. Esc and
  // the new Tab press come after the hide and must add nothing to the output.
  s.set("flow.active_states.HUD", false);
  s.key("Tab", "release");
  s.key("Esc");
  s.key("Tab", "press");
  EXPECT_EQ(sent(s), (std::vector<std::string>{flow_line("battle.show_stat"),
                                               flow_line("battle.hide_stat")}));
}

TEST_F(BattleHud, TheScoreHolderSwapsWithRespawnLive) {
  // The constructor allowed respawn, so the score variant is there from the start.
  ASSERT_NE(s.find("score_overlay_holder/kills_score_notifications"), nullptr);
  battle("respawn_allowed", false);
  // A null result means that the old view has left the tree and is not merely hidden. No frame is
  // run after the change, so the swap must not depend on one.
  EXPECT_EQ(s.find("score_overlay_holder/kills_score_notifications"), nullptr);
  EXPECT_NE(s.find("score_overlay_holder/kill_notifications"), nullptr);
  battle("respawn_allowed", true);
  EXPECT_NE(s.find("score_overlay_holder/kills_score_notifications"), nullptr);
}

TEST_F(BattleHud, InjectedViewsReadTheRootsContexts) {
  // These values change after the probe was injected, so the probe must follow the root's contexts
  // live. BATTLE and VISIBLE in the expected text come from the constructor, 2 and Rex from here.
  s.set("worlds.BattleWorld.HudConfigSingleComponent.scale", 2);
  s.set("worlds.BattleWorld.FollowCamInfoSingleComponent.target_name", "Rex");
  s.set("worlds.BattleWorld.BattleTutorialUISingleComponent.is_tutorial_battle", false);
  s.set("worlds.Flow.VoiceChatSingleComponent.enabled", true);
  EXPECT_EQ(shared_test::shown_text(s, "hud_popup_mountpoint/probe").text(),
            "BATTLE|false|2|Rex|true|true|VISIBLE");
}

TEST_F(BattleHud, UntakenInputGoesToTheBattleWorldAndTakenInputDoesNot) {
  // Nothing in the HUD takes a click at this point, so both its down and its up are forwarded.
  s.click(Vec2{640, 300});
  s.key("Space");
  // Both prefixes are left open after "phase":" so that each expected line can add its own phase
  // and ending. The key arrives as "SPACE" although it was pressed as "Space".
  const std::string pointer = R"({"forwarded":{"world":"BattleWorld","input":"pointer","phase":")";
  const std::string key = R"({"forwarded":{"world":"BattleWorld","input":"key","phase":")";
  EXPECT_EQ(sent(s), (std::vector<std::string>{
                         pointer + R"(down","at":[640,300]}})", pointer + R"(up","at":[640,300]}})",
                         key + R"(press","key":"SPACE"}})", key + R"(release","key":"SPACE"}})"}));
  // The follow cam has to be active for its panel to show. The panel takes the click, so the
  // single world action is the whole output, with no forwarded pointer lines beside it.
  s.set("worlds.BattleWorld.FollowCamInfoSingleComponent.active", true);
  s.click(s.get("follow_cam_panel"));
  EXPECT_EQ(sent(s),
            (std::vector<std::string>{
                R"({"world_action":{"world":"BattleWorld","action":"follow_cam_next_target"}})"}));
}

}  // namespace
}  // namespace ui
