// The squad slot markers over the lobby's 3D scene, on a stand-in for the home page that repeats
// them over `view.characters`.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client_ext/ui/lobby/lobby.hpp"
#include "client_ext/ui/lobby/main/empty_marker.hpp"
#include "client_ext/ui/lobby/main/marker.hpp"
#include "client_ext/ui/lobby/main/player_marker.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/animation.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/squad_markers.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::sound_line;

// A member record with the flags given over a squadmate who is ready for nothing.
std::string member(std::string_view id, std::string_view extra = {}) {
  // The object is left open after the rating so that more fields can follow. The extra text is raw
  // JSON without a leading comma or braces: member("a", "\"isMe\": true") yields id "a", name
  // "Pa", rating 1500 and isMe true. Nothing is escaped, so ids have to be plain text.
  std::string m = R"({"id": ")" + std::string(id) + R"(", "name": "P)" + std::string(id) +
                  R"(", "rating": 1500)";
  // The comma is added only along with extra fields, since a trailing comma would not be valid
  // JSON.
  if (!extra.empty()) m += ", " + std::string(extra);
  return m + "}";
}

// Only x varies between slots; height 0 and depth 10 are fixed, and the expected pixel positions
// in the camera test rest on that depth. An empty member_json leaves the "member" key out
// altogether, which is how a test describes a free slot.
std::string slot(double x, const std::string& member_json) {
  std::string s = R"({"markerTransform": {"position": [)" + std::to_string(x) + R"(, 0, 10]})";
  if (!member_json.empty()) s += R"(, "member": )" + member_json;
  return s + "}";
}

// Replaces the whole list, so a slot that is not passed again is gone afterwards. The frame that
// follows lets the repeated markers catch up before a test looks them up by name.
void characters(Session& s, const std::vector<std::string>& slots) {
  std::string json = "[";
  // The separator goes before every slot but the first, so no slots give "[]" and two give "[a,
  // b]".
  for (std::size_t i = 0; i < slots.size(); ++i) json += (i ? ", " : "") + slots[i];
  s.set("view_models.lobby_home_view.characters", parse_json(json + "]", "characters"));
  s.frame(0);
}

// Brings up the lobby in its state, puts the markers into its content mountpoint and only then
// fills the slots. Values that a test sets beforehand are already in place when the markers are
// built. The output is dropped at the end, so a later sent() reports only what the test's own
// actions caused.
void open_markers(Session& s, const std::vector<std::string>& slots) {
  // The list starts out empty rather than unset, so the page is first built with no slots and the
  // real ones arrive as a change.
  s.set("view_models.lobby_home_view.characters", Value(list()));
  s.client().flow().add_state("Lobby");
  s.open(lobby::LOBBY_KEY, "Lobby");
  s.inject(fixtures::kSquadMarkers, "content_tab_mountpoint");
  characters(s, slots);
  s.frame(1);
  s.take_output();
}

// Depth first, parents before their children, and the starting control itself is not tested. The
// first match wins, and null means there was none. The pointer is borrowed from the control tree,
// so look a control up again after the slots are replaced.
Control* find_below(const Control& c, const std::function<bool(const Control&)>& match) {
  for (const auto& kid : c.children()) {
    if (match(*kid)) return kid.get();
    if (Control* found = find_below(*kid, match)) return found;
  }
  return nullptr;
}

// A control of one slot's marker by name.
Control& in_slot(Session& s, int slot, std::string_view name) {
  // Slots count from 0, as in "character_0". The search stays below that one marker because every
  // slot repeats the same inner names. A missing control throws, and some tests use that throw to
  // prove that a marker is absent.
  const Control& marker = s.get("character_" + std::to_string(slot));
  Control* c = find_below(marker, [&](const Control& k) { return k.name() == name; });
  if (!c) throw std::runtime_error("no " + std::string(name) + " in slot " + std::to_string(slot));
  return *c;
}

// A row of a slot's member pop-up by its tag.
Control& entry(Session& s, int slot, std::string_view tag) {
  // Entries are told apart by their tag and not by their name, and the search begins at the pop-up
  // box so that the rest of the marker cannot match. A hidden entry is still found; callers check
  // visible() themselves.
  const Control& box = in_slot(s, slot, "popup_box");
  Control* c = find_below(
      box, [&](const Control& k) { return s.describe(k).get("tag") == Value(std::string(tag)); });
  if (!c) throw std::runtime_error("no entry " + std::string(tag));
  return *c;
}

