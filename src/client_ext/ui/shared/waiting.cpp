#include "client_ext/ui/shared/waiting.hpp"

#include <numbers>
#include <string>

#include "client_ext/ui/stdlib.hpp"

namespace ui {

namespace {

constexpr double pi = std::numbers::pi;

Node ring(std::string_view name, std::string_view angle) {
  return texture_rect({{"sprite", "/client_ext/sprites/shared/" + std::string(name) + ".sprite"}})({
      {"name", name},
      Size({{"content", 1}}),
      // The ring's centre is its pivot, and the pivot stands at the middle of the indicator.
      Pivot({{"value", 0.5}, {"respect_in_layout", true}}),
      Position({{"value", 0.5}, {"units", PositionUnits.PERCENT}}),
      Angle({{"angle", state_var(std::string(angle))}}),
  });
}

}  // namespace

Node waiting(const Record&, const Site& site) {
  TraceScope frame(site);
  return control()({
      {"name", "waiting"},
      AutotestTag("loading_screen"),
      Size({{"max_child", 1}}),
      StateHolder({
          {"previous_state", "idle"},
          {"state", "spinning"},
          StateList({
              {"idle", StateEntry({{"angle_cw", 0.0}, {"angle_ccw", 0.0}})},
              {"spinning", StateEntry({{"angle_cw", 2 * pi}, {"angle_ccw", -2 * pi}})},
              StateTransition(
                  {{"from", "idle"}, {"to", "spinning"}, {"animation", WAITING_ANIMATION}}),
          }),
      }),
      texture_rect({{"sprite", "/client_ext/sprites/shared/waiting.sprite"},
                    {"draw_mode", DrawMode.NATURAL_SIZE_ALIGNED}})({
          {"name", "picture"},
          Size({{"content", 1}}),
          Anchor({{"hcenter", 0}, {"vcenter", 2}}),
      }),
      ring("waiting_cw", "angle_cw"),
      ring("waiting_ccw", "angle_ccw"),
  });
}

}  // namespace ui
