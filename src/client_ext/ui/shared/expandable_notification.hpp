// A dark band that unrolls sideways around its content when shown and rolls up when hidden (the
// battle's info notifications).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view EXPAND_ANIMATION =
    "/client_ext/ui/shared/expandable_notification_expand.act";
inline constexpr std::string_view COLLAPSE_ANIMATION =
    "/client_ext/ui/shared/expandable_notification_collapse.act";

// The band "expandable_notification": `content` (a control or a list of them) between two
// 8-point end strips, on black at alpha 0.2, clipped, as wide as its children times the state
// variable `width`. `state` ("visible" or "hidden", literal or live) drives it: going visible
// plays EXPAND_ANIMATION (also when created "visible"), going hidden COLLAPSE_ANIMATION, after
// which the band hides. The result may be called again to add components.
Node expandable_notification(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
