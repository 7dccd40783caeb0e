// "client_ext.ui.battle.info.capture_point": one capture point of the capture point view's row,
// `item` a capture point record: its square over the attack or defend label (in the mode
// "hard_point" only) and its activation and deactivation countdowns.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::battle::info {

inline constexpr std::string_view CAPTURE_POINT_KEY = "client_ext.ui.battle.info.capture_point";

Node capture_point();

// The props that the info panel's capture point squares share (the row's cells, the point being
// captured, the skirmish flags): `item`'s progress in the side's colour of the score panel, the
// white frame and the point's icon while it has one. `with_label` adds `item.description` as the
// label shown while the point has no icon.
Record capture_point_square_props(bool with_label);

}  // namespace ui::battle::info
