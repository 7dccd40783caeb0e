// The round button of the battle menu: a tap, or Esc or Back while it is on screen, sends
// "battle.service" (Esc and Back to the owner flow state, without a sound). Its icon is the menu
// picture while the HUD shows developer buttons, the settings picture otherwise. It stands,
// sized and tinted by the HUD layout id "service".
//
//   service_button(hud_button_base)({
//       DBComponentGroup({{"name", "hud"}, ...}),   // outside the battle HUD root
//   })
//
// `generator` builds the button from `hud_button_base`'s props (the layout editor passes a
// wrapper that reads `id`, "service"). The result is the generator's control with the position
// rule and the back handler added; further calls add to it.
#pragma once

#include <string_view>

#include "client_ext/ui/battle/hud_button_base.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle {

inline constexpr std::string_view SERVICE_EVENT = "battle.service";
inline constexpr std::string_view SERVICE_MENU_ICON = "/client_ext/sprites/battle/menu-btn.sprite";
inline constexpr std::string_view SERVICE_OPTIONS_ICON =
    "/client_ext/sprites/shared/settings-btn.sprite";

Node service_button(const HudButtonBuilder& generator, const Site& site = Site::current());

}  // namespace ui::battle
