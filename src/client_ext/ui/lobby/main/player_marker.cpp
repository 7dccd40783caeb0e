/*
 * Builds a squad member's marker as a tree of nodes whose look follows binding expressions over
 * `item`, `squad` and `voice_chat`. player_marker opens the two shared contexts and stacks the
 * avatar and the plate; the plate gathers the frames, icons, text row and pop-up. What varies with
 * the member goes through state holders: a StateHolder picks a named state, and the nodes around
 * it read that state's values with state_var. Nothing here changes squad data: a tap leaves as a
 * flow event carrying the member's id, and the pop-up shows once `squad.popupForMember` names that
 * id.
 */
#include "client_ext/ui/lobby/main/player_marker.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/avatar.hpp"
#include "client_ext/ui/shared/popups.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

using dark::D;

namespace {

// Must end in a slash, because lobby_sprite joins the sprite's name straight onto it.
constexpr const char* kSprites = "/client_ext/sprites/lobby/";
// One event name serves both ways: a squadmate's plate sends it with the member's id to ask for
// the pop-up, and the pop-up and its entries carry it as their close event.
constexpr std::string_view kPopupEvent = "squad.show_member_popup";
// Only the member whose id the squad logic names has an open pop-up; a member without an id
// never has one, whatever it names.
constexpr const char* kPopupOpen = "present(item.id) && squad.popupForMember == item.id";

// Takes the bare name, without folder or extension: "marker-exit" becomes
// "/client_ext/sprites/lobby/marker-exit.sprite".
Value lobby_sprite(std::string_view name) {
  return Value(std::string(kSprites) + std::string(name) + ".sprite");
}

// The crown is a child of the avatar but stays out of its layout, so gaining or losing ownership
// does not move anything. Its top anchor of -30 lifts it above the avatar's upper edge.
Node member_avatar() {
  return avatar({{"avatar", bind("item.playerAvatar")}})({
      {"name", "member_avatar"},
      Size({{"fixed", 49}}),
      Anchor({{"hcenter", 0}}),
      texture_rect({{"sprite", lobby_sprite("marker-crown")}})({
          {"name", "crown"},
          IgnoreLayout(),
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}, {"top", -30}}),
          Visibility({{"visible", bind("item.isOwner")}}),
      }),
  });
}

// The plate's action and name colour: leaving for the player's own plate, the member pop-up for
// a squadmate's.
Node member_kind() {
  // Both entries set the same three variables, and a new state has to set them too: plate reads
  // `action` for its event, while content_row reads `name_color` and `action_icon`. The strings in
  // the expression must match the entry names exactly.
  return StateHolder({
      {"state", bind(R"(if item.isMe then "me" else "squadmate")")},
      StateList({
          {"me", StateEntry({{"name_color", rgba(0xFFB31FFF)},
                             {"action_icon", lobby_sprite("marker-exit")},
                             {"action", "squad.leave_request"}})},
          {"squadmate", StateEntry({{"name_color", COLOR.WHITE},
                                    {"action_icon", lobby_sprite("marker-external-action")},
                                    {"action", kPopupEvent}})},
      }),
  });
}

// Builds one line of the pop-up, adding to the given props the two that every line needs: its tag
// and the close event shared with the pop-up around it.
Node entry(std::string_view tag, const Record& props) {
  Record r = props;
  r.set("tag", tag);
  r.set("close_event_name", kPopupEvent);
  return popups::button(r);
}

