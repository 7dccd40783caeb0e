// The two gauges of a character class's ability charge: `ui`, the rings around the ability's
// thumbnail on a class card, and `hud`, the battle HUD's ability gauge with its fill, charge
// ring, shade, time-out badge and particle effect.
//
//   namespace ap = ui::shared::ability_progress;
//   ap::ui({{"progress", bind("item.ability_progress")}})({Anchor({{"center", 0}})})
//   ap::hud({{"state", bind("ability.state")}, {"background", false}})({...})
//
// Each puts a data context on its root holding its values, with the defaults below where the
// caller gives none, and every prop the caller gives under the prop's own name; its children read
// them from there. The caller's second call adds anchors, visibility and tint.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::shared::ability_progress {

inline constexpr std::string_view PROGRESS_FRAME_SPRITE =
    "/client_ext/sprites/battle/class_ability_progress.sprite";
inline constexpr std::string_view FULL_FRAME_SPRITE =
    "/client_ext/sprites/battle/class_ability_full.sprite";
inline constexpr std::string_view CHARGE_RING_SPRITE =
    "/client_ext/sprites/battle/ability_progress.sprite";
inline constexpr std::string_view TIMEOUT_BADGE_SPRITE =
    "/client_ext/sprites/battle/timer_highlight.sprite";
inline constexpr std::string_view READY_EFFECT = "/battle/particles/ui/ultimate_skill.pfx";
inline constexpr std::string_view EFFECT_SIZE_NAME = "size_icon_ult";
inline constexpr std::string_view PARTICLES_LAYER = "particles_layer";

// The class card's gauge "ability_progress", as large as its frame. Values: `progress` (the
// charge, 0 to 1; 1), `extra_progress` (a further charge shown beyond it; 0), `thumbnail` (the
// ability's sprite in the battle atlas). Prop `size`: the frame's size rule (the frame sprite's
// own size). The frame is the progress sprite in state "in_progress" (`progress` below 1) and the
// full sprite in "done". The yellow ring "extra_progress" under the light grey ring "progress"
// exists only when the caller gives `extra_progress` at all, a binding included.
Node ui(const Record& props = {}, const Site& site = Site::current());

// The HUD gauge "ability_progress", `size` large (120 by 120 points). Values: `state` (an
// AbilityButtonState; READY_TO_USE), `show_charge_progress` (false), `charge_progress` (1),
// `thumbnail`, `ability_progress` (the share of the yellow fill; 1), `ability_progress_timeout`
// (the badge's text, shown while not empty; ""). The state holder takes the member's name in
// lower case ("in_use"), or "" for any other value, and sets `color` (the thumbnail's tint),
// `particle_state` and `disabled` (the shade). The effect plays in the layer "particles_layer",
// which must lie above the gauge, only while "ready_to_use". Unless `background` is false a dark
// square "bg" lies beneath it all.
Node hud(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::shared::ability_progress
