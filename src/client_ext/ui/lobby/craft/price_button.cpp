#include "client_ext/ui/lobby/craft/price_button.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::craft_kit {

namespace {

Record icon_colour(Color c) {
  return {{"icon_color", c}};
}

}  // namespace

Node price_button() {
  return action_bordered_button({
      {"enabled", bind("enabled")},
      {"sound_event", bind("sound_event")},
      {"ext_normal_props", icon_colour(COLOR.WHITE)},
      {"ext_pressed_props", icon_colour(Color(1, 1, 1, 0.8))},
      {"ext_disabled_props", icon_colour(Color(1, 1, 1, 0.3))},
  })({
      {"name", "price_button"},
      AutotestTag(PRICE_BUTTON_TAG),
      // Alone it fills its parent; buttons of one row share the row by equal weights.
      Size({{"hfill", 1}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1.0}, {"shrink", 1.0}}),
      EmitFlowEvent({{"name", bind("item.event")}, {"data", bind("item.eventData")}}),
      currency({{"currency", bind("item.currency")},
                {"amount", bind("item.amount")},
                {"font", fonts.H3_BOLD},
                {"font_color", state_var("text_color")},
                {"icon_color", state_var("icon_color")}})({
          {"name", "price"},
          Anchor({{"center", 0}}),
          Visibility({{"visible", bind("item.amountVisible == true")}}),
      }),
      text({{"text", tr("common_free")},
            {"font", fonts.H3_BOLD},
            {"color", state_var("text_color")}})({
          {"name", "free_title"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
          Visibility({{"visible", bind("item.freeVisible == true")}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{PRICE_BUTTON_KEY, &price_button};
}  // namespace

}  // namespace ui::lobby::craft_kit
