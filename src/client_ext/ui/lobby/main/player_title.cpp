/*
 * Builds the header title as a row of a back slot, a profile tile and a trophy-road tile, the
 * latter two being buttons that send a flow event and play a click. Each tile opens its own data
 * model, and the helpers below write their bindings against the name `view`. That name changes
 * meaning on the way down: in the profile tile it is the lobby model, while section rebinds it to
 * one record of `home_view`. A binding moved from one tile to the other therefore reads different
 * data even if its text stays the same.
 */
#include "client_ext/ui/lobby/main/player_title.hpp"

#include <string>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/lobby/base/badge.hpp"
#include "client_ext/ui/lobby/header/title.hpp"
#include "client_ext/ui/lobby/main/player_title_calibration_tile_cell.hpp"
#include "client_ext/ui/shared/avatar.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

using dark::D;

namespace {

// Serves as the padding of a section, the gap between its parts, and, doubled, the least width of
// the trophy-road tile: 2 * 15 = 30.
constexpr double kSectionPadding = 15;

// For text that may take the width it needs. Text that has to give way, such as the clan tag and
// the calibration title, is built directly with TextFitting.REDUCE instead.
Node label(std::string_view name, const Value& shown, const Value& font, const Value& color) {
  return text({{"text", shown}, {"font", font}, {"color", color}, {"word_wrap", false}})({
      {"name", name},
      Size({{"content", 1}}),
      Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
  });
}

// The dark bar, filled only once there is something to show.
Node progress(std::string_view name, const char* fraction) {
  // `fraction` is the text of an expression, not a number, and is evaluated where the bar is
  // placed. "view.playerProgress" yields a second binding, "view.playerProgress > 0.01", so a
  // progress of exactly 0.01 still counts as nothing to show. Since the comparison is appended as
  // plain text, an expression that binds more loosely than `>` needs its own brackets.
  const std::string f(fraction);
  return dark::progress_bar({{"progress_color", D.ACCENT_BRIGHT},
                             {"progress", bind(f)},
                             {"has_progress", bind(f + " > 0.01")}})({
      {"name", name},
      Size({{"hfixed", D.TILE_PROGRESS_LENGTH}, {"vmax_child", 1}}),
  });
}

// The avatar, 40 across, is centred in a slot of 49, which leaves 4.5 on each side. The line with
// clan tag and level has the same fixed width as the progress bar under it, so their ends meet,
// and the spring between tag and level pushes the level to the right end.
Node profile_content() {
  // PLAYER_NAME_LENGTH is written into the expression text, giving "truncate(view.playerName,
  // 12)". The name's colour is the state variable `text_color`, which is not set here and has to
  // come from the surrounding button.
  return hbox({{"static_padding", 4}, {"static_spacing", 1}})({
      {"name", "profile_content"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"bottom", D.TILE_BOTTOM_PADDING}}),
      control()({
          {"name", "avatar_slot"},
          Size({{"fixed", 49}}),
          avatar({{"avatar", bind("view.playerAvatar")}})({
              Size({{"fixed", 40}}),
              Anchor({{"center", 0}}),
          }),
      }),
      vbox({{"static_spacing", 2}})({
          {"name", "profile_lines"},
          Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
          Anchor({{"vcenter", 0}}),
          label("player_name",
                bind("truncate(view.playerName, " + std::to_string(PLAYER_NAME_LENGTH) + ")"),
                fonts.REGULAR, state_var("text_color"))({AutotestTag("player_name")}),
          hbox({{"static_spacing", 5}})({
              {"name", "profile_level_line"},
              Size({{"hfixed", D.TILE_PROGRESS_LENGTH}, {"vmax_child", 1}}),
              text({{"text", bind("view.playerClanTag")},
                    {"font", fonts.SMALL},
                    {"color", D.ACCENT_BRIGHT},
                    {"word_wrap", false},
                    {"fitting", TextFitting.REDUCE}})({
                  {"name", "clan_tag"},
                  Size({{"content", 1}}),
                  // A long tag gives way to the level and shrinks its text into what is left.
                  LinearLayoutHint({{"grow", 0}, {"shrink", 1.0}}),
                  Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
                  Visibility({{"visible", bind("truthy(view.playerClanTag)")}}),
              }),
              spring(),
              label("level", bind(R"(format_tr("lvl_{}", [view.playerLevel]))"), fonts.REGULAR_BOLD,
                    D.ACCENT_REGULAR)({AutotestTag("experience")}),
          }),
          progress("level_progress", "view.playerProgress"),
      }),
  });
}

