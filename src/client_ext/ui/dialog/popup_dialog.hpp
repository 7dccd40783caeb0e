// The older dialog builder that no module loads any more; every dialog of the system uses the
// shared frame (client_ext/ui/shared/dialogs). It keeps its own namespace so that loading it can
// never shadow the shared builder of the same name.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::dialog {

inline constexpr std::string_view OLD_DIALOG_FRAME =
    "/client_ext/sprites/shared/dialog_frame.sprite";

// A modal background holding a centred box "box" framed by the picture OLD_DIALOG_FRAME and as
// high as its rows: the upper bar "upperbar" (`title`, and the close button "close_btn" that sends
// `close_event`, "back" by default, to the default target and plays the close sound), the `body`
// rows, and the bottom line "bottom_line". `width` (600) is the box's width.
Node popup_dialog(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::dialog
