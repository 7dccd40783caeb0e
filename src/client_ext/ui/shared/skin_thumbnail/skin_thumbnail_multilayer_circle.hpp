// The skin-thumbnail prototype
// "client_ext.ui.shared.skin_thumbnail.skin_thumbnail_multilayer_circle": the holder picture, the
// skin cut to a circle, and the item's picture over them, drawn from the skin thumbnail's context
// values.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui {

inline constexpr std::string_view SKIN_THUMBNAIL_MULTILAYER_CIRCLE_KEY =
    "client_ext.ui.shared.skin_thumbnail.skin_thumbnail_multilayer_circle";

Node skin_thumbnail_multilayer_circle();

}  // namespace ui
