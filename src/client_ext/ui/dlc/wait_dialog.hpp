// The dialog about the download of one content group: its progress while it runs, the switch
// that allows downloading over mobile data, what went wrong and a resume button when it failed,
// and a confirmation once it has finished.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::dlc {

inline constexpr std::string_view WAIT_DIALOG_KEY = "client_ext.ui.dlc.wait_dialog";
inline constexpr std::string_view WAIT_DLC_RETRY_EVENT = "lobby.dlg.wait_dlc.retry";
inline constexpr std::string_view MOBILE_DATA_EVENT = "set_mobile_data_downloading";

// A closable frame sized by its content (spacing 30), titled by the state variable
// "message_title". Its body holds `dlc` (DlcGroupStatusModel), `options` (GameOptionsModel) and
// the state, first match winning: "completed" (the group is COMPLETE), "connection_restricted"
// (`active` not true), "io_error", "connect_error", "server_error" (INTEGRITY_ERROR or
// SERVER_ERROR), else "downloading". Its content column (45 apart) shows, as the state says, the
// message "message", the size "size" (`pending_mb`), the bar "progress_bar" of `progress_delta`,
// the mobile-data switch (tag "mobile_data_downloading", sending "set_mobile_data_downloading"
// with true or false), the resume button (tag "lobby.dlg.wait_dlc.retry") and the confirm
// button (tag "close_dialog"), each button in a holder 15 points from the right edge.
Node wait_dialog();

}  // namespace ui::dlc
