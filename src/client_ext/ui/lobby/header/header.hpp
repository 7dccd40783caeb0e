// The lobby header as the flow injects it.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::header {

inline constexpr std::string_view HEADER_KEY = "client_ext.ui.lobby.header.header";
Node header_prototype();

}  // namespace ui::lobby::header
