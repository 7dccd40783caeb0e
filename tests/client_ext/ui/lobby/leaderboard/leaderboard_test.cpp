/*
 * Shows the leaderboard page inside the lobby with a fixed four-entry model and checks rows,
 * pop-up, tabs and the error text. The page only sends events; which pop-up is open, which board
 * is shown and which row is framed come from the model. The tests therefore play the model's part:
 * they write a field, run a frame, and then look at the rows or click. The fixture does the
 * mounting in its constructor, so each test begins with a fresh session and no pending output.
 */
#include "client_ext/ui/lobby/leaderboard/leaderboard.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/leaderboard/leaderboard_cell.hpp"
#include "client_ext/ui/lobby/leaderboard/leaderboard_tab_button.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::lobby::leaderboard {
namespace {

using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::states;
using Lines = std::vector<std::string>;

// A stranger in first place, a friend, the player and an entry without an id.
constexpr const char* kModel = R"({
  "current": {"type": "local", "contents": {"errorStr": "", "selectedPlayerId": "", "list": [
    {"id": "p1", "position": 1, "positionText": "1", "nickname": "Alpha", "clanTag": "[AX]",
     "rating": 2500, "isOurPlayer": false, "isFriendPlayer": false},
    {"id": "p2", "position": 2, "positionText": "2", "nickname": "Bravo", "clanTag": "",
     "rating": 2400, "isOurPlayer": false, "isFriendPlayer": true},
    {"id": "me", "position": 3, "positionText": "3", "nickname": "Me", "clanTag": "",
     "rating": 2300, "isOurPlayer": true, "isFriendPlayer": false},
    {"position": 4, "positionText": "4", "nickname": "Ghost", "rating": 1}]}},
  "popupPlayerId": "", "seasonTitle": "season", "seasonFinishTimeStr": "1d"})";

// `data_json` is raw JSON, so a string brings its own quotes. No argument leaves the "data" member
// out, while a pair of quotes gives "data":"". The pop-up tests rely on that difference: a press
// outside sends no data, the details button of an open pop-up sends an empty string.
std::string event(std::string_view name, std::string_view data_json = {}) {
  std::string line = R"({"flow_event":{"name":")" + std::string(name) + "\"";
  if (!data_json.empty()) line += R"(,"data":)" + std::string(data_json);
  return line + R"(,"target":"default","state":"Leaderboard"}})";
}

class LeaderboardPage : public ::testing::Test {
 protected:
  LeaderboardPage() {
    // The model is in place before anything is opened, so the rows are already there when the
    // tests start.
    s.set("view_models.leaderboard_model", parse_json(kModel));
    s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value(""));
    s.client().flow().add_state("Lobby");
    // The page gets a state of its own beneath the lobby's, and is injected under it below. That
    // is why the expected events carry the state "Leaderboard" and not "Lobby".
    s.client().flow().add_state("Leaderboard", "Lobby");
    // In the lobby, whose pop-up layer the row menus are drawn in.
    s.open("client_ext.ui.lobby.lobby", "Lobby");
    s.inject("client_ext.ui.lobby.content", "content_tab_mountpoint");
    s.inject(LEADERBOARD_KEY, "lobby_content", "Leaderboard");
    s.frame(0);
    s.take_output();
  }
  // Stands in for the model's answer to a details event. An empty id closes the pop-up.
  void popup_for(std::string_view id) {
    s.set("view_models.leaderboard_model.popupPlayerId", Value(std::string(id)));
    s.frame(0);
  }
  // `key` is the index in the list, counted from 0, and not the position shown: the entry in
  // fourth place is leader_3. The cast drops the const of the control found, so that tests can
  // click and press it.
  Control& in_row(int key, std::initializer_list<std::string_view> names) {
    return const_cast<Control&>(shared_test::descendant(s, "leader_" + std::to_string(key), names));
  }
  Control& details(int key) { return in_row(key, {"name_part", "name_row", "details_button"}); }
  std::string state_of(const Control& c) { return to_json(s.describe(c).get("states")); }
  Session s;
};