// A control without a rectangle marks the test as failed but does not stop it: the caller goes on
// with a default rectangle instead of reading an empty optional.
layout::Rect rect(Session& s, const Control& c) {
  const std::optional<layout::Rect> r = s.scene().rect(c);
  if (!r) ADD_FAILURE() << "no rectangle for " << c.path();
  return r.value_or(layout::Rect{});
}

// Only the first state counts here; a control without states gives an empty string, which matches
// none of the expected names.
std::string state_of(const Control& c) {
  const std::vector<std::string> names = state_names(c);
  return names.empty() ? "" : names.front();
}

// Open means two things at once: the origin is visible, and it is placed in "popup_layer".
// Checking visibility alone would miss a pop-up that is held in another layer.
bool popup_open(Session& s, int slot) {
  const Control& origin = in_slot(s, slot, "popup_origin");
  const auto at = layer_placement(s.runtime(), origin);
  return origin.visible() && at && at->layer->name() == "popup_layer";
}

// The view centre is (640, 360), and at depth 10 one unit sideways is 64 pixels. The slots at x =
// 0, 1 and -1 are therefore centred on 640, 704 and 576. Slot 1 is free, so the rule is checked
// for a marker without a member too, and both the marker and its content have to sit there.
TEST(SquadMarkers, EachSlotFollowsItsTransformThroughTheLobbyScenesCamera) {
  Session s;
  open_markers(s, {slot(0, member("a")), slot(1, ""), slot(-1, member("b"))});
  for (int k : {0, 1, 2}) {
    for (const Control* c :
         {&s.get("character_" + std::to_string(k)), &in_slot(s, k, "character_marker_content")}) {
      const layout::Rect r = rect(s, *c);
      EXPECT_NEAR(r.x + r.w / 2, 640 + 64 * (k == 1 ? 1 : k == 2 ? -1 : 0), 1e-9) << c->path();
      EXPECT_NEAR(r.y + r.h / 2, 360, 1e-9) << c->path();
    }
  }
  // Turning this camera by 90 degrees must leave slot 0 at 640, since the markers follow the
  // camera of the background world.
  s.set("camera.yaw", Value(90));
  EXPECT_NEAR(rect(s, s.get("character_0")).x + rect(s, s.get("character_0")).w / 2, 640, 1e-9)
      << "the battle's camera is not the lobby's";
  // With the lobby scene's camera moved to x = 1, the slot at x = 1 lies straight ahead, so its
  // centre goes from 704 back to 640.
  s.set("worlds.BackgroundFxWorld.camera.position", Value(list(1, 0, 0)));
  const layout::Rect moved = rect(s, s.get("character_1"));
  EXPECT_NEAR(moved.x + moved.w / 2, 640, 1e-9);
}

// Seven slots take the pattern through two full rounds and into a third: slots 0, 3 and 6 have
// their member 30 pixels higher, slots 1, 2, 4 and 5 have it 30 lower. The offset is measured
// against the slot's own content, so where the camera puts the slot does not matter.
TEST(SquadMarkers, MembersAreShiftedAboveEveryThirdSlotAndBelowTheOthers) {
  Session s;
  std::vector<std::string> slots;
  for (int k = 0; k < 7; ++k) slots.push_back(slot(k - 3, member("m" + std::to_string(k))));
  open_markers(s, slots);
  for (int k = 0; k < 7; ++k) {
    const layout::Rect content = rect(s, in_slot(s, k, "character_marker_content"));
    const layout::Rect shown = rect(s, in_slot(s, k, "player_marker"));
    EXPECT_DOUBLE_EQ(shown.y - content.y, k % 3 == 0 ? -30 : 30) << "slot " << k;
  }
}

// The two marker kinds exclude each other: a slot with a member has no "empty_marker" control at
// all, as the throwing lookup shows, so it is absent and not merely hidden.
TEST(SquadMarkers, AFreeSlotOffersToAddAMemberAndTurnsIntoAMemberMarker) {
  Session s;
  open_markers(s, {slot(0, member("a", R"("isMe": true)")), slot(2, "")});
  EXPECT_THROW(in_slot(s, 0, "empty_marker"), std::runtime_error);
  s.click(in_slot(s, 1, "empty_marker"));
  EXPECT_EQ(sent(s, true), (std::vector<std::string>{flow_line("squad.add_member", "default"),
                                                     sound_line("click")}));
  // Slot 0 is passed again unchanged because the call replaces the whole list. Slot 1 gains a
  // member, and its empty marker has to give way to a player marker.
  characters(s, {slot(0, member("a", R"("isMe": true)")), slot(2, member("b"))});
  EXPECT_NO_THROW(in_slot(s, 1, "player_marker"));
  EXPECT_THROW(in_slot(s, 1, "empty_marker"), std::runtime_error);
}

