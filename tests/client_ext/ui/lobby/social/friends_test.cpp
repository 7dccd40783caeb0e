// The friends page on small models: the search field, the sections and the empty message, the
// friend rows with their menu and the squad button.
#include "client_ext/ui/lobby/social/friends.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/lobby.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::lobby::social {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::sound_line;
using Lines = std::vector<std::string>;

// The three records differ in what a row shows: Ann is online in a battle and has a clan, Bob is
// online outside a battle with an empty clan tag, and Cid is offline, not yet loaded and has no
// inBattle field at all.
constexpr const char* kAnn =
    R"({"id": "p1", "name": "Ann", "loaded": true, "rating": 1500, "online": true,
        "inBattle": true, "clanTag": "ABC"})";
constexpr const char* kBob =
    R"({"id": "p2", "name": "Bob", "loaded": true, "rating": 900, "online": true,
        "inBattle": false, "clanTag": ""})";
constexpr const char* kCid =
    R"({"id": "p3", "name": "Cid", "loaded": false, "rating": 10, "online": false,
        "clanTag": "XYZ"})";

// Builds a JSON array as text. A comma goes in front of a record once the text is longer than the
// opening bracket, so two records give "[" first "," second "]", and none gives "[]", which
// players() turns into an empty Value.
std::string list(std::initializer_list<const char*> players) {
  std::string out = "[";
  for (const char* p : players) out += (out.size() > 1 ? "," : "") + std::string(p);
  return out + "]";
}

// Each field is the text of a whole JSON array. The tests fill the struct by position, as in
// {"[]", list({kBob}), "[]"} for one personal friend, so the order clan, personal, results must
// stay.
struct Models {
  std::string clan = "[]";
  std::string personal = "[]";
  std::string results = "[]";
};

// An empty list stands for none, which the models leave out.
Value players(const std::string& json) {
  return json == "[]" ? Value() : parse_json(json, "players");
}

void set_models(Session& s, const Models& m) {
  s.set("view_models.friends_view.clanFriends", players(m.clan));
  s.set("view_models.friends_view.personalFriends", players(m.personal));
  // True when at least one of the two friend lists has a player. Search results don't count, yet
  // results alone are still enough to show friends_list, as the second case of the first test
  // expects.
  s.set("view_models.friends_view.allFriends", Value(m.clan != "[]" || m.personal != "[]"));
  s.set("view_models.friends_search_view.results", players(m.results));
}

// The page alone, or in the lobby's content mountpoint (where its menus find "popup_layer").
void open_friends(Session& s, const Models& m, bool in_lobby = false) {
  // Gives each text a value that differs from its key, such as "<in_battle>" for "in_battle", so a
  // test can tell a translated text from a raw key.
  for (const char* key : {"in_battle", "in_lobby", "friend_name_pending"})
    s.set(std::string("translations.") + key, Value(std::string("<") + key + ">"));
  set_models(s, m);
  s.set("view_models.friends_search_view.query", Value(""));
  // A low limit lets the typing test run past it with six characters.
  s.set("view_models.friends_search_view.queryMaxLength", Value(5));
  s.set("view_models.friends_search_view.showHint", Value(true));
  s.set("view_models.squad_view.inSquad", Value(false));
  s.client().flow().add_state("Lobby");
  if (in_lobby) {
    s.open(LOBBY_KEY, "Lobby");
    s.inject(FRIENDS_KEY, "content_tab_mountpoint");
  } else {
    s.open(FRIENDS_KEY, "Lobby");
  }
  s.frame(1);
  // Drops what opening the page sent, so the first sent() of a test begins with the test's own
  // input.
  s.take_output();
}

// The friend rows of the list `name`, top to bottom.
const Control& row(Session& s, std::string_view list_name, std::size_t i) {
  const Control& l = s.get(list_name);
  // The expectation reports a short list by its name but doesn't leave the function, so it has to
  // come before at().
  EXPECT_GT(l.children().size(), i) << list_name;
  return *l.children().at(i);
}