// The first three places show a frame in gold, blue or bronze in place of their number; from the
// fourth on, the number shows without a frame. Colour and place are independent: the player's row
// is "own" and "bronze" at once. Only the player's own row lacks the details button.
TEST_F(LeaderboardPage, RowsTakeTheirColourPlaceAndDetailsButtonFromTheEntry) {
  struct Row {
    int key;
    std::string colour, place;
    bool frame, text, details;
  };
  for (const Row& r : {Row{0, R"(["other"])", R"(["gold"])", true, false, true},
                       Row{1, R"(["friend"])", R"(["blue"])", true, false, true},
                       Row{2, R"(["own"])", R"(["bronze"])", true, false, false},
                       Row{3, R"(["other"])", R"(["plain"])", false, true, true}}) {
    const std::string row = "leader_" + std::to_string(r.key);
    EXPECT_EQ(states(s, row), r.colour) << row;
    EXPECT_EQ(state_of(in_row(r.key, {"position"})), r.place) << row;
    EXPECT_EQ(in_row(r.key, {"position", "frame"}).visible(), r.frame) << row;
    EXPECT_EQ(in_row(r.key, {"position", "place"}).visible(), r.text) << row;
    EXPECT_EQ(details(r.key).visible(), r.details) << row;
  }
  EXPECT_EQ(s.describe(in_row(3, {"position", "place"})).get("text"), Value("4"));
  EXPECT_TRUE(in_row(0, {"name_part", "name_row", "names", "clan_tag"}).visible());
  EXPECT_FALSE(in_row(1, {"name_part", "name_row", "names", "clan_tag"}).visible())
      << "an empty clan tag hides its line";
  EXPECT_EQ(s.describe(in_row(0, {"rating_part", "rating_row", "rating"})).get("text"),
            Value("2,500"));
}

// A details button sends its player's id while its pop-up is closed and an empty string while it
// is open, so a second click closes it.
TEST_F(LeaderboardPage, TheDetailsButtonTogglesThePopUpThroughTheModel) {
  // Both controls are looked up once and used through all the cases, so the rows must survive the
  // changes of "popupPlayerId" instead of being built anew.
  Control& stranger = details(0);
  Control& friend_ = details(1);
  struct Case {
    std::string open;  // popupPlayerId before the click
    Control* clicked;
    Lines sent;
  };
  for (const Case& c :
       {Case{"", &stranger, {event(PLAYER_DETAILS_EVENT, R"("p1")")}},
        Case{"p1", &stranger, {event(PLAYER_DETAILS_EVENT, R"("")")}},
        // The press outside the open pop-up closes it, then the click opens the other.
        Case{"p1",
             &friend_,
             {event(PLAYER_DETAILS_EVENT), event(PLAYER_DETAILS_EVENT, R"("p2")")}}}) {
    popup_for(c.open);
    // Drops what changing the pop-up may have sent, leaving the lines of the click alone.
    s.take_output();
    s.click(*c.clicked);
    EXPECT_EQ(sent(s), c.sent) << "open " << c.open;
  }
}

// "selected" takes precedence over "pressed". The last press is made with the pop-up closed, to
// show that "pressed" does appear otherwise.
TEST_F(LeaderboardPage, TheDetailsButtonLooksSelectedWhileItsPopUpIsOpen) {
  Control& button = details(0);
  EXPECT_EQ(state_of(button), R"(["normal"])");
  popup_for("p1");
  EXPECT_EQ(state_of(button), R"(["selected"])");
  s.press(button);
  EXPECT_EQ(state_of(button), R"(["selected"])") << "also while pressed";
  // The button must be let go before the second press, which would otherwise not start from a
  // button at rest.
  s.release(button);
  popup_for("");
  s.press(button);
  EXPECT_EQ(state_of(button), R"(["pressed"])");
}

// The profile entry is offered for strangers and friends alike. For a friend the invite entry
// still exists, in the same place, but is hidden.
TEST_F(LeaderboardPage, APopUpOffersTheInviteOnlyToAStranger) {
  const auto popup = [this](int key) -> Control& {
    return in_row(key, {"name_part", "name_row", "details_button", "popup_origin"});
  };
  const auto entry = [&popup](int key, int row) -> const Control& {
    const Control& box = *popup(key).child("attachment")->child("popup_box");
    return *box.children()[static_cast<std::size_t>(row) + 1];  // after the box's frame
  };
  struct Case {
    std::string id;
    int key;
    bool invite;
  };
  for (const Case& c : {Case{"p1", 0, true}, Case{"p2", 1, false}}) {
    popup_for(c.id);
    EXPECT_TRUE(popup(c.key).visible()) << c.id;
    EXPECT_EQ(s.describe(entry(c.key, 0)).get("tag"), Value("friend_profile"));
    EXPECT_TRUE(entry(c.key, 0).visible()) << c.id;
    EXPECT_EQ(s.describe(entry(c.key, 1)).get("tag"), Value("friends_invite_button"));
    EXPECT_EQ(entry(c.key, 1).visible(), c.invite) << c.id;
    // The cases use rows 0 and 1, so 1 - key is the other row.
    EXPECT_FALSE(popup(1 - c.key).visible()) << "one pop-up at a time";
  }
  // Forces the model to name the player's own id, which the page itself cannot ask for because
  // that row has no visible details button.
  popup_for("me");
  EXPECT_FALSE(popup(2).visible()) << "never on the player's own row";
}

