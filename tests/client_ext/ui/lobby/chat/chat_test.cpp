// The chat dialog with its message cells and contact cells, on small models.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/chat/contact_cell.hpp"
#include "client_ext/ui/lobby/chat/dialog.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::lobby::chat {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::sound_line;
using Lines = std::vector<std::string>;

// The tests address these rows by index, so their order matters. The first two are an own and a
// foreign text message, the third is a clan service message. The fourth is a service message of
// the squad and the fifth has an unknown type, and neither of these gets a cell.
constexpr const char* kMessages = R"([
  {"id": "m1", "type": "TEXT", "chatType": "squad", "text": "mine", "isMe": true, "playerName": "Me", "timeDescription": "1"},
  {"id": "m2", "type": "TEXT", "chatType": "squad", "text": "yours", "isMe": false, "playerName": "Bob", "timeDescription": "2"},
  {"id": "m3", "type": "SERVICE", "chatType": "clan", "text": "joined", "positive": true, "trailingSprite": "/x.sprite"},
  {"id": "m4", "type": "SERVICE", "chatType": "squad", "text": "ready"},
  {"id": "m5", "type": "VOICE", "chatType": "clan", "text": "?"}
])";

// Also addressed by index: 0 is the player's own row and the squad owner, 1 is a squadmate who may
// be kicked, 2 is an offline clan member.
constexpr const char* kContacts = R"([
  {"id": "me", "name": "Me", "isMe": true, "type": "squadmate", "online": true, "squadOwner": true, "squadReady": true},
  {"id": "p2", "name": "Bob", "isMe": false, "type": "squadmate", "online": true, "squadReady": false,
   "canBeKickedFromSquad": true},
  {"id": "p3", "name": "Cid", "isMe": false, "type": "clan", "online": false, "clanTag": "ABC",
   "canBeBannedFromClanChat": true}
])";

std::string event_line(std::string_view name, const char* data, std::string_view target,
                       std::string_view state = "Chat") {
  // The data goes in as raw JSON, so a string has to bring its own quotes, as in R"("p2")". The
  // result is compared as text, which makes the order of the fields part of the expectation.
  return R"({"flow_event":{"name":")" + std::string(name) + R"(","data":)" + data +
         R"(,"target":")" + std::string(target) + R"(","state":")" + std::string(state) + R"("}})";
}

void open_chat(Session& s, const char* inactive_event = "", const char* messages = kMessages,
               const char* contacts = kContacts) {
  // The whole model is written before the dialog opens, so its first layout already sees it. An
  // empty inactive_event means a working chat; a non-empty one shows the pane with the create
  // button instead.
  s.set("view_models.chat_view.messageList.messages", parse_json(messages, "messages"));
  s.set("view_models.chat_view.message", Value(""));
  // Kept small so that the limit test can go past it with six characters.
  s.set("view_models.chat_view.maxMessageLength", Value(5));
  s.set("view_models.chat_view.showMessageHint", Value(true));
  s.set("view_models.chat_view.banMessage", Value(""));
  s.set("view_models.chat_view.inactiveChatEvent", Value(std::string(inactive_event)));
  s.set("view_models.chat_view.inactiveChatText", Value("Start"));
  s.set("view_models.contact_list_view.contacts", parse_json(contacts, "contacts"));
  shared_test::open_dialog(s, DIALOG_KEY, "Chat");
}

// The cells of a repeated list, top to bottom.
Control& cell(Session& s, std::string_view list, std::size_t i) {
  const Control& l = s.get(list);
  // Reports a short list by name; at() then throws for a bad index, so the test never reads past
  // the end.
  EXPECT_GT(l.children().size(), i) << list;
  return *l.children().at(i);
}

TEST(ChatDialog, InactiveShowsOnlyTheCreateButtonHintAndCloseAndSendsTheModelsEvent) {
  Session s;
  open_chat(s, "chat.create_squad");
  for (const char* hidden :
       {"contact_column", "message_list", "input_bar", "contact_list_outer_mountpoint"})
    EXPECT_FALSE(shown(s, hidden)) << hidden;
  for (const char* visible : {"create_chat", "inactive_hint", "close_btn"})
    EXPECT_TRUE(shown(s, visible)) << visible;
  // The label is searched for in the button's description, which shows that the text comes from
  // the model's inactiveChatText.
  EXPECT_NE(to_json(s.describe(s.get("create_chat"))).find(R"("text":"Start")"), std::string::npos);
  s.click("create_chat");
  EXPECT_EQ(sent(s),
            (Lines{sound_line("click"), flow_line("chat.create_squad", "default", "Chat")}));
  // Once the chat works the pane switches back at once.
  s.set("view_models.chat_view.inactiveChatEvent", Value(""));
  // No frame is run in between: the set alone has to be enough to switch the panes.
  EXPECT_FALSE(shown(s, "create_chat"));
  EXPECT_TRUE(shown(s, "message_list"));
  EXPECT_TRUE(shown(s, "input_bar"));
}

