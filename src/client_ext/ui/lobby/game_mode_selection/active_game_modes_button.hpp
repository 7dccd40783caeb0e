// The button that shows what the player will play next: the chosen modes' thumbnails, the mode's
// and the game type's titles and a "new" ribbon, from the view model "active_game_modes_view".
//
//   active_game_modes_button({})({
//       AutotestTag("select_mode_button"),
//       EmitFlowEvent({{"name", "lobby.show_game_mode_selection"}}),
//       EmitSoundEvent({{"name", SOUNDS.CLICK}}),
//   })
//
// The button sends and plays nothing of its own; each caller adds its event and sound in the
// second call, which fire only while the view model's `enabled` lets the button take input.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::game_mode_selection {

inline constexpr std::string_view ACTIVE_GAME_MODES_VIEW = "active_game_modes_view";

// A button "active_game_modes_button" (autotest tag "select_mode_button"), full width and as
// high as its rows, tinted white, or white at half alpha while pressed or disabled. Reads no
// props.
Node active_game_modes_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::game_mode_selection
