/*
 * Builds the framed icon button of the result pages on top of the standard bordered button.
 */
#include "client_ext/ui/battle/results/common.hpp"

#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle::results {

using namespace prop_checks;

Node top_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("top_button", props, site);
  // Live values pass these checks as well as literals, so a caller may bind the width, picture or
  // tint.
  const Value& width = check.when_holds("width", number().or_live());
  const Value& sprite = check.when_holds("sprite", any_text().or_live());
  const Value& tint = check.when_holds("color", color().or_live());
  // Each button state carries its own `icon_color`, which the picture reads as a state variable;
  // pressing the button therefore drops the icon's alpha to 0.6. A given `color` replaces that
  // variable, and the icon stops reacting to the state.
  return std_bordered_button(
      {{"ext_normal_props", Value(Record{{"icon_color", COLOR.WHITE}})},
       {"ext_pressed_props", Value(Record{{"icon_color", Color(1, 1, 1, 0.6)}})},
       {"ext_disabled_props", Value(Record{{"icon_color", Color(1, 1, 1, 0.3)}})}},
      site)({
      Size({{"hfixed", or_default(width, 60)}, {"vfill", 1}}),
      texture_rect({{"sprite", sprite},
                    {"draw_mode", DrawMode.FIT},
                    {"color", or_default(tint, state_var("icon_color"))}})({
          {"name", "icon"},
          Size({{"fixed", 24}}),
          Anchor({{"hcenter", 1}, {"vcenter", 1}}),
      }),
  });
}

Node top_back_button(const Site& site) {
  TraceScope frame(site);
  // The explicit white is what keeps the arrow from dimming.
  return top_button({{"sprite", BACK_BUTTON_SPRITE}, {"color", COLOR.WHITE}}, site);
}

}  // namespace ui::battle::results
