/*
 * Shows a player's league, rating and progress on a titled tile that is one large button. The
 * league block and the standing are the two parts of the tile's body, pinned to its top and bottom
 * by their own anchors instead of a layout. What they show is bound to `view`, which has to be in
 * scope wherever the registered prototype is placed.
 */
#include "client_ext/ui/lobby/main/trophy_road_tile.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/main/titled_tile.hpp"
#include "client_ext/ui/shared/texture_big_progress_bar.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

namespace {

// The block is sized by its first child, so the league picture must stay ahead of the division
// text. The picture is 37.5 square, and the minimum width widens the block to 40 while its height
// stays 37.5. The division hangs 4 points past the right edge, as its negative anchor says.
Node league_block() {
  return control()({
      {"name", "league_block"},
      Size({{"hfirst_child", 1}, {"hmin", 40}, {"vfirst_child", 1}}),
      Anchor({{"left", 15}, {"top", 0}}),
      texture_rect({{"sprite", bind("view.leagueThumbnailPath")}, {"draw_mode", DrawMode.FIT}})({
          {"name", "league"},
          Size({{"fixed", 37.5}}),
          Anchor({{"center", 0}}),
      }),
      text({{"text", bind("view.divisionTitle")}, {"font", fonts.SMALL}})({
          {"name", "division"},
          Size({{"content", 1}}),
          Anchor({{"right", -4}, {"bottom", 2}}),
      }),
  });
}

// The icon and the value take their own widths, and the next award, with a fixed width of 0 and a
// layout hint, takes what is left and draws its picture at the right end. The award's height of 65
// makes the row at least that tall. The item on it is 65 - 12 - 18 = 35 high.
Node rating_line() {
  return hbox()({
      {"name", "rating"},
      AutotestTag("rank"),
      Size({{"vmax_child", 1}}),
      Anchor({{"left", 10}, {"right", 0}}),
      texture_rect({{"sprite", RATING_ICON_SPRITE}})({
          {"name", "rating_icon"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      text({{"text", bind(R"(format("{:.0fn}", view.rating))")}, {"font", fonts.REGULAR}})({
          {"name", "rating_value"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      texture_rect({{"sprite", bind("view.nextAwardThumbnailPath")},
                    {"draw_mode", DrawMode.FIT},
                    {"align", Alignment.RIGHT | Alignment.MIDDLE}})({
          {"name", "next_award"},
          Size({{"hfixed", 0}, {"vfixed", 65}}),
          LinearLayoutHint(),
          Anchor({{"bottom", -1}}),
          texture_rect(
              {{"sprite", bind("view.nextItemThumbnailPath")}, {"draw_mode", DrawMode.FIT}})({
              {"name", "item_thumbnail"},
              Size({{"hfixed", 58}}),
              Anchor({{"top", 12}, {"bottom", 18}, {"right", 5}}),
          }),
      }),
  });
}

Node standing() {
  return hbox({{"static_padding", 15}, {"static_spacing", 10}})({
      {"name", "standing"},
      Size({{"hfill", 1}, {"vfixed", 50}}),
      Anchor({{"bottom", 5}}),
      vbox({{"static_spacing", 6}})({
          {"name", "standing_column"},
          Size({{"hfixed", 0}, {"vchildren_sum", 1}}),
          LinearLayoutHint(),
          Anchor({{"bottom", 0}}),
          rating_line(),
          texture_big_progress_bar({{"progress", bind("view.playerProgress")},
                                    {"has_progress", bind("view.playerProgress > 0.1")},
                                    {"progress_color", COLOR.YELLOW},
                                    {"bg", bind("1 - view.playerProgress")},
                                    {"has_bg", bind("view.playerProgress < 1.0")}})({
              {"name", "player_progress"},
              Size({{"hfill", 1}, {"vfixed", 9}}),
          }),
      }),
  });
}

}  // namespace

// The size, the button and the events go into the second call because titled_tile reads nothing
// but its own props in the first. The rectangular hit test makes the whole tile take the tap, not
// just its texts and pictures.
Node trophy_road_tile() {
  return titled_tile(
      {{"title", tr("trophy_road_title")}, {"body", list(league_block(), standing())}})({
      {"name", "trophy_road_tile"},
      Size({{"fill", 1}}),
      Button(),
      kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
      EmitFlowEvent({{"name", TROPHY_ROAD_EVENT}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
  });
}

namespace {
const PrototypeRegistration registration{TROPHY_ROAD_TILE_KEY, &trophy_road_tile};
}  // namespace

}  // namespace ui::lobby::main
