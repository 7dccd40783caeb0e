/*
 * Stacks the top badge over a repeated list of shop labels, both held to the right edge. The props
 * reach the cells through the data context rather than as arguments: the repeater makes each cell
 * by key, and the cell binds to the names put in scope here.
 */
#include "client_ext/ui/lobby/shop/labels.hpp"

#include "client_ext/ui/lobby/shop/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::shop {

using namespace prop_checks;

Node labels(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("labels", props, site);
  // Missing props get quiet defaults further down: no `top` hides the badge, and no `labels`
  // becomes an empty list, so the repeater makes no cells and the context still defines the name.
  const Value& top = check.when_present("top", flag().or_live());
  const Value& kinds = check.when_present("labels", any_record().or_live());
  const Value& right = props["right"];
  return vbox({{"static_spacing", 2}})({
      {"name", "labels"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      shop_prototypes.top_badge()({
          Anchor({{"right", 0}}),
          Visibility({{"visible", present(top) ? top : Value(false)}}),
      }),
      vbox({{"static_spacing", 2}})({
          {"name", "labels_list"},
          Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
          Anchor({{"right", 0}}),
          DBContext({{"labels", present(kinds) ? kinds : Value(List{})},
                     {"right", present(right) ? right : Value(false)},
                     {"expose_to_children", true}}),
          DBForEach({{"expression", expr("labels")},
                     {"prototype_key", LABELS_CELL_KEY},
                     {"item_context_param", "label"}}),
      }),
  });
}

}  // namespace ui::lobby::shop