TEST(ChatDialog, ABanStopsWritingAndClearingItRestoresTheFieldButtonAndHint) {
  Session s;
  open_chat(s);
  EXPECT_TRUE(shown(s, "message_hint"));
  s.set("view_models.chat_view.banMessage", Value("Muted"));
  EXPECT_FALSE(shown(s, "message_hint")) << "the ban hides the hint even while asked for";
  EXPECT_FALSE(shown(s, "send_button"));
  EXPECT_TRUE(shown(s, "ban_message"));
  EXPECT_EQ(shown_text(s, "ban_message"), Value("Muted"));
  // The same text goes in once the ban is cleared below, so it is the ban that keeps the model
  // empty here.
  s.type("input_field", "hi");
  EXPECT_EQ(s.data().view_model("chat_view").get("message"), Value("")) << "input is off";
  s.set("view_models.chat_view.banMessage", Value(""));
  EXPECT_TRUE(shown(s, "message_hint"));
  EXPECT_TRUE(shown(s, "send_button"));
  EXPECT_FALSE(shown(s, "ban_message"));
  s.type("input_field", "hi");
  EXPECT_EQ(s.data().view_model("chat_view").get("message"), Value("hi"));
}

TEST(ChatDialog, TheLimitCountsCharactersAndALongerModelTextIsNeverWrittenBackCut) {
  Session s;
  open_chat(s);
  s.type("input_field", "abcdef");
  // The sixth character is dropped and the first five stay.
  EXPECT_EQ(s.data().view_model("chat_view").get("message"), Value("abcde"));
  // Three bytes a character: five whole ones are kept.
  s.type("input_field", "\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac");
  // Six characters of 18 bytes go in and five of 15 bytes stay. A limit counted in bytes would
  // have stopped inside the second character.
  EXPECT_EQ(s.data().view_model("chat_view").get("message"),
            Value("\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac\xe2\x82\xac"));
  // Discards the lines that typing produced, so the loop below sees only what follows the model's
  // own change.
  sent(s);
  // A draft longer than the limit, set by the model, shows whole and stays whole.
  s.set("view_models.chat_view.message", Value("a longer draft"));
  // Gives the field a frame in which it could write a cut text back.
  s.frame(0.1);
  EXPECT_EQ(s.data().view_model("chat_view").get("message"), Value("a longer draft"));
  for (const std::string& line : sent(s))
    EXPECT_EQ(line.find("model_write"), std::string::npos) << line;
}

TEST(ChatDialog, ConfirmAndSendButtonSendTheMessageEventWithoutData) {
  Session s;
  open_chat(s);
  s.type("input_field", "hey");
  Lines typed = sent(s);
  // Typing without confirming must not send the message.
  for (const std::string& line : typed)
    EXPECT_EQ(line.find("flow_event"), std::string::npos) << line;
  // The last argument confirms the text after it is typed.
  s.type("input_field", "hey!", true);
  Lines lines = sent(s);
  // Fatal, because stepping two back from the end needs at least two lines.
  ASSERT_GE(lines.size(), 2u);
  // Only the last two lines are compared, since the typing may put others in front. Confirming
  // sends the event before the sound, the button below the sound before the event.
  EXPECT_EQ(Lines(lines.end() - 2, lines.end()),
            (Lines{flow_line("chat.send_message", "default", "Chat"), sound_line("click")}));
  s.click("send_button");
  EXPECT_EQ(sent(s),
            (Lines{sound_line("click"), flow_line("chat.send_message", "default", "Chat")}));
}