// Opens the account; while the lesson is enabled its tap completes it, bubble shown or not.
Node profile_tile() {
  // The lesson completes on "lobby.account", the very event the button inside sends, so the two
  // names must change together. The wrapper takes its width from its last child, the button.
  // Within the button the backgrounds and the badge ignore the layout, which leaves
  // profile_content to set the width, never below D.TILE_ROW_WIDTH.
  return tutorial_popup_bottom_right({{"lesson", "open_profile"},
                                      {"completion_event", "lobby.account"},
                                      {"completion_mode", LessonCompletionMode.WHEN_ENABLED},
                                      {"enabled", bind("funnel.openProfileLessonEnabled")},
                                      {"state", lesson_popup_state("open_profile")},
                                      {"text", bind(R"(tr("tutor_open_profile"))")},
                                      {"width", 512}})({
      {"name", "profile_tutorial"},
      Size({{"hlast_child", 1}, {"vfill", 1}}),
      button()({
          {"name", "profile_tile"},
          AutotestTag("profile_button"),
          Size({{"hmax_child", 1}, {"hmin", D.TILE_ROW_WIDTH}, {"vfill", 1}}),
          LinearLayoutHint({{"grow", 1.0}}),
          DBJavaScriptContext({{"name", "view"}, {"model_name", "lobby_view"}}),
          pressed_text_states(),
          ButtonStateSwitch(),
          EmitFlowEvent({{"name", "lobby.account"}}),
          EmitSoundEvent({{"name", SOUNDS.CLICK}}),
          dark::box_with_sidelines()({IgnoreLayout(), Size({{"fill", 1}})}),
          dark::box_gradient_border_bg()({IgnoreLayout()}),
          profile_content(),
          lobby::badge({{"visible", bind("view.hasNewAvatars")}})({
              {"name", "avatars_badge"},
              IgnoreLayout(),
              Anchor({{"top", 2}, {"right", 2}}),
          }),
      }),
  });
}

// A section of the trophy-road tile, showing while its record is there.
Node section(std::string_view name, const char* record, const Value& content) {
  // Rebinds `view` to the given record and then tests that same `view` for visibility, so the
  // content can be written against `view` without knowing which record it shows. `record` is
  // expression text such as "home_view.calibration", and `home_view` must already be open further
  // out. `content` may be one node or a list of them.
  return hbox({{"static_padding", kSectionPadding}, {"static_spacing", kSectionPadding}})({
      {"name", name},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"bottom", D.TILE_BOTTOM_PADDING}}),
      DBContext({{"view", bind(record)}}),
      Visibility({{"visible", bind("truthy(view)")}}),
      content,
  });
}

// Layers two pictures: the award's thumbnail, and over it the item's, inset by 2 on the left and
// right, so that 40 of the 44 remain for it. Whether the award picture is trimmed is decided by a
// binding: is_weapon_award is handed the expression text, not the award's type.
Node next_award() {
  return texture_rect({{"sprite", bind("view.nextAwardThumbnailPath")},
                       {"draw_mode", DrawMode.FIT},
                       {"align", Alignment.RIGHT | Alignment.MIDDLE},
                       {"trim", bind(awards::thumbnail::is_weapon_award("view.nextAwardType"))}})({
      {"name", "next_award"},
      Size({{"hfixed", 44}, {"vfill", 1}}),
      Anchor({{"bottom", -1}}),
      texture_rect({{"sprite", bind("view.nextItemThumbnailPath")}, {"draw_mode", DrawMode.FIT}})({
          {"name", "next_item"},
          Anchor({{"top", 12}, {"bottom", 16}, {"left", 2}, {"right", 2}}),
      }),
  });
}

