// The craft kit: the controls an item page gives the upgrade of an inventory item. A block of
// price buttons, one per way to pay, under an optional hint and timer, and the right-aligned
// text block that says why an upgrade is refused. Item pages use it as the record `craft`:
//
//   craft.upgrade_button({{"craft", bind("item.craft")},
//                         {"enabled", bind("item.canUpgrade")}})({
//       Anchor({{"hcenter", 0}, {"bottom", 20}}),
//   })
//
// Loading it declares no prototype; its buttons are "client_ext.ui.lobby.craft.price_button".
#pragma once

#include <string_view>
#include <vector>

#include "client_ext/ui/stdlib/utils.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::craft_kit {

inline constexpr std::string_view UPGRADE_BUTTONS_TAG = "upgrade_buttons";

// A column 10 points apart, as wide as its button row and as high as its three children: the
// hint "hint" (`hint` in REGULAR with a shadow, natural size, centred; shown per `hint_visible`),
// the white lobby timer of `time_label` and `time` (shown per `time_visible`), and the button row
// (tag UPGRADE_BUTTONS_TAG, 15 points apart, sized by the size rule `size`, a fixed 300 x 60
// when not given) repeating the price button over `buttons`, an expression object yielding the
// price button entries. It puts neither `enabled` nor `sound_event` in scope: its caller must.
Node craft_buttons(const Record& props = {}, const Site& site = Site::current());

// `craft_buttons` wired to the craft record `craft`: its hint, timer and buttons, `size` passed
// on; the column exposes `craft`, `enabled` and `sound_event` (SOUNDS.CLICK when not given) to
// the buttons, and shows while `craft` is present and its `buttonsVisible` is true.
Node upgrade_button(const Record& props = {}, const Site& site = Site::current());

// A column as wide as its parent and as high as its lines, with `message`, `messageDetails` and
// `visible` (true when not given) in scope and shown per `visible`: the lines "message" and
// "message_details", right-aligned REGULAR texts with a shadow, each shown while not empty.
Node requirements_info(const Record& props = {}, const Site& site = Site::current());

// A control as wide as its parent and as high as its tallest child, with `craft` in scope and
// shown while it is present, holding the `requirements_info` of the record's
// `increaseDeniedReason`, shown while `increaseDenied` is true.
Node upgrade_requirements_info(const Record& props = {}, const Site& site = Site::current());

#define UI_CRAFT_BUILDERS(M) \
  M(craft_buttons)           \
  M(upgrade_button)          \
  M(requirements_info)       \
  M(upgrade_requirements_info)

#define UI_CRAFT_FIELD(name) BuilderRef name{#name, &craft_kit::name};
struct Craft {
  UI_CRAFT_BUILDERS(UI_CRAFT_FIELD)
  std::vector<BuilderRef> entries() const;
};
#undef UI_CRAFT_FIELD

}  // namespace ui::lobby::craft_kit

namespace ui {
inline constexpr lobby::craft_kit::Craft craft{};
}  // namespace ui
