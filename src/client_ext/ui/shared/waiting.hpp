// The waiting indicator: two counter-turning rings over a fixed centre picture, placed over
// content that is being fetched or bought (autotest tag "loading_screen").
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view WAITING_ANIMATION = "/client_ext/ui/shared/waiting.act";

// The indicator's control, as large as its largest child; it spins from "idle" to "spinning"
// when created. Reads no props; callers add anchors and a visibility switch by a second call.
Node waiting(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
