#include "client_ext/ui/shared/texture_progress_bar.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

namespace texture_progress_bar_parts {

Node part(const Part& p) {
  return texture_nine_patch_rect({
      {"sprite", p.sprite},
      {"tile_mode", NinePatchTileMode.STRETCH},
      {"left_cap", p.cap},
      {"right_cap", p.cap},
      {"color", p.color},
  })({
      // No length of its own: the weight gives it its share, the minimum its least width.
      Size({{"hfixed", 0}, {"hmin", p.min_width}, {"vcontent", 1}}),
      fifnn(p.weight, LinearLayoutHint({{"grow", p.weight}})),
      fifnn(p.visible, Visibility({{"visible", p.visible}})),
  });
}

}  // namespace texture_progress_bar_parts

Node texture_progress_bar(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("texture_progress_bar", props, site);
  const Rule sprite = any_text().or_live();
  const Value& tail = check.when_holds("tail_sprite", sprite);
  using texture_progress_bar_parts::part;
  return control()({
      hbox()({
          Size({{"fill", 1}}),
          part({
              or_default(check.when_holds("progress_sprite", sprite), PROGRESS_BAR_SMALL_SPRITE),
              or_default(check.when_holds("progress_cap", number().or_live()), 3),
              check.when_holds("progress_color", color().or_live()),
              check.when_present("progress", number().or_live()),
              check.when_present("has_progress", flag().or_live()),
          })({
              fif(tail, texture_rect({{"sprite", tail}})({
                            Size({{"content", 1}}),
                            Anchor({{"right", 0}, {"vcenter", 0}}),
                        })),
          }),
          part({
              or_default(check.when_holds("bg_sprite", sprite), PROGRESS_BAR_BG_SPRITE),
              or_default(check.when_holds("bg_cap", number().or_live()), 3),
              Value(),
              check.when_present("bg", number().or_live()),
              check.when_present("has_bg", flag().or_live()),
          }),
      }),
  });
}

}  // namespace ui
