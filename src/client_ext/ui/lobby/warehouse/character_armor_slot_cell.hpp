// The cell of one armour slot on a character's page; the helmet's carries the lesson that shows
// where to upgrade it.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse {

inline constexpr std::string_view ARMOR_SLOT_CELL_KEY =
    "client_ext.ui.lobby.warehouse.character_armor_slot_cell";
inline constexpr std::string_view ARMOR_EVENT = "armor";
inline constexpr std::string_view UPGRADE_HELMET_LESSON = "upgrade_helmet";

// "armor_tutorial_cell", as large as its largest child and tagged `item.name`: the lesson
// UPGRADE_HELMET_LESSON (enabled while `funnel.upgradeHelmetLessonEnabled`, completed by
// ARMOR_EVENT, 512-point bubble of "tutor_open_helmet" below the cell), active only on the slot
// "head" while `tutorial.lessons.upgrade_helmet` is true; around a button holding the 144 x 104
// armour cell of `item.armor`. A tap sends ARMOR_EVENT with {characterName, slotName} to the
// default target, silently.
Node character_armor_slot_cell();

}  // namespace ui::lobby::warehouse