// Both plates send the member's id as data, but under different event names depending on isMe. The
// whole output is compared, so a click sound next to the event would fail the test.
TEST(SquadMarkers, TheOwnPlateAsksToLeaveAndASquadmatesAsksForThePopupBothSilently) {
  Session s;
  open_markers(s, {slot(0, member("me", R"("isMe": true)")), slot(2, member("mate"))});
  s.click(in_slot(s, 0, "plate"));
  EXPECT_EQ(
      sent(s, true),
      std::vector<std::string>{
          R"({"flow_event":{"name":"squad.leave_request","data":"me","target":"default","state":"Lobby"}})"});
  s.click(in_slot(s, 1, "plate"));
  EXPECT_EQ(
      sent(s, true),
      std::vector<std::string>{
          R"({"flow_event":{"name":"squad.show_member_popup","data":"mate","target":"default","state":"Lobby"}})"});
}

TEST(SquadMarkers, TheNameRatingAndClanTagStandInForWhatIsMissing) {
  Session s;
  s.set("translations.friend_name_pending", Value("Pending"));
  // Slot 0 has no name, no clan tag and a rating of -1, which gives the pending text, a hidden tag
  // and "-". Slot 1 has all three, so 12345 is grouped as "12,345" and "AB" becomes "[AB] ", with
  // a trailing space that is part of the expected text.
  open_markers(s, {slot(0, R"({"id": "x", "rating": -1})"),
                   slot(1, R"({"id": "y", "name": "Zed", "clanTag": "AB", "rating": 12345})")});
  auto text = [&](int k, std::string_view name) {
    return s.describe(in_slot(s, k, name)).get("text");
  };
  EXPECT_EQ(text(0, "member_name"), Value("Pending"));
  EXPECT_EQ(text(0, "rating"), Value("-"));
  EXPECT_FALSE(in_slot(s, 0, "clan_tag").visible());
  EXPECT_EQ(text(1, "member_name"), Value("Zed"));
  EXPECT_EQ(text(1, "rating"), Value("12,345"));
  EXPECT_TRUE(in_slot(s, 1, "clan_tag").visible());
  EXPECT_EQ(text(1, "clan_tag"), Value("[AB] "));
  EXPECT_FALSE(in_slot(s, 1, "crown").visible());
  // A member without isOwner showed no crown above; this record sets the flag and still has no
  // name or rating, so the crown depends on neither.
  characters(s, {slot(0, R"({"id": "x", "isOwner": true})")});
  EXPECT_TRUE(in_slot(s, 0, "crown").visible());
}

// The first case sets all three flags: the status is in_battle, yet the blink is on, because the
// blink follows inQueue alone and not the status that won. The third case shows the queue ahead of
// ready. A new session for each case keeps flags from carrying over.
TEST(SquadMarkers, StatusFollowsBattleThenQueueThenReadyAndTheQueueBlinks) {
  struct Case {
    const char* flags;
    const char* status;
    bool blink;
  };
  for (const Case& c :
       {Case{R"("inBattle": true, "inQueue": true, "isReady": true)", "in_battle", true},
        Case{R"("inBattle": true)", "in_battle", false},
        Case{R"("inQueue": true, "isReady": true)", "in_queue", true},
        Case{R"("isReady": true)", "ready", false},
        Case{R"("isReady": false)", "not_ready", false}}) {
    Session s;
    open_markers(s, {slot(0, member("a", c.flags))});
    EXPECT_EQ(state_of(in_slot(s, 0, "status_icon")), c.status) << c.flags;
    const Control& blink = in_slot(s, 0, "queue_blink");
    EXPECT_EQ(blink.visible(), c.blink) << c.flags;
    EXPECT_EQ(state_of(blink), c.blink ? "blinking" : "normal") << c.flags;
  }
}

