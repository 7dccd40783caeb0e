// What the data binding components offer beyond their behaviours: where a screen's view model
// comes from, and what tests and tools read of repeaters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/client/client_data.hpp"
#include "runtime/instance/control.hpp"

namespace ui {

// The name under which the client publishes a view model of one flow state's own, beside the
// shared one: every open dialog reads its own "dialog_close_view" this way.
std::string screen_view_model_name(std::string_view owner_state, std::string_view model);

// The view model a control's screen reads under `model`: the one its owning flow state has of
// its own, else the shared one (made empty on first use).
const DataTree& view_model_for(ClientData& data, const Control& c, std::string_view model);

// How many instances the repeaters and event repeaters of a control keep out of the tree for
// reuse (preloaded, or given back by recycling).
std::size_t spare_cells(const Control& c);

}  // namespace ui
