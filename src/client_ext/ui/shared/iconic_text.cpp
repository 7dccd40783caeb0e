/*
 * Lays out an icon and a text in a row that takes its width from both and its height from the
 * taller child.
 */
#include "client_ext/ui/shared/iconic_text.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui {

Node iconic_text(const Record& props, const Site& site) {
  TraceScope frame(site);
  // A given `font` wins whole and `font_size` is then ignored; with neither, the regular face is
  // used at 18.
  const Value font = holds(props["font"])
                         ? props["font"]
                         : Value(font_spec(FACE_SET_REGULAR, or_default(props["font_size"], 18)));
  // `big` is tested once, while the node is built, and picks the icon's factor.
  return hbox({{"static_spacing", 5}})({
      {"name", "iconic_text"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      texture_rect({{"sprite", props["sprite"]}, {"draw_mode", DrawMode.STRETCH_SHORTER_SIDE}})({
          {"name", "icon"},
          Size({{"content", holds(props["big"]) ? 1.4 : 1.0}}),
          Anchor({{"vcenter", 0}}),
      }),
      text({{"text", props["text"]},
            {"font", font},
            {"color", or_default(props["font_color"], COLOR.WHITE)}})({
          {"name", "text"},
          Size({{"hcontent", 1}, {"vfill", 1}}),
          Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
      }),
  });
}

}  // namespace ui