// The queue mark swells toward the blinking look and back for as long as the member waits.
TEST(SquadMarkers, TheQueueBlinkLoopsBetweenItsTwoLooks) {
  // The animation is sampled straight from its manifest, without a session. The two values passed
  // in stand for the looks: 0.65 comes back at time 0, 0.8 at half the duration and 0.65 again at
  // the end. Equal ends let the loop restart without a jump.
  AnimationLibrary library;
  const AnimationLibrary::Lookup& found = library.find(lobby::main::QUEUE_BLINK_ANIMATION);
  ASSERT_TRUE(found.manifest) << found.error;
  const AnimationManifest& blink = *found.manifest;
  EXPECT_TRUE(blink.loop);
  const Value rest(0.65), swollen(0.8);
  EXPECT_EQ(blink.sample("blink_scale", 0, rest, swollen), rest);
  EXPECT_EQ(blink.sample("blink_scale", blink.duration / 2, rest, swollen), swollen);
  EXPECT_EQ(blink.sample("blink_scale", blink.duration, rest, swollen), rest);
}

// The icon is shown only when voice is joined and the member is not oneself. Its state is worked
// out separately: in the fourth case the icon is hidden but still in "speaking". Muted comes
// before speaking, as the third case shows with both set.
TEST(SquadMarkers, VoiceIconShowsOthersMutedSpeakingOrQuietWhileJoined) {
  struct Case {
    bool joined, me, muted, speaking;
    bool shown;
    const char* state;
  };
  for (const Case& c : {Case{true, false, false, false, true, "normal"},
                        Case{true, false, false, true, true, "speaking"},
                        Case{true, false, true, true, true, "muted"},
                        Case{false, false, false, true, false, "speaking"},
                        Case{true, true, false, false, false, "normal"}}) {
    Session s;
    s.set("worlds.Flow.VoiceChatSingleComponent.joined", Value(c.joined));
    // Voice flags are kept per participant under the member's id, so the trailing "a" has to match
    // the id given to member() below.
    s.set("worlds.Flow.VoiceChatSingleComponent.participant_muted.a", Value(c.muted));
    s.set("worlds.Flow.VoiceChatSingleComponent.participant_is_speaking.a", Value(c.speaking));
    open_markers(s, {slot(0, member("a", c.me ? R"("isMe": true)" : R"("isMe": false)"))});
    const Control& icon = in_slot(s, 0, "voice_icon");
    EXPECT_EQ(icon.visible(), c.shown) << c.joined << c.me << c.muted << c.speaking;
    EXPECT_EQ(state_of(icon), c.state) << c.joined << c.me << c.muted << c.speaking;
  }
}

// Button 0 is for oneself and button 1 for others. Button 2 shows for someone who is neither a
// friend nor invited, button 3 while an own invitation is pending, button 4 when the member can be
// kicked and button 5 for others while voice is joined. The last case has both isFriend and
// invitedByMeToFriend, and friendship wins: button 3 stays hidden.
TEST(SquadMarkers, ThePopupShowsTheEntriesThatFitTheMember) {
  struct Case {
    const char* flags;
    bool joined;
    std::vector<std::string> entries;
  };
  for (const Case& c : {
           Case{R"("isMe": true, "canBeKicked": false)", true, {"button_0"}},
           Case{R"("isMe": false, "invitesMeToFriend": true)", false, {"button_1", "button_2"}},
           Case{R"("isFriend": true)", false, {"button_1"}},
           Case{R"("isFriend": false)", false, {"button_1", "button_2"}},
           Case{R"("invitedByMeToFriend": true)", false, {"button_1", "button_3"}},
           Case{R"("isFriend": true, "invitedByMeToFriend": true, "canBeKicked": true)",
                true,
                {"button_1", "button_4", "button_5"}},
       }) {
    Session s;
    s.set("worlds.Flow.VoiceChatSingleComponent.joined", Value(c.joined));
    open_markers(s, {slot(0, member("a", c.flags))});
    // The pop-up has to start closed; it opens once popupForMember equals this member's id.
    EXPECT_FALSE(popup_open(s, 0));
    s.set("view_models.squad_view.popupForMember", Value("a"));
    EXPECT_TRUE(popup_open(s, 0)) << c.flags;
    std::vector<std::string> shown;
    // Tags are tried in a fixed order, so the collected list can be compared directly with the
    // expected one, wherever the rows sit in the tree.
    for (const char* tag : {"button_0", "button_1", "button_2", "button_3", "button_4", "button_5"})
      if (entry(s, 0, tag).visible()) shown.push_back(tag);
    EXPECT_EQ(shown, c.entries) << c.flags;
  }
}

