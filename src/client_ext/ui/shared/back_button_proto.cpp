/*
 * Builds a button whose arrow is tinted by the button's current state. The looks in the state
 * holder each set `icon_color`, and the arrow reads it back as a state variable, so a new look
 * must set it too.
 */
#include "client_ext/ui/shared/back_button_proto.hpp"

#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui {

Node back_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  // The arrow's left side follows two rules, the 15-point margin and the safe-area anchor, which
  // by default adds the device's inset; the other three sides have the margin alone.
  return button()({
      {"name", "back_btn"},
      AutotestTag("back_button"),
      Size({{"fill", 1}}),
      StateHolder({
          {"state", "normal"},
          StateList({
              {"normal",
               StateEntry({{"icon_color", shared::S.HEADER_BUTTON_NORMAL_CONTENT_COLOR}})},
              {"pressed",
               StateEntry({{"icon_color", shared::S.HEADER_BUTTON_PRESSED_CONTENT_COLOR}})},
              // A gate that holds the way back changes nothing in the look.
              {"disabled",
               StateEntry({{"icon_color", shared::S.HEADER_BUTTON_NORMAL_CONTENT_COLOR}})},
          }),
      }),
      ButtonStateSwitch(),
      EmitSoundEvent({{"name", SOUNDS.BACK}}),
      texture_rect({{"sprite", BACK_ARROW_SPRITE},
                    {"draw_mode", DrawMode.STRETCH_LONGER_SIDE},
                    {"color", state_var("icon_color")}})({
          {"name", "arrow"},
          Anchor({{"fill", 15}}),
          SafeAreaAnchor({{"left", or_default(props["safe_area"], SafeAreaOperation.SUM)}}),
      }),
  });
}

}  // namespace ui