// Picking an entry sends two events: its own with the player's id, then a details event without
// data that asks for the pop-up to close. Their order is part of the check.
TEST_F(LeaderboardPage, EntriesSendTheirEventThenCloseThePopUp) {
  for (const auto& [tag, name] : {std::pair{"friend_profile", PLAYER_ACCOUNT_EVENT},
                                  std::pair{"friends_invite_button", FRIEND_INVITE_EVENT}}) {
    popup_for("p1");
    s.take_output();
    s.click(tag);
    EXPECT_EQ(sent(s), (Lines{event(name, R"("p1")"), event(PLAYER_DETAILS_EVENT)})) << tag;
  }
}

// If the two ids were merely compared, an absent one on both sides would count as a match and open
// a pop-up on the entry without an id. The details button must not look selected either.
TEST_F(LeaderboardPage, AnEntryWithoutAnIdNeverOpensAPopUp) {
  // The model's "no pop-up" is absent here, as the entry's id is.
  s.set("view_models.leaderboard_model.popupPlayerId", Value());
  s.frame(0);
  EXPECT_FALSE(in_row(3, {"name_part", "name_row", "details_button", "popup_origin"}).visible());
  EXPECT_EQ(state_of(details(3)), R"(["normal"])");
}

// "p2" is the entry with index 1. An id that is not in the list frames no row, and the second pass
// also shows that the earlier frame goes away.
TEST_F(LeaderboardPage, TheSelectedPlayersRowIsFramed) {
  for (const std::string id : {"p2", "nobody"}) {
    s.set("view_models.leaderboard_model.current.contents.selectedPlayerId", Value(id));
    s.frame(0);
    for (int key : {0, 1, 2, 3})
      EXPECT_EQ(in_row(key, {"selection"}).visible(), id == "p2" && key == 1) << id << key;
  }
}

TEST_F(LeaderboardPage, TabsFollowTheBoardShownAndAskForTheirOwn) {
  // The looks of both tabs are kept as they are for the local board and expected to change places
  // for the global one, so the test needs no state names.
  const std::string local = states(s, "local_button"), global = states(s, "global_button");
  EXPECT_NE(local, global);
  s.set("view_models.leaderboard_model.current.type", Value("global"));
  s.frame(0);
  EXPECT_EQ(states(s, "local_button"), global);
  EXPECT_EQ(states(s, "global_button"), local);
  s.take_output();
  // The global board is already shown, yet its tab sends the event all the same. The click changes
  // nothing in the model here, so both tabs can be clicked in turn.
  s.click("global_button");
  s.click("local_button");
  EXPECT_EQ(sent(s),
            (Lines{event(SWITCH_EVENT, R"("global")"), event(SWITCH_EVENT, R"("local")")}));
}

TEST_F(LeaderboardPage, AnErrorTextReplacesTheListUntranslated) {
  // The error is given as plain text and must appear letter for letter, even though it could be
  // taken for a key.
  s.set("view_models.leaderboard_model.current.contents.errorStr", Value("season"));
  s.frame(0);
  EXPECT_FALSE(shown(s, "ranking_list"));
  EXPECT_EQ(shown_text(s, "no_records"), Value("season"));
  EXPECT_TRUE(shown(s, "no_records"));
  // An empty finish time hides the timer alone; the season's title beside it stays.
  s.set("view_models.leaderboard_model.seasonFinishTimeStr", Value(""));
  s.frame(0);
  EXPECT_FALSE(shown(s, "season_header/timer"));
  EXPECT_TRUE(shown(s, "season_header/season_title"));
}

}  // namespace
}  // namespace ui::lobby::leaderboard
