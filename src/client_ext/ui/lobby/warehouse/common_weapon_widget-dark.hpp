// The common weapon widget: how every warehouse cell draws its weapon or device.
//
//   common_weapon_widget({{"title", bind("item.title")},
//                         {"thumbnail", bind("item.thumbnailPath")},
//                         {"selected", bind("item.uid == weapon.uid")}})({
//       Size({{"hfixed", 235}, {"vfixed", 104}}),
//   })
//
// The caller sizes it; it fills exactly that size and takes no taps, so a tap anywhere on it
// reaches the button around it. Each prop is a literal or a live binding; a prop left out stays
// off. The props are put in the widget's data context under their own names, so the caller's
// bindings must not read those names from its own scope.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::warehouse {

inline constexpr std::string_view PREMIUM_ICON_SPRITE =
    "/client_ext/sprites/lobby/premium-icon.sprite";

// "common_weapon_widget", in the state "selected" while `selected` holds, else "normal", back
// to front:
//   "bg"                  the box's fill: D.BOX_SECTION_BG selected, D.BOX_NORMAL_BG otherwise
//   "thumbnail"           `thumbnail` fitted, 30 points below the top and 10 in from the other
//                         sides; tagged `weapon_name` followed by "_thumbnail" when that is given
//   "character_thumbnail" `character_thumbnail` fitted in a 56-point square at the bottom right,
//                         while it is set
//   highlights            the glowing one while `has_new` is true, the static one while it is
//                         false, neither while it is missing
//   "equipped_mark"       a 3-point bar in S.SLOT_CONTENT_EQUIPPED_NORMAL_COLOR along the bottom
//                         while `equipped` holds
//   "title"               `title` in REGULAR, 10 from the left and 6 from the top
//   "badges"              at the top right: the new badge while `has_new`, the discount badge
//                         (its free picture while `free`) while `has_discount`
//   "premium_icon"        under the title while `premium` holds
//   "item_bonus"          the experience bonus tag of `experience_bonus` at the right, while set
//   "purchased_mark"      the check mark picture at the bottom right while `purchased` holds
//   "level_mark"          only when `level` is given: `item_state` of `level`, `max_level` and
//                         `locked`, 10 from the left and the bottom, while `show_level` (true)
//                         holds
// `event_data` is accepted for the caller's convenience and drawn nowhere: the widget sends
// nothing, the button around it does.
Node common_weapon_widget(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::warehouse
