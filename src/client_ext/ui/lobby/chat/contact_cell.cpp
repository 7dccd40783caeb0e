/*
 * Builds a contact row as a button around two panels and a pop-up, all bound to the record `item`.
 * The row's own flag `popup_visible` links them: a click flips it, the marker and the pop-up read
 * it, and the pop-up's entries and its closing set it back. Four independent state holders turn
 * the contact's flags into colours and sprites, which the panels read as state variables.
 */
#include "client_ext/ui/lobby/chat/contact_cell.hpp"

#include <string>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/social/prototypes.hpp"
#include "client_ext/ui/shared/popups.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::chat {

using dark::D;

namespace {

// Makes a holder for one aspect of the row. `choice` must yield one of the keys in `entries`.
// Since each holder sets a variable of its own, nine entries (3 + 2 + 2 + 2) cover what a single
// holder would need 24 combinations for.
Node states(const std::string& choice, const Record& entries) {
  return StateHolder({{"state", bind(choice)}, StateList(entries)});
}

// An entry of the pop-up; `then_event` follows the entry's own event, without data.
Node entry(std::string_view text_key, std::string_view event, const Value& visible,
           const Value& text_color = {}, std::string_view then_event = {}) {
  // `item.id` travels with the first event, so the receiver knows which contact is meant. An empty
  // `visible` stands for an entry without a condition, as for the profile.
  Record props{{"text", tr(Value(text_key))},
               {"event_name", event},
               {"event_data", bind("item.id")},
               {"visible", visible},
               {"text_color", text_color}};
  // Set just when there is a second event, so the other entries carry no such prop. For the kick
  // entry it makes "squad.show_member_popup" follow "squad.kick_member_request".
  if (!then_event.empty()) props.set("close_event_name", then_event);
  // Writes false rather than flipping the flag, so the pop-up ends closed whatever the flag held
  // before.
  return popups::button(props)({
      DBSetValue(
          {{"property_expression", expr("@popup_visible")}, {"value_expression", expr("false")}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
  });
}

// Visibility and closing both go through the row's `popup_visible`: the plain name reads it, and
// the form with @ names the property to write. Whether an entry is offered depends on flags in
// `item`, so the client's data decides what the player may do, not this row.
Node contact_popup() {
  return popups::popup({
      {"visible", bind("popup_visible")},
      {"offset", -10},
      {"close_property_expression", expr("@popup_visible")},
      {"body",
       list(entry("friend_profile", "chat.account", Value()),
            entry("squad_kick", "squad.kick_member_request",
                  bind("truthy(item.canBeKickedFromSquad)"), COLOR.RED, "squad.show_member_popup"),
            entry("clan_member_ban", "clan.member.ban_in_chat",
                  bind("truthy(item.canBeBannedFromClanChat)"), COLOR.RED),
            entry("clan_member_unban", "clan.member.unban_in_chat",
                  bind("truthy(item.canBeUnbannedFromClanChat)"), COLOR.RED))},
  });
}

// The dot and the ready marker share the same 30 points. Their conditions are exact opposites on
// `item.type`, so one of them shows at a time; change both together.
Node marker_slot() {
  return control()({
      {"name", "marker_slot"},
      Size({{"hfixed", 30}, {"vfill", 1}}),
      texture_rect({{"sprite", social::STATUS_DOT_SPRITE},
                    {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED},
                    {"color", state_var("status_color")}})({
          {"name", "status_dot"},
          Size({{"fill", 1}}),
          Visibility({{"visible", bind(R"(item.type != "squadmate")")}}),
      }),
      texture_rect({{"sprite", state_var("ready_sprite")}, {"draw_mode", DrawMode.FIT}})({
          {"name", "ready_marker"},
          Size({{"fill", 1}}),
          Visibility({{"visible", bind(R"(item.type == "squadmate")")}}),
      }),
  });
}

// Starts at width 0 and grows into what the marker slot and the pop-up marker leave. Names and
// clan tags do not wrap but shrink to fit, which keeps them on one line in a row of fixed height.
// One icon serves both kinds of owner, so a contact who owns squad and clan still shows it once.
Node name_column() {
  return vbox()({
      {"name", "name_column"},
      Size({{"hfixed", 0}, {"vchildren_sum", 1}}),
      LinearLayoutHint({{"grow", 1.0}}),
      Anchor({{"vcenter", 0}}),
      control()({
          {"name", "admin_line"},
          Size({{"hfill", 1}, {"vfixed", 18}}),
          Visibility({{"visible", bind("truthy(item.squadOwner) || truthy(item.clanOwner)")}}),
          texture_rect({{"sprite", ADMIN_ICON}, {"draw_mode", DrawMode.FIT}})({
              {"name", "admin_icon"},
              Size({{"hcontent", 1}, {"vfill", 1}}),
          }),
      }),
      text({{"text", bind("item.name")},
            {"font", fonts.REGULAR_BOLD},
            {"color", state_var("name_color")},
            {"word_wrap", false},
            {"fitting", TextFitting.REDUCE}})({
          {"name", "contact_name"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
      }),
      text({{"text", bind("item.clanTag")},
            {"font", fonts.SMALL},
            {"color", D.ACCENT_BRIGHT},
            {"word_wrap", false},
            {"fitting", TextFitting.REDUCE}})({
          {"name", "clan_tag"},
          Size({{"hfill", 1}, {"vfixed", 20}}),
          Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
          Visibility({{"visible", bind("truthy(item.clanTag)")}}),
      }),
  });
}

// Takes the width beside the rating panel. With 295 points and a pop-up marker 20 wide, the name
// column gets 295 - 2 * 5 - 2 * 5 - 30 - 20 = 225. The background ignores the layout and so does
// not count as an element.
Node player_panel() {
  return hbox({{"static_padding", 5}, {"static_spacing", 5}})({
      {"name", "player_panel"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1.0}}),
      color_rect({{"color", D.BOX_NORMAL_BG}})({
          {"name", "bg"},
          IgnoreLayout(),
          Size({{"fill", 1}}),
      }),
      marker_slot(),
      name_column(),
      texture_rect({{"sprite", state_var("marker_sprite")}})({
          {"name", "popup_marker"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
          Visibility({{"visible", bind("!truthy(item.isMe)")}}),
      }),
  });
}

// The fixed width keeps the ratings of all rows in one column, whatever the length of the names.
// The row's padding leaves 100 - 2 * 5 = 90 points for the rating.
Node rating_panel() {
  return control()({
      {"name", "rating_panel"},
      Size({{"hfixed", 100}, {"vfill", 1}}),
      color_rect({{"color", D.BOX_NORMAL_BG}})({
          {"name", "bg"},
          IgnoreLayout(),
          Size({{"fill", 1}}),
      }),
      // The rating keeps its own colours whatever its row is tinted.
      Colorize({{"color", COLOR.WHITE}, {"color_inherit", ColorInherit.OVERWRITE}}),
      hbox({{"static_padding", 5}})({
          {"name", "rating_row"},
          Anchor({{"fill", 0}}),
          social_prototypes.rating(
              {{"loaded", bind("item.loaded")}, {"rating", bind("item.rating")}})(),
      }),
  });
}

}  // namespace

Node contact_cell() {
  // The flag lives in the row's own context, so opening one row does not touch the flag of
  // another. The marker's choice tests `item.isMe` first, so the own row is "hidden" whatever the
  // flag says. The sound is tied to the press and the flag to the click, so a press that is let go
  // outside sounds without opening anything.
  return button()({
      {"name", "contact_cell"},
      AutotestTag("contact_cell"),
      Size({{"hfill", 1}, {"vfixed", 65}}),
      HLinearLayout({{"static_spacing", D.BOX_CONTENT_SPACING}}),
      DBContext({{"popup_visible", false}}),
      kind_root("InputSwitch")({{"enabled", bind("!truthy(item.isMe)")}}),
      states(R"(if truthy(item.isMe) then "hidden" else if truthy(popup_visible) then "open" )"
             R"(else "closed")",
             {{"hidden", StateEntry({{"marker_sprite", ""}})},
              {"open", StateEntry({{"marker_sprite", POPUP_MARKER_OPEN_SPRITE}})},
              {"closed", StateEntry({{"marker_sprite", POPUP_MARKER_SPRITE}})}}),
      states(R"(if truthy(item.isMe) then "me" else "not_me")",
             {{"me", StateEntry({{"name_color", D.ACCENT_BRIGHT}})},
              {"not_me", StateEntry({{"name_color", COLOR.WHITE}})}}),
      states(R"(if truthy(item.online) then "online" else "offline")",
             {{"online", StateEntry({{"status_color", social::ONLINE_COLOR}})},
              {"offline", StateEntry({{"status_color", social::OFFLINE_COLOR}})}}),
      states(R"(if truthy(item.squadReady) then "ready" else "not_ready")",
             {{"ready", StateEntry({{"ready_sprite", READY_MARKER_SPRITE}})},
              {"not_ready", StateEntry({{"ready_sprite", NOT_READY_MARKER_SPRITE}})}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}, {"trigger", Trigger.PRESS}}),
      DBSetValue({{"property_expression", expr("@popup_visible")},
                  {"value_expression", expr("!truthy(popup_visible)")}}),
      player_panel(),
      rating_panel(),
      contact_popup(),
  });
}

namespace {
// The chat dialog creates its rows by this key and does not call the builder, so the key is the
// link between the two.
const PrototypeRegistration registration{CONTACT_CELL_KEY, &contact_cell};
}  // namespace

}  // namespace ui::lobby::chat
