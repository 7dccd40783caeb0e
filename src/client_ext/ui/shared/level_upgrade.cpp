/*
 * Places two badges from level_mark around an arrow, with one helper building both so that they
 * differ only in their text.
 */
#include "client_ext/ui/shared/level_upgrade.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/level_mark.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

Node level_upgrade(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("level_upgrade", props, site);
  // The prop is checked under the name "level_upgrade" before its value becomes the badge's
  // `text`. The second call appends the vertical anchor to the finished badge.
  const auto mark = [&](std::string_view prop) {
    return level_mark(
        {{"text", check.when_present(prop, any_text().or_live())}, {"font", fonts.REGULAR}},
        site)({Anchor({{"vcenter", 0}})});
  };
  return hbox()({
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      mark("from_level"),
      texture_rect({{"sprite", LEVEL_UPGRADE_ARROW}})({
          {"name", "arrow"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      mark("to_level"),
  });
}

}  // namespace ui
