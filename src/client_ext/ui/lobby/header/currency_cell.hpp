// One wallet record in the header: its currency and amount, and, where a top-up is offered,
// a "+" and a tap that opens the shop bundles.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::header {

inline constexpr std::string_view CURRENCY_CELL_KEY = "client_ext.ui.lobby.header.currency_cell";
Node currency_cell();

}  // namespace ui::lobby::header
