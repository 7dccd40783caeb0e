/*
 * Builds the tint node and the four-corner gradient node from checked colour props.
 */
#include "client_ext/ui/stdlib/color.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node Colorize(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("Colorize", props, site);
  check.when_holds("color", color().or_live());
  check.when_holds("color_inherit", member(ColorInherit.type).or_live());
  return kind_root("Colorize")({
      {"color", props["color"]},
      {"color_inherit", props["color_inherit"]},
  });
}

Node QuadGradient(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("QuadGradient", props, site);
  // Checks all nine props, including ones that a more specific prop overrides in the lookup below.
  for (const char* k : {"tl_color", "tr_color", "bl_color", "br_color", "t_color", "b_color",
                        "l_color", "r_color", "color"})
    check.when_holds(k, color().or_live());
  // Top or bottom edges are asked before left or right ones. With `t_color` red and `l_color` blue
  // alone, both top corners are red, the bottom left is blue and the bottom right gets no colour.
  return kind_root("QuadGradient")({
      {"tl_color", first_present(props, {"tl_color", "t_color", "l_color", "color"}).value},
      {"tr_color", first_present(props, {"tr_color", "t_color", "r_color", "color"}).value},
      {"bl_color", first_present(props, {"bl_color", "b_color", "l_color", "color"}).value},
      {"br_color", first_present(props, {"br_color", "b_color", "r_color", "color"}).value},
  });
}

}  // namespace ui
