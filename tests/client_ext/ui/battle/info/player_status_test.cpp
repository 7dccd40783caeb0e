// Player icons by the precedence of their flags, and the two event notices: made visible from
// their event, one at a time, given back 7 seconds after their event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/info/flag_activated_notification.hpp"
#include "client_ext/ui/battle/info/invulnerability_timer.hpp"
#include "client_ext/ui/battle/info/player_icon.hpp"
#include "client_ext/ui/battle/info/respawn_in_next_round_notification.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/client/builtins.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"
#include "tests/fixtures/team_info.hpp"

namespace ui {
namespace {

using battle_test::HudSession;
namespace info = battle::info;

struct Host : HudSession {
  // Wraps the child in the info contexts and opens it as a "Battle" screen. The zero-length frame
  // lets the new tree take in data set beforehand, so a caller can query it or post events as soon
  // as this returns.
  Control& place(Node child) {
    Control& c = session.client().open(
        fixtures::with_info_contexts(control()({{"name", "host"}, Anchor({{"fill", 0}})}))({child}),
        "tests.info.status_host", "Battle");
    frame(0);
    return c;
  }
};

TEST(PlayerIcon, LooksFollowTheFlagsInTheirOrder) {
  // The rows set flags that compete. A lost connection wins over being alive, self and unrevealed;
  // death comes next, then self, teammate and squadmate, and enemy is what remains when none of
  // these is set. The status picture has its own order for the dead: unrevealed goes before
  // dead_enemy, and self counts as dead_teammate. The last row adds an icon, which hides the
  // status picture although its state is still dead_enemy.
  struct Row {
    const char* player;
    const char* look;
    const char* status;
    bool status_shown;
  } rows[] = {
      {R"({"is_connected": false, "is_alive": true, "is_self": true, "is_unrevealed": true})",
       "disconnected", "disconnected", true},
      {R"({"is_connected": true, "is_alive": false, "is_teammate": true})", "dead", "dead_teammate",
       true},
      {R"({"is_connected": true, "is_alive": false, "is_self": true})", "dead", "dead_teammate",
       true},
      {R"({"is_connected": true, "is_alive": false})", "dead", "dead_enemy", true},
      {R"({"is_connected": true, "is_alive": false, "is_unrevealed": true})", "dead", "unrevealed",
       true},
      {R"({"is_connected": true, "is_alive": true, "is_self": true, "is_teammate": true})", "self",
       "none", true},
      {R"({"is_connected": true, "is_alive": true, "is_teammate": true, "is_squadmate": true})",
       "teammate", "none", true},
      {R"({"is_connected": true, "is_alive": true, "is_squadmate": true})", "squadmate", "none",
       true},
      {R"({"is_connected": true, "is_alive": true})", "enemy", "none", true},
      {R"({"is_connected": true, "is_alive": false, "icon": "avatars/7"})", "dead", "dead_enemy",
       false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.player);
    // A new session for each row keeps one player's data out of the next.
    Host h;
    h.session.set("worlds.BattleWorld.BattleStateInfoSingleComponent.players",
                  parse_json(std::string("[") + r.player + "]"));
    h.place(hbox()({
        {"name", "row"},
        DBForEach({{"expression", expr("battle.players")},
                   {"prototype_key", std::string(info::PLAYER_ICON_KEY)}}),
    }));
    const auto cells = h.children("row");
    // One player in the list must give one cell. The check is fatal because cells[0] is read right
    // after it.
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(HudSession::states(*cells[0]), r.look);
    Control& status = h.session.get("bg_icon/status_icon");
    EXPECT_EQ(HudSession::states(status), r.status);
    EXPECT_EQ(status.visible(), r.status_shown);
    // The two pictures exclude each other: player_icon takes the place of status_icon as soon as
    // the player has an icon.
    EXPECT_EQ(h.session.get("bg_icon/player_icon").visible(), !r.status_shown);
  }
}

TEST(PlayerIcon, DeadPicturesAreTintedBySide) {
  Host h;
  // Both players are dead and connected and differ only in is_teammate, so a difference in colour
  // can come only from the side.
  h.session.set("worlds.BattleWorld.BattleStateInfoSingleComponent.players",
                parse_json(R"([{"is_connected": true, "is_alive": false, "is_teammate": true},
                               {"is_connected": true, "is_alive": false}])"));
  h.place(hbox()({
      {"name", "row"},
      DBForEach({{"expression", expr("battle.players")},
                 {"prototype_key", std::string(info::PLAYER_ICON_KEY)}}),
  }));
  const Value drawn = h.session.draw("row");
  std::vector<std::string> dead;
  // The drawing also holds items of other controls, so only those of status_picture are collected.
  // Comparing the whole list then checks the number of pictures and their order, teammate first as
  // in the data.
  for (const Value& item : drawn.get("items").record().positional())
    if (item.get("control") == Value("status_picture")) dead.push_back(item.get("color").text());
  EXPECT_EQ(dead, (std::vector<std::string>{"#738cb0ff", "#b23a36ff"}));
}

// The container is named after its event type, which lets a test find its notices with
// children(event). With max_children at 1, a repeated event reuses the notice on screen instead of
// adding a second.
Node repeater(std::string_view type, std::string_view key) {
  return control()({
      {"name", std::string(type)},
      Anchor({{"fill", 0}}),
      EventRepeater({{"event_type", std::string(type)},
                     {"prototype_key", std::string(key)},
                     {"max_children", 1}}),
  });
}

TEST(InfoNotices, MadeVisibleOneAtATimeAndGivenBackAfterSevenSeconds) {
  struct Kind {
    const char* event;
    std::string_view key;
    Record fields;
  } kinds[] = {
      {"PlayerDeadEvent", info::RESPAWN_IN_NEXT_ROUND_KEY, {}},
      {"HardPointActivatedEvent",
       info::FLAG_ACTIVATED_KEY,
       {{"text", "Flag B is active"}, {"hint", "Capture it"}}},
  };
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.event);
    Host h;
    h.place(repeater(k.event, k.key));
    h.post(k.event, k.fields);
    // A posted event is taken up by the next frame. A zero-length one does this without using up
    // any of the notice's 7 seconds.
    h.frame(0);
    auto notices = h.children(k.event);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(HudSession::states(*notices[0]), "visible");
    h.frame(3);
    h.post(k.event, k.fields);  // the one notice takes the new event: its 7 s start again
    h.frame(0);
    EXPECT_EQ(h.children(k.event).size(), 1u);
    // Now 9.9 s have passed since the first event but 6.9 s since the second. A notice still timed
    // from the first would have gone at 7 s, so its presence proves the restart.
    h.frame(6.9);
    EXPECT_EQ(h.children(k.event).size(), 1u);
    // This brings the time since the second event to 7 s, and the limit itself already counts as
    // expired.
    h.frame(0.1);
    EXPECT_TRUE(h.children(k.event).empty());
  }
}

