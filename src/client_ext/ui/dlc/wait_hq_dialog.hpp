// The dialog about the download of the high-quality graphics: while it runs, the current and the
// high-quality pictures side by side, the network connection in use, the group's progress and a
// pause or resume button; once the group is complete, the high-quality picture, a completion
// message and a confirm button.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::dlc {

inline constexpr std::string_view WAIT_HQ_DIALOG_KEY = "client_ext.ui.dlc.wait_hq_dialog";
inline constexpr std::string_view HQ_PAUSE_EVENT = "lobby.dlg.hq_dlc.pause";

// A closable frame sized by its content (spacing 30), titled "dlc_hq_download_title". Its
// content column (15 apart) holds `dlc` (DlcGroupStatusModel), `device_info` (the Flow world's
// DeviceInfoSingleComponent) and the states "completed" (the group is COMPLETE) and
// "downloading" (anything else): the message, the yellow connection line, the picture row
// "quality_screenshots" and the button row (at most 1205 wide): the bar of `progress`, the
// button tagged "lobby.dlg.hq_dlc.pause" that sends it with true to pause and false to resume,
// and, once complete, the confirm button (tag "close_dialog") at the row's right end.
Node wait_hq_dialog();

}  // namespace ui::dlc
