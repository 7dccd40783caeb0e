/*
 * Builds the row that shows one damage event and registers it under NOTIFICATION_KEY, the
 * prototype key the overlay's repeater uses. Most of the names bound here are filled by the
 * overlay's field map, so a name changed on one side must change on the other. `hit_type` picks a
 * state, whose font goes to the text and whose colour goes to the damage marker.
 */
#include "client_ext/ui/battle/damage_notifications/notification.hpp"

#include "client_ext/ui/battle/damage_notifications/overlay.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::damage_notifications {

namespace {

constexpr std::string_view EQUIP_SPRITE = "/client_ext/sprites/battle/equip.sprite";

// Each state sets both `color` and `font`, because the row reads both through `state_var` whatever
// the hit. The font tells head from torso and the colour tells the two apart within each: "helmet"
// gives white in HEAD_FONT, "body" gives yellow in FONT.
Node hit_states() {
  const auto& style = S.DAMAGE_NOTIFICATIONS;
  return StateHolder({
      {"state", bind("hit_type")},
      StateList({
          {"head", StateEntry({{"color", COLOR.YELLOW}, {"font", style.HEAD_FONT}})},
          {"helmet", StateEntry({{"color", COLOR.WHITE}, {"font", style.HEAD_FONT}})},
          {"body", StateEntry({{"color", COLOR.YELLOW}, {"font", style.FONT}})},
          {"vest", StateEntry({{"color", COLOR.WHITE}, {"font", style.FONT}})},
      }),
  });
}

// Icons take only the alpha of the notification's tint.
Node equipment_icon(std::string_view name, double frame, std::string_view shown_while) {
  // Both pictures come from one sprite, so `frame` chooses between them: the callers pass 0 for
  // the helmet and 1 for the vest.
  return texture_rect({{"sprite", EQUIP_SPRITE},
                       {"frame", frame},
                       {"draw_mode", DrawMode.FILL},
                       {"color", COLOR.WHITE},
                       {"color_inherit", ColorInherit.PARENT_ALPHA}})({
      {"name", name},
      Size({{"hcontent", 1}, {"vfill", 1}}),
      Visibility({{"visible", bind(std::string(shown_while))}}),
  });
}

// Its tint stays the same for every hit type, since only the parent's alpha reaches it.
Node high_voltage_icon() {
  return texture_rect({{"sprite", "/client_ext/sprites/battle/high_voltage.sprite"},
                       {"draw_mode", DrawMode.FILL},
                       {"color", Color(0.4, 0.8, 0.9, 1)},
                       {"color_inherit", ColorInherit.PARENT_ALPHA}})({
      {"name", "high_voltage"},
      Size({{"hfill", 1}, {"vcontent", 1}}),
      Visibility({{"visible", bind("high_voltage")}}),
  });
}

// The text has no colour of its own: it multiplies the notification's whole tint.
Node damage_number() {
  // The box is fixed at 30 by 25, so the row's width does not follow the length of the text.
  return text({{"text", bind("message_str")},
               {"font", state_var("font")},
               {"color_inherit", ColorInherit.MULTIPLY},
               {"word_wrap", false},
               {"shadow_color", COLOR.BLACK_ALPHA_05},
               {"use_fastpath", true},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", "damage_number"},
      Size({{"hfixed", 30}, {"vfixed", 25}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
  });
}

}  // namespace

// `equipment_destroyed` joins three flags: a vital hit that breaks nothing still sets it, as false
// || false || true.
Node notification() {
  return hbox({{"static_spacing", 10}})({
      {"name", "damage_notification"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      hit_states(),
      equipment_icon("helmet", 0, "destroyed_helmet"),
      equipment_icon("vest", 1, "destroyed_vest"),
      high_voltage_icon(),
      damage_number(),
      DamageMarker(
          {{"world", "BattleWorld"},
           {"initial_avatar_position", bind("initial_avatar_position")},
           {"initial_hit_position", bind("initial_hit_position")},
           {"cross_scale", bind("cross_scale")},
           {"sort_index", bind("sort_index")},
           {"equipment_destroyed", bind("destroyed_helmet || destroyed_vest || is_vital_damage")},
           {"color", state_var("color")}}),
  });
}

namespace {
const PrototypeRegistration registration{NOTIFICATION_KEY, &notification};
}

}  // namespace ui::battle::damage_notifications
