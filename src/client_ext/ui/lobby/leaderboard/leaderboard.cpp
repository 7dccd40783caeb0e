/*
 * Lays out the leaderboard page and registers it under LEADERBOARD_KEY. The page binds the view
 * model once as `model` and exposes it to its children, so the tabs, the season header, the list
 * and its rows read the same state. The list creates one row per entry through the key
 * LEADERBOARD_CELL_KEY, without calling the row's function. Rows in turn refer back to two nodes
 * made here by name, the ranking list and the player cell layer.
 */
#include "client_ext/ui/lobby/leaderboard/leaderboard.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/timers.hpp"
#include "client_ext/ui/lobby/leaderboard/leaderboard_cell.hpp"
#include "client_ext/ui/lobby/leaderboard/leaderboard_tab_button.hpp"
#include "client_ext/ui/shared/hiding_scrollbar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::leaderboard {

using dark::D;

namespace {

// Both scene components in scene_area take this name. They have to agree, or drags would go to one
// world and the rectangle to another.
constexpr std::string_view kScene = "BackgroundFxWorld";
// error_text shows while this is truthy and ranking_list while it is falsy, so exactly one of the
// two is visible. Changing one test means changing the other.
constexpr std::string_view kError = "model.current.contents.errorStr";

// The dark box ignores layout, so it backs the whole row without taking a place between the two
// tabs.
Node tabs() {
  return hbox({{"static_padding", D.BOX_BORDER_PADDING}, {"static_spacing", 2}})({
      {"name", "tabs"},
      AutotestTag("leaderboard_tabs"),
      Size({{"hfill", 1}, {"vfixed", 53}}),
      dark_theme.box()({Size({{"fill", 1}}), IgnoreLayout()}),
      leaderboard_tab_button(
          {{"type", "global"}, {"title", tr("leaderboard_global")}, {"tag", "global_button"}})({
          {"name", "global_tab"},
          AutotestTag("global_leaderboard_tab"),
      }),
      leaderboard_tab_button(
          {{"type", "local"}, {"title", tr("leaderboard_local")}, {"tag", "local_button"}})({
          {"name", "local_tab"},
          AutotestTag("local_leaderboard_tab"),
      }),
  });
}

// The title's key comes from the model and is translated within the binding, so it follows a
// change of season.
Node season_header() {
  return control()({
      {"name", "season_header"},
      Size({{"hfill", 1}, {"vfixed", 48}}),
      dark_theme.box_vertical_section_bg({{"left", 1}, {"right", 1}}),
      text({{"text", bind("tr(model.seasonTitle)")},
            {"font", fonts.H3_BOLD},
            {"color", COLOR.WHITE},
            {"word_wrap", false}})({
          {"name", "season_title"},
          Size({{"content", 1}}),
          Anchor({{"left", 15}, {"vcenter", 0}}),
      }),
      timers.timer({{"time", bind("model.seasonFinishTimeStr")}, {"font_color", COLOR.WHITE}})({
          Anchor({{"right", 15}, {"vcenter", 0}}),
          Visibility({{"visible", bind("truthy(model.seasonFinishTimeStr)")}}),
      }),
  });
}

Node error_text() {
  return control()({
      {"name", "error"},
      Size({{"hfill", 1}, {"vfixed", 0}}),
      LinearLayoutHint({{"grow", 1}}),
      Visibility({{"visible", bind("truthy(" + std::string(kError) + ")")}}),
      text({{"text", bind(std::string(kError))}, {"font", fonts.H2}})({
          {"name", "no_records"},
          AutotestTag("no_records"),
          Anchor({{"left", 15}, {"right", 0}, {"top", 0}, {"bottom", 0}}),
      }),
  });
}

// The content is as high as its rows and gaps together. With rows 48 high and gaps of 2, ten
// entries take 10 × 48 + 9 × 2 = 498 points, and the list scrolls once that exceeds its own
// height. RANKING_LIST also names the rectangle in which the player's own row is kept, so the node
// has to carry it.
Node ranking_list() {
  return vscroll()({
      {"name", RANKING_LIST},
      AutotestTag(RANKING_LIST),
      Clip(),
      Size({{"hfill", 1}, {"vfixed", 0}}),
      LinearLayoutHint({{"grow", 1}}),
      Visibility({{"visible", bind("falsy(" + std::string(kError) + ")")}}),
      scroll_content()({
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          VLinearLayout({{"static_spacing", 2}}),
          DBForEach({{"expression", expr("model.current.contents.list")},
                     {"prototype_key", LEADERBOARD_CELL_KEY}}),
      }),
      std_hiding_vscrollbar({{"offset", 3}}),
  });
}

// The width starts at 0 and comes from the growth weight alone, 3 here against 2 for the scene: of
// 1000 points the column gets 600 and the scene 400.
Node season_column() {
  return vbox({{"static_padding", D.BOX_BORDER_PADDING}, {"static_spacing", 2}})({
      {"name", "season_column"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 3}}),
      dark_theme.box()({Size({{"fill", 1}}), IgnoreLayout()}),
      season_header(),
      error_text(),
      ranking_list(),
  });
}

// The 3D scene shows through here: a drag turns its camera, and the scene lays its characters
// out by this rectangle.
Node scene_area() {
  return control()({
      {"name", "scene_area"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 2}}),
      kind_root("PointerInput")(),
      kind_root("CameraLookInput")(
          {{"world_name", kScene}, {"look_action", "rotate"}, {"end_action", "end_rotate"}}),
      kind_root("ScreenRegionLink")({{"world_name", kScene}}),
  });
}

}  // namespace

// "content" takes the height that the fixed parts leave: on a page 768 points high, 768 − 53 − 15
// = 700. The layer at the end has no size, so it takes no room; it only receives the player's own
// row, which moves itself there.
Node leaderboard() {
  return control()({
      {"name", "leaderboard_page"},
      AutotestTag("leaderboard_page"),
      Size({{"fill", 1}}),
      DBJavaScriptContext({{"name", "model"}, {"model_name", LEADERBOARD_MODEL}}),
      DBContext({{"expose_to_children", true}}),
      vbox()({
          {"name", "page"},
          Size({{"fill", 1}}),
          tabs(),
          vspacer({{"length", 15}}),
          hbox()({
              {"name", "content"},
              Size({{"hfill", 1}, {"vfixed", 0}}),
              LinearLayoutHint({{"grow", 1}}),
              season_column(),
              scene_area(),
          }),
          control()({
              {"name", PLAYER_CELL_LAYER},
              Size({{"hfixed", 0}, {"vfixed", 0}}),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{LEADERBOARD_KEY, &leaderboard};
}  // namespace

}  // namespace ui::lobby::leaderboard