// The entry's own event has to come before the closing one. Button 2 appears twice because its
// event depends on invitesMeToFriend: accept_invite with the flag, invite without it. Muting sends
// an object with player_id where the other entries send the bare id.
TEST(SquadMarkers, EachEntrySendsItsEventThenClosesThePopup) {
  struct Case {
    const char* flags;
    const char* tag;
    const char* event;
  };
  // Closing uses the same event that opens the pop-up, but without data, so it names no member.
  const std::string close = flow_line("squad.show_member_popup", "default");
  for (const Case& c : {
           Case{R"("isMe": true)", "button_0", R"("name":"squad.leave_request","data":"a")"},
           Case{"", "button_1", R"("name":"friends.account","data":"a")"},
           Case{"", "button_2", R"("name":"friends.invite","data":"a")"},
           Case{R"("invitesMeToFriend": true)", "button_2",
                R"("name":"friends.accept_invite","data":"a")"},
           Case{R"("invitedByMeToFriend": true)", "button_3",
                R"("name":"friends.cancel_invite","data":"a")"},
           Case{R"("canBeKicked": true)", "button_4",
                R"("name":"squad.kick_member_request","data":"a")"},
           Case{"", "button_5", R"("name":"voice_chat.participant_mute","data":{"player_id":"a"})"},
       }) {
    Session s;
    s.set("worlds.Flow.VoiceChatSingleComponent.joined", Value(true));
    // Naming the member before the markers open means the pop-up is up from the start, and the
    // events of the click are the only output to compare.
    s.set("view_models.squad_view.popupForMember", Value("a"));
    open_markers(s, {slot(0, member("a", c.flags))});
    s.click(entry(s, 0, c.tag));
    EXPECT_EQ(sent(s), (std::vector<std::string>{R"({"flow_event":{)" + std::string(c.event) +
                                                     R"(,"target":"default","state":"Lobby"}})",
                                                 close}))
        << c.tag << " " << c.flags;
  }
}

// The caption names the action and not the present state: a participant who is not muted reads
// "Mute", and a muted one "Unmute".
TEST(SquadMarkers, TheMuteEntryNamesWhatItWillDo) {
  Session s;
  s.set("translations.squad_voice_chat_member_mute", Value("Mute"));
  s.set("translations.squad_voice_chat_member_unmute", Value("Unmute"));
  s.set("worlds.Flow.VoiceChatSingleComponent.joined", Value(true));
  s.set("view_models.squad_view.popupForMember", Value("a"));
  open_markers(s, {slot(0, member("a"))});
  const Control& mute = entry(s, 0, "button_5");
  // The text is read afresh on each call, so the same helper shows the caption before and after
  // the muted flag changes.
  auto caption = [&] {
    return s.describe(*find_below(mute, [](const Control& k) { return k.name() == "caption"; }))
        .get("text");
  };
  EXPECT_EQ(caption(), Value("Mute"));
  s.set("worlds.Flow.VoiceChatSingleComponent.participant_muted.a", Value(true));
  EXPECT_EQ(caption(), Value("Unmute"));
}

// The slots are placed at x = -2 and 2 to keep the markers apart. Only the slot whose id matches
// "b" may open, and the other one stays closed.
TEST(SquadMarkers, OnlyTheNamedMembersPopupOpensAndAPressOutsideAsksToCloseIt) {
  Session s;
  open_markers(s, {slot(-2, member("a")), slot(2, member("b"))});
  s.set("view_models.squad_view.popupForMember", Value("b"));
  EXPECT_FALSE(popup_open(s, 0));
  EXPECT_TRUE(popup_open(s, 1));
  s.take_output();
  // The point near the lower left corner lies outside the pop-up. The press only sends a request
  // with no member named; the model still holds "b", because closing is left to whoever handles
  // the event.
  s.click(Vec2{5, 700});
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("squad.show_member_popup", "default")});
}

// A missing id must not count as equal to a missing or empty popupForMember, or the pop-up would
// open when nobody is named. That is why unset and "" are tried along with a real id.
TEST(SquadMarkers, AMemberWithoutAnIdNeverOpensAPopup) {
  for (const Value& open_for : {Value(), Value(""), Value("a")}) {
    Session s;
    open_markers(s, {slot(0, R"({"name": "NoId"})")});
    s.set("view_models.squad_view.popupForMember", open_for);
    EXPECT_FALSE(popup_open(s, 0)) << to_json(open_for);
    // The holder still has a placement, but in the "invisible_popup" layer. The assertion stops
    // the test before an empty placement could be read.
    const auto at = layer_placement(s.runtime(), in_slot(s, 0, "popup_holder"));
    ASSERT_TRUE(at.has_value());
    EXPECT_EQ(at->layer->name(), "invisible_popup");
  }
}

}  // namespace
}  // namespace ui
