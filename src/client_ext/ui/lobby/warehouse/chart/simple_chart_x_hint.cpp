/*
 * Places a chart hint on the x axis and defines the context that turns a point into fractions of
 * the drawing area. The y hint uses the same HintContext, so a change to `fx` or `fy` moves both.
 */
#include "client_ext/ui/lobby/warehouse/chart/simple_chart_x_hint.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse::chart {

Node HintContext() {
  // An x of 30 on a range of 10 to 50 gives fx = 20 / 40 = 0.5; an x of 60 gives 1.25, which lies
  // past the right edge.
  return DBContext({
      {"chart_x_min", bind("chart_x_min")},
      {"chart_x_max", bind("chart_x_max")},
      {"chart_y_min", bind("chart_y_min")},
      {"chart_y_max", bind("chart_y_max")},
      {"chart_hint_line_color", bind("chart_hint_line_color")},
      {"chart_hint_line_width", bind("chart_hint_line_width")},
      // Division by an empty range gives absent (and says so), which hides the hint.
      {"fx", bind("(item.x - chart_x_min) / (chart_x_max - chart_x_min)")},
      {"fy", bind("(item.y - chart_y_min) / (chart_y_max - chart_y_min)")},
  });
}

Node simple_chart_x_hint() {
  return control()({
      {"name", "x_hint"},
      HintContext(),
      Visibility({{"visible", bind("present(fx) && present(fy)")}}),
      Position({{"hparent", bind("fx")}}),
      Anchor({{"bottom", 0}}),
      Size({{"hfixed", bind("chart_hint_line_width")}, {"vfill", bind("fy")}}),
      color_rect({{"color", bind("chart_hint_line_color")}})({
          {"name", "line"},
          Visibility({{"visible", bind("truthy(item.show_lines)")}}),
          Size({{"fill", 1}}),
          Anchor({{"left", bind("-chart_hint_line_width / 2")}, {"top", 0}}),
      }),
      text({{"text", bind("item.label")}, {"font", fonts.SMALL}, {"color", COLOR.WHITE}})({
          {"name", "label"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}, {"bottom", -22}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{X_HINT_KEY, &simple_chart_x_hint};
}  // namespace

}  // namespace ui::lobby::warehouse::chart
