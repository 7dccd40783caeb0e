// The game mode selection dialog: one section per game type, the maps the choice can bring, the
// expected matchmaking time and the button that commits the choice, with its own lesson layer.
// It keeps no selection of its own: every tap is a flow event to its flow state, and the view
// model "game_mode_selection_view" (in scope as `view`, exposed to the sections and cells)
// answers with the new selection, lock states and maps.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::game_mode_selection {

inline constexpr std::string_view DIALOG_KEY = "client_ext.ui.lobby.game_mode_selection.dialog";
inline constexpr std::string_view SELECTION_VIEW = "game_mode_selection_view";
inline constexpr std::string_view DIALOG_BACKGROUND_SPRITE =
    "/client_ext/sprites/lobby/game_modes_overlay/bg_0.sprite";
inline constexpr std::string_view COMMIT_GAME_MODES_EVENT = "commit_game_modes";
inline constexpr std::string_view INTRODUCE_LEARNED_EVENT = "introduce_game_modes_learned";
inline constexpr std::string_view INTRODUCE_LESSON = "introduce_game_modes";
inline constexpr std::string_view SELECT_LESSON = "select_game_mode";
// The expected matchmaking time the dialog shows, whatever the choice.
inline constexpr double MATCHMAKING_SECONDS = 15;

// A `tutorial_root` holding the `fade_dialog` "fade_dialog" (autotest tag
// "game_mode_selection_dialog"; Esc and Back send "back") under the funnel gates, then the
// dialog's own lesson layer. Inside: the close button "close_btn", the sections strip
// "game_modes_tutorial" with the scroll area "game_modes", and the bottom row with the maps
// panel "maps_panel" (the box "maps_box" around the scroll area "maps"), the matchmaking time
// "matchmaking_time" and the commit button "confirm_modes_button".
Node dialog();

}  // namespace ui::lobby::game_mode_selection
