/*
 * Builds the home screen's wide create-squad button from a state holder, a backing box and a
 * content row. The press state selects `text_color`, which the caption reads through `state_var`,
 * so the state list and the switch must stay together.
 */
#include "client_ext/ui/lobby/social/squad_create_button.hpp"

#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::social {

// The backing box ignores layout and fills the button. In the row the caption starts at width 0
// and grows by 1.0, so it takes whatever the icon and the padding leave.
Node squad_create_button(const Record&, const Site& site) {
  TraceScope frame(site);
  return button()({
      {"name", "squad_create_button"},
      Size({{"hfill", 1}, {"vfixed", SQUAD_CREATE_BUTTON_HEIGHT}}),
      pressed_text_states(),
      ButtonStateSwitch(),
      dark::box_with_sidelines()({
          Size({{"fill", 1}}),
          IgnoreLayout(),
          dark::box_content_border_bg(),
      }),
      hbox({{"static_padding", 15}})({
          {"name", "content"},
          Size({{"hfill", 1}, {"vmax_child", 1}}),
          Anchor({{"vcenter", 0}}),
          texture_rect({{"sprite", SQUAD_CREATE_ICON}})({
              {"name", "icon"},
              Size({{"content", 1}}),
              Anchor({{"vcenter", 0}}),
          }),
          text({{"text", tr("create_squad_button")},
                {"font", fonts.REGULAR},
                {"color", state_var("text_color")}})({
              {"name", "text"},
              Size({{"hfixed", 0}, {"vcontent", 1}}),
              LinearLayoutHint({{"grow", 1.0}}),
              Anchor({{"vcenter", 0}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
      }),
  });
}

}  // namespace ui::lobby::social
