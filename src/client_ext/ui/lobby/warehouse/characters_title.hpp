// The header title of the warehouse's characters page.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse {

inline constexpr std::string_view CHARACTERS_TITLE_KEY =
    "client_ext.ui.lobby.warehouse.characters_title";

// `text_title` of "prime_agent_title", translated when shown.
Node characters_title();

}  // namespace ui::lobby::warehouse
