/*
 * Builds the reticle control from its props: it checks `world`, falls back to "BattleWorld", and
 * passes the result to the component that draws the aiming state.
 */
#include "client_ext/ui/battle/aim/aim_control.hpp"

#include <numbers>

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

namespace {

constexpr double pi = std::numbers::pi;
constexpr Vec2 INDICATOR_SIZE{35, 35};

}  // namespace

Node aim_control(const Record& props, const Site& site) {
  // Named so that it lives until the function returns; an unnamed temporary would end with this
  // statement.
  TraceScope frame(site);
  const prop_checks::Checker check("aim_control", props, site);
  // Held by value because or_default returns a reference, which may be to the temporary made from
  // "BattleWorld" that dies at the end of this statement. Absent and false both take the fallback.
  const Value world =
      or_default(check.when_holds("world", prop_checks::world_name()), "BattleWorld");
  // The reload angles run from -pi/2 to 3*pi/2, a difference of 2*pi, so they span one full turn.
  return control()({
      Size({{"fill", 1}}),
      Anchor({{"center", 0}}),
      Material({{"path", MATERIALS.TEXTURE}}),
      RenderBatch(),
      AimReticle({
          {"world", world},
          {"reload_indicator_size", INDICATOR_SIZE},
          {"cooldown_indicator_size", INDICATOR_SIZE},
          {"autofire_indicator_size", INDICATOR_SIZE},
          {"miss_indicator_size", INDICATOR_SIZE},
          {"reload_angle_start", -pi / 2},
          {"reload_angle_end", 3 * pi / 2},
      }),
      SpriteImage({{"sprite", "/client_ext/sprites/battle/white-fill.sprite"}}),
      SpriteImage({{"sprite", "/client_ext/sprites/battle/circle-markers.sprite"}}),
      SpriteImage({{"sprite", "/client_ext/sprites/battle/circle_block.sprite"}}),
  });
}

}  // namespace ui
