// The map builders refuse what the map facilities cannot use, where the declaration stands.
#include "client_ext/ui/stdlib/map.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/client/transforms.hpp"

namespace ui {
namespace {

// Each builder checks its own settings when called, so a bad map declaration throws at load
// instead of reaching the runtime. Bound values pass here, since their kind is known only later.
TEST(MapBuilders, RefuseMissingOrMisshapenSettings) {
  const Record zone{{"zone_tl", bind("map.zone_tl")}, {"zone_br", Value(Vec2{100, 100})}};
  EXPECT_NO_THROW(Minimap(zone));
  EXPECT_THROW(Minimap({{"zone_tl", bind("map.zone_tl")}}), std::invalid_argument);
  EXPECT_THROW(Minimap({{"zone_tl", "north"}, {"zone_br", bind("b")}}), std::invalid_argument);
  // A radar takes the minimap's zone settings and needs a radius besides, so the copied record is
  // refused until merge adds one.
  Record radar = zone;
  EXPECT_THROW(Radar(radar), std::invalid_argument) << "a radar needs its radius";
  radar.merge({{"radius", bind("map.radar_radius")}, {"rotate", bind("map.radar_rotate")}});
  EXPECT_NO_THROW(Radar(radar));

  // A marker's object may be a binding or a transform handle; a plain number is neither.
  EXPECT_NO_THROW(MapMarker({{"object", bind("item.source_transform")}}));
  EXPECT_NO_THROW(MapMarker({{"object", transform_handle("BattleWorld", "ring")}}));
  EXPECT_THROW(MapMarker({{"rotate", true}}), std::invalid_argument);
  EXPECT_THROW(MapMarker({{"object", 3}}), std::invalid_argument);
  EXPECT_THROW(MapMarker({{"object", bind("t")}, {"confined", "yes"}}), std::invalid_argument);

  EXPECT_THROW(ParentMaskMapping({}), std::invalid_argument);
  EXPECT_NO_THROW(ParentMaskMapping({{"parent", "map"}}));
}

}  // namespace
}  // namespace ui
