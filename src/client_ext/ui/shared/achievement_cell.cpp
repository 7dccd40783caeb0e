/*
 * Builds the tile as layers in one control: the picture, then the texts, then the lock and the
 * favourite mark. The state holder turns `state` into a tint and a lock flag, which `Colorize` and
 * the lock read back as state variables. The favourite flag takes another route, through the
 * tile's data context.
 */
#include "client_ext/ui/shared/achievement_cell.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui {

Node achievement_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  // `visible` hides just this column, so the frame, the lock and the favourite mark stay. The
  // spring takes the height that the title and description leave over, which pushes the count to
  // the bottom.
  const Node texts = vbox({{"static_spacing", 4}})({
      {"name", "texts"},
      Anchor({{"fill", 8}}),
      Visibility({{"visible", or_default(props["visible"], true)}}),
      text({{"text", props["title"]}, {"font", fonts.REGULAR_BOLD}, {"word_wrap", true}})({
          {"name", "title"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.TOP}}),
      }),
      text({{"text", props["description"]}, {"font", fonts.SMALL}, {"word_wrap", true}})({
          {"name", "description"},
          Size({{"hfill", 1}, {"vcontent", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.TOP}}),
      }),
      spring(),
      text({{"text", props["count"]}, {"font", fonts.SMALL}})({
          {"name", "count"},
          Size({{"content", 1}}),
          Anchor({{"right", 0}}),
      }),
  });
  // The favourite mark finds its flag by name, so the key in the `DBContext` at the end and the
  // name inside `truthy(...)` must stay the same.
  return control()({
      {"name", "achievement_cell"},
      fifnn(props["name"], AutotestTag(props["name"])),
      StateHolder({
          {"state", or_default(props["state"], "normal")},
          StateList({
              {"normal", StateEntry({{"tile_color", COLOR.WHITE}, {"locked", false}})},
              {"locked", StateEntry({{"tile_color", COLOR.WHITE_ALPHA_05}, {"locked", true}})},
          }),
      }),
      Colorize({{"color", state_var("tile_color")}}),
      texture_rect({{"sprite", props["frame"]}, {"draw_mode", DrawMode.FIT}})({
          {"name", "frame"},
          Size({{"fill", 1}}),
      }),
      texts,
      texture_rect({{"sprite", ACHIEVEMENT_LOCK_SPRITE}})({
          {"name", "lock"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
          Visibility({{"visible", state_var("locked")}}),
      }),
      texture_rect({{"sprite", ACHIEVEMENT_FAVORITE_SPRITE}})({
          {"name", "favorite"},
          Size({{"content", 1}}),
          Anchor({{"top", 4}, {"right", 4}}),
          Visibility({{"visible", bind("truthy(favorite)")}}),
      }),
      DBContext({{"favorite", props["favorite"]}}),
  });
}

}  // namespace ui