// All six entries are built for every member, and their `visible` bindings pick which ones show,
// so a change in friendship or voice chat needs no rebuild. Inviting and cancelling an invitation
// exclude each other through `invitedByMeToFriend`. For example, a squadmate who is no friend, has
// invited the player, was not invited back and cannot be kicked gets button_1 and button_2 while
// voice chat is not joined, and button_2 then sends "friends.accept_invite" instead of
// "friends.invite".
Node member_popup() {
  // The entries send the plain member id as their data, except the mute entry, whose event takes a
  // record with the id under `player_id`.
  return popups::popup({
      {"visible", bind(kPopupOpen)},
      {"offset", -10},
      {"close_event_name", kPopupEvent},
      {"body",
       list(
           entry("button_0", {{"text", tr("squad_leave")},
                              {"event_name", "squad.leave_request"},
                              {"event_data", bind("item.id")},
                              {"visible", bind("item.isMe")}}),
           entry("button_1", {{"text", tr("friend_profile")},
                              {"event_name", "friends.account"},
                              {"event_data", bind("item.id")},
                              {"visible", bind("item.isMe == false")}}),
           entry("button_2",
                 {{"text", tr("invites_variant_friend_title")},
                  {"event_name", bind(R"(if item.invitesMeToFriend then "friends.accept_invite" )"
                                      R"(else "friends.invite")")},
                  {"event_data", bind("item.id")},
                  // Nobody befriends themselves: the own pop-up holds only the way out.
                  {"visible", bind("item.isMe == false && item.isFriend == false && "
                                   "item.invitedByMeToFriend == false")}}),
           entry("button_3",
                 {{"text", tr("friends_invite_cancel_button")},
                  {"event_name", "friends.cancel_invite"},
                  {"event_data", bind("item.id")},
                  {"visible", bind("item.isFriend == false && truthy(item.invitedByMeToFriend)")}}),
           entry("button_4", {{"text", tr("squad_kick")},
                              {"text_color", COLOR.RED},
                              {"event_name", "squad.kick_member_request"},
                              {"event_data", bind("item.id")},
                              {"visible", bind("truthy(item.canBeKicked)")}}),
           entry("button_5",
                 {{"text", bind("if truthy(voice_chat.participant_muted[item.id]) "
                                R"(then tr("squad_voice_chat_member_unmute") )"
                                R"(else tr("squad_voice_chat_member_mute"))")},
                  {"event_name", "voice_chat.participant_mute"},
                  {"event_data", bind("{player_id: item.id}")},
                  {"visible", bind("item.isMe == false && truthy(voice_chat.joined)")}}))},
  });
}

// A pop-up that is not the open one stays drawn in the hidden control, from the first frame on.
Node popup_holder() {
  // The layer move is enabled by the exact negation of the condition that makes the pop-up
  // visible, both built from kPopupOpen, so the two cannot drift apart. The brackets are needed:
  // without them the `!` would apply to `present(item.id)` alone and not to the whole `&&`
  // expression.
  return control()({
      {"name", "popup_holder"},
      IgnoreLayout(),
      Size({{"fill", 1}}),
      MoveToLayer(
          {{"layer", INVISIBLE_POPUP}, {"enabled", bind("!(" + std::string(kPopupOpen) + ")")}}),
      member_popup(),
  });
}

// Draws one piece of a frame from a sprite shared by several pieces. The callers set `flip` for
// pieces anchored to the right and `flop` for those anchored to the bottom, so one drawing serves
// every side or corner. The pieces ignore the layout and therefore never widen the plate.
Node corner(std::string_view name, const char* sprite, const Record& anchors, bool flip,
            bool flop) {
  return texture_rect(
      {{"sprite", lobby_sprite(sprite)}, {"flip", fif(flip, true)}, {"flop", fif(flop, true)}})({
      {"name", name},
      IgnoreLayout(),
      Size({{"content", 1}}),
      Anchor(anchors),
  });
}

// Two inner pieces sit 3 in from the left and right edges, centred vertically, and four outer
// pieces sit flush in the corners. The outer bottom-right piece is the one that needs both
// mirrorings. The six come back as one list value, which plate takes as a single child argument.
Value frames() {
  return Value(list(
      corner("inner_frame_left", "marker-internal-frame", {{"left", 3}, {"vcenter", 0}}, false,
             false),
      corner("inner_frame_right", "marker-internal-frame", {{"right", 3}, {"vcenter", 0}}, true,
             false),
      corner("outer_frame_tl", "marker-external-frame", {{"left", 0}, {"top", 0}}, false, false),
      corner("outer_frame_tr", "marker-external-frame", {{"right", 0}, {"top", 0}}, true, false),
      corner("outer_frame_bl", "marker-external-frame", {{"left", 0}, {"bottom", 0}}, false, true),
      corner("outer_frame_br", "marker-external-frame", {{"right", 0}, {"bottom", 0}}, true,
             true)));
}

// The points are given in the range 0 to 1 and the size separately, so one outline can be reused
// for marks of other sizes.
Node mark(std::string_view name, const Value& points, double w, double h, const Record& anchors) {
  return color_polygon({{"points", points}, {"color", rgba(0xEEF900FF)}})({
      {"name", name},
      IgnoreLayout(),
      Size({{"hfixed", w}, {"vfixed", h}}),
      Anchor(anchors),
  });
}