TEST(Friends, SectionsAndTheEmptyMessageFollowTheLists) {
  struct Case {
    Models m;
    bool search, clan, personal, empty;
  };
  // Columns after the models: search, clan, personal, empty. The message is due only when all
  // three lists are empty, so a search hit for someone who has no friends yet, as in the second
  // row, also removes it.
  const Case cases[] = {
      {{}, false, false, false, true},
      {{"[]", "[]", list({kCid})}, true, false, false, false},
      {{list({kAnn}), "[]", "[]"}, false, true, false, false},
      {{"[]", list({kBob}), "[]"}, false, false, true, false},
      {{list({kAnn}), list({kBob}), list({kCid})}, true, true, true, false},
  };
  for (const Case& c : cases) {
    Session s;
    open_friends(s, c.m);
    const std::string what = c.m.clan + c.m.personal + c.m.results;
    // The list and the message are opposites: exactly one of them is shown in each case.
    EXPECT_EQ(shown(s, "friends_list"), !c.empty) << what;
    EXPECT_EQ(shown(s, "search_section"), c.search) << what;
    EXPECT_EQ(shown(s, "clan_section"), c.clan) << what;
    EXPECT_EQ(shown(s, "personal_section"), c.personal) << what;
    EXPECT_EQ(shown(s, "no_friends_message"), c.empty) << what;
  }
  // The results stand above the friends' sections.
  Session s;
  open_friends(s, {list({kAnn}), list({kBob}), list({kCid})});
  shared_test::Laid laid(s);
  EXPECT_LT(laid.must("search_section").y, laid.must("clan_section").y);
  EXPECT_LT(laid.must("clan_section").y, laid.must("personal_section").y);
}

TEST(Friends, TheEmptyMessageComesBackWhenTheListsEmpty) {
  Session s;
  open_friends(s, {list({kAnn}), "[]", "[]"});
  EXPECT_FALSE(shown(s, "no_friends_message"));
  // No frame runs between this change and the checks, so visibility has to follow the models by
  // the time it is read.
  set_models(s, {});
  EXPECT_TRUE(shown(s, "no_friends_message"));
  EXPECT_FALSE(shown(s, "friends_list"));
}

TEST(Friends, TypingWritesTheQueryAndSendsNothingUntilConfirmed) {
  Session s;
  open_friends(s, {});
  s.type("friends_search_field", "abc");
  EXPECT_EQ(s.data().view_model("friends_search_view").get("query"), Value("abc"));
  // Other kinds of lines may be sent while typing; what must not appear is a flow event before the
  // text is confirmed.
  for (const std::string& line : sent(s))
    EXPECT_EQ(line.find("flow_event"), std::string::npos) << line;
  // The limit counts characters: six of them, three bytes each, keep five whole ones.
  s.type("friends_search_field",
         "\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac"
         "\xe2\x82\xac");
  // Five characters of three bytes are 15 bytes; a limit counted in bytes would have stopped
  // inside the second one. The earlier "abc" is gone, so type() replaces the text of the field
  // instead of adding to it.
  EXPECT_EQ(s.data().view_model("friends_search_view").get("query"),
            Value("\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac"));
  sent(s);
  // The third argument confirms the text. The output of the two earlier entries was drained just
  // before, so the last line here belongs to this one.
  s.type("friends_search_field", "abc", true);
  Lines lines = sent(s);
  // Must stop the test on failure, because back() on an empty vector is undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), flow_line("friends.search", "default")) << "no data";
  s.click("search_button");
  // The button sends the same event as confirming in the field, with a click sound ahead of it.
  EXPECT_EQ(sent(s), (Lines{sound_line("click"), flow_line("friends.search", "default")}));
}

TEST(Friends, ConfirmingOnAPhoneHidesTheKeyboard) {
  Session s;
  // Set before the page opens, like the translation that becomes the keyboard's confirm label.
  s.set_device(Device{.platform = "ios"});
  s.set("translations.friends_search_button", Value("Find"));
  open_friends(s, {});
  s.click("friends_search_field");
  Lines lines = sent(s);
  ASSERT_FALSE(lines.empty());
  // The keyboard line holds more fields than the test cares about, so it is searched for three
  // pieces instead of being compared whole.
  EXPECT_NE(lines.back().find(R"("keyboard":{"shown":true)"), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find(R"("confirm_label":"Find")"), std::string::npos) << lines.back();
  EXPECT_NE(lines.back().find(R"("hide_on_confirm":true)"), std::string::npos) << lines.back();
  s.key("Enter");
  // The request to hide the keyboard follows the search event. On the default device of the typing
  // test the search event is the last line.
  EXPECT_EQ(sent(s),
            (Lines{flow_line("friends.search", "default"), R"({"keyboard":{"shown":false}})"}));
}

TEST(Friends, EscAndBackSendBackToTheOwner) {
  for (const char* key : {"Esc", "Back"}) {
    Session s;
    open_friends(s, {});
    s.key(key);
    // The list holds a single line, so neither key plays a sound.
    EXPECT_EQ(sent(s), Lines{flow_line("back", "owner")}) << key;
  }
}

