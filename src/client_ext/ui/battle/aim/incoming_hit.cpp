#include "client_ext/ui/battle/aim/incoming_hit.hpp"

#include "client_ext/ui/battle/aim/aim.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::aim {

namespace {

constexpr std::string_view ANIMATION = "/client_ext/ui/battle/aim/incoming_hit.act";

// At angle 0 the arc lies right of the screen centre, 123 to 177 points out.
Node arc() {
  return texture_rect({{"sprite", "/client_ext/sprites/battle/incoming_hit_marker.sprite"},
                       {"draw_mode", DrawMode.STRETCH_BOTH},
                       {"color", state_var("color")}})({
      {"name", "arc"},
      Size({{"hfixed", 54}, {"vfixed", 80}}),
      Anchor({{"left", 123}, {"vcenter", 0}}),
      StateHolder({
          {"state", "dead"},
          StateList({
              {"alive", StateEntry({{"color", COLOR.RED}})},
              {"dead", StateEntry({{"color", Color(1, 0, 0, 0)}})},
              StateTransition({{"from", "alive"}, {"to", "dead"}, {"animation", ANIMATION}}),
          }),
      }),
      StateReplay({{"previous", "alive"}, {"state", "dead"}}),
  });
}

}  // namespace

// The turning control is a point at the aim control's centre, so the arc turns about the centre.
Node incoming_hit() {
  return control()({
      {"name", "incoming_hit"},
      Size({{"fixed", 0}}),
      Anchor({{"center", 0}}),
      Angle({{"angle", 0}}),
      HitDirectionMarker(
          {{"azimuth", bind("azimuth")}, {"world", "BattleWorld"}, {"update_angle", true}}),
      TimedRelease({{"seconds", 1.5}}),
      arc(),
  });
}

namespace {
const PrototypeRegistration registration{INCOMING_HIT_KEY, &incoming_hit};
}

}  // namespace ui::battle::aim
