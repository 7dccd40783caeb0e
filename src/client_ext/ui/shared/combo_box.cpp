/*
 * Builds a button whose press state sets one colour variable, which the content control applies to
 * caption and arrow together. It holds neither the list of choices nor the selection: a tap sends
 * the event, and a new caption has to come in through `text`.
 */
#include "client_ext/ui/shared/combo_box.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

Node combo_box(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("combo_box", props, site);
  const Value& event = check.required("event", non_empty_text().or_live());
  // The box lies outside `combo_content`, so it does not fade on a press. The caption's right
  // inset of 30 keeps it off the arrow: in a button 295 wide the content is 275 and the caption
  // 245. Longer text is reduced to fit, not wrapped.
  return button()({
      {"name", "combo_box"},
      StateHolder({
          {"state", "normal"},
          StateList({
              {"normal", StateEntry({{"combo_color", COLOR.WHITE}})},
              {"pressed", StateEntry({{"combo_color", COLOR.WHITE_ALPHA_05}})},
          }),
      }),
      ButtonStateSwitch(),
      dark::box()({Size({{"fill", 1}}), IgnoreLayout()}),
      control()({
          {"name", "combo_content"},
          Anchor({{"left", 10}, {"right", 10}, {"top", 0}, {"bottom", 0}}),
          Colorize({{"color", state_var("combo_color")}}),
          text({{"text", props["text"]},
                {"font", fonts.REGULAR},
                {"color", D.ACCENT_REGULAR},
                {"fitting", TextFitting.REDUCE},
                {"word_wrap", false}})({
              {"name", "caption"},
              Anchor({{"left", 0}, {"right", 30}, {"top", 0}, {"bottom", 0}}),
              Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
          }),
          texture_rect({{"sprite", COMBO_ARROW_SPRITE}, {"color", D.ACCENT_REGULAR}})({
              {"name", "arrow"},
              Size({{"content", 1}}),
              Anchor({{"right", 0}, {"vcenter", 0}}),
          }),
      }),
      EmitFlowEvent({{"name", event}, {"data", props["value"]}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
  });
}

}  // namespace ui