TEST(ChatDialog, OneEscSendsOneChatCloseWhereverTheFocusIs) {
  for (const char* key : {"Esc", "Back"}) {
    Session s;
    open_chat(s);
    s.key(key);
    // The whole output is compared, so a second close event, or a sound, would fail the check.
    EXPECT_EQ(sent(s), Lines{flow_line("chat.close", "owner", "Chat")}) << key;
    s.click("input_field");
    // Takes away what focusing the field sent, leaving only the key's output for the next check.
    sent(s);
    s.key(key);
    EXPECT_EQ(sent(s), Lines{flow_line("chat.close", "owner", "Chat")}) << key << " in the field";
  }
}

TEST(ChatDialog, TheCloseButtonSendsCloseDialogThenChatCloseWithTheCloseSound) {
  Session s;
  open_chat(s);
  s.click("close_btn");
  // The button sends chat.close to the default target, after close_dialog to the owner; Esc sends
  // only chat.close, and to the owner.
  EXPECT_EQ(sent(s), (Lines{flow_line("close_dialog", "owner", "Chat"),
                            flow_line("chat.close", "default", "Chat"), sound_line("close")}));
}

TEST(ChatDialog, TheBodyHidesWhileAccountOrModesAreOpenAndKeepsTheTypedText) {
  for (const char* state : {"ChatAccount", "GameModeSelection"}) {
    Session s;
    open_chat(s);
    s.type("input_field", "hey");
    // The flag is written straight into the flow data, so the body's reaction is tested without
    // entering the other state.
    s.set(std::string("flow.active_states.") + state, Value(true));
    EXPECT_FALSE(shown(s, "body")) << state;
    s.set(std::string("flow.active_states.") + state, Value(false));
    EXPECT_TRUE(shown(s, "body")) << state;
    // Both the model and the field must still have the text: the body is hidden, not emptied.
    EXPECT_EQ(s.data().view_model("chat_view").get("message"), Value("hey"));
    EXPECT_EQ(shown_text(s, "input_field"), Value("hey"));
  }
}

TEST(ChatDialog, OnAPhoneTheMessagePaneKeepsClearOfTheKeyboard) {
  Session s;
  // Platform and translation are set before the dialog opens; the translated text is expected
  // below as the keyboard's confirm label.
  s.set_device(Device{.platform = "ios"});
  s.set("translations.chat_send_message", Value("Send"));
  open_chat(s);
  s.scene().update();
  // The height before the field gets the focus, as the measure for the cut one.
  const double full = s.scene().rect(s.get("message_pane"))->h;
  s.click("input_field");
  Lines lines = sent(s);
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find(R"("confirm_label":"Send","return_key":"SEND")"), std::string::npos)
      << lines.back();
  s.scene().update();
  const layout::Rect pane = *s.scene().rect(s.get("message_pane"));
  // 720 * 0.6 = 432, so the pane's bottom edge may not lie below 432.
  EXPECT_LE(pane.y + pane.h, 720 * 0.6) << "cut at the keyboard's top edge";
  EXPECT_LT(pane.h, full);
  // Confirming keeps the keyboard up: the chat goes on.
  s.key("Enter");
  // A line with shown set to false would mean that the keyboard was put away.
  for (const std::string& line : sent(s))
    EXPECT_EQ(line.find(R"("shown":false)"), std::string::npos) << line;
}

TEST(ChatMessages, TheChooserMakesACellByKindAndUnknownOnesTakeNoRoom) {
  Session s;
  open_chat(s);
  shared_test::Laid laid(s);
  const Control& list = s.get("message_list/scroll_content");
  // Each message has a row, including those for which no cell is made.
  ASSERT_EQ(list.children().size(), 5u);
  // A null marks a row that must stay without a cell.
  const char* made[] = {"message_cell", "message_cell", "clan_service_message_cell", nullptr,
                        nullptr};
  for (std::size_t i = 0; i < 5; ++i) {
    const Control& row = *list.children()[i];
    const std::string json = to_json(s.describe(row));
    if (made[i]) {
      EXPECT_NE(json.find(std::string(R"("name":")") + made[i] + "\""), std::string::npos)
          << i << json;
    } else {
      EXPECT_TRUE(row.children().empty()) << i << json;
      // A row without a rectangle counts as having no height, the same as one laid out with zero.
      EXPECT_EQ(s.scene().rect(row).value_or(layout::Rect{}).h, 0) << i;
    }
  }
}

