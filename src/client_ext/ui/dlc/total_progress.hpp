// The whole group's download ring, which the flow loads and owns; nothing shows while the ring is
// hidden.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::dlc {

inline constexpr std::string_view TOTAL_PROGRESS_KEY = "client_ext.ui.dlc.total_progress";

Node total_progress();

}  // namespace ui::dlc
