/*
 * Places a chart hint on the y axis, using the fractions from the x hint's HintContext. Position
 * and size swap roles here: `fy` places the box and `fx` sets its length.
 */
#include "client_ext/ui/lobby/warehouse/chart/simple_chart_y_hint.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/warehouse/chart/simple_chart_x_hint.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse::chart {

Node simple_chart_y_hint() {
  // Vertical positions count down from the top while chart values grow upward, hence 1 - fy: at fy
  // = 0.75 in an area 200 points high, the box starts 50 points down. The pin gives the label a
  // fixed corner; anchored by its right side to the box itself, the label would move with `fx`.
  return control()({
      {"name", "y_hint"},
      HintContext(),
      Visibility({{"visible", bind("present(fx) && present(fy)")}}),
      Position({{"vparent", bind("1 - fy")}}),
      Anchor({{"left", 0}}),
      Size({{"hfill", bind("fx")}, {"vfixed", bind("chart_hint_line_width")}}),
      color_rect({{"color", bind("chart_hint_line_color")}})({
          {"name", "line"},
          Visibility({{"visible", bind("truthy(item.show_lines)")}}),
          Size({{"fill", 1}}),
      }),
      // A point with no width at the box's top left corner, for the label to hang from.
      control()({
          {"name", "label_pin"},
          Size({{"fixed", 0}}),
          Anchor({{"left", 0}, {"top", 0}}),
          text({{"text", bind("item.label")}, {"font", fonts.SMALL}, {"color", COLOR.WHITE}})({
              {"name", "label"},
              Size({{"content", 1}}),
              Anchor({{"right", 5}, {"vcenter", 0}}),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{Y_HINT_KEY, &simple_chart_y_hint};
}  // namespace

}  // namespace ui::lobby::warehouse::chart
