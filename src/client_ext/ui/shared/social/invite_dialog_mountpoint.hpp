// The lobby root's holder for the invitation dialog.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shared::social {

inline constexpr std::string_view INVITE_DIALOG_MOUNTPOINT = "invite_dialog_mountpoint";

// The mountpoint "invite_dialog_mountpoint" filling the root (stacking), into which the flow
// injects the invitation dialog. Reads no props.
Node invite_dialog_mountpoint(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shared::social
