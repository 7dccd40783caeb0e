/*
 * Stacks a picture over a translated caption.
 */
#include "client_ext/ui/shared/battle_pass/coming_soon_info_button.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::shared::battle_pass {

Node coming_soon_info_button(const Record&, const Site& site) {
  TraceScope frame(site);
  // The picture starts at height 0 and alone has a grow hint, so it gets what is left of the
  // caller's height: at 100 points with a 20-point caption, 100 - 2 * 5 - 5 - 20 = 65.
  return vbox({{"static_spacing", 5}, {"static_padding", 5}})({
      {"name", "coming_soon_info_button"},
      texture_rect({{"sprite", ELITE_SPRITE}, {"draw_mode", DrawMode.FIT}})({
          {"name", "elite"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
      }),
      text({{"text", bind(R"(tr("comming_soon"))")}, {"font", fonts.REGULAR}})({
          {"name", "coming_soon"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

}  // namespace ui::shared::battle_pass
