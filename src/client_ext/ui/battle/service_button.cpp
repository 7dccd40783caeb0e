/*
 * Has the caller's generator build the button, then adds the layout position and the back handler
 * to the result, so both apply whichever generator is used. A tap and the back handler send the
 * same event.
 */
#include "client_ext/ui/battle/service_button.hpp"

#include "client_ext/ui/battle/hud_layout.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle {

namespace {

// Sets the `icon` variable that the button's icon prop reads; a context named `hud` must be in
// reach.
Node icon_states() {
  return StateHolder({
      {"state", bind(R"(if hud.show_dev_buttons then "menu" else "options")")},
      StateList({
          {"menu", StateEntry({{"icon", SERVICE_MENU_ICON}})},
          {"options", StateEntry({{"icon", SERVICE_OPTIONS_ICON}})},
      }),
  });
}

}  // namespace

Node service_button(const HudButtonBuilder& generator, const Site& site) {
  TraceScope frame(site);
  // The id and the layout lookups all use "service"; keep them the same.
  const Node button = generator(
      {
          {"id", "service"},
          {"icon", state_var("icon")},
          {"atlas", BATTLE_ATLAS},
          {"event_mode", ButtonEventMode.ON_RELEASE},
          {"flow_event_name", SERVICE_EVENT},
          {"sound_event_name", SOUNDS.CLICK},
          {"size", hud_layout::size("service")},
          {"color", hud_layout::color("service")},
          {"content", icon_states()},
      },
      site);
  return button({
      hud_layout::position("service"),
      EmitBackFlowEvent({{"name", SERVICE_EVENT}}),
  });
}

}  // namespace ui::battle
