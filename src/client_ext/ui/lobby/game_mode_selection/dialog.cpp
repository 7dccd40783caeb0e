/*
 * Builds the full-screen dialog in which the player picks game modes, sees the maps they can bring
 * and commits the choice. The body binds the view model as `view` and exposes it, so that the
 * sections and map cells, created by prototype key, read the same data. Taps leave as flow events,
 * and the tree changes only when the model does. Lesson popups wrap the sections strip, the maps
 * box and the commit button; they need the tutorial root and layer that the outermost node
 * supplies, and one of them also reads the `funnel` scope.
 */
#include "client_ext/ui/lobby/game_mode_selection/dialog.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/funnel/funnel.hpp"
#include "client_ext/ui/lobby/game_mode_selection/game_mode_cell.hpp"
#include "client_ext/ui/lobby/game_mode_selection/game_mode_section.hpp"
#include "client_ext/ui/lobby/game_mode_selection/map_cell.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/shared/hiding_scrollbar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "client_ext/ui/tutorial/tutorial_layer.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::game_mode_selection {

namespace {

// Outside a squad, or inside one as its owner.
constexpr std::string_view kMayCommit = "(view.isSquadMode == false || truthy(view.isSquadOwner))";

// The key is pasted between quotes into a binding expression without escaping, so it must hold no
// quote or backslash: `game_mode_available_maps` becomes `tr("game_mode_available_maps")`.
Value translated(std::string_view key) {
  return bind("tr(\"" + std::string(key) + "\")");
}

// The strip and the maps panel both show this lesson, with the same state and completion event, so
// learning it at either popup completes it for both. It returns a plain record so that a caller
// can add props before building the popup.
Record introduce_lesson(std::string_view text_key, double width) {
  return Record{{"lesson", INTRODUCE_LESSON},
                {"state", lesson_popup_state(INTRODUCE_LESSON)},
                {"completion_event", INTRODUCE_LEARNED_EVENT},
                {"text", translated(text_key)},
                {"width", width}};
}

// The row's own margin: 15 points and the device's inset on each side.
List row_margins() {
  // Applied separately to the strip and the bottom row, because the body's own padding runs only
  // along its vertical axis. The background takes no margin and reaches the screen's edges.
  return list(Anchor({{"left", 15}, {"right", 15}}),
              SafeAreaAnchor({{"horizontal", SafeAreaOperation.SUM}}));
}

// The holder ignores the body's layout and is pinned to the top right corner, so it takes no
// height there. The body keeps that height free with a spacer computed from this 80-point size and
// 15-point offset; change them together.
Node close_button() {
  return control()({
      {"name", "close_holder"},
      IgnoreLayout(),
      Size({{"hfixed", 80}, {"vfixed", 80}}),
      Anchor({{"right", 15}, {"top", 15}}),
      close_dialog_button({{"can_close", true}})({
          Anchor({{"right", 0}}),
          Focus({{"request_focus", true}}),
          kind_root("KeyboardInput")(),
      }),
  });
}

// `section` and `section_key` are the names under which the mode cells look up their section, for
// example to decide whether they are selected, so renaming them here breaks the cells' bindings.
// The scroll area takes its height from its first child, which is why the content stands before
// the scrollbar.
Node sections_strip() {
  return tutorial_popup_top(introduce_lesson("tutor_game_modes_available", 512))({
      {"name", "game_modes_tutorial"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      row_margins(),
      hscroll({{"fit_content_align", Alignment.CENTER | Alignment.MIDDLE}})({
          {"name", "game_modes"},
          AutotestTag("game_modes"),
          Size({{"hfill", 1}, {"vfirst_child", 1}}),
          Clip(),
          scroll_content()({
              Size({{"hchildren_sum", 1}, {"vchildren_sum", 1}}),
              hbox({{"static_spacing", 25}})({
                  {"name", "sections"},
                  Size({{"hchildren_sum", 1}, {"vmax_child", 1}, {"vappend", 10}}),
                  DBForEach({{"expression", expr("view.gameModes")},
                             {"prototype_key", GAME_MODE_SECTION_KEY},
                             {"item_context_param", "section"},
                             {"key_context_param", "section_key"}}),
              }),
          }),
          std_hiding_hscrollbar(),
      }),
      tutorial_button({{"event", INTRODUCE_LEARNED_EVENT}}),
  });
}

// Hidden until a mode is selected. The box fills the height its parent fixes, while the row inside
// is only as high as its maps. The layout animation lets maps glide to their new places over a
// quarter of a second when the list changes.
Node maps_box() {
  return control()({
      {"name", "maps_box"},
      Size({{"hfirst_child", 1}, {"hmax_expression", "parent()"}, {"vfill", 1}}),
      Visibility({{"visible", bind("truthy(view.hasSelectedModes)")}}),
      texture_nine_patch_rect({{"sprite", BOX_STANDARD_SPRITE},
                               {"tile_mode", NinePatchTileMode.CONTINUOUS},
                               {"cap", 2}})({
          {"name", "maps_box_bg"},
          IgnoreLayout(),
          Anchor({{"left", -2}, {"right", -2}, {"top", 0}, {"bottom", 0}}),
      }),
      hscroll({{"fit_content_align", Alignment.LEFT | Alignment.MIDDLE}})({
          {"name", "maps"},
          Size({{"hfirst_child", 1}, {"hmax_expression", "parent()"}, {"vfill", 1}}),
          Clip(),
          scroll_content()({
              Size({{"hchildren_sum", 1}, {"vfill", 1}}),
              // As high as the maps and centred in the box's height, fitting or scrolled.
              hbox({{"static_spacing", 5}, {"static_padding", 5}})({
                  {"name", "maps_row"},
                  Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
                  Anchor({{"vcenter", 0}}),
                  AnimateLayout(
                      {{"duration", 0.25}, {"interpolation_func", Easing.EASE_OUT_EXPONENTIAL}}),
                  DBForEach({{"expression", expr("view.availableMaps")},
                             {"prototype_key", MAP_PLACEHOLDER_KEY}}),
              }),
          }),
      }),
  });
}

// Takes the width that the commit column leaves. In a row 1280 points wide with no device insets,
// that is 1280 - 2 * 15 - 40 - 330 = 880 points.
Node maps_panel() {
  Record popup = introduce_lesson("tutor_game_modes_maps", 480);
  // Only this popup shifts its arrow, so the offset is added to the shared lesson record here,
  // before the popup is built from it.
  popup.set("arrow_offset", 24.5);
  return vbox()({
      {"name", "maps_panel"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      LinearLayoutHint({{"grow", 1.0}, {"shrink", 1.0}}),
      text({{"text", translated("game_mode_available_maps")}, {"font", fonts.H3}})({
          {"name", "maps_title"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
      }),
      tutorial_popup_bottom_right(popup)({
          {"name", "maps_tutorial"},
          Size({{"hfill", 1}, {"vfixed", 74}}),
          maps_box(),
          tutorial_button({{"event", INTRODUCE_LEARNED_EVENT}}),
      }),
  });
}

// The lesson here has no button of its own to finish it: its completion event is the one the
// commit button sends, so committing a choice also completes the lesson. The popup is enabled only
// once a mode is selected, as there is nothing to commit before that.
Node commit_column() {
  // The condition carries its own parentheses, so it can be joined with `&&` below without its
  // `||` splitting the expression. The button's text depends on this condition alone: a squad
  // owner with no mode selected sees the normal text on a disabled button, and a member who is not
  // the owner sees the owner text.
  const std::string may_commit(kMayCommit);
  // The cast to int matters for the text: `std::to_string` on the double would give "15.000000",
  // while the binding is meant to receive 15. A fraction would be cut off.
  return vbox({{"static_spacing", 10}, {"dynamic_spacing", true}})({
      {"name", "commit_column"},
      Size({{"hfixed", 330}, {"vchildren_sum", 1}}),
      text({{"text", bind(R"(format(tr("game_mode_matchmaking_time"), )" +
                          std::to_string(static_cast<int>(MATCHMAKING_SECONDS)) + ")")},
            {"font", fonts.H3_BOLD}})({
          {"name", "matchmaking_time"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
      tutorial_popup_left({{"lesson", SELECT_LESSON},
                           {"state", lesson_popup_state(SELECT_LESSON)},
                           {"completion_event", COMMIT_GAME_MODES_EVENT},
                           {"enabled", bind("truthy(view.hasSelectedModes) && "
                                            "truthy(funnel.selectGameModeLessonEnabled)")},
                           {"text", translated("tutor_select_harvest_game_mode")},
                           {"width", 512}})({
          {"name", "select_game_mode_tutorial"},
          Size({{"hfill", 1}, {"vfixed", 50}}),
          std_bordered_button(
              {{"text", bind("if " + may_commit +
                             R"( then tr("game_mode_select") else tr("game_mode_select_owner"))")},
               {"enabled", bind("truthy(view.hasSelectedModes) && " + may_commit)}})({
              {"name", "confirm_modes_button"},
              AutotestTag("confirm_modes_button"),
              Size({{"fill", 1}}),
              EmitFlowEventToSelf({{"name", COMMIT_GAME_MODES_EVENT}}),
          }),
      }),
  });
}

Node bottom_row() {
  return hbox({{"static_spacing", 40}})({
      {"name", "bottom_row"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      row_margins(),
      maps_panel(),
      commit_column(),
  });
}

// The spacer's 15 + 80 - 30 = 65 points follow the 30-point padding, so the flow starts at 95,
// exactly at the close button's lower edge. The two equal springs then share the free height and
// keep the strip midway between that edge and the bottom row.
Node body() {
  return control()({
      {"name", "game_mode_selection_body"},
      AutotestTag("game_mode_selection_dialog"),
      Size({{"fill", 1}}),
      VLinearLayout({{"static_padding", 30}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", SELECTION_VIEW}}),
      DBContext({{"expose_to_children", true}}),
      Focus({{"request_focus", true}}),
      kind_root("KeyboardInput")(),
      EmitBackFlowEvent({{"name", "back"}}),
      ColorRect({{"color", COLOR.BLACK}}),
      texture_rect({{"sprite", DIALOG_BACKGROUND_SPRITE}, {"draw_mode", DrawMode.FILL}})({
          {"name", "background"},
          IgnoreLayout(),
          Size({{"fill", 1}}),
      }),
      close_button(),
      // The close button's row: it stands 15 points from the top, inside the 30-point margin.
      vspacer({{"length", 15 + 80 - 30}}),
      spring({{"shrink", 1.0}}),
      sections_strip(),
      spring({{"shrink", 1.0}}),
      bottom_row(),
  });
}

}  // namespace

// The lesson layer comes after the dialog so that it lies above it, and both share one tutorial
// root, which is how the popups inside the body and the layer belong together.
Node dialog() {
  return tutorial_root()({
      {"name", "game_mode_selection"},
      funnel_root()({
          fade_dialog({{"body", body()}}),
      }),
      tutorial_layer(),
  });
}

namespace {
// Runs during static initialisation and hands over the function's address, not a node, so
// registering builds no dialog.
const PrototypeRegistration registration{DIALOG_KEY, &dialog};
}  // namespace

}  // namespace ui::lobby::game_mode_selection
