/*
 * Checks a marker's props and builds its node. Both distance ranges pass through check_pair before
 * the node is made, so a half-given range fails there. That is why the final record can copy those
 * eight props straight from the input, while the others are checked as they are placed.
 */
#include "client_ext/ui/stdlib/world_marker.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

using namespace prop_checks;

// The four props of a distance range, checked to come together.
void check_pair(const Checker& check, const Record& props,
                std::initializer_list<std::string_view> keys, const Rule& value_rule) {
  std::size_t given = 0;
  for (std::string_view k : keys) given += present(props[k]) ? 1 : 0;
  // None given is fine and four given is fine; with three given, `given` is 3 against 4 and the
  // check fails, listing all four names.
  if (given != 0 && given != keys.size()) {
    std::string names;
    for (std::string_view k : keys) names += (names.empty() ? "`" : ", `") + std::string(k) + "`";
    check.fail("a distance range needs all of " + names);
  }
  std::size_t i = 0;
  // The order of `keys` matters: the first two are the distances and must be numbers, the last two
  // take `value_rule`, a number for scales or a colour for tints.
  for (std::string_view k : keys) check.when_present(k, i++ < 2 ? number().or_live() : value_rule);
}

}  // namespace

Node WorldMarker(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("WorldMarker", props, site);
  check_pair(check, props,
             {"scale_start_distance", "scale_end_distance", "start_scale", "end_scale"},
             number().or_live());
  check_pair(check, props,
             {"color_start_distance", "color_end_distance", "start_color", "end_color"},
             color().or_live());
  return kind_root("WorldMarker")({
      {"transform", check.required("transform", world_transform())},
      {"world", check.when_present("world", non_empty_text().or_live())},
      {"keep_on_screen", check.when_present("keep_on_screen", flag().or_live())},
      {"border_indent", check.when_present("border_indent", number().or_live())},
      {"indent_safe_area", check.when_present("indent_safe_area", flag().or_live())},
      {"scale_start_distance", props["scale_start_distance"]},
      {"scale_end_distance", props["scale_end_distance"]},
      {"start_scale", props["start_scale"]},
      {"end_scale", props["end_scale"]},
      {"color_start_distance", props["color_start_distance"]},
      {"color_end_distance", props["color_end_distance"]},
      {"start_color", props["start_color"]},
      {"end_color", props["end_color"]},
  });
}

}  // namespace ui
