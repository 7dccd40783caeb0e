#include "client_ext/ui/battle/game_mode_overlay/hard_point.hpp"

#include "client_ext/ui/battle/game_mode_overlay/game_mode_tooltips.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::game_mode_overlay {

namespace {

// A hard point as the minimap draws a free one, twice its size. The markers stand where they
// illustrate the mode best, whatever the battle's real points are.
Node hard_point_marker(const Record& place, const Value& extra = Value()) {
  return control()({
      {"name", "capture_point_marker"},
      Size({{"fixed", 2 * S.MINIMAP.CAPTURE_MARKER_SIZE}}),
      Anchor(place),
      ColorRect({{"color", COLOR.WHITE}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
      control()({
          {"name", "inner"},
          Anchor({{"fill", 2}}),
          // The grey on a control of its own, so that its alpha does not fade the chevron.
          color_rect({{"color", S.MINIMAP.CAPTURE_MARKER_FREE_COLOR},
                      {"color_inherit", ColorInherit.MULTIPLY_ALPHA}})({
              {"name", "free_fill"},
              Size({{"fill", 1}}),
          }),
          texture_rect({{"sprite", "/client_ext/sprites/battle/shevron.sprite"},
                        {"draw_mode", DrawMode.FIT},
                        {"color_inherit", ColorInherit.MULTIPLY_ALPHA}})({
              {"name", "shevron"},
              Size({{"fill", 1}}),
              Anchor({{"center", 0}}),
          }),
      }),
      extra,
  });
}

}  // namespace

Node hard_point_page() {
  // The free height goes to both ends, which centres the map.
  return vbox({{"static_spacing", 50}, {"dynamic_padding", true}})({
      {"name", "hard_point"},
      Size({{"fill", 1}}),
      Anchor({{"center", 0}}),
      DBComponentGroup({{"name", "map"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "MinimapSingleComponent"}}),
      texture_rect(
          {{"sprite", bind("map.sprite_path")}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}})({
          {"name", "map"},
          // Where no battle runs there is no map picture; the markers and the text still need
          // room to stand apart.
          Size({{"content", 1}, {"hmin", 300}, {"vmin", 300}}),
          Anchor({{"hcenter", 0}}),
          hard_point_marker({{"top", 55}, {"left", 15}},
                            game_mode_tooltips.tooltip_left(
                                {{"text", tr("game_mode_hard_point_random_description")}})({
                                Anchor({{"top", -22}, {"left", -27}}),
                            })),
          hard_point_marker({{"top", 65}, {"right", 25}}),
          hard_point_marker({{"bottom", 55}, {"hcenter", 0}}),
          control()({
              {"name", "lifetime_column"},
              Size({{"hfixed", 0}, {"vfill", 1}}),
              Anchor({{"right", 0}}),
              text({{"text", tr("game_mode_hard_point_lifetime_description")},
                    {"font", fonts.REGULAR_BATTLE},
                    {"material_path", MATERIALS.TEXTURE},
                    {"word_wrap", true},
                    {"color_inherit", ColorInherit.MULTIPLY_ALPHA}})({
                  {"name", "lifetime"},
                  Size({{"hfixed", 350}, {"vcontent", 1}}),
                  Anchor({{"left", 15}, {"top", 15}}),
              }),
          }),
      }),
  });
}

namespace {
const PrototypeRegistration registration{HARD_POINT_KEY, &hard_point_page};
}

}  // namespace ui::battle::game_mode_overlay
