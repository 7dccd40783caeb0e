// The dialog that asks to start or resume the download of the game's content and explains each
// way the download can fail: a title and message chosen by `AssetsDownloadingModel.error_code`,
// the size still to fetch or the progress so far, and one button. It cannot be dismissed; the
// flow closes it.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::dlc {

inline constexpr std::string_view DIALOG_KEY = "client_ext.ui.dlc.dialog";
inline constexpr std::string_view DIALOG_CONFIRMED_EVENT = "dlc.dialog.confirmed";
inline constexpr std::string_view ASSETS_DOWNLOADING_MODEL = "AssetsDownloadingModel";

// A frame sized by its content (spacing 30) without a close button, titled by the state. Its
// body holds `dlc` (AssetsDownloadingModel), `cooldown` (the view model "cooldown_model") and the
// state holder of thirteen states, one per error code (the last for any other), whose variables
// show the content column's rows (tag "download_assets_dialog", 45 apart, centred): the message,
// the size still to fetch, the progress bar, and the button "download_btn" (290 by 50, 15 in
// from the right), which always sends "dlc.dialog.confirmed" and reads "common_download" before
// anything has arrived, else "common_resume", with the seconds to the automatic retry after it
// while one is due.
Node dialog();

}  // namespace ui::dlc