TEST(Friends, InviteAndDiscordButtonsSendTheirEvents) {
  Session s;
  open_friends(s, {});
  s.click("invite_friends_button");
  EXPECT_EQ(sent(s),
            (Lines{sound_line("click"), flow_line("friends.share_invite_link", "default")}));
  s.click("social_discord");
  EXPECT_EQ(sent(s), (Lines{sound_line("click"), flow_line("social.discord", "default")}));
  EXPECT_EQ(shown_text(s, "discord_text"), Value("DISCORD"));
}

TEST(FriendsCell, ShowsActivityOnlyWhileOnlineAndTheClanTagWhenThereIsOne) {
  Session s;
  // All three go into one list so that the index in Case::row matches the order Ann, Bob, Cid.
  open_friends(s, {"[]", list({kAnn, kBob, kCid}), "[]"});
  struct Case {
    std::size_t row;
    const char* activity;  // null: hidden
    bool tag;
    const char* name;
    const char* rating;
  };
  // Cid's record has a name and a rating of 10, but it isn't loaded, so both give way to pending
  // texts. His clan tag is shown regardless, and his activity is hidden because he is offline.
  for (const Case& c :
       {Case{0, "<in_battle>", true, "Ann", " 1,500"}, Case{1, "<in_lobby>", false, "Bob", " 900"},
        Case{2, nullptr, true, "<friend_name_pending>", " ... "}}) {
    const Control& r = row(s, "section_content/personal_friends", c.row);
    const Value d = s.describe(r);
    const std::string json = to_json(d);
    const Control* activity = nullptr;
    const Control* tag = nullptr;
    const Control* nick = nullptr;
    // The controls have the same names in each row, so the search starts at this row and walks its
    // subtree with an explicit stack. The order of the visit doesn't matter, as the controls are
    // told apart by name.
    std::vector<const Control*> todo{&r};
    while (!todo.empty()) {
      const Control* c2 = todo.back();
      todo.pop_back();
      if (c2->name() == "activity") activity = c2;
      if (c2->name() == "clan_tag") tag = c2;
      if (c2->name() == "nickname") nick = c2;
      for (const auto& k : c2->children()) todo.push_back(k.get());
    }
    // The pointers are dereferenced below, so a control that wasn't found has to end the test
    // here.
    ASSERT_TRUE(activity && tag && nick);
    EXPECT_EQ(activity->visible(), c.activity != nullptr) << c.row;
    if (c.activity) {
      EXPECT_EQ(s.describe(*activity).get("text"), Value(std::string(c.activity))) << c.row;
    }
    EXPECT_EQ(tag->visible(), c.tag) << c.row;
    EXPECT_EQ(s.describe(*nick).get("text"), Value(std::string(c.name))) << c.row;
    // The rating is looked up in the description of the whole row. The quotes are part of the
    // search text, so " 900" must be a complete text and can't match the tail of a longer number.
    EXPECT_NE(json.find(std::string(R"("text":")") + c.rating + "\""), std::string::npos)
        << c.row << json;
  }
}

TEST(FriendsCell, TheMenuButtonTogglesTheMenuAndAnEntrySendsTheIdAndClosesIt) {
  Session s;
  open_friends(s, {list({kAnn}), "[]", "[]"}, true);
  EXPECT_FALSE(shown(s, "menu_button/popup_origin"));
  s.press("menu_button");
  EXPECT_TRUE(shown(s, "menu_button/popup_origin")) << "opens on the press";
  EXPECT_EQ(shared_test::states(s, "menu_panel"), R"(["selected"])");
  s.release("menu_button");
  // Covers the press and the release together: one sound and no flow event, since opening the menu
  // is the page's own affair.
  EXPECT_EQ(sent(s), Lines{sound_line("click")});
  // The popup belongs to the menu button in the tree but is placed in a layer of the lobby. The
  // placement is asserted before it is read, as there may be none.
  const auto at = layer_placement(s.runtime(), s.get("menu_button/popup_origin"));
  ASSERT_TRUE(at);
  EXPECT_EQ(at->layer->name(), "popup_layer");
  // A second press closes it again.
  s.click("menu_button");
  EXPECT_FALSE(shown(s, "menu_button/popup_origin"));
  EXPECT_EQ(shared_test::states(s, "menu_panel"), R"(["normal"])");
  sent(s);

  s.click("menu_button");
  sent(s);
  s.click("popup_box/button");  // the first entry, "friend_profile"
  // "data" is the bare id of the friend, not the record. The entry sends no click sound, unlike
  // the button that opens the menu.
  EXPECT_EQ(sent(s), (Lines{R"({"flow_event":{"name":"friends.account","data":"p1",)"
                            R"("target":"default","state":"Lobby"}})"}));
  EXPECT_FALSE(shown(s, "menu_button/popup_origin"));

  // The first entry closed the menu, so it has to be opened again to reach the second one.
  s.click("menu_button");
  sent(s);
  const Control& box = s.get("popup_box");
  ASSERT_EQ(box.children().size(), 3u);  // the box's frame and the two entries
  // Index 0 is the frame and 1 the profile entry clicked before, so 2 is the entry that asks for
  // removal. It is clicked by reference because the name "button" already led to the first entry.
  s.click(*box.children()[2]);
  EXPECT_EQ(sent(s), (Lines{R"({"flow_event":{"name":"friends.remove_request","data":"p1",)"
                            R"("target":"default","state":"Lobby"}})"}));
  EXPECT_FALSE(shown(s, "menu_button/popup_origin"));
  EXPECT_EQ(s.get("section_content/clan_friends").children().size(), 1u)
      << "the model removes rows, not the page";
}

