// The lobby's explanation of one game mode: the mode card and the mode's description page that
// the battle shows before a match, fed by the view model "game_mode_description_view" bound as
// `battle`, so the card and the factory read it as they read the battle state. Any tap asks the
// flow state to close it; Esc and Back do nothing.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::game_mode_selection {

inline constexpr std::string_view GAME_MODE_DESCRIPTION_KEY =
    "client_ext.ui.lobby.game_mode_selection.game_mode_description";
inline constexpr std::string_view DESCRIPTION_VIEW = "game_mode_description_view";
inline constexpr std::string_view DESCRIPTION_FRAME_SPRITE =
    "/client_ext/sprites/battle/game_mode_overlay/description_frame.sprite";
inline constexpr std::string_view DESCRIPTION_BACKGROUND_SPRITE =
    "/client_ext/sprites/battle/game_mode_overlay/background.sprite";

// "game_mode_overlay_dialog" (the same tag as the battle's overlay), a modal screen: the
// backdrop, the full-screen "close_handler_overlay", the framed card "card_block", the
// "content" holding the page on its background, the close button "close_btn" and the hint.
Node game_mode_description();

}  // namespace ui::lobby::game_mode_selection
