// The follow camera's bar at the bottom of the screen: it names the player the camera follows
// (`follow_cam.target_name`, the context the battle HUD root binds) and, tapped, asks the
// battle world for the next one ("follow_cam_next_target").
//
//   follow_cam::panel()({})   // as the battle HUD root places it, beside the service button
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::follow_cam {

inline constexpr std::string_view NEXT_TARGET_ACTION = "follow_cam_next_target";
inline constexpr std::string_view FOLLOW_CAM_ICON = "/client_ext/sprites/battle/follow_cam.sprite";
inline constexpr std::string_view FOLLOW_CAM_NEXT_ICON =
    "/client_ext/sprites/battle/follow_cam_next.sprite";

// A 300 x 40 button 10 points above the bottom, centred: a blurred backdrop with a yellow line
// at each end, the camera picture, the name "target_name" taking the width left, and the
// next-target picture. It takes no props.
Node panel(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle::follow_cam
