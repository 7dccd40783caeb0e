#include "client_ext/ui/lobby/main/titled_tile.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/main/tile.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::main {

using shared::S;

Node titled_tile(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value title_font = or_default(
      props["title_font"],
      Value(font_spec(FACE_SET_REGULAR,
                      or_default(props["title_font_size"], Value(TITLED_TILE_TITLE_FONT_SIZE)),
                      or_default(props["title_font_color"], Value(COLOR.WHITE)))));
  return tile({{"align", props["align"]},
               {"sprite", props["sprite"]},
               {"draw_mode", props["draw_mode"]},
               {"color", props["color"]}},
              site)({
      VLinearLayout(),
      color_rect({{"color", COLOR.WHITE}})({
          {"name", "stripe"},
          Size({{"hfill", 1}, {"vfixed", TITLED_TILE_STRIPE_HEIGHT}}),
      }),
      color_rect({{"color", or_default(props["title_color"], Value(S.CELL_HEADER_NORMAL_COLOR))}})({
          {"name", "title_panel"},
          Size({{"hfill", 1},
                {"vfixed", or_default(props["title_height"], Value(TITLED_TILE_TITLE_HEIGHT))}}),
          text({{"text", or_default(props["title"], Value(""))}, {"font", title_font}})({
              {"name", "title"},
              Size({{"vfill", 1}}),
              Anchor({{"left", 10}, {"right", 10}}),
              Align({{"align", Alignment.MIDDLE}}),
          }),
      }),
      color_rect({{"color", or_default(props["body_color"], Value(S.CELL_NORMAL_COLOR))}})({
          {"name", "body"},
          Size({{"hfill", 1}}),
          LinearLayoutHint({{"grow", 1.0}}),
          props["body"],
      }),
  });
}

}  // namespace ui::lobby::main
