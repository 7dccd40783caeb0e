// The squad button of a player row (a friend, a clan member): asks the squad logic to invite that
// player into the player's squad.
//
//   squad_button({{"user", bind("item")}})({
//       Size({{"fill", 1}}),
//   })
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::social {

inline constexpr std::string_view SQUAD_INVITE_EVENT = "squad.invite";

// A bordered button "squad_button" (autotest tag "squad_button") captioned tr "squad_invite",
// with `user` (a player record, usually live) in scope as `user`. A click sends "squad.invite"
// with `user.id` and plays CLICK. It is hidden on the player's own row (`user.isMe`) and takes
// input only while the player can join: online, not in a battle, and the squad (`squad` of
// "squad_view", which the page puts in scope) has a free place or there is no squad yet. The
// caller's second call gives its size.
Node squad_button(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::social
