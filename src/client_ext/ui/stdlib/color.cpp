#include "client_ext/ui/stdlib/color.hpp"

#include <initializer_list>

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

Value first_present(const Record& props, std::initializer_list<const char*> keys) {
  for (const char* k : keys)
    if (present(props[k])) return props[k];
  return {};
}

}  // namespace

Node Colorize(const Record& props, const Site& site) {
  TraceScope frame(site);
  prop_checks::check_color("Colorize", "color", props["color"]);
  prop_checks::check_enum("Colorize", "color_inherit", props["color_inherit"], ColorInherit.type);
  return kind_root("Colorize")({
      {"color", props["color"]},
      {"color_inherit", props["color_inherit"]},
  });
}

Node QuadGradient(const Record& props, const Site& site) {
  TraceScope frame(site);
  for (const char* k : {"tl_color", "tr_color", "bl_color", "br_color", "t_color", "b_color",
                        "l_color", "r_color", "color"})
    prop_checks::check_color("QuadGradient", k, props[k]);
  return kind_root("QuadGradient")({
      {"tl_color", first_present(props, {"tl_color", "t_color", "l_color", "color"})},
      {"tr_color", first_present(props, {"tr_color", "t_color", "r_color", "color"})},
      {"bl_color", first_present(props, {"bl_color", "b_color", "l_color", "color"})},
      {"br_color", first_present(props, {"br_color", "b_color", "r_color", "color"})},
  });
}

}  // namespace ui