TEST(InfoNotices, TheFlagNoticeShowsTheEventsTexts) {
  Host h;
  h.place(repeater("HardPointActivatedEvent", info::FLAG_ACTIVATED_KEY));
  // The notice has no texts of its own in this test: both come from the fields of the event,
  // matched by the names text and hint.
  h.post("HardPointActivatedEvent", {{"text", "Flag B is active"}, {"hint", "Capture it"}});
  h.frame(0);
  EXPECT_EQ(h.session.show("content/text").get("text"), Value("Flag B is active"));
  EXPECT_EQ(h.session.show("content/hint").get("text"), Value("Capture it"));
}

// Spawn protection shows only in a running, uncovered battle after the first selection.
TEST(InvulnerabilityTimer, ShowsOnlyWhileProtectedInARunningUncoveredBattle) {
  // The first row is the one that shows the timer. Each later row changes a single input of it, so
  // a failure points to the condition that was ignored: protection, client state, either selection
  // flag or the overlay.
  struct Row {
    const char* client_state;
    bool selection, first_selection, protected_now, overlay;
    const char* state;
  } rows[] = {
      {"battle", false, false, true, false, "visible"},
      {"battle", false, false, false, false, "hidden"},
      {"countdown", false, false, true, false, "hidden"},
      {"tutorial", false, false, true, false, "hidden"},
      {"battle", true, false, true, false, "hidden"},
      {"battle", false, true, true, false, "hidden"},
      {"battle", false, false, true, true, "hidden"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.client_state) + (r.selection ? " selection" : "") +
                 (r.first_selection ? " first" : "") + (r.overlay ? " overlay" : ""));
    Host h;
    const std::string battle = "worlds.BattleWorld.BattleStateInfoSingleComponent.";
    h.session.set(battle + "client_state", Value(std::string(r.client_state)));
    // These two fields hold functions rather than fixed booleans, so the rows give only
    // client_state and need not state what follows from it.
    h.session.set(battle + "is_tutorial", *builtin_function("battle.is_tutorial"));
    h.session.set(battle + "before_battle", *builtin_function("battle.before_battle"));
    h.session.set("worlds.BattleWorld.ClassSelectionSingleComponent.selection_active",
                  Value(r.selection));
    h.session.set("worlds.BattleWorld.ClassSelectionSingleComponent.first_selection",
                  Value(r.first_selection));
    h.session.set("worlds.Flow.TutorialModelSingleComponent.battle_game_mode_overlay",
                  Value(r.overlay));
    World& w = h.session.data().world("BattleWorld");
    const EntityId self = w.create_entity();
    w.add_component(self, "PlayerInfoComponent",
                    Value(Record{{"invulnerability_visible", r.protected_now},
                                 {"invulnerable_time_str", "3"}}));
    // The component is empty because its presence is what matters: the group below requires
    // SelfComponent, and without it this entity would not be picked as the player.
    w.add_component(self, "SelfComponent", Value(Record{}));
    h.place(control()({
        {"name", "panel"},
        Anchor({{"fill", 0}}),
        DBComponentGroup({{"name", "player"},
                          {"world_name", "BattleWorld"},
                          {"component_type", "PlayerInfoComponent"},
                          {"required_components", list("SelfComponent")},
                          {"numeric_indices", true}}),
        info::invulnerability_timer()({{"name", "invulnerability_timer"}}),
    }));
    EXPECT_EQ(HudSession::states(h.session.get("invulnerability_timer")), r.state);
    // Checked in the hidden rows too: the text follows the component whether or not the timer can
    // be seen.
    EXPECT_EQ(h.session.show("content/content/timer").get("text"), Value("3"));
  }
}

}  // namespace
}  // namespace ui
