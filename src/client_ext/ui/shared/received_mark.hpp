// The yellow sign of an award already received. Callers place a copy by node calls:
//
//   received_mark()({})({Anchor({{"top", 5}, {"right", 5}}), Visibility({{"visible", ...}})})
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui {

inline constexpr std::string_view RECEIVED_MARK_SPRITE =
    "/client_ext/sprites/shared/received_icon.sprite";

// The finished control "received_mark": the picture at its natural size in COLOR.YELLOW.
const Node& received_mark();

}  // namespace ui
