/*
 * Builds the shared base of the home and settings buttons: a button with a centred icon whose
 * colour follows the pressed state, plus the events a click sends. Callers add their own name, tag
 * and layout weight through a second call on the result.
 */
#include "client_ext/ui/lobby/header/right_button.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::header {

using namespace prop_checks;

Node right_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("right_button", props, site);
  // Kept in a variable because it is used twice: to decide whether there is a sound component, and
  // as that component's name.
  const Value& sound = check.when_holds("sound", non_empty_text().or_live());
  // Pressing keeps the icon's grey and halves its alpha, from 1.0 to 0.5.
  return button()({
      Size({{"fill", 1}}),
      StateHolder({
          {"state", "normal"},
          StateList({
              {"normal", StateEntry({{"icon_color", Color(0.9, 0.9, 0.9, 1.0)}})},
              {"pressed", StateEntry({{"icon_color", Color(0.9, 0.9, 0.9, 0.5)}})},
          }),
      }),
      ButtonStateSwitch(),
      EmitFlowEvent({{"name", check.when_holds("event", non_empty_text().or_live())}}),
      fifnn(sound, EmitSoundEvent({{"name", sound}})),
      texture_rect({{"sprite", check.when_holds("icon", non_empty_text().or_live())},
                    {"draw_mode", DrawMode.STRETCH_SHORTER_SIDE},
                    {"color", state_var("icon_color")}})({
          {"name", "icon"},
          Size({{"content",
                 or_default(check.when_holds("icon_scale", number().or_live()), Value(1.0))}}),
          Anchor({{"center", 0}}),
          SafeAreaAnchor({{"right", SafeAreaOperation.SUM}}),
      }),
  });
}

}  // namespace ui::lobby::header
