/*
 * Builds one row of the ranking list and registers it under LEADERBOARD_CELL_KEY, the key by which
 * the list creates its rows. The row is itself a button made of four parts side by side: place,
 * names, league and rating. It reads its entry as `item` and the page's state as `model`. Taps
 * only send events with the player's id; which row is selected and whose pop-up is open are read
 * back from the model, so the row keeps neither itself.
 */
#include "client_ext/ui/lobby/leaderboard/leaderboard_cell.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/popups.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::leaderboard {

using dark::D;

namespace {

constexpr FontSpec kPlaceFont{.face_set = FACE_SET_REGULAR, .size = 18};

// Whether the row's player has the pop-up open; an entry without an id never has.
constexpr std::string_view kPopupOpen =
    R"(present(item.id) && item.id != "" && model.popupPlayerId == item.id)";

// Each part paints its own background, which leaves the 2-point gaps between parts unpainted. The
// colour is set by the StateHolder in leaderboard_cell; the one in place_part doesn't define it,
// so `bg_color` has to remain a variable of the row.
Node part_bg() {
  return color_rect({{"color", state_var("bg_color")}})({
      {"name", "bg"},
      Size({{"fill", 1}}),
      IgnoreLayout(),
  });
}

// Places 1 to 3 show a frame sprite, the others their number. For position 2 the state is "blue",
// so the second-place sprite shows and the text is hidden; for position 4 it is "plain", so the
// frame is hidden and `positionText` shows. The state's expression and the text's visibility test
// the same three positions and have to change together.
Node place_part() {
  return control()({
      {"name", "position"},
      AutotestTag("leaderboard_position"),
      Size({{"hfixed", 55}, {"vfill", 1}}),
      StateHolder({
          {"state",
           bind(
               R"(if item.position == 1 then "gold" else if item.position == 2 then "blue" else if item.position == 3 then "bronze" else "plain")")},
          StateList({
              {"gold", StateEntry({{"frame", FIRST_PLACE_SPRITE}, {"framed", true}})},
              {"blue", StateEntry({{"frame", SECOND_PLACE_SPRITE}, {"framed", true}})},
              {"bronze", StateEntry({{"frame", THIRD_PLACE_SPRITE}, {"framed", true}})},
              {"plain", StateEntry({{"frame", ""}, {"framed", false}})},
          }),
      }),
      part_bg(),
      texture_rect({{"sprite", state_var("frame")}})({
          {"name", "frame"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
          Visibility({{"visible", state_var("framed")}}),
      }),
      text({{"text", bind("item.positionText")}, {"font", kPlaceFont}, {"word_wrap", false}})({
          {"name", "place"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
          Visibility(
              {{"visible",
                bind(R"(!(item.position == 1 || item.position == 2 || item.position == 3))")}}),
      }),
  });
}

// kPopupOpen joins its terms with && alone, so a further && can be appended without parentheses; a
// || added to it would need them. Both entries act on `item.id` and name the details event for
// closing. The invitation is left out for players who are already friends.
Node popup_entries() {
  return popups::popup({
      {"right", true},
      {"offset", -10},
      {"width", 300},
      {"visible", bind(std::string(kPopupOpen) + " && falsy(item.isOurPlayer)")},
      {"close_event_name", PLAYER_DETAILS_EVENT},
      {"body",
       list(popups::button({{"text", tr("friend_profile")},
                            {"event_name", PLAYER_ACCOUNT_EVENT},
                            {"event_data", bind("item.id")},
                            {"close_event_name", PLAYER_DETAILS_EVENT},
                            {"tag", "friend_profile"}}),
            popups::button(
                {{"text", tr("friends_invite_button")},
                 {"event_name", FRIEND_INVITE_EVENT},
                 {"event_data", bind("item.id")},
                 {"close_event_name", PLAYER_DETAILS_EVENT},
                 {"tag", "friends_invite_button"},
                 {"visible", bind("falsy(item.isFriendPlayer) && falsy(item.isOurPlayer)")}}))},
  });
}

// One button both opens and closes the pop-up. For a player with id "p7" it sends "p7" while the
// pop-up is closed; once `model.popupPlayerId` is "p7" it sends an empty id instead.
Node details_button() {
  const std::string open(kPopupOpen);
  // While the pop-up is open, the normal and the pressed state both resolve to "selected", so the
  // button keeps its inverted colours even under a finger. The pop-up is a child of this button,
  // which ties it to the button's place in the row.
  return button()({
      {"name", "details_button"},
      AutotestTag("details_button"),
      Size({{"hfixed", 40}, {"vfixed", 40}}),
      Visibility({{"visible", bind("falsy(item.isOurPlayer)")}}),
      StateHolder({
          StateList({
              {"normal",
               StateEntry({{"fill", COLOR.TRANSPARENT}, {"text_color", COLOR.LIGHT_GRAY}})},
              {"pressed",
               StateEntry({{"fill", Color(1, 1, 1, 0.1)}, {"text_color", COLOR.LIGHT_GRAY}})},
              {"selected", StateEntry({{"fill", COLOR.LIGHT_GRAY}, {"text_color", COLOR.BLACK}})},
          }),
      }),
      ButtonStateSwitch(
          {{"normal_state", bind("if " + open + R"( then "selected" else "normal")")},
           {"pressed_state", bind("if " + open + R"( then "selected" else "pressed")")}}),
      EmitFlowEvent({{"name", PLAYER_DETAILS_EVENT},
                     {"data", bind("if " + open + R"( then "" else item.id)")}}),
      color_rect({{"color", state_var("fill")}})({{"name", "fill"}, Size({{"fill", 1}})}),
      color_nine_patch_rect({{"color", COLOR.LIGHT_GRAY}, {"cap", 2}, {"center_enabled", false}})({
          {"name", "border"},
          Size({{"fill", 1}}),
      }),
      text({{"text", "..."},
            {"font", fonts.H3_BOLD},
            {"color", state_var("text_color")},
            {"word_wrap", false}})({
          {"name", "dots"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}, {"vcenter", -7}}),
      }),
      popup_entries(),
  });
}

// The one part without a fixed width, so it takes what the others leave. If the row has 700 points
// inside its padding, that is 700 − 55 − 60 − 160 − 3 × 2 = 419. Within it the names grow in the
// same way beside the 40-point details button.
Node name_part() {
  return control()({
      {"name", "name_part"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1}}),
      part_bg(),
      hbox({{"static_padding", 20}, {"static_spacing", 10}})({
          {"name", "name_row"},
          Size({{"fill", 1}}),
          vbox()({
              {"name", "names"},
              Size({{"hfixed", 0}, {"vchildren_sum", 1}}),
              LinearLayoutHint({{"grow", 1}}),
              Anchor({{"vcenter", 0}}),
              text({{"text", bind("item.nickname")},
                    {"font", fonts.REGULAR},
                    {"word_wrap", false}})({
                  {"name", "nickname"},
                  AutotestTag("nickname"),
                  Size({{"hfill", 1}, {"vcontent", 1}}),
                  Align({{"align", Alignment.LEFT}}),
              }),
              text({{"text", bind("item.clanTag")},
                    {"font", fonts.SMALL},
                    {"color", D.ACCENT_BRIGHT},
                    {"word_wrap", false}})({
                  {"name", "clan_tag"},
                  AutotestTag("clan_tag"),
                  Size({{"hfill", 1}, {"vcontent", 1}}),
                  Align({{"align", Alignment.LEFT}}),
                  Visibility({{"visible", bind(R"(truthy(item.clanTag))")}}),
              }),
          }),
          details_button()({Anchor({{"vcenter", 0}})}),
      }),
  });
}

