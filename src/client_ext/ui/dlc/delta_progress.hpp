// The ring of the delta that the current download fetches; nothing shows while the ring is hidden.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::dlc {

inline constexpr std::string_view DELTA_PROGRESS_KEY = "client_ext.ui.dlc.delta_progress";

Node delta_progress();

}  // namespace ui::dlc
