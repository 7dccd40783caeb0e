/*
 * Draws one armour slot as a button around an armour cell, wrapped in a tutorial popup. The popup
 * wraps every slot, and its state expression hides the lesson on those other than "head". The tap
 * and the lesson's completion share ARMOR_EVENT, so the two must keep the same name.
 */
#include "client_ext/ui/lobby/warehouse/character_armor_slot_cell.hpp"

#include "client_ext/ui/lobby/warehouse/equip_cells.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse {

Node character_armor_slot_cell() {
  // A slot "head" with the lesson flag true gives "active"; the same flag on another slot gives
  // "hidden". The 144 x 104 size is set on the innermost armour cell, and the button and popup
  // take it through `max_child`. `badge` and `not_badge` split `hasNew` three ways: true sets the
  // first, false the second, and an absent value leaves `not_badge` off.
  return tutorial_popup_bottom_right(
      {{"lesson", UPGRADE_HELMET_LESSON},
       {"enabled", bind("funnel.upgradeHelmetLessonEnabled")},
       {"completion_event", ARMOR_EVENT},
       {"state", bind(R"(if item.name == "head" && tutorial.lessons.upgrade_helmet == true )"
                      R"(then "active" else "hidden")")},
       {"text", bind(R"(tr("tutor_open_helmet"))")},
       {"width", 512}})({
      {"name", "armor_tutorial_cell"},
      AutotestTag(bind("item.name")),
      Size({{"max_child", 1}}),
      button()({
          {"name", "armor_button"},
          Size({{"max_child", 1}}),
          EmitFlowEvent(
              {{"name", ARMOR_EVENT},
               {"data", bind("{characterName: item.characterName, slotName: item.name}")}}),
          equip_cells.armor(
              {{"title", bind("item.armor.title")},
               {"thumbnail", bind("item.armor.thumbnailPath")},
               {"level", bind("item.armor.level")},
               {"level_max", bind("item.armor.levelMax")},
               {"badge", bind("item.armor.hasNew")},
               {"not_badge", bind("present(item.armor.hasNew) && item.armor.hasNew == false")},
               {"has_discount", bind("item.armor.craft.hasDiscount")},
               {"free", bind("item.armor.craft.hasFree")}})({
              Size({{"hfixed", 144}, {"vfixed", 104}}),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{ARMOR_SLOT_CELL_KEY, &character_armor_slot_cell};
}  // namespace

}  // namespace ui::lobby::warehouse
