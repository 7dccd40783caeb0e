// The new-content badge: a small picture over the corner of a button or cell that has something
// new (an avatar, squad messages, unclaimed awards).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby {

inline constexpr std::string_view BADGE_SPRITE = "/client_ext/sprites/lobby/badge.sprite";

// The picture at its natural size, shown while `visible` (a literal or live binding); without
// `visible` it always shows, for callers that place it in a control with its own visibility.
Node badge(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby
