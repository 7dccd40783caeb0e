/*
 * Draws a discount text in a red box with a triangle of the same red at one side. The alignment
 * drives two things that must agree: the corner points of the triangle and the direction of the
 * row. Together they keep the triangle's upright side against the box.
 */
#include "client_ext/ui/lobby/shop/discount.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::shop {

using namespace prop_checks;

namespace {

constexpr std::uint32_t kRibbonColor = 0xD83328FF;
constexpr double kTriangleWidth = 10;

// The triangle's corners for a corner alignment, in fractions of its box (y downward); none for
// anything else.
Value corners(std::int64_t align) {
  // The alignment is a set of bit flags, so each side is tested by its own bit.
  const auto has = [align](EnumValue flag) { return (align & flag.value) != 0; };
  const bool left = has(Alignment.LEFT), right = has(Alignment.RIGHT);
  const bool top = has(Alignment.TOP), bottom = has(Alignment.BOTTOM);
  // A corner needs exactly one horizontal and one vertical flag. TOP alone has left equal to right
  // (both false), and LEFT | RIGHT | TOP has them both true; either way the result is empty.
  if (left == right || top == bottom) return Value();
  if (left && top)
    return Value(list(polygon_point(0, 1), polygon_point(0, 0), polygon_point(1, 0)));
  if (left) return Value(list(polygon_point(0, 0), polygon_point(0, 1), polygon_point(1, 1)));
  if (top) return Value(list(polygon_point(1, 1), polygon_point(1, 0), polygon_point(0, 0)));
  // RIGHT with BOTTOM, the default. The upright side runs from (1, 0) to (1, 1), the edge next to
  // the box; the left corners have theirs at x = 0 because their row is reversed.
  return Value(list(polygon_point(1, 0), polygon_point(1, 1), polygon_point(0, 1)));
}

}  // namespace

Node discount(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("discount", props, site);
  const Value& given = check.when_holds("align", member(Alignment.type));
  const std::int64_t align =
      holds(given) ? given.enum_value().value : (Alignment.RIGHT | Alignment.BOTTOM).value;
  const Value points = corners(align);
  // Shared by the polygon and the empty control, so the text box keeps its place whether or not
  // there is a triangle. The triangle only fills the height, which leaves the box to set it.
  const Node triangle_size = Size({{"hfixed", kTriangleWidth}, {"vfill", 1}});
  // Only the LEFT bit counts here, so LEFT without TOP or BOTTOM still reverses the row, though no
  // triangle is drawn.
  return hbox({{"inverse_direction", (align & Alignment.LEFT.value) != 0}})({
      {"name", "discount"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      present(points) ? color_polygon({{"points", points}, {"color", rgba(kRibbonColor)}})(
                            {{"name", "triangle"}, triangle_size})
                      : control()({{"name", "triangle"}, triangle_size}),
      color_rect({{"color", rgba(kRibbonColor)}})({
          {"name", "value_box"},
          Size({{"hchildren_sum", 1}, {"vchildren_sum", 1}}),
          hbox({{"static_padding", 5}})({
              Size({{"hchildren_sum", 1}, {"vchildren_sum", 1}}),
              vbox({{"static_padding", 1.5}})({
                  Size({{"hchildren_sum", 1}, {"vchildren_sum", 1}}),
                  text({{"text", check.when_present("value", shown_value())},
                        {"font", fonts.REGULAR_BOLD},
                        {"color", COLOR.WHITE}})({
                      {"name", "value"},
                      Size({{"content", 1}}),
                      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
                  }),
              }),
          }),
      }),
  });
}

}  // namespace ui::lobby::shop
