// The news screen's title.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::news {

inline constexpr std::string_view TITLE_KEY = "client_ext.ui.lobby.news.title";
Node title();

}  // namespace ui::lobby::news
