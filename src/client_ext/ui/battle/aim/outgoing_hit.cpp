/*
 * Builds the plain hit marker, and the four-dash frame it exposes as `hit_marker_dashes`. A state
 * holder supplies `size`, `visible`, `dash_color` and `dash_frame` to the square and its dashes,
 * and a replay takes the holder from a start state to "finish". Every state has transparent
 * dashes, so they are seen only through the animation between two states.
 */
#include "client_ext/ui/battle/aim/outgoing_hit.hpp"

#include <numbers>

#include "client_ext/ui/battle/aim/aim.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::aim {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double DASH = 44;

constexpr std::string_view ANIMATION = "/client_ext/ui/battle/aim/outgoing_hit.act";

Node dash(double angle, const Record& anchor) {
  return texture_rect({{"sprite", DASH_SPRITE},
                       {"frame", state_var("dash_frame")},
                       {"color", state_var("dash_color")}})({
      {"name", "dash"},
      Size({{"fixed", DASH}}),
      Anchor(anchor),
      Pivot({{"value", 0}}),
      Angle({{"angle", angle}}),
  });
}

Node entry(double size, bool visible) {
  return StateEntry(
      {{"size", size}, {"dash_color", COLOR.TRANSPARENT}, {"dash_frame", 3}, {"visible", visible}});
}

}  // namespace

// The turned dashes stand 44 points outside the square on the side they turn across, so that
// after the turn each lies inside its corner.
List hit_marker_dashes() {
  // In a 120-point square the second dash has its top-left corner at (120, 0); the quarter turn
  // about that corner brings it to 76..120 across and 0..44 down.
  return List{
      dash(0, {{"left", 0}, {"top", 0}}),
      dash(pi / 2, {{"right", -DASH}, {"top", 0}}),
      dash(pi, {{"right", -DASH}, {"bottom", -DASH}}),
      dash(-pi / 2, {{"left", 0}, {"bottom", -DASH}}),
  };
}

// Only "start" has an animated transition to "finish", so a fatal hit, replayed from "start_hide",
// passes between two hidden states and shows nothing.
Node outgoing_hit() {
  return control()({
      {"name", "outgoing_hit"},
      Size({{"fixed", state_var("size")}}),
      Anchor({{"center", 0}}),
      Pivot({{"value", 0.5}}),
      Scale({{"value", bind("cross_scale")}}),
      Visibility({{"visible", state_var("visible")}}),
      StateHolder({
          {"state", "finish"},
          StateList({
              {"start", entry(120, true)},
              {"start_hide", entry(120, false)},
              {"finish", entry(90, false)},
              StateTransition({{"from", "start"}, {"to", "finish"}, {"animation", ANIMATION}}),
          }),
      }),
      StateReplay(
          {{"previous", bind(R"(if vital then "start_hide" else "start")")}, {"state", "finish"}}),
      hit_marker_dashes(),
  });
}

namespace {
const PrototypeRegistration registration{OUTGOING_HIT_KEY, &outgoing_hit};
}

}  // namespace ui::battle::aim
