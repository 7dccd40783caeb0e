// The cursor overlay "client_ext.ui.cursor.overlay": a light-blue circle where the platform's UI
// cursor points (the single component UI_CURSOR_COMPONENT of the world "Flow", bound as
// `ui_cursor`: `show_ui_cursor`, `cursor_pressed`, `cursor_position`), more opaque while it is
// not pressed. It takes no input of its own.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui {

inline constexpr std::string_view CURSOR_OVERLAY_KEY = "client_ext.ui.cursor.overlay";
// The platform's type name for the UI cursor state, as the client stub keeps it.
inline constexpr std::string_view UI_CURSOR_COMPONENT = "UiCursorSingleComponent";

Node cursor_overlay();

}  // namespace ui
