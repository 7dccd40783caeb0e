/*
 * Supplies the shell and the caption that the training room's mode and map cells are built from.
 * Both bind to the repeater's `item` and `key`, so they only work inside a repeated element.
 */
#include "client_ext/ui/lobby/training/cells.hpp"

#include <string>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::training::cells {

using dark::D;

// `per_row` is written into the expression as a number: 3 gives "(item.index + 1) % 3 == 0", true
// for indexes 2, 5 and 8. It must not be 0.
Node cell(std::string_view event, double width, int per_row) {
  return button()({
      Size({{"hfixed", width}, {"vfixed", 150}}),
      DBContext({{"expose_to_children", true}}),
      FlowLayoutHint(
          {{"break_after", bind("(item.index + 1) % " + std::to_string(per_row) + " == 0")}}),
      // The event carries the repeater key, whatever the element says its index is.
      EmitFlowEvent({{"name", event}, {"data", bind("key")}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
  });
}

Node caption() {
  return text({{"text", bind("tr(item.title)")},
               {"font", fonts.H3_BOLD},
               {"color", D.ACCENT_REGULAR},
               {"fitting", TextFitting.REDUCE}})({
      {"name", "caption"},
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
  });
}

}  // namespace ui::lobby::training::cells