TEST(FriendsCell, APressOutsideTheMenuClosesIt) {
  Session s;
  open_friends(s, {list({kAnn}), list({kBob}), "[]"}, true);
  s.click("menu_button");
  sent(s);
  // A point away from the open menu. The press may cause other output, but it must not count as a
  // choice from the menu.
  s.click(Vec2{20, 700});
  EXPECT_FALSE(shown(s, "menu_button/popup_origin"));
  for (const std::string& line : sent(s))
    EXPECT_EQ(line.find("flow_event"), std::string::npos) << line;
}

TEST(SquadButton, InvitesAFriendWhoCanJoinWithTheFriendsId) {
  struct Case {
    const char* squad;
    bool enabled;
  };
  // Holds just the id and the two fields that say whether the friend is free; the button is
  // enabled without a name or a loaded flag.
  const char* online = R"({"id": "p2", "online": true, "inBattle": false})";
  // Outside a squad the button works. Inside one it depends on room: 2 members of 4 leave space, 2
  // of 2 don't.
  for (const Case& c : {Case{R"({"inSquad": false})", true},
                        Case{R"({"inSquad": true, "members": [1, 2], "membersMax": 4})", true},
                        Case{R"({"inSquad": true, "members": [1, 2], "membersMax": 2})", false}}) {
    Session s;
    open_friends(s, {"[]", list({online}), "[]"});
    // Has to follow open_friends(), which writes inSquad itself and would overwrite this value.
    s.set("view_models.squad_view", parse_json(c.squad, "squad"));
    EXPECT_EQ(shared_test::states(s, "squad_button").find("disabled") == std::string::npos,
              c.enabled)
        << c.squad;
    // Clicked in the disabled case too: a disabled button must send nothing, not even the click
    // sound.
    s.click("squad_button");
    if (c.enabled)
      EXPECT_EQ(sent(s),
                (Lines{sound_line("click"), R"({"flow_event":{"name":"squad.invite","data":"p2",)"
                                            R"("target":"default","state":"Lobby"}})"}))
          << c.squad;
    else
      EXPECT_EQ(sent(s), Lines{}) << c.squad;
  }
  // The squad stays as open_friends() left it, with inSquad false, so only the friend's own record
  // can disable the button.
  for (const char* friend_record : {kAnn, kCid}) {  // in a battle; offline
    Session s;
    open_friends(s, {"[]", list({friend_record}), "[]"});
    s.click("squad_button");
    EXPECT_EQ(sent(s), Lines{}) << friend_record;
  }
}

TEST(FriendsSearchCell, ShowsThePlayerWithoutActivityAndOffersFriendship) {
  Session s;
  open_friends(s, {"[]", "[]", list({kAnn})});
  // Ann is online and in a battle, which would show her activity in a friend row. In a search row
  // the control isn't there at all, hence the null check instead of a check for hidden.
  EXPECT_EQ(s.find("friends_search_cell/player_panel/player_row/activity"), nullptr);
  EXPECT_EQ(shown_text(s, "name_column/nickname"), Value("Ann"));
  s.click("friend_invite_button");
  EXPECT_EQ(sent(s),
            (Lines{sound_line("click"), R"({"flow_event":{"name":"friends.invite","data":"p1",)"
                                        R"("target":"default","state":"Lobby"}})"}));
  // Changes one field of the first result in place; the invite button must go without a new list
  // being set and without a frame.
  s.set("view_models.friends_search_view.results.0.isFriend", Value(true));
  EXPECT_FALSE(shown(s, "friend_invite_button"));
}

}  // namespace
}  // namespace ui::lobby::social
