// The loading screen "client_ext.ui.shared.loading.loading": the loading background with the
// translated "loading_dialog_message" below the centre. The client's flow machine loads it by key.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::shared::loading {

inline constexpr std::string_view LOADING_KEY = "client_ext.ui.shared.loading.loading";

Node loading();

}  // namespace ui::shared::loading
