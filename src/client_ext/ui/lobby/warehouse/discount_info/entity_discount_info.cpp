/*
 * Lays out a discount table as two repeated rows, levels above ratings, from a single record. The
 * cells are created from their registered prototypes and get no props from here; what they need
 * beyond their own `item` they read from the exposed `discount_info`.
 */
#include "client_ext/ui/lobby/warehouse/discount_info/entity_discount_info.hpp"

#include "client_ext/ui/lobby/warehouse/discount_info/level_cell.hpp"
#include "client_ext/ui/lobby/warehouse/discount_info/rating_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

Node entity_discount_info(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("entity_discount_info", props, site);
  const Value& info = check.required("discount_info", any_record().or_live());
  using namespace lobby::warehouse::discount_info;
  // Without `expose_to_children` the level cells could not rely on reading
  // `discount_info.selectedLevel`, which decides whose price hint is open. Both rows use the same
  // 2-point gap, and the rating cell's weight formula repeats that number, so the three change
  // together.
  return vbox()({
      {"name", "entity_discount_info"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      DBContext({{"discount_info", info}, {"expose_to_children", true}}),
      hbox({{"static_spacing", 2}})({
          {"name", "levels"},
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
          DBForEach(
              {{"expression", expr("discount_info.levels")}, {"prototype_key", LEVEL_CELL_KEY}}),
      }),
      // The spans share out the width of the levels by their weights, which add up to it.
      hbox({{"static_spacing", 2}})({
          {"name", "ratings"},
          Size({{"hfill", 1}, {"vmax_child", 1}}),
          DBForEach(
              {{"expression", expr("discount_info.ratings")}, {"prototype_key", RATING_CELL_KEY}}),
      }),
  });
}

}  // namespace ui
