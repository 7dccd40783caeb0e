// The battle HUD's world-linked facilities at run time, as layout and drawing see them: the
// damage marker's look over its life, and the picture an achievement hook draws.
//
// A damage marker ("DamageMarker") lives kDamageMarkerLifetime seconds from the moment its
// control took its event (an event repeater starts it again with every event it hands over, and
// takes the control back when it ends). Over that life the number:
//   - is tinted with its base colour (`color`), opaque until kDamageFadeStart of the life, then
//     fading linearly to transparent at the end;
//   - pops: a number whose hit destroyed equipment (`equipment_destroyed`) starts at
//     kEquipmentPopScale and settles to 1 over kPopSeconds; its scale is that times
//     `cross_scale` (1 when absent);
//   - is placed as a world marker places its control (runtime/markers): its pivot (its centre
//     without one) at the screen point of `initial_hit_position` projected by the client's
//     camera, rising kDamageRise points over the life and drifting kDamageDrift points sideways,
//     away from the screen point of `initial_avatar_position`; a number with `sort_index` N
//     stands N * kSortSpacing points higher, so the numbers of one shot stack. A hit behind the
//     camera, or without a readable position, is put outside the screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/data/data_tree.hpp"
#include "runtime/instance/ui_runtime.hpp"

namespace ui::hud {

inline constexpr double kDamageMarkerLifetime = 1.0;
inline constexpr double kDamageFadeStart = 0.6;
inline constexpr double kEquipmentPopScale = 1.5;
inline constexpr double kPopSeconds = 0.2;
inline constexpr double kDamageRise = 40;
inline constexpr double kDamageDrift = 20;
inline constexpr double kSortSpacing = 20;

struct DamageLook {
  double age = 0;  // seconds since the control took its event
  Color tint;      // the base colour at the alpha of this point of the life
  double scale = 1;
};

// The look of the damage marker that the control carries now, or nothing without one.
std::optional<DamageLook> damage_look(UiRuntime& rt, const Control& c);

// The turn, in radians clockwise on the screen, of a control that points toward a hit from
// `azimuth` (degrees clockwise from the world's forward axis, seen from above) as a view with
// that yaw sees it: a hit from ahead points up (-pi/2), one from the right points right (0).
// Always within (-pi, pi].
double screen_angle(double azimuth, double view_yaw);

// The turn that the control's hit direction marker ("HitDirectionMarker") gives it now, added
// to its own angle, or null when it carries none. With `update_angle` the turn follows the
// camera's yaw; otherwise the yaw is the one of the moment the azimuth came. A spare control
// without an azimuth keeps its last turn.
const double* turn_of(const Control& c);
// Calls `changed` whenever that turn changes (nothing without a marker); the subscription ends
// with the returned object.
DataTree::Subscription on_turn_change(const Control& c, std::function<void()> changed);

// The sprite an achievement hook draws for an achievement type, at its natural size, centred on
// its control: "/client_ext/sprites/battle/achievements/TYPE.sprite", where TYPE is the type's
// text with every character but letters, digits, "_" and "-" written as "_".
std::string achievement_picture(const Value& achievement_type);

}  // namespace ui::hud
