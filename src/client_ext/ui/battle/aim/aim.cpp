/*
 * Puts together the aiming part of the battle HUD and registers it under AIM_KEY. The reticle
 * comes first with the stunned label as its child, then four holders, each tying one event type of
 * "BattleWorld" to a marker prototype by key. An event's data reaches a marker through the
 * holder's `field_map`, whose keys are the names that the marker's bindings read.
 */
#include "client_ext/ui/battle/aim/aim.hpp"

#include "client_ext/ui/battle/aim/aim_control.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::aim {

namespace {

Node stunned_label() {
  // The binding reads `is_stunned` through the component group named "aim" declared on this same
  // node, so that name and the prefix of the binding must change together.
  return text({{"text", tr("stunned_title")},
               {"font", fonts.H1_BOLD_BATTLE},
               {"color", Color(1, 0, 0, 1)},
               {"shadow_color", COLOR.BLACK_ALPHA_05},
               {"use_fastpath", true},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", "stunned"},
      DBComponentGroup({{"name", "aim"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "AimHudSingleComponent"}}),
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}, {"vcenter", 60}}),
      Visibility({{"visible", bind("aim.is_stunned")}}),
  });
}

// A holder centred on the aim control whose repeater brings up one hit marker per event.
Node hit_holder(std::string_view name, std::string_view event_type, std::string_view key,
                double max_children, double preload, const Record& field_map) {
  // In `field_map` a text value names a field of the event, while a flag or number is handed on as
  // a constant: {"vital", "is_vital_damage"} follows the event, {"vital", false} does not.
  return control()({
      {"name", name},
      Size({{"fill", 1}}),
      Anchor({{"center", 0}}),
      EventRepeater({{"world", "BattleWorld"},
                     {"event_type", event_type},
                     {"prototype_key", key},
                     {"max_children", max_children},
                     {"insert_front", false},
                     {"recycle_controls", true},
                     {"preload_controls_count", preload},
                     {"field_map", Value(field_map)}}),
  });
}

}  // namespace

Node aim() {
  // Two holders listen to DamageNotificationEvent, so one event reaches both. With
  // `is_vital_damage` false the fatal marker still gets the event, but replays from its invisible
  // "fatal_hide" state. The two numbers after each key are the child limit and the preload count,
  // in that order.
  return control()({
      {"name", "aim"},
      Size({{"fill", 1}}),
      Anchor({{"center", 0}}),
      aim_control({{"world", "BattleWorld"}})({
          {"name", "crosshair"},
          stunned_label(),
      }),
      hit_holder("non_damage_hit_notifications", "JumperHitNotificationEvent", OUTGOING_HIT_KEY, 1,
                 2, {{"vital", false}, {"cross_scale", 1}}),
      hit_holder("damage_notifications", "DamageNotificationEvent", OUTGOING_HIT_KEY, 1, 2,
                 {{"vital", "is_vital_damage"}, {"cross_scale", "cross_scale"}}),
      hit_holder("vital_damage_notifications", "DamageNotificationEvent", OUTGOING_FATAL_HIT_KEY, 1,
                 2, {{"vital", "is_vital_damage"}}),
      hit_holder("outgoing_hits_overlay", "AvatarHitEvent", INCOMING_HIT_KEY, 10, 10,
                 {{"azimuth", "azimuth"}}),
  });
}

namespace {
const PrototypeRegistration registration{AIM_KEY, &aim};
}

}  // namespace ui::battle::aim
