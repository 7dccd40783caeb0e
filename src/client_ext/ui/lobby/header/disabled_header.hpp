// The lobby header whose title and right-hand group take no taps.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::header {

inline constexpr std::string_view DISABLED_HEADER_KEY =
    "client_ext.ui.lobby.header.disabled_header";
Node disabled_header();

}  // namespace ui::lobby::header
