// The dialog that offers to skip the rest of an upgrade's waiting time for a price. Everything it
// shows comes from the view model "skip_timer_dlg_view" (bound as `view`): `title`, `message`,
// `timeLeftStr` (formatted by the model, which also counts it down), `price` (`currency`,
// `amount`), `confirmEvent` and `confirmEventData`. It writes nothing back.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::craft_kit {

inline constexpr std::string_view SKIP_TIMER_DLG_KEY = "client_ext.ui.lobby.craft.skip_timer_dlg";
inline constexpr std::string_view SKIP_TIMER_VIEW_MODEL = "skip_timer_dlg_view";

// A closable, self-sizing popup dialog titled `view.title`, 30 points between its parts: the
// "message" (hidden while empty), the white timer of `view.timeLeftStr`, and the row "answers"
// (tag "cancel_button") of the cancel button "cancel", which sends "close_dialog", and the
// speed-up button "speedup" (tag "speedup_upgrade_button", never disabled) with the price
// "{:.0fn}" in it, which sends "close_dialog" and then `view.confirmEvent` with
// `view.confirmEventData` to the default target.
Node skip_timer_dlg();

}  // namespace ui::lobby::craft_kit
