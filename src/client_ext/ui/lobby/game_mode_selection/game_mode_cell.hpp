// The game mode cell of the selection dialog's sections: a picture card of one game mode that
// toggles the mode on a tap, grays out while locked and says why it is locked.
//
//   game_mode_cell({{"show_big_thumbnail", true}})({
//       Size({{"hfixed", 238}, {"vfixed", 341}}),
//       OffscreenPlaceholder({{"prototype_key", EVENT_GAME_MODE_PLACEHOLDER_KEY}}),
//   })
//
// A cell reads its mode record as `item`, its section record as `section` with the section's
// key `section_key`, and the dialog's `view` ("game_mode_selection_view").
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui::lobby::game_mode_selection {

inline constexpr std::string_view KEY_PREFIX = "client_ext.ui.lobby.game_mode_selection.";
inline constexpr std::string_view RATING_GAME_MODE_CELL_KEY =
    "client_ext.ui.lobby.game_mode_selection.rating_game_mode_cell";
inline constexpr std::string_view EVENT_GAME_MODE_CELL_KEY =
    "client_ext.ui.lobby.game_mode_selection.event_game_mode_cell";
inline constexpr std::string_view TRAINING_GAME_MODE_CELL_KEY =
    "client_ext.ui.lobby.game_mode_selection.training_game_mode_cell";
inline constexpr std::string_view RATING_GAME_MODE_PLACEHOLDER_KEY =
    "client_ext.ui.lobby.game_mode_selection.rating_game_mode_placeholder";
inline constexpr std::string_view EVENT_GAME_MODE_PLACEHOLDER_KEY =
    "client_ext.ui.lobby.game_mode_selection.event_game_mode_placeholder";
inline constexpr std::string_view TRAINING_GAME_MODE_PLACEHOLDER_KEY =
    "client_ext.ui.lobby.game_mode_selection.training_game_mode_placeholder";

inline constexpr std::string_view GAME_MODE_TRANSITION =
    "/client_ext/ui/lobby/game_mode_selection/game_mode_transition.act";
inline constexpr std::string_view PARAMETRIC_GRAYSCALE_MATERIAL =
    "/client_ext/materials/ui/parametric_grayscale.mat";
inline constexpr std::string_view CELL_GRADIENT_SPRITE =
    "/client_ext/sprites/lobby/game_modes_overlay/game_mode_cell_gradient.sprite";
inline constexpr std::string_view LOCK_SPRITE = "/client_ext/sprites/lobby/lock_large.sprite";
inline constexpr std::string_view INFO_ICON_SPRITE = "/client_ext/sprites/shared/info-icon.sprite";
inline constexpr std::string_view BOX_STANDARD_SPRITE =
    "/client_ext/sprites/shared/box-standard.sprite";
inline constexpr std::string_view BOX_ACCENT_SPRITE =
    "/client_ext/sprites/shared/box-accent.sprite";

inline constexpr std::string_view TOGGLE_GAME_MODE_EVENT = "toggle_game_mode";
inline constexpr std::string_view SHOW_GAME_MODE_DESCRIPTION_EVENT = "show_game_mode_description";

// Rating cells are two rows of this size; event and training cells stand as tall as both rows
// with the flow's 5-point gap between them.
inline constexpr double CELL_WIDTH = 238;
inline constexpr double RATING_CELL_HEIGHT = 168;
inline constexpr double TALL_CELL_HEIGHT = 2 * RATING_CELL_HEIGHT + 5;

// The line break after the rating cell that ends the first of two rows (ceil(n / 2) cells).
Value rating_row_break();

// The cell's state: "on" with `force_on`; else "locked" while the mode is locked, "on" while
// it is chosen in the selected section, "off" otherwise. States set `bg_color`, `title_color`,
// `grayscale` (the grayscale material's parameter) and `frame_color`.
//
// The cell "game_mode_cell" (autotest tag: the mode's name), in drawing order: the tap area
// "tap_area" (toggles the mode while it is unlocked, CLICK) with the state's fill and, with
// `show_big_thumbnail`, the mode's picture under a gradient; with `show_small_thumbnail` the
// 60-point thumbnail; the lock block "lock" with its reasons "time_reason", "rating_reason" and
// "squad_owner_reason"; the lock timer "lock_timer"; the title "title"; the top-right column
// with the experience badge and, with `show_game_mode_description`, the info button
// "info_button" (sends the description request, locked or not, silently); the "new" ribbon;
// the selection frame "selection_frame". The second call adds size, line break hint and the
// off-screen placeholder rule.
Node game_mode_cell(const Record& props = {}, const Site& site = Site::current());

// A bare control of a cell's size that becomes the cell `cell_key` once it comes into view.
Node cell_placeholder(std::string_view cell_key, double height, const Value& break_after = {});

}  // namespace ui::lobby::game_mode_selection
