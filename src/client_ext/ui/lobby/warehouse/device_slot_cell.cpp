/*
 * Builds the tappable cell of one weapon device slot and the prototype that wraps it in a tutorial
 * bubble. The prototype is registered under a key, so a repeater can create it by name, and it
 * calls the button builder for its content. One table of slot kinds feeds both the icon lookup
 * function and the button's icon states, so the two agree on the pictures. Selection, equipment
 * and badges are live bindings on `item` and `weaponDeviceSlots`, so a tap only sends an event and
 * the look changes when those records do.
 */
#include "client_ext/ui/lobby/warehouse/device_slot_cell.hpp"

#include <array>
#include <utility>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/lobby/base/badge.hpp"
#include "client_ext/ui/lobby/base/badge_discount.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse {

namespace {

// The array size has to be changed together with the entries: a seventh entry would not compile,
// while a removed one would leave an empty pair at the end, which would match an empty slot kind
// and add a state with an empty name. The kinds are also the state names compared with
// `item.name`, so they must be spelt exactly as the slot records spell them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kSlotIcons{{
    {"scope", "/client_ext/sprites/lobby/device-slot-scope-icon.sprite"},
    {"stock", "/client_ext/sprites/lobby/device-slot-stock-icon.sprite"},
    {"barrel", "/client_ext/sprites/lobby/device-slot-barrel-icon.sprite"},
    {"magazine", "/client_ext/sprites/lobby/device-slot-magazine-icon.sprite"},
    {"underbarrel_front", "/client_ext/sprites/lobby/device-slot-underbarrel-front-icon.sprite"},
    {"underbarrel_rear", "/client_ext/sprites/lobby/device-slot-underbarrel-rear-icon.sprite"},
}};

}  // namespace

std::string_view device_slot_icon(std::string_view slot_kind) {
  // An exact, case-sensitive search in table order: "stock" fails against "scope", matches the
  // second entry and returns its sprite. The views point at string literals, so the result stays
  // valid for the whole run.
  for (const auto& [kind, sprite] : kSlotIcons)
    if (kind == slot_kind) return sprite;
  // An unknown kind gives an empty view, which callers can test with empty().
  return {};
}

Node device_slot_cell_proto() {
  // `enabled` does not look at `item`, so it has the same value in each cell of a row, and `state`
  // then picks the cell. With `tutorialSlotName` "stock" and the lesson flag true, the "stock"
  // cell gets "active" and the "scope" cell gets "hidden". The completion event is the same
  // constant that the button emits, so a rename reaches both.
  return tutorial_popup_top_right(
      {{"lesson", UPGRADE_DEVICES_LESSON},
       {"enabled", bind("funnel.upgradeDevicesLessonEnabled == true && "
                        "truthy(weaponDeviceSlots.tutorialSlotName)")},
       {"completion_event", SELECT_DEVICE_SLOT_EVENT},
       {"state", bind("if weaponDeviceSlots.tutorialSlotName == item.name && "
                      "tutorial.lessons.upgrade_weapon_devices == true "
                      R"(then "active" else "hidden")")},
       {"text", bind(R"(tr("tutor_menu_part8"))")},
       {"width", 512}})({
      {"name", "device_slot_tutorial_cell"},
      AutotestTag(bind("item.name")),
      Size({{"vfill", 1}}),
      LinearLayoutHint({{"grow", 1}}),
      DBContext({{"weaponDeviceSlots", bind("weaponDeviceSlots")}}),
      device_slot_cell()({Size({{"fill", 1}})}),
  });
}

namespace {
// Takes the address of the builder, not a finished node, and is set up during static
// initialisation, with no call from this file.
const PrototypeRegistration registration{DEVICE_SLOT_CELL_KEY, &device_slot_cell_proto};
}  // namespace

}  // namespace ui::lobby::warehouse

namespace ui {

using dark::D;
using shared::S;

// Two state holders work together here. The outer one, on the button, sets `selection_color` and
// `icon_color` from selection and equipment; the inner one, on the icon, sets only `icon_sprite`
// from `item.name`, so the icon's colour still comes from the outer one. An equipped "scope" slot
// that is also selected is in "selected_equipped" outside and "scope" inside.
Node device_slot_cell(const Record&, const Site& site) {
  TraceScope frame(site);
  using lobby::warehouse::kSlotIcons;
  Record icons;
  for (const auto& [kind, sprite] : kSlotIcons)
    icons.set(kind, StateEntry({{"icon_sprite", sprite}}));
  // Each state must set both colours, because the background and the icon read them through
  // state_var whichever state is current.
  const auto colors = [](const Color& selection, const Color& icon) {
    return StateEntry({{"selection_color", selection}, {"icon_color", icon}});
  };
  return button()({
      {"name", "device_slot_button"},
      EmitFlowEvent(
          {{"name", lobby::warehouse::SELECT_DEVICE_SLOT_EVENT}, {"data", bind("item.name")}}),
      EmitSoundEvent({{"name", SOUNDS.SWITCH_DEVICE_SLOT}}),
      StateHolder({
          {"name", lobby::warehouse::DEVICE_SLOT_SELECTION_STATE},
          {"state", bind("if truthy(item.equipedDevice) then "
                         "(if weaponDeviceSlots.selectedSlotName == item.name "
                         R"(then "selected_equipped" else "normal_equipped") )"
                         "else (if weaponDeviceSlots.selectedSlotName == item.name "
                         R"(then "selected" else "normal"))")},
          StateList({
              {"normal", colors(D.BOX_NORMAL_BG, COLOR.WHITE_ALPHA_05)},
              {"selected", colors(D.BOX_SECTION_BG, D.SECTION_CONTENT)},
              // The names of these two shared styles look swapped; their values are the ones
              // the slots are drawn in.
              {"normal_equipped", colors(D.BOX_NORMAL_BG, S.SLOT_CONTENT_EQUIPPED_SELECTED_COLOR)},
              {"selected_equipped", colors(D.BOX_SECTION_BG, S.SLOT_CONTENT_EQUIPPED_NORMAL_COLOR)},
          }),
      }),
      color_rect({{"color", state_var("selection_color")}})({
          {"name", "selection"},
          Size({{"fill", 1}}),
          IgnoreLayout(),
      }),
      texture_rect({{"sprite", state_var("icon_sprite")}, {"color", state_var("icon_color")}})({
          {"name", "slot_icon"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
          StateHolder({{"state", bind("item.name")}, StateList(icons)}),
      }),
      // The badge beside the highlight, not inside it, so that the glow's tint leaves it alone.
      control()({
          {"name", "new_mark"},
          Size({{"fill", 1}}),
          IgnoreLayout(),
          Visibility({{"visible", bind("truthy(item.hasNew)")}}),
          dark_theme.glowing_highlight({{"fill", 1}}),
          lobby::badge()({Anchor({{"top", 0}, {"right", 0}})}),
      }),
      lobby::badge_discount(
          {{"free", bind("truthy(item.isFree)")}, {"visible", bind("truthy(item.hasDiscount)")}})({
          Anchor({{"top", 5}, {"right", 5}}),
      }),
  });
}

}  // namespace ui