// The side diamonds are 5 wide and anchored at -2.5, half their width, so each straddles its edge
// of the plate: half inside, half outside. The top mark is a triangle 5 wide and 2.5 high, and
// lies wholly inside, 3 below the upper edge.
Value marks() {
  const Value diamond = list(Vec2{0, 0.5}, Vec2{0.5, 1}, Vec2{1, 0.5}, Vec2{0.5, 0});
  return Value(list(mark("mark_left", diamond, 5, 5, {{"left", -2.5}, {"vcenter", 0}}),
                    mark("mark_right", diamond, 5, 5, {{"right", -2.5}, {"vcenter", 0}}),
                    mark("mark_top", list(Vec2{0, 1}, Vec2{0.5, 0}, Vec2{1, 1}), 5, 2.5,
                         {{"hcenter", 0}, {"top", 3}})));
}

// In battle outranks the queue, which outranks being ready; a member in the queue also blinks,
// in battle or not.
Node status_icon() {
  // Two state holders work independently here. The outer one picks the icon's sprite, so a member
  // both in battle and in the queue gets the battle sprite; the inner one looks at `inQueue` alone
  // and drives the colour and scale of the blinking child. Its `previous_state` is "normal", which
  // gives a marker built for a member already in the queue a change from "normal" to "blinking" to
  // animate. Only that direction has a transition, and the child is hidden anyway once the member
  // leaves the queue.
  return texture_rect({{"sprite", state_var("status_sprite")}})({
      {"name", "status_icon"},
      IgnoreLayout(),
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}, {"bottom", -17}}),
      StateHolder({
          {"state",
           bind(R"(if item.inBattle then "in_battle" else if item.inQueue then "in_queue" )"
                R"(else if item.isReady then "ready" else "not_ready")")},
          StateList({
              {"in_battle", StateEntry({{"status_sprite", lobby_sprite("marker-in-battle")}})},
              {"in_queue", StateEntry({{"status_sprite", lobby_sprite("marker-in-queue")}})},
              {"ready", StateEntry({{"status_sprite", lobby_sprite("marker-ready")}})},
              {"not_ready", StateEntry({{"status_sprite", lobby_sprite("marker-not-ready")}})},
          }),
      }),
      texture_rect(
          {{"sprite", lobby_sprite("in-battle-icon")}, {"color", state_var("blink_color")}})({
          {"name", "queue_blink"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
          Pivot({{"value", 0.5}}),
          Scale({{"value", state_var("blink_scale")}}),
          Visibility({{"visible", bind("item.inQueue")}}),
          StateHolder({
              {"previous_state", "normal"},
              {"state", bind(R"(if item.inQueue then "blinking" else "normal")")},
              StateList({
                  {"normal", StateEntry({{"blink_color", COLOR.WHITE}, {"blink_scale", 0.65}})},
                  {"blinking",
                   StateEntry({{"blink_color", COLOR.WHITE_ALPHA_02}, {"blink_scale", 0.8}})},
                  StateTransition({{"from", "normal"},
                                   {"to", "blinking"},
                                   {"animation", QUEUE_BLINK_ANIMATION},
                                   {"speed", 1.5}}),
              }),
          }),
      }),
  });
}

// Muted is tested before speaking, so a muted member who talks still shows the muted sprite. The
// normal and speaking states share one sprite and differ only in colour. The icon is hidden on the
// player's own plate and while voice chat is not joined; both lookups go by the member's id.
Node voice_icon() {
  return texture_rect(
      {{"sprite", state_var("voice_sprite")}, {"color", state_var("voice_color")}})({
      {"name", "voice_icon"},
      Size({{"content", 0.6}}),
      Anchor({{"vcenter", 0}}),
      Visibility({{"visible", bind("truthy(voice_chat.joined) && item.isMe == false")}}),
      StateHolder({
          {"state", bind("if truthy(voice_chat.participant_muted[item.id]) then \"muted\" "
                         "else if truthy(voice_chat.participant_is_speaking[item.id]) "
                         "then \"speaking\" else \"normal\"")},
          StateList({
              {"normal",
               StateEntry({{"voice_sprite", "/client_ext/sprites/shared/voice_chat_speaker.sprite"},
                           {"voice_color", COLOR.WHITE}})},
              {"speaking",
               StateEntry({{"voice_sprite", "/client_ext/sprites/shared/voice_chat_speaker.sprite"},
                           {"voice_color", rgba(0x00FF00FF)}})},
              {"muted", StateEntry({{"voice_sprite",
                                     "/client_ext/sprites/shared/voice_chat_speaker_muted.sprite"},
                                    {"voice_color", COLOR.WHITE_ALPHA_075}})},
          }),
      }),
  });
}