TEST(ChatMessages, OwnMessagesStandInFromTheLeftOthersFromTheRight) {
  Session s;
  open_chat(s);
  s.scene().update();
  const Control& list = s.get("message_list/scroll_content");
  const layout::Rect area = *s.scene().rect(list);
  struct Case {
    std::size_t row;
    const char* state;
    double left, right;
  };
  // The bubble keeps 60 points free on one side and touches the other: own messages are set in
  // from the left, those of others from the right.
  for (const Case& c : {Case{0, R"(["me"])", 60, 0}, Case{1, R"(["not_me"])", 0, 60}}) {
    const Control& row = *list.children()[c.row]->children()[0];  // the chosen cell
    EXPECT_EQ(to_json(s.describe(row).get("states")), c.state) << c.row;
    // The bubble is the cell's first child, one level below the cell the chooser made.
    const layout::Rect bubble = *s.scene().rect(*row.children()[0]);
    EXPECT_DOUBLE_EQ(bubble.x - area.x, c.left) << c.row;
    // The gap on the right is the list's right edge minus the bubble's right edge.
    EXPECT_DOUBLE_EQ(area.x + area.w - (bubble.x + bubble.w), c.right) << c.row;
  }
}

TEST(ChatMessages, ServiceMessagesShowGoodNewsOnGreenAndTheirIconOnlyWhenGiven) {
  Session s;
  // Two clan messages that differ in both the positive flag and the sprite; the empty sprite
  // stands for an icon that is not given.
  open_chat(s, "", R"([
    {"id": "a", "type": "SERVICE", "chatType": "clan", "text": "in", "positive": true, "trailingSprite": "/x.sprite"},
    {"id": "b", "type": "SERVICE", "chatType": "clan", "text": "out", "positive": false, "trailingSprite": ""}
  ])");
  const Control& list = s.get("message_list/scroll_content");
  const Control& good = *list.children()[0]->children()[0];
  const Control& bad = *list.children()[1]->children()[0];
  EXPECT_EQ(to_json(s.describe(good).get("states")), R"(["positive"])");
  EXPECT_EQ(to_json(s.describe(bad).get("states")), R"(["negative"])");
  // The icon control is present in both cells and only its visibility differs, so child() has to
  // find it even for the empty sprite.
  EXPECT_TRUE(good.child("trailing_icon")->visible());
  EXPECT_FALSE(bad.child("trailing_icon")->visible());
}

TEST(ContactCell, TheOwnRowIsInertWithoutMarkerAndInTheAccentColour) {
  Session s;
  open_chat(s);
  Control& me = cell(s, "contacts", 0);
  // The states are compared again after the click: "hidden" staying in the list shows that no menu
  // has opened.
  EXPECT_EQ(to_json(s.describe(me).get("states")), R"(["hidden","me","online","ready"])");
  s.click(me);
  EXPECT_EQ(sent(s), Lines{}) << "no sound, no pop-up";
  EXPECT_EQ(to_json(s.describe(me).get("states")), R"(["hidden","me","online","ready"])");
}

