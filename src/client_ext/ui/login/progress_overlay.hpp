// The start-up stage's progress overlay: a spinner and the name of the current step over a dark
// screen that takes all input.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::login {

inline constexpr std::string_view PROGRESS_OVERLAY_KEY = "client_ext.ui.login.progress_overlay";

// A modal root tinted black at 0.8 that binds the flow data model `ProgressOverlayModel` as
// `overlay_model`, and a column over the whole screen (tag "progress_overlay") with its content
// centred vertically, 50 apart: the waiting spinner and a 30-point line with the translation of
// `overlay_model.message` in H1, looked up as the key changes.
Node progress_overlay();

}  // namespace ui::login
