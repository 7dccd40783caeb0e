/*
 * Defines the members that the style table's types only declare: the entries of each group and its
 * conversion to a value. They are generated from the same list macros that make the fields, so a
 * key added to a list reaches both.
 */
#include "client_ext/ui/battle/styles.hpp"

namespace ui::battle {

// Tests whether a side is set, not whether it is zero: a side of 0 is kept, and an unset one
// leaves no key. `{.left = 30, .top = 30}` gives a record of just `left` and `top`.
Record AnchorProps::record() const {
  Record r;
  const auto side = [&r](std::string_view key, const std::optional<double>& v) {
    if (v) r.set(key, *v);
  };
  side("left", left);
  side("right", right);
  side("top", top);
  side("bottom", bottom);
  side("hcenter", hcenter);
  side("vcenter", vcenter);
  side("fill", fill);
  side("center", center);
  return r;
}

#define UI_BATTLE_GROUP_DEFINITIONS(Type, LIST) \
  StyleEntries Type::entries() const {          \
    return {LIST(UI_STYLE_ENTRY)};              \
  }                                             \
  Type::operator Value() const {                \
    return Value(style_record(entries()));      \
  }

// Each group declared in the header needs its line here, or uses of its entries or its conversion
// fail to link.
UI_BATTLE_GROUP_DEFINITIONS(KillNotifications, UI_BATTLE_KILL_NOTIFICATIONS)
UI_BATTLE_GROUP_DEFINITIONS(ScoresPanel, UI_BATTLE_SCORES_PANEL)
UI_BATTLE_GROUP_DEFINITIONS(PlayerPanel, UI_BATTLE_PLAYER_PANEL)
UI_BATTLE_GROUP_DEFINITIONS(WeaponPanel, UI_BATTLE_WEAPON_PANEL)
UI_BATTLE_GROUP_DEFINITIONS(EffectsPanel, UI_BATTLE_EFFECTS_PANEL)
UI_BATTLE_GROUP_DEFINITIONS(AvatarMarker, UI_BATTLE_AVATAR_MARKER)
UI_BATTLE_GROUP_DEFINITIONS(SafeRingOverlay, UI_BATTLE_SAFE_RING_OVERLAY)
UI_BATTLE_GROUP_DEFINITIONS(CaptureMarker, UI_BATTLE_CAPTURE_MARKER)
UI_BATTLE_GROUP_DEFINITIONS(GrenadeMarker, UI_BATTLE_GRENADE_MARKER)
UI_BATTLE_GROUP_DEFINITIONS(WinnerMarker, UI_BATTLE_WINNER_MARKER)
UI_BATTLE_GROUP_DEFINITIONS(Aim, UI_BATTLE_AIM)
UI_BATTLE_GROUP_DEFINITIONS(Minimap, UI_BATTLE_MINIMAP)
UI_BATTLE_GROUP_DEFINITIONS(KillfeedCell, UI_BATTLE_KILLFEED_CELL)
UI_BATTLE_GROUP_DEFINITIONS(DamageNotifications, UI_BATTLE_DAMAGE_NOTIFICATIONS)
UI_BATTLE_GROUP_DEFINITIONS(KillsScore, UI_BATTLE_KILLS_SCORE)
UI_BATTLE_GROUP_DEFINITIONS(Killfeed, UI_BATTLE_KILLFEED)

StyleEntries BattleStyles::entries() const {
  // The whole table has entries but no conversion to a value, so it stays outside the macro.
  return {UI_BATTLE_STYLES(UI_STYLE_ENTRY)};
}

}  // namespace ui::battle
