/*
 * Composes the rank sign from the stock round progress bar, with the rank's picture added as its
 * child. Props are checked on the way in, and live bindings are accepted as well as literals.
 */
#include "client_ext/ui/shared/rank_icon.hpp"

#include "client_ext/ui/lib/bars.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

Node rank_icon(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("rank_icon", props, site);
  // The default sizes the whole control, and the picture follows as a share of it: at 36 points
  // the thumbnail is 28.8 points, inside a ring that reaches 42 across.
  const Value diameter = or_default(check.when_holds("diameter", number().or_live()), Value(36));
  return bars.round_progress(
      {
          {"bg_color", rgba(0x1A1C1E80)},
          {"bg_border_color", rgba(0x8C8C8CFF)},
          {"fg_border_color", COLOR.WHITE},
          {"border_sprite", RANK_RING_SPRITE},
          {"border_offset", -3},
          {"progress", check.when_present("progress", number().or_live())},
      },
      site)({
      {"name", "rank_icon"},
      Size({{"fixed", diameter}}),
      texture_rect(
          {{"sprite", check.when_holds("thumbnail_path", any_text().or_live())},
           {"color", or_default(check.when_holds("icon_color", color().or_live()), COLOR.WHITE)}})({
          {"name", "thumbnail"},
          Size({{"fill", 0.8}}),
          Anchor({{"hcenter", 0}, {"vcenter", 0}}),
      }),
  });
}

}  // namespace ui
