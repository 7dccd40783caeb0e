/*
 * Builds one flag cell from the shared capture point square, without its label, and scales it with
 * a state. The state follows `item.is_being_captured`, and the inner control reads the resulting
 * `scale` through `state_var`.
 */
#include "client_ext/ui/battle/info/flag.hpp"

#include <string>

#include "client_ext/ui/battle/capture_point_progress.hpp"
#include "client_ext/ui/battle/info/capture_point.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

namespace {

// The scale sits on an inner control so that the outer box keeps its fixed side and the row's
// spacing does not depend on the state. With a side of 40, a captured point draws 60 wide and
// reaches 10 past each edge.
Node flag_prototype() {
  const double side = S.SCORES_PANEL.CAPTURE_POINT_SIZE;
  return vbox({{"static_spacing", 5}})({
      {"name", "flag"},
      Size({{"fixed", side}}),
      Visibility({{"visible", bind("item.visible && item.active")}}),
      StateHolder({
          {"state", bind(R"(if item.is_being_captured then "being_captured" else "normal")")},
          StateList({
              {"being_captured", StateEntry({{"scale", 1.5}})},
              {"normal", StateEntry({{"scale", 1.0}})},
              StateTransition({{"animation", std::string(CAPTURE_POINT_CAPTURED_ANIMATION)}}),
          }),
      }),
      control()({
          {"name", "scaled"},
          Size({{"fill", 1}}),
          Anchor({{"center", 0}}),
          Pivot({{"value", 0.5}}),
          Scale({{"value", state_var("scale")}}),
          capture_point_progress(capture_point_square_props(false))({
              Size({{"fixed", side}}),
              Anchor({{"center", 0}}),
          }),
      }),
  });
}

const PrototypeRegistration registration{FLAG_KEY, &flag_prototype};

}  // namespace

Node flag() {
  return flag_prototype();
}

}  // namespace ui::battle::info
