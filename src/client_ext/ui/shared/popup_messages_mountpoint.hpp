// The lobby root's holder for the pop-up messages.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shared {

inline constexpr std::string_view POPUP_MESSAGES_MOUNTPOINT = "popup_messages_mountpoint";

// The mountpoint "popup_messages_mountpoint" filling the root, into which the flow injects the
// pop-up messages, each over the ones before (appending). Reads no props.
Node popup_messages_mountpoint(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shared
