/*
 * Draws one round mark as a coloured square inside a frame, both coloured by a state taken from
 * `item`. Unlike the avatar cell, `item` is a plain number here and not a record.
 */
#include "client_ext/ui/battle/info/round_icon.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

namespace {

constexpr double kSide = 18;
// Used as the fill's inset and as the frame's cap, so the two meet: an 18 square keeps a 14 fill.
constexpr double kFrame = 2;

// A value of 2 gives the teammate colour and 1 the enemy colour; anything else, such as 0, falls
// to "empty".
Node round_icon_prototype() {
  const Color won_frame(0.13, 0.13, 0.13, 0.35);
  return control()({
      {"name", "round_icon"},
      Size({{"fixed", kSide}}),
      StateHolder({
          {"state", bind(R"(if item == 2 then "teammate_win" else if item == 1 then "enemy_win" )"
                         R"(else "empty")")},
          StateList({
              {"teammate_win",
               StateEntry({{"fill_color", Color(0.39, 0.6, 0.96, 1)}, {"frame_color", won_frame}})},
              {"enemy_win", StateEntry({{"fill_color", Color(0.85, 0.18, 0.13, 1)},
                                        {"frame_color", won_frame}})},
              {"empty", StateEntry({{"fill_color", Color(0, 0, 0, 0.35)},
                                    {"frame_color", Color(0.13, 0.13, 0.13, 0.54)}})},
          }),
      }),
      battle_color_rect({{"color", state_var("fill_color")}})({
          {"name", "fill"},
          Anchor({{"left", kFrame}, {"right", kFrame}, {"top", kFrame}, {"bottom", kFrame}}),
      }),
      battle_color_nine_patch_rect(
          {{"color", state_var("frame_color")}, {"cap", kFrame}, {"center_enabled", false}})({
          {"name", "frame"},
          Size({{"fill", 1}}),
      }),
  });
}

// The skirmish view repeats this key over each team's list of wins.
const PrototypeRegistration registration{ROUND_ICON_KEY, &round_icon_prototype};

}  // namespace

Node round_icon() {
  return round_icon_prototype();
}

}  // namespace ui::battle::info
