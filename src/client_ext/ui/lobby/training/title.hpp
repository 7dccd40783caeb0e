// The training screen's title.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::training {

inline constexpr std::string_view TITLE_KEY = "client_ext.ui.lobby.training.title";
Node title();

}  // namespace ui::lobby::training
