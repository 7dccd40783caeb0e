/*
 * Builds a button around a row of mark and optional label, with the current value in a data
 * context that both the mark and the default event data read. A tap only reports the wanted value;
 * nothing here changes the mark.
 */
#include "client_ext/ui/shared/check_box.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/check_mark.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui {

Node check_box(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& label = props["text"];
  // Sizes run from the inside out: a 25-point mark, the 15-point gap and a label 100 wide make a
  // row and button 140 wide. With `value` true, the default data "falsy(value)" sends false.
  return button()({
      {"name", "check_box"},
      Size({{"max_child", 1}}),
      DBContext({{"value", props["value"]}}),
      hbox({{"static_spacing", 15}})({
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          check_mark({{"value", bind("value")}, {"color", props["color"]}})({
              Anchor({{"vcenter", 0}}),
          }),
          fifnn(label, text({{"text", label},
                             {"font", or_default(props["font"], fonts.H3)},
                             {"color", or_default(props["text_color"], D.CHECK_BOX_TEXT_COLOR)}})({
                           {"name", "label"},
                           Size({{"content", 1}}),
                           Anchor({{"vcenter", 0}}),
                           Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
                       })),
      }),
      EmitFlowEvent(
          {{"name", props["event"]},
           {"data", fifnn(props["event_data"], props["event_data"], bind("falsy(value)"))}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
  });
}

}  // namespace ui