TEST(ContactCell, SquadmatesShowTheReadyMarkerOthersTheDot) {
  Session s;
  open_chat(s);
  struct Case {
    std::size_t row;
    bool dot;
    bool admin;
  };
  // Rows 0 and 1 are squadmates and show the marker instead of the dot. Only row 0 has squadOwner,
  // which brings up the admin line.
  for (const Case& c : {Case{0, false, true}, Case{1, false, false}, Case{2, true, false}}) {
    const Control& row = cell(s, "contacts", c.row);
    const std::string json = to_json(s.describe(row));
    // Looks for the name directly followed by its visible field and reads the four characters
    // after it. A name that is not found counts as not shown, so the lookup depends on these two
    // fields standing first in the description.
    const auto shown_named = [&](std::string_view name) {
      const std::string key = std::string(R"({"name":")") + std::string(name) + R"(","visible":)";
      const std::size_t at = json.find(key);
      return at != std::string::npos && json.compare(at + key.size(), 4, "true") == 0;
    };
    EXPECT_EQ(shown_named("status_dot"), c.dot) << c.row;
    // Exactly one of dot and marker is shown for each row.
    EXPECT_EQ(shown_named("ready_marker"), !c.dot) << c.row;
    EXPECT_EQ(shown_named("admin_line"), c.admin) << c.row;
  }
}

TEST(ContactCell, TheMenuShowsEntriesByPermissionAndKickSendsTwoEventsAndCloses) {
  Session s;
  open_chat(s);
  Control& bob = (cell(s, "contacts", 1));
  s.click(bob);
  // This also takes the sound away, so that it does not turn up in the check of the kick entry.
  EXPECT_EQ(sent(s), Lines{sound_line("click")}) << "the press plays the click";
  Control& origin = *bob.child("popup_origin");
  ASSERT_TRUE(origin.visible());
  // The menu is placed in a layer of the dialog's body, not drawn inside the contact's row.
  const auto at = layer_placement(s.runtime(), origin);
  ASSERT_TRUE(at);
  EXPECT_EQ(at->layer->name(), "popup_layer");
  EXPECT_TRUE(at->layer->parent() && at->layer->parent()->name() == "body")
      << "the dialog's own layer";
  // Profile and kick only: Bob may be kicked, not muted.
  std::vector<Control*> entries;
  std::vector<Control*> todo{&origin};
  while (!todo.empty()) {
    Control* c = todo.back();
    todo.pop_back();
    // The stack yields the last child first, so inserting at the front restores the order on
    // screen. With children A and B, B is popped first and then A, which leaves A, B.
    if (c->name() == "button") entries.insert(entries.begin(), c);
    for (const auto& k : c->children()) todo.push_back(k.get());
  }
  // All four entries exist whatever the permissions are; those not allowed are only hidden.
  ASSERT_EQ(entries.size(), 4u);
  std::vector<bool> visible;
  for (const Control* e : entries) visible.push_back(e->visible());
  EXPECT_EQ(visible, (std::vector<bool>{true, true, false, false}));
  // Index 1 is the kick entry, the second of the two visible ones.
  s.click(*entries[1]);
  // The request carries the contact's id as data, and show_member_popup follows it without any.
  // The order of the three lines is part of the check.
  EXPECT_EQ(sent(s),
            (Lines{event_line("squad.kick_member_request", R"("p2")", "default"),
                   flow_line("squad.show_member_popup", "default", "Chat"), sound_line("click")}));
  EXPECT_FALSE(origin.visible());
}

TEST(ContactCell, WithoutPermissionsOnlyTheProfileEntryShowsAndAnOutsidePressCloses) {
  Session s;
  // The contact has none of the permission fields, so missing ones must count as not allowed.
  open_chat(s, "", kMessages,
            R"([{"id": "p4", "name": "Dan", "isMe": false, "type": "clan", "online": true}])");
  Control& dan = (cell(s, "contacts", 0));
  s.click(dan);
  sent(s);
  const Control& origin = *dan.child("popup_origin");
  int visible = 0;
  std::vector<const Control*> todo{&origin};
  // The order of the walk does not matter here, as the visible buttons are only counted.
  while (!todo.empty()) {
    const Control* c = todo.back();
    todo.pop_back();
    if (c->name() == "button" && c->visible()) ++visible;
    for (const auto& k : c->children()) todo.push_back(k.get());
  }
  EXPECT_EQ(visible, 1);
  s.click(Vec2{1200, 700});  // on the input bar
  EXPECT_FALSE(origin.visible());
}

TEST(ContactCell, AnOpenMenuStaysOpenWhenAContactIsInsertedAbove) {
  Session s;
  open_chat(s);
  Control& bob = (cell(s, "contacts", 1));
  s.click(bob);
  // The id is copied before the list changes; afterwards the row is looked up again by index and
  // not through the old reference.
  const InstanceId id = bob.id();
  // The new contact goes in at the front, which moves Bob from index 1 to 2. His id stays p2, and
  // that is what ties the open row to him.
  s.set("view_models.contact_list_view.contacts",
        parse_json(R"([{"id": "p0", "name": "New", "type": "clan"},
                       {"id": "me", "name": "Me", "isMe": true, "type": "squadmate"},
                       {"id": "p2", "name": "Bob", "type": "squadmate", "canBeKickedFromSquad": true},
                       {"id": "p3", "name": "Cid", "type": "clan"}])",
                   "contacts"));
  const Control& now = cell(s, "contacts", 2);
  EXPECT_EQ(now.id(), id) << "the row follows its contact";
  EXPECT_TRUE(now.child("popup_origin")->visible());
  // The inserted row starts with its menu closed, so the open state has not passed to a new
  // contact.
  EXPECT_FALSE(cell(s, "contacts", 0).child("popup_origin")->visible());
}

}  // namespace
}  // namespace ui::lobby::chat
