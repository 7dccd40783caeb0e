// A weapon's picture as weapon lists show it: `item.thumbnailPath` trimmed, turned while the
// record's `canRotateThumbnail` is truthy.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

// A control "name" filling its host about the host's centre, turned by 0.6 radians about its own
// centre while the record's flag `turn_flag` is truthy; the caller adds the picture inside.
Node turned_holder(std::string_view name, std::string_view turn_flag);

Node weapon_thumbnail();

}  // namespace ui::lobby::awards::thumbnail
