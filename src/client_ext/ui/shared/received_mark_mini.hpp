// The smaller, untinted sign of an award already received.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui {

inline constexpr std::string_view RECEIVED_MARK_MINI_SPRITE =
    "/client_ext/sprites/shared/received_mini_icon.sprite";

// The finished control "received_mark": the small picture at its natural size.
const Node& received_mark_mini();

}  // namespace ui
