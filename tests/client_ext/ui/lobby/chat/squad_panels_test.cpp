// The chat's squad panels and the open-squad timer panel, on small models.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/chat/squad_contact_list_inner_buttons.hpp"
#include "client_ext/ui/lobby/chat/squad_contact_list_outer_buttons.hpp"
#include "client_ext/ui/lobby/social/open_squad_timer_panel.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::lobby::chat {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown;
using shared_test::sound_line;
using shared_test::states;
using Lines = std::vector<std::string>;

// The data argument is pasted in as raw JSON, so a caller passes the text false to get a boolean
// and would have to add quotes itself to get a string. Target and state are fixed, and the state
// matches the one open_panels enters.
std::string event_line(std::string_view name, const char* data) {
  return R"({"flow_event":{"name":")" + std::string(name) + R"(","data":)" + data +
         R"(,"target":"default","state":"Chat"}})";
}

// The squad panels alone, over the squad and matchmaking models given.
void open_panels(Session& s, std::string_view key, const char* squad, const char* matchmaking) {
  // The models go in before the panel is opened, so its first frame is already built from them.
  // The output of opening is then dropped, which leaves only the effects of a test's own clicks
  // for sent to report.
  s.set("view_models.squad_view", parse_json(squad, "squad"));
  s.set("view_models.matchmaking_view", parse_json(matchmaking, "matchmaking"));
  s.set("view_models.active_game_modes_view.enabled", Value(true));
  s.client().flow().add_state("Chat");
  s.open(key, "Chat");
  s.frame(1);
  s.take_output();
}

TEST(SquadPanels, AFullSquadOffersOnlyLeaving) {
  // With two members, a maximum of 2 leaves no place and hides the add button, while a maximum of
  // 3 leaves one and shows it. Leaving is offered in both cases.
  for (const auto& [max, add] : std::vector<std::pair<int, bool>>{{2, false}, {3, true}}) {
    Session s;
    open_panels(
        s, SQUAD_INNER_BUTTONS_KEY,
        (std::string(R"({"members": [1, 2], "membersMax": )") + std::to_string(max) + "}").c_str(),
        R"({"active": false})");
    EXPECT_EQ(shown(s, "chat_add_squad_members"), add) << max;
    EXPECT_TRUE(shown(s, "chat_leave_squad"));
  }
  Session s;
  open_panels(s, SQUAD_INNER_BUTTONS_KEY, R"({"members": [1], "membersMax": 4})",
              R"({"active": false})");
  s.click("chat_add_squad_members");
  EXPECT_EQ(sent(s), (Lines{sound_line("click"), flow_line("chat.friends", "default", "Chat")}));
  s.click("chat_leave_squad");
  // The lines of the earlier click are not repeated here, because each sent call reports only what
  // came after the one before.
  EXPECT_EQ(sent(s), (Lines{sound_line("click"), flow_line("squad.leave", "default", "Chat")}));
}

TEST(SquadPanels, TheReadyToggleSendsTheNewStateWithItsSound) {
  Session s;
  open_panels(s, SQUAD_OUTER_BUTTONS_KEY, R"({"isMeReady": true})", R"({"active": false})");
  EXPECT_TRUE(shown(s, "game_modes_box"));
  EXPECT_FALSE(shown(s, "chat_squad_ready_button"));
  s.click("chat_squad_not_ready_button");
  // The event carries the state being asked for, not the current one: a ready player sends false.
  // The click does not change the model, so the test sets isMeReady itself before it looks for the
  // other button.
  EXPECT_EQ(sent(s), (Lines{sound_line("click"), event_line("squad.toggle_ready", "false")}));
  s.set("view_models.squad_view.isMeReady", Value(false));
  EXPECT_FALSE(shown(s, "chat_squad_not_ready_button"));
  s.click("chat_squad_ready_button");
  EXPECT_EQ(sent(s), (Lines{sound_line("play"), event_line("squad.toggle_ready", "true")}));
  s.click("select_mode_button");
  // The order of the list is part of the check. Here the flow event comes before the sound, the
  // reverse of the ready buttons.
  EXPECT_EQ(sent(s), (Lines{flow_line("chat.show_game_mode_selection", "owner", "Chat"),
                            sound_line("click")}));
}

TEST(SquadPanels, DuringMatchmakingTheWidgetAndLeaveButtonReplaceTheRest) {
  Session s;
  // Being ready would normally show the not-ready button, so its absence below is due to active
  // matchmaking and not to the squad model.
  open_panels(s, SQUAD_OUTER_BUTTONS_KEY, R"({"isMeReady": true})",
              R"({"active": true, "canLeaveQueue": false, "time": 61.9})");
  for (const char* hidden :
       {"game_modes_box", "chat_squad_not_ready_button", "chat_squad_ready_button"})
    EXPECT_FALSE(shown(s, hidden)) << hidden;
  EXPECT_TRUE(shown(s, "matchmaking_widget"));
  // A null result means the control does not exist at all, which is stricter than being hidden.
  EXPECT_EQ(s.find("matchmaking_widget/leave_button"), nullptr) << "no leave button of its own";
  EXPECT_TRUE(shown(s, "button_leave_queue"));
  EXPECT_NE(states(s, "button_leave_queue").find("disabled"), std::string::npos);
  s.click("button_leave_queue");
  // A disabled button stays visible but swallows the click whole, without even a sound.
  EXPECT_EQ(sent(s), Lines{});
  s.set("view_models.matchmaking_view.canLeaveQueue", Value(true));
  s.click("button_leave_queue");
  EXPECT_EQ(sent(s),
            (Lines{sound_line("play"), flow_line("lobby.battle.leave_queue", "default", "Chat")}));
}

TEST(OpenSquadTimer, ShowsForAnOpenSquadWithRoomCountingWholeSeconds) {
  struct Case {
    const char* squad;
    bool visible;
  };
  // The second row leaves out closed, and a missing flag counts as open. The last row is open but
  // full, 2 of 2, so it stays hidden.
  const Case cases[] = {
      {R"({"inSquad": true, "closed": false, "members": [1], "membersMax": 4})", true},
      {R"({"inSquad": true, "members": [1], "membersMax": 4})", true},
      {R"({"inSquad": false, "closed": false, "members": [], "membersMax": 4})", false},
      {R"({"inSquad": true, "closed": true, "members": [1], "membersMax": 4})", false},
      {R"({"inSquad": true, "closed": false, "members": [1, 2], "membersMax": 2})", false},
  };
  for (const Case& c : cases) {
    Session s;
    s.set("view_models.squad_view", parse_json(c.squad, "squad"));
    s.open(social::OPEN_SQUAD_TIMER_PANEL_KEY);
    s.frame(0);
    EXPECT_EQ(shown(s, "open_squad_timer"), c.visible) << c.squad;
  }
  Session s;
  s.set("view_models.squad_view",
        parse_json(R"({"inSquad": true, "closed": false, "members": [1], "membersMax": 4,
                       "openedTime": 61999})",
                   "squad"));
  s.open(social::OPEN_SQUAD_TIMER_PANEL_KEY);
  s.frame(0);
  // An openedTime of 61999 has to read 61. Rounding to the nearest second would give 62, so this
  // value tells the two apart.
  const std::string json = to_json(s.describe(s.get("open_squad_timer")));
  // The closing quote is part of the search, so a longer text such as 610 would not match.
  EXPECT_NE(json.find(R"("text":"61")"), std::string::npos) << json;
  EXPECT_EQ(states(s, "timer_line").find("animate") != std::string::npos, true)
      << states(s, "timer_line");
}

}  // namespace
}  // namespace ui::lobby::chat
