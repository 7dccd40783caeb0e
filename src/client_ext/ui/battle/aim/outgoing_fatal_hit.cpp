/*
 * Declares the marker for a vital hit, whose size and visibility come from its own state holder.
 * The bound `vital` field picks the state that the replay starts from, and both starts end in
 * "fatal_finish".
 */
#include "client_ext/ui/battle/aim/outgoing_fatal_hit.hpp"

#include "client_ext/ui/battle/aim/aim.hpp"
#include "client_ext/ui/battle/aim/outgoing_hit.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::aim {

namespace {

constexpr std::string_view ANIMATION = "/client_ext/ui/battle/aim/outgoing_fatal_hit.act";

// Gives every state the same four variables, so no state leaves one of them undefined.
Node entry(double size, bool visible) {
  return StateEntry(
      {{"size", size}, {"dash_color", COLOR.TRANSPARENT}, {"dash_frame", 0}, {"visible", visible}});
}

}  // namespace

Node outgoing_fatal_hit() {
  // With `vital` true the replay runs from "fatal_start" (size 160, visible) to "fatal_finish"
  // (90, not visible), the pair that ANIMATION is declared for. With `vital` false it starts from
  // "fatal_hide", and both ends are invisible.
  return control()({
      {"name", "outgoing_fatal_hit"},
      Size({{"fixed", state_var("size")}}),
      Anchor({{"center", 0}}),
      Visibility({{"visible", state_var("visible")}}),
      StateHolder({
          {"state", "fatal_finish"},
          StateList({
              {"fatal_start", entry(160, true)},
              {"fatal_hide", entry(0, false)},
              {"fatal_finish", entry(90, false)},
              StateTransition(
                  {{"from", "fatal_start"}, {"to", "fatal_finish"}, {"animation", ANIMATION}}),
          }),
      }),
      StateReplay({{"previous", bind(R"(if vital then "fatal_start" else "fatal_hide")")},
                   {"state", "fatal_finish"}}),
      hit_marker_dashes(),
  });
}

namespace {
const PrototypeRegistration registration{OUTGOING_FATAL_HIT_KEY, &outgoing_fatal_hit};
}

}  // namespace ui::battle::aim
