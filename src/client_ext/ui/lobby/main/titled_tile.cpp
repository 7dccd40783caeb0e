/*
 * Puts a stripe, a title bar and a body inside the shared tile base, stacked by a vertical layout.
 * The look of the background is left to tile, while the bar, the body and their defaults are
 * settled here when the prototype is built.
 */
#include "client_ext/ui/lobby/main/titled_tile.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/main/tile.hpp"
#include "client_ext/ui/shared/styles.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::main {

using shared::S;

namespace {

// A panel's fill on a control of its own, so that its translucent colour does not fade what the
// panel holds.
Node fill(const Value& colour) {
  // Both panels list this ahead of their content, so that the colour lies beneath it.
  return color_rect({{"color", colour}})({{"name", "fill"}, Anchor({{"fill", 0}})});
}

}  // namespace

Node titled_tile(const Record& props, const Site& site) {
  TraceScope frame(site);
  // A given title_font wins whole, and title_font_size and title_font_color then have no effect.
  // With title_font_size 24 alone the title is the regular face at 24 in white.
  const Value title_font = or_default(
      props["title_font"],
      Value(font_spec(FACE_SET_REGULAR,
                      or_default(props["title_font_size"], Value(TITLED_TILE_TITLE_FONT_SIZE)),
                      or_default(props["title_font_color"], Value(COLOR.WHITE)))));
  // These props go on without defaults, so the ones in tile apply. The stripe and bar have fixed
  // heights and the body grows into the rest: a tile 115 high leaves it 115 - 3 - 23 = 89.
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
      control()({
          {"name", "title_panel"},
          fill(or_default(props["title_color"], Value(S.CELL_HEADER_NORMAL_COLOR))),
          Size({{"hfill", 1},
                {"vfixed", or_default(props["title_height"], Value(TITLED_TILE_TITLE_HEIGHT))}}),
          text({{"text", or_default(props["title"], Value(""))}, {"font", title_font}})({
              {"name", "title"},
              Size({{"vfill", 1}}),
              Anchor({{"left", 10}, {"right", 10}}),
              Align({{"align", Alignment.MIDDLE}}),
          }),
      }),
      control()({
          {"name", "body"},
          Size({{"hfill", 1}}),
          LinearLayoutHint({{"grow", 1.0}}),
          fill(or_default(props["body_color"], Value(S.CELL_NORMAL_COLOR))),
          props["body"],
      }),
  });
}

}  // namespace ui::lobby::main
