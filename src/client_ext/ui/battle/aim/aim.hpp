// The aim control "client_ext.ui.battle.aim.aim": the crosshair with the stunned label, and the
// holders of the hit markers that the battle world's hit events bring up around it.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::aim {

inline constexpr std::string_view AIM_KEY = "client_ext.ui.battle.aim.aim";

// The hit marker prototypes that the holders instantiate.
inline constexpr std::string_view OUTGOING_HIT_KEY = "client_ext.ui.battle.aim.outgoing_hit";
inline constexpr std::string_view OUTGOING_FATAL_HIT_KEY =
    "client_ext.ui.battle.aim.outgoing_fatal_hit";
inline constexpr std::string_view INCOMING_HIT_KEY = "client_ext.ui.battle.aim.incoming_hit";

// A control "aim", centred on its parent and filling it. Children in draw order: the reticle
// (holding the stunned label), "non_damage_hit_notifications", "damage_notifications",
// "vital_damage_notifications" and "outgoing_hits_overlay" (the incoming hit arcs).
Node aim();

}  // namespace ui::battle::aim