// The icon is fitted into a cell 60 wide and, from the row's height, 48 high, so thumbnails of
// other sizes don't change the row.
Node league_part() {
  return control()({
      {"name", "league"},
      Size({{"hfixed", 60}, {"vfill", 1}}),
      part_bg(),
      texture_rect({{"sprite", bind("item.leagueThumbnail")}, {"draw_mode", DrawMode.FIT}})({
          {"name", "league_icon"},
          Size({{"fill", 1}}),
      }),
  });
}

// Icon and number are centred as one group, so the icon's position shifts with the length of the
// number. An entry without a rating gets an empty text instead of being formatted, and the icon
// remains.
Node rating_part() {
  return control()({
      {"name", "rating_part"},
      Size({{"hfixed", 160}, {"vfill", 1}}),
      part_bg(),
      hbox({{"static_spacing", 10}})({
          {"name", "rating_row"},
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          Anchor({{"center", 0}}),
          texture_rect({{"sprite", RATING_ICON_SPRITE}})({
              {"name", "rating_icon"},
              Size({{"content", 0.7}}),
              Anchor({{"vcenter", 0}}),
          }),
          text({{"text",
                 bind(R"(if present(item.rating) then format("{:.0fn}", item.rating) else "")")},
                {"font", fonts.REGULAR},
                {"word_wrap", false}})({
              {"name", "rating"},
              AutotestTag("rating"),
              Size({{"content", 1}}),
              Anchor({{"vcenter", 0}}),
          }),
      }),
  });
}

}  // namespace

