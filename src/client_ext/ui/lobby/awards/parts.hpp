// The award cell of a "Parts" record, 250 x 100 whatever its host: the parts' item title over a
// dark body that lays the item's picture over the parts picture, with the level, the item's
// holder title and the received mark; the random label and icon while the item is drawn at
// random. Not clickable.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

inline constexpr std::string_view PARTS_BACKGROUND_SPRITE =
    "/client_ext/sprites/lobby/details_icon.sprite";

Node parts_award();

}  // namespace ui::lobby::awards
