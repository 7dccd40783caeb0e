// A level going up: the level mark of the old level, an arrow, the mark of the new one.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view LEVEL_UPGRADE_ARROW =
    "/client_ext/sprites/lobby/arrow-next.sprite";

// A row as wide as its children and as high as the tallest: the level marks of `from_level` and
// `to_level` (texts) in REGULAR with the arrow between them, all centred vertically.
Node level_upgrade(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
