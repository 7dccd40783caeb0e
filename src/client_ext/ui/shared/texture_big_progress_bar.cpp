#include "client_ext/ui/shared/texture_big_progress_bar.hpp"

#include "client_ext/ui/shared/texture_progress_bar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

Node texture_big_progress_bar(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("texture_big_progress_bar", props, site);
  using texture_progress_bar_parts::part;
  return control()({
      hbox()({
          Size({{"hfill", 1}, {"vmax_child", 1}}),
          part({
              PROGRESS_BAR_BIG_SPRITE,
              4,
              check.when_holds("progress_color", color().or_live()),
              check.when_present("progress", number().or_live()),
              check.when_present("has_progress", flag().or_live()),
              8,
          }),
          part({
              PROGRESS_BAR_BG_SPRITE,
              3,
              Value(),
              check.when_present("bg", number().or_live()),
              check.when_present("has_bg", flag().or_live()),
          })({Anchor({{"bottom", 0}})}),
      }),
  });
}

}  // namespace ui
