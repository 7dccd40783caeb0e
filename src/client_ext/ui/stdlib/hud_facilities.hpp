// The battle HUD's world-linked facilities: components that draw, turn, place, tint or end
// their control from the state of a world (the aim reticle, the hit direction marker, the
// damage marker, the achievement hook).
//
// Every prop is handed on only when present, so the facility's own defaults apply otherwise;
// `world` defaults to "BattleWorld".
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// "AimReticle": the crosshair with its reload, cooldown, auto-fire and miss indicators, drawn
// from the aiming state of `world`. Settings: `reload_indicator_size`,
// `cooldown_indicator_size`, `autofire_indicator_size`, `miss_indicator_size` (2D vectors,
// points), `reload_angle_start` and `reload_angle_end` (radians; 0 points right, clockwise).
// The pictures it draws with are the control's sprite images, in order: the crosshair dashes,
// the reload progress, the miss mark.
Node AimReticle(const Record& props = {}, const Site& site = Site::current());

// "HitDirectionMarker": turns its control toward the direction `azimuth` (degrees, clockwise
// from the world's forward axis seen from above; a number or a live value) as seen from the
// view of `world`: a hit from straight ahead points up, one from the right points right (angle
// 0). With `update_angle` true the control keeps turning as the view turns; otherwise it keeps
// the turn it took when the azimuth came.
Node HitDirectionMarker(const Record& props = {}, const Site& site = Site::current());

// "DamageMarker": places a damage number at the screen point of a hit, moves it over its life,
// tints it and ends it, giving the control back to the event repeater that made it. Props:
// `initial_avatar_position` and `initial_hit_position` (world points [x, y, z], where the player
// stood and where the hit landed), `cross_scale` and `sort_index` (numbers), `equipment_destroyed`
// (flag), `color` (the base colour), `world`; each may be live.
Node DamageMarker(const Record& props = {}, const Site& site = Site::current());

// "AchievementHook": draws the picture of the achievement `achievement_type` (a text or number,
// or a live value) centred on its control.
Node AchievementHook(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
