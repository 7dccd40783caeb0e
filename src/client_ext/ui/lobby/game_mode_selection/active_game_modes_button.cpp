/*
 * Builds the button that previews the chosen modes as a row of thumbnails, two title lines and a
 * corner ribbon, all read from the view model bound as `view` on the button itself. Input is
 * switched by `view.enabled`; the button's state then picks a tint, and that tint colours the
 * whole button. The thumbnails are created by prototype key, one for each entry of
 * `view.gameModes`.
 */
#include "client_ext/ui/lobby/game_mode_selection/active_game_modes_button.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/game_mode_selection/active_game_mode_cell.hpp"
#include "client_ext/ui/lobby/shop/label.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::game_mode_selection {

using dark::D;

namespace {

constexpr double kSpacing = 5;

// Cells start at zero width and grow equally up to 45 points. In a row 200 points wide, five modes
// get (200 - 2 * 5 - 4 * 5) / 5 = 34 points each; three modes stop at 45, and the padding at the
// ends takes up the rest.
Node thumbnails_row() {
  return hbox(
      {{"static_spacing", kSpacing}, {"static_padding", kSpacing}, {"dynamic_padding", true}})({
      {"name", "thumbnails"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      Visibility({{"visible", bind("view.gameModes.length > 0")}}),
      DBForEach(
          {{"prototype_key", ACTIVE_GAME_MODE_CELL_KEY}, {"expression", expr("view.gameModes")}}),
  });
}

// Long titles shrink to fit the width instead of wrapping, so each line stays one line high. A
// caller that gives no colour leaves the choice to the text node.
Node title_line(std::string_view name, const Value& text_binding, const Value& font,
                const Value& color = Value()) {
  return text(
      {{"text", text_binding}, {"font", font}, {"color", color}, {"fitting", TextFitting.REDUCE}})({
      {"name", name},
      Size({{"hfill", 1}, {"vcontent", 1}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
  });
}

}  // namespace

// The ribbon ignores the layout, so it lies over the top right corner without adding to the
// height, which is the sum of the rows.
Node active_game_modes_button(const Record&, const Site& site) {
  TraceScope frame(site);
  return button()({
      {"name", "active_game_modes_button"},
      AutotestTag("select_mode_button"),
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      VLinearLayout({{"static_spacing", kSpacing}, {"static_padding", kSpacing}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", ACTIVE_GAME_MODES_VIEW}}),
      kind_root("InputSwitch")({{"enabled", bind("truthy(view.enabled)")}}),
      StateHolder({
          {"state", "normal"},
          StateList({
              {"normal", StateEntry({{"tint", COLOR.WHITE}})},
              {"pressed", StateEntry({{"tint", COLOR.WHITE_ALPHA_05}})},
              {"disabled", StateEntry({{"tint", COLOR.WHITE_ALPHA_05}})},
          }),
      }),
      ButtonStateSwitch(),
      // The pressed and disabled tints fade everything drawn inside the button with it.
      Colorize({{"color", state_var("tint")}}),
      thumbnails_row(),
      title_line("game_mode_title", bind("tr(view.gameModeTitle)"), Value(fonts.H2_BOLD),
                 Value(D.ACCENT_BRIGHT))({
          Visibility({{"visible", bind("truthy(view.gameModeTitle)")}}),
      }),
      title_line("game_type_title", bind("tr(view.gameTypeTitle)"), Value(fonts.H3)),
      shop::label(
          {{"right", true}, {"label", bind(R"(if truthy(view.hasNewModes) then "new" else "")")}})({
          {"name", "new_ribbon"},
          IgnoreLayout(),
          Size({{"hfixed", 66}, {"vfixed", 24}}),
          Anchor({{"top", D.BOX_BORDER_PADDING}, {"right", D.BOX_BORDER_PADDING}}),
      }),
  });
}

}  // namespace ui::lobby::game_mode_selection
