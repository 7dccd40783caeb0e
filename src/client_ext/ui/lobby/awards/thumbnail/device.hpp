// A weapon's device: the holder's picture as a grey strip over the device's picture, or the
// random icon while the record's `random` is truthy; control "device_thumbnail".
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

inline constexpr std::string_view RANDOM_ICON_SPRITE =
    "/client_ext/sprites/lobby/random_icon.sprite";

Node device_thumbnail();

}  // namespace ui::lobby::awards::thumbnail
