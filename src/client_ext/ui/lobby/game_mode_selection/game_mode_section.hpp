// One game type's section of the selection dialog: its title over a flow of mode cells whose
// prototype the section's data names, and, while another section is selected, an overlay that
// turns any tap on it into the choice of this game type.
//
// Reads the section record as `section`, its key as `section_key`, and the dialog's `view`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::game_mode_selection {

inline constexpr std::string_view GAME_MODE_SECTION_KEY =
    "client_ext.ui.lobby.game_mode_selection.game_mode_section";
inline constexpr std::string_view SECTION_TRANSITION =
    "/client_ext/ui/lobby/game_mode_selection/section_transition.act";
inline constexpr std::string_view SELECT_GAME_TYPE_EVENT = "select_game_type";

// The column "game_mode_section" (autotest tag: the game type), hidden while it has no modes,
// "selected" or "not_selected": the title "title", the flow "cells" repeating
// `section.cellPrototype` over `section.modes`, and the overlay button "select_overlay".
Node game_mode_section();

}  // namespace ui::lobby::game_mode_selection