// Pairs the column of text lines with the next award. The division line has D.TILE_PROGRESS_LENGTH
// as its least width, not a fixed one as in the profile tile, so a long division title widens the
// section instead of being squeezed. The spring keeps the rating at the right end when there is
// room to spare.
Node trophy_road_section() {
  return section(
      "trophy_road_section", "home_view.trophyRoad",
      list(
          vbox({{"static_spacing", 2}})({
              {"name", "trophy_road_lines"},
              Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
              label("trophy_road_title", bind(R"(tr("trophy_road_title"))"), fonts.REGULAR,
                    state_var("text_color"))({AutotestTag("title")}),
              hbox({{"static_spacing", 5}})({
                  {"name", "division_line"},
                  Size({{"hchildren_sum", 1}, {"hmin", D.TILE_PROGRESS_LENGTH}, {"vmax_child", 1}}),
                  texture_rect({{"sprite", bind("view.leagueThumbnailPath")}})({
                      {"name", "league"},
                      Size({{"hfixed", 20}, {"vcross", 1}}),
                      Anchor({{"vcenter", 0}}),
                  }),
                  label("division", bind("view.divisionTitle"), fonts.REGULAR, D.ACCENT_BRIGHT),
                  spring(),
                  texture_rect({{"sprite", "/client_ext/sprites/shared/rating-icon.sprite"}})({
                      {"name", "rating_icon"},
                      Size({{"content", 0.5}}),
                      Anchor({{"vcenter", 0}}),
                  }),
                  label("rating", bind(R"(format("{:.0fn}", [view.rating]))"), fonts.REGULAR_BOLD,
                        D.ACCENT_REGULAR)({AutotestTag("rank")}),
              }),
              progress("trophy_road_progress", "view.playerProgress"),
          }),
          next_award()));
}

// Matches played out of all, each a whole number; one mark per entry of `statues`, whatever the
// count says.
Node calibration_section() {
  // With a total of 10 and 3 left, the count reads "7/10". The title fills the column's width and
  // shrinks its text to fit. The marks come from the cell prototype registered under
  // PLAYER_TITLE_CALIBRATION_TILE_CELL_KEY, which sees each entry as `item`; cells are 15 wide
  // with gaps of 5, so ten entries make a row of 10 * 15 + 9 * 5 = 195.
  return section(
      "calibration_section", "home_view.calibration",
      vbox({{"static_spacing", 5}})({
          {"name", "calibration_lines"},
          Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
          text({{"text", bind(R"(tr("calibration_title"))")},
                {"font", fonts.REGULAR},
                {"color", state_var("text_color")},
                {"word_wrap", false},
                {"fitting", TextFitting.REDUCE}})({
              {"name", "calibration_title"},
              AutotestTag("title"),
              Size({{"hfill", 1}, {"vcontent", 1}}),
              Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
          }),
          label("calibration_count",
                bind(R"(format("{}/{}", [int(view.total) - int(view.left), int(view.total)]))"),
                fonts.TINY_BOLD, COLOR.YELLOW)({AutotestTag("count")}),
          hbox({{"static_spacing", 5}})({
              {"name", "calibration_marks"},
              Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
              DBForEach({{"expression", expr("view.statues")},
                         {"prototype_key", PLAYER_TITLE_CALIBRATION_TILE_CELL_KEY}}),
          }),
      }));
}

// Without either record the tile keeps the width of an empty section, so its box still shows
// and still takes the tap.
Node trophy_road_tile() {
  // `home_view` is opened on the button so that both sections can name their records through it.
  // There is no switch between the sections: each one shows or hides by its own record, and the
  // tile is as wide as its widest child.
  return button()({
      {"name", "trophy_road_tile"},
      AutotestTag("trophy_road"),
      Size({{"hmax_child", 1}, {"hmin", 2 * kSectionPadding}, {"vfill", 1}}),
      DBJavaScriptContext({{"name", "home_view"}, {"model_name", "lobby_home_view"}}),
      pressed_text_states(),
      ButtonStateSwitch(),
      EmitFlowEvent({{"name", "lobby.trophy_road"}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      dark::box_with_sidelines()({IgnoreLayout(), Size({{"fill", 1}})}),
      dark::box_content_border_bg()({IgnoreLayout()}),
      trophy_road_section(),
      calibration_section(),
  });
}

}  // namespace

// Height is filled from the parent all the way down, while widths add up from the children. The
// back slot comes first, so whatever is injected there stands to the left of the tiles. Its holder
// uses the same name as the control around it, title::BACK_HOLDER, which is the name other views
// need in order to reach the slot.
Node player_title() {
  return hbox({{"static_spacing", D.HEADER_TILE_SPACING}})({
      {"name", "player_title"},
      Size({{"hchildren_sum", 1}, {"vfill", 1}}),
      Anchor({{"left", D.TILE_SIDEMENU_PADDING}}),
      control()({
          {"name", title::BACK_HOLDER},
          Size({{"hmax_child", 1}, {"vfill", 1}}),
          FlowViewHolder({{"name", title::BACK_HOLDER}, {"inject_mode", FlowViewInjectMode.STACK}}),
      }),
      profile_tile(),
      trophy_road_tile(),
  });
}

namespace {
// Makes the title available under its key; the function's address is passed, so nothing is built
// at this point.
const PrototypeRegistration registration{PLAYER_TITLE_KEY, &player_title};
}  // namespace

}  // namespace ui::lobby::main
