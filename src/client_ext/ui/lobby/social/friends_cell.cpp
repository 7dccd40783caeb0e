/*
 * Builds a friend's row from panels that read the record `item` through bindings, so a change in
 * the record shows without rebuilding the row. The row's one piece of local state is
 * `popup_visible`: friends_cell() declares it, the menu button toggles it, the popup and its
 * entries clear it, and the menu panel's background follows it. The player, rating and squad
 * panels do not touch that state, which is why the search result row can use them without
 * declaring it.
 */
#include "client_ext/ui/lobby/social/friends_cell.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/social/prototypes.hpp"
#include "client_ext/ui/lobby/social/squad_button.hpp"
#include "client_ext/ui/shared/popups.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::social {

using dark::D;

namespace {

// One click does two things: the popup button sends `event` with the id of the row's player, and
// the added DBSetValue clears `popup_visible` to close the menu. The "@" form names the property
// to write, the plain name reads its value.
Node menu_entry(std::string_view text_key, std::string_view event) {
  return popups::button(
      {{"text", tr(Value(text_key))}, {"event_name", event}, {"event_data", bind("item.id")}})({
      DBSetValue(
          {{"property_expression", expr("@popup_visible")}, {"value_expression", expr("false")}}),
  });
}

// Works only under a context that declares `popup_visible`, as friends_cell() does. A press writes
// the negation, so false opens the menu and the next press closes it; the sound has no PRESS
// trigger of its own. The popup gets the same property to write when it closes itself, so button,
// background and popup cannot disagree. The background ignores layout and fills the panel behind
// the button.
Node menu_panel() {
  return control()({
      {"name", "menu_panel"},
      Size({{"hfixed", 50}, {"vfill", 1}}),
      StateHolder({
          {"state", bind(R"(if truthy(popup_visible) then "selected" else "normal")")},
          StateList({
              {"normal", StateEntry({{"bg_color", D.BOX_NORMAL_BG}})},
              {"selected", StateEntry({{"bg_color", D.BOX_BRIGHT_BG}})},
          }),
      }),
      color_rect({{"color", state_var("bg_color")}})({
          {"name", "menu_bg"},
          IgnoreLayout(),
          Size({{"fill", 1}}),
      }),
      button()({
          {"name", "menu_button"},
          Size({{"fill", 1}}),
          DBSetValue({{"trigger", Trigger.PRESS},
                      {"property_expression", expr("@popup_visible")},
                      {"value_expression", expr("!truthy(popup_visible)")}}),
          EmitSoundEvent({{"name", SOUNDS.CLICK}}),
          text({{"text", "..."}, {"font", fonts.H3}, {"color", COLOR.WHITE}})({
              {"name", "menu_text"},
              Size({{"fill", 1}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
          popups::popup({{"visible", bind("popup_visible")},
                         {"right", true},
                         {"width", 200},
                         {"close_property_expression", expr("@popup_visible")},
                         {"body", list(menu_entry("friend_profile", FRIEND_ACCOUNT_EVENT),
                                       menu_entry("friend_remove", FRIEND_REMOVE_EVENT))}}),
      }),
  });
}

}  // namespace

// With base width 0 and grow 1 this panel absorbs the width that the fixed panels leave, and
// inside it the name column does the same, so long names are squeezed before the status dot or the
// activity. The nickname and the clan tag grow equally and share the height half and half. The
// activity is tied to `item.online` because its text knows just two cases: an offline friend would
// otherwise read as being in the lobby.
Node player_panel(bool with_activity) {
  return control()({
      {"name", "player_panel"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1.0}}),
      dark_theme.content_bg(),
      hbox({{"static_padding", 10}, {"static_spacing", 10}})({
          {"name", "player_row"},
          Anchor({{"fill", 0}}),
          social_prototypes.status({{"online", bind("item.online")}})({
              Size({{"hcontent", 1}, {"vfill", 1}}),
          }),
          vbox()({
              {"name", "name_column"},
              Size({{"hfixed", 0}, {"vfill", 1}}),
              LinearLayoutHint({{"grow", 1.0}}),
              social_prototypes.nickname(
                  {{"loaded", bind("item.loaded")}, {"name", bind("item.name")}})({
                  Size({{"hfill", 1}, {"vfixed", 0}}),
                  LinearLayoutHint({{"grow", 1.0}}),
                  Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
              }),
              text({{"text", bind("item.clanTag")},
                    {"font", fonts.REGULAR},
                    {"color", D.ACCENT_BRIGHT},
                    {"word_wrap", false},
                    {"fitting", TextFitting.REDUCE}})({
                  {"name", "clan_tag"},
                  Size({{"hfill", 1}, {"vfixed", 0}}),
                  LinearLayoutHint({{"grow", 1.0}}),
                  Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
                  Visibility({{"visible", bind("truthy(item.clanTag)")}}),
              }),
          }),
          with_activity
              ? Value(text({{"text", bind(R"(if truthy(item.inBattle) then tr("in_battle") )"
                                          R"(else tr("in_lobby"))")},
                            {"font", fonts.REGULAR},
                            {"color", COLOR.WHITE},
                            {"word_wrap", false}})({
                    {"name", "activity"},
                    Size({{"hcontent", 1}, {"vfill", 1}}),
                    Align({{"align", Alignment.RIGHT | Alignment.MIDDLE}}),
                    Visibility({{"visible", bind("truthy(item.online)")}}),
                }))
              : Value(),
      }),
  });
}

// Its fixed width does not depend on the digits, so ratings start at the same place from row to
// row, also while `item.loaded` is false and a placeholder stands there.
Node rating_panel() {
  return control()({
      {"name", "rating_panel"},
      Size({{"hfixed", 130}, {"vfill", 1}}),
      dark_theme.content_bg(),
      hbox({{"static_padding", 10}})({
          {"name", "rating_row"},
          Anchor({{"fill", 0}}),
          social_prototypes.rating(
              {{"loaded", bind("item.loaded")}, {"rating", bind("item.rating")}})(),
      }),
  });
}

// Hands the squad button the whole record, not just its id. As the last panel of both kinds of
// row, with one width, it keeps the squad buttons lined up between search results and friends.
Node squad_panel() {
  return control()({
      {"name", "squad_panel"},
      Size({{"hfixed", 300 - D.BOX_BORDER_PADDING}, {"vfill", 1}}),
      dark_theme.content_bg(),
      squad_button({{"user", bind("item")}})({
          Size({{"fill", 1}}),
      }),
  });
}

// `popup_visible` is declared on the row, so each friend's menu opens on its own. The fixed panels
// take 130 + 50 + 297 = 477 points plus three gaps, and the player panel gets the rest.
Node friends_cell() {
  return hbox({{"static_spacing", D.BOX_CONTENT_SPACING}})({
      {"name", "friends_cell"},
      Size({{"hfill", 1}, {"vfixed", 50}}),
      DBContext({{"popup_visible", false}}),
      player_panel(true),
      rating_panel(),
      menu_panel(),
      squad_panel(),
  });
}

namespace {
// The friends page names this row by FRIENDS_CELL_KEY alone, so without this registration its
// friend sections would have no prototype to build from.
const PrototypeRegistration registration{FRIENDS_CELL_KEY, &friends_cell};
}  // namespace

}  // namespace ui::lobby::social
