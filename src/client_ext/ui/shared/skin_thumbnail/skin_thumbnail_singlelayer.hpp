// The skin-thumbnail prototype "client_ext.ui.shared.skin_thumbnail.skin_thumbnail_singlelayer":
// the item's picture alone, drawn from the skin thumbnail's context values.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui {

inline constexpr std::string_view SKIN_THUMBNAIL_SINGLELAYER_KEY =
    "client_ext.ui.shared.skin_thumbnail.skin_thumbnail_singlelayer";

Node skin_thumbnail_singlelayer();

}  // namespace ui