// A single unwrapped line sized to its text. The result can be called again with more children,
// which is how content_row adds a visibility to the clan tag and an anchor to the rating.
Node member_text(std::string_view name, const Value& shown, const Value& font, const Value& color) {
  return text({{"text", shown}, {"font", font}, {"color", color}, {"word_wrap", false}})({
      {"name", name},
      Size({{"content", 1}}),
  });
}

// Lays out the text lines, the voice icon and the action icon from left to right. The text column
// is at least 120 wide, so a short name does not shrink the plate below that. The colour of the
// name and the action icon come from the states set up by member_kind, so this row has to stay
// inside a node that holds them.
Node content_row() {
  // The clan tag's format ends in a space, which parts it from the name and disappears together
  // with a hidden tag: "ABC" reads "[ABC] ". A name not yet there shows the pending text. A rating
  // of 0 is a real rating and is printed without decimals; a negative one shows "-".
  return hbox({{"static_padding", 12}, {"static_spacing", 5}})({
      {"name", "member_content"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"vcenter", 0}}),
      vbox()({
          {"name", "member_lines"},
          Size({{"hmax_child", 1}, {"hmin", 120}, {"vchildren_sum", 1}}),
          Anchor({{"vcenter", 0}}),
          hbox()({
              {"name", "name_line"},
              Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
              member_text(
                  "clan_tag", bind(R"(format("[{}] ", [item.clanTag]))"), fonts.SMALL,
                  D.ACCENT_BRIGHT)({Visibility({{"visible", bind("truthy(item.clanTag)")}})}),
              member_text(
                  "member_name",
                  bind(R"(if truthy(item.name) then item.name else tr("friend_name_pending"))"),
                  fonts.SMALL, state_var("name_color")),
          }),
          hbox({{"static_spacing", 5}})({
              {"name", "rating_line"},
              Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
              texture_rect({{"sprite", "/client_ext/sprites/shared/rating-icon-small.sprite"}})({
                  {"name", "rating_icon"},
                  Size({{"content", 1}}),
                  Anchor({{"vcenter", 0}}),
              }),
              member_text(
                  "rating",
                  bind(R"(if item.rating >= 0 then format("{:.0fn}", [item.rating]) else "-")"),
                  fonts.TINY, COLOR.WHITE)({Anchor({{"vcenter", 0}})}),
          }),
      }),
      voice_icon(),
      texture_rect({{"sprite", state_var("action_icon")}})({
          {"name", "action_icon"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
  });
}

// The plate plays no sound: the squad logic answers its event with what follows.
Node plate() {
  // The event's name comes from the state and its data is the member's id in both cases, so one
  // emitter covers leaving and opening the pop-up. content_row is the only child control that
  // takes part in the layout, hence the plate is as wide as that row. The control named
  // INVISIBLE_POPUP is the target of popup_holder's layer move: it must keep that name and stay
  // invisible, or closed pop-ups would show.
  return button()({
      {"name", "plate"},
      AutotestTag("button_1"),
      Size({{"hmax_child", 1}, {"vcontent", 1}}),
      Anchor({{"hcenter", 0}}),
      TextureNinePatchRect(
          {{"sprite", lobby_sprite("marker-background")}, {"hcap", 40}, {"vcap", 8}}),
      member_kind(),
      EmitFlowEvent({{"name", state_var("action")}, {"data", bind("item.id")}}),
      popup_holder(),
      control()({
          {"name", INVISIBLE_POPUP},
          IgnoreLayout(),
          Visibility({{"visible", false}}),
      }),
      frames(),
      marks(),
      status_icon(),
      content_row(),
  });
}

}  // namespace

// Slots 0, 3, 6, ... carry their markers above the slot's point, the others below it.
Node player_marker() {
  // The contexts are opened at the root because bindings deep in the plate read them: `squad` for
  // the open pop-up, `voice_chat` for mute and speaking. `item` and `key` are not set here and
  // must come from whatever creates the marker. With the slot rule, keys 0 and 3 give -30, while
  // 1, 2 and 4 give 30.
  return vbox({{"static_spacing", 5}})({
      {"name", "player_marker"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"top", bind("if key % 3 == 0 then -30 else 30")}}),
      DBJavaScriptContext({{"name", "squad"}, {"model_name", "squad_view"}}),
      DBComponentGroup({{"name", "voice_chat"},
                        {"world_name", "Flow"},
                        {"component_type", "VoiceChatSingleComponent"}}),
      member_avatar(),
      plate(),
  });
}

namespace {
// Exists for the work of its constructor, which ties the key to the builder function; no other
// code here refers to the object.
const PrototypeRegistration registration{PLAYER_MARKER_KEY, &player_marker};
}  // namespace

}  // namespace ui::lobby::main
