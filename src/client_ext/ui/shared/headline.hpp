// The headline frame: a stretched picture behind a headline.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view HEADLINE_SPRITE = "/client_ext/sprites/lobby/headline.sprite";

// The components of a nine-patch of HEADLINE_SPRITE, caps 12.5 left and right and 2 top and
// bottom, stretching its middle only.
List HeadLine(const Site& site = Site::current());

}  // namespace ui