Node leaderboard_cell() {
  // Shared by the two components that treat the player's own row specially, so that keeping it in
  // sight and raising it switch on together.
  const Value own = bind("truthy(item.isOurPlayer)");
  // The own row is tested before friends, so an entry flagged as both gets the player's colour.
  // The tag is built from the entry's key: key 3 gives "leader_3". The selection frame ignores
  // layout and so adds no fifth part or extra gap; its test for a present id keeps an entry
  // without one from matching when nothing is selected.
  return button()({
      {"name", "leaderboard_record"},
      AutotestTag(bind(R"(format("leader_{}", key))")),
      Size({{"hfill", 1}, {"vfixed", 48}}),
      HLinearLayout({{"static_spacing", 2}, {"static_padding", D.BOX_BORDER_PADDING}}),
      StateHolder({
          {"state",
           bind(
               R"(if truthy(item.isOurPlayer) then "own" else if truthy(item.isFriendPlayer) then "friend" else "other")")},
          StateList({
              {"own", StateEntry({{"bg_color", D.BOX_PLAYER_CONTENT_BG}})},
              {"friend", StateEntry({{"bg_color", D.BOX_FRIEND_CONTENT_BG}})},
              {"other", StateEntry({{"bg_color", D.BOX_NORMAL_BG}})},
          }),
      }),
      // The own row stays in sight at the list's edge and above its neighbours, clipped still.
      kind_root("KeepInRect")({{"target", RANKING_LIST}, {"vertical", true}, {"enabled", own}}),
      MoveToLayer({{"layer", PLAYER_CELL_LAYER}, {"enabled", own}, {"reset_clip_rect", false}}),
      EmitFlowEvent({{"name", PLAYER_SELECTED_EVENT}, {"data", bind("item.id")}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      place_part(),
      name_part(),
      league_part(),
      rating_part(),
      color_nine_patch_rect(
          {{"color", D.ACCENT_BRIGHT}, {"cap", D.BOX_BORDER_WIDTH}, {"center_enabled", false}})({
          {"name", "selection"},
          IgnoreLayout(),
          Anchor({{"left", 3}, {"right", 3}, {"top", 0}, {"bottom", 0}}),
          Visibility(
              {{"visible",
                bind(
                    R"(present(item.id) && model.current.contents.selectedPlayerId == item.id)")}}),
      }),
  });
}

namespace {
// Runs during static initialisation and ties the key to the function. The list knows the row by
// this key alone, so both sides have to use the same constant.
const PrototypeRegistration registration{LEADERBOARD_CELL_KEY, &leaderboard_cell};
}  // namespace

}  // namespace ui::lobby::leaderboard
