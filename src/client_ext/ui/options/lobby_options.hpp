// The options screen's holder: the place into which the flow appends the tab it shows.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::options {

inline constexpr std::string_view LOBBY_OPTIONS_KEY = "client_ext.ui.options.lobby_options";
inline constexpr std::string_view OPTIONS_CONTENT = "options_content";

// A control "options_content" filling its parent with the mountpoint "options_content" in the
// append mode; no title, tabs or buttons of its own.
Node lobby_options();

}  // namespace ui::options
