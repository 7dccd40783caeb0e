#include "client_ext/ui/options/controls/switch_button.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::options {

Node switch_button() {
  return button()({
      {"name", "switch_button"},
      // Each fills the row and gives up an even share of the overflow, so that the segments
      // split the row evenly (and one opened alone fills its screen).
      Size({{"hfill", 1}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 0}, {"shrink", 1}}),
      AutotestTag(bind(R"(format("{}.{}", [event, key]))")),
      StateHolder({
          {"state",
           bind(R"(if interned_name(key) == interned_name(value) then "selected" else "normal")")},
          StateList({
              {"selected",
               StateEntry({{"fill_color", D.BOX_BRIGHT_BG}, {"label_color", COLOR.WHITE}})},
              {"normal", StateEntry({{"fill_color", COLOR.TRANSPARENT},
                                     {"label_color", COLOR.WHITE_ALPHA_05}})},
          }),
      }),
      EmitFlowEvent(
          {{"name", bind("event")},
           {"data",
            bind(R"(if key == "true" then true else if key == "false" then false else key)")}}),
      color_rect({{"color", state_var("fill_color")}})({
          {"name", "fill"},
          Size({{"fill", 1}}),
      }),
      text({{"text", bind("item")}, {"font", fonts.REGULAR}, {"color", state_var("label_color")}})({
          {"name", "label"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{SWITCH_BUTTON_KEY, &switch_button};
}  // namespace

}  // namespace ui::options
