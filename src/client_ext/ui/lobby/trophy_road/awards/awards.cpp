/*
 * Checks the row's props, publishes them in a data context and lets a repeater build one cell for
 * each entry of `awards.total`. The cells are found by key, so this code does not call their
 * builder.
 */
#include "client_ext/ui/lobby/trophy_road/awards/awards.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::trophy_road {

using namespace prop_checks;

Node awards(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("awards", props, site);
  // Required because the repeater's expression reads `total` from this record.
  const Value& records = check.required("awards", any_record().or_live());
  // A colour left out fails holds() below and gives way to AWARDS_DEFAULT_COLOR.
  const Value& color = check.when_holds("color", prop_checks::color().or_live());
  // Three cells give 3 * 150 + 2 * 2 = 454 points; the minimum of 100 matters when there are no
  // cells.
  return hbox({{"static_spacing", 2}})({
      {"name", "awards"},
      Size({{"hchildren_sum", 1}, {"hmin", AWARDS_ROW_MIN_WIDTH}, {"vfixed", AWARDS_ROW_HEIGHT}}),
      DBContext({{"awards", records},
                 {"color", holds(color) ? color : Value(AWARDS_DEFAULT_COLOR)},
                 {"expose_to_children", true}}),
      DBForEach({{"expression", expr("awards.total")}, {"prototype_key", AWARD_PLACEHOLDER_KEY}}),
  });
}

}  // namespace ui::lobby::trophy_road
