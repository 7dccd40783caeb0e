// The screen over everything while the game's content downloads: at the foot of the screen how
// much has arrived (megabytes, or kilobytes for small updates), a thin bar and a warning not to
// close the app. It blocks all input beneath it and sends nothing.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::dlc {

inline constexpr std::string_view DOWNLOAD_KEY = "client_ext.ui.dlc.download";

// The modal root "dlc" holding `dlc` (AssetsDownloadingModel) and a column 20 points above the
// bottom edge (safe-area insets added left, right and below), its rows 20 apart and centred:
// "download_text" (tag "download_progress", "dlc_download_progress" of the megabytes) while
// `total_delta_mb` is above 0; "download_text_kb" ("dlc_download_progress_kb" of the bytes /
// 1024) while it is not and the delta is at least 1024 bytes; the 440 by 8 track with its
// yellow fill of weight `progress_delta` while `has_data`; "warning_text".
Node download();

}  // namespace ui::dlc
