/*
 * Draws an avatar cell in layers: a background, a side picture holding either the player's picture
 * or a status picture, and a frame on top. Two state holders work on the same record: the outer
 * one picks the colours and side picture, the inner one the status picture. Their values reach the
 * drawing nodes by name through `state_var`, so the names in the state entries and in the nodes
 * must agree.
 */
#include "client_ext/ui/battle/info/player_icon.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

namespace {

// The cell's outer side. The frame takes 2 from each edge, which leaves 42 for the background, and
// the status inset takes 5 more from each edge, which leaves 32 for the status picture.
constexpr double kSide = 46;
constexpr double kFrame = 2;
constexpr double kStatusInset = 5;

// Anchoring all four edges makes the child's size follow its parent, so no size is given beside
// it.
Record inset(double by) {
  return {{"left", by}, {"right", by}, {"top", by}, {"bottom", by}};
}

// One entry of the outer state list; it sets all three values that the cell reads, so no state
// lacks one.
Node look(Value picture, Color background, Color frame) {
  return StateEntry(
      {{"bg_picture", std::move(picture)}, {"bg_color", background}, {"border_color", frame}});
}

// `icon` and `border` each serve twice, as the sprite and as the visibility of the rectangle that
// draws it.
Node status_look(Value picture, Value border, Color tint) {
  return StateEntry({{"icon", std::move(picture)}, {"border", std::move(border)}, {"color", tint}});
}

// The order of the tests decides: a disconnected player who is also dead reads "disconnected", and
// an unrevealed one is never shown as dead. A dead local player counts with the teammates. The
// tint applies to the skull picture's node alone, since the border is a separate node drawn in
// white.
Node status_icon() {
  const std::string dead = "/client_ext/sprites/battle/dead_thmb.sprite";
  const std::string dead_border = "/client_ext/sprites/battle/dead_thmb_border.sprite";
  return control()({
      {"name", "status_icon"},
      Anchor(inset(kStatusInset)),
      Visibility({{"visible", bind(R"(item.icon == "" || item.icon == false)")}}),
      StateHolder({
          {"state", bind(R"(if !item.is_connected then "disconnected" )"
                         R"(else if item.is_unrevealed then "unrevealed" )"
                         R"(else if !item.is_alive then )"
                         R"((if item.is_teammate || item.is_self then "dead_teammate" )"
                         R"(else "dead_enemy") else "none")")},
          StateList({
              {"none", status_look("", "", COLOR.WHITE)},
              {"disconnected",
               status_look("/client_ext/sprites/battle/disconnected_thmb.sprite", "", COLOR.WHITE)},
              {"dead_teammate", status_look(dead, dead_border, Color(0.451, 0.549, 0.69, 1))},
              {"dead_enemy", status_look(dead, dead_border, Color(0.698, 0.227, 0.212, 1))},
              {"unrevealed",
               status_look("/client_ext/sprites/battle/unrevealed_thmb.sprite", "", COLOR.WHITE)},
          }),
      }),
      texture_rect({{"sprite", state_var("icon")}, {"color", state_var("color")}})({
          {"name", "status_picture"},
          Size({{"fill", 1}}),
          Visibility({{"visible", state_var("icon")}}),
      }),
      texture_rect({{"sprite", state_var("border")}, {"color", COLOR.WHITE}})({
          {"name", "status_border"},
          Size({{"fill", 1}}),
          Visibility({{"visible", state_var("border")}}),
      }),
  });
}

// Its visibility is the exact opposite of the status icon's, so one of the two shows at a time;
// change both conditions together.
Node player_picture() {
  return texture_rect({{"sprite", bind("item.icon")}, {"atlas", BATTLE_ATLAS}})({
      {"name", "player_icon"},
      Size({{"fill", 1}}),
      Visibility({{"visible", bind(R"(item.icon != "" && item.icon != false)")}}),
  });
}

// Being disconnected or dead comes before the side, so a dead squadmate gets the same faint look
// as a dead enemy. `is_self` is tested ahead of `is_teammate`, so a record with both set reads
// "self". The frame comes last with its centre left out, so that it covers the edges and not the
// pictures.
Node player_icon_prototype() {
  const Color gone(0, 0, 0, 0.35), gone_frame(0.13, 0.13, 0.13, 0.54);
  const Color here(0.21, 0.21, 0.21, 0.9), here_frame(0.13, 0.13, 0.13, 0.92);
  return control()({
      {"name", "player_icon"},
      Size({{"fixed", kSide}}),
      StateHolder({
          {"state", bind(R"(if !item.is_connected then "disconnected" )"
                         R"(else if !item.is_alive then "dead" else if item.is_self then "self" )"
                         R"(else if item.is_teammate then "teammate" )"
                         R"(else if item.is_squadmate then "squadmate" else "enemy")")},
          StateList({
              {"disconnected", look("", gone, gone_frame)},
              {"dead", look("", gone, gone_frame)},
              {"self", look("/client_ext/sprites/battle/self_background.sprite", here, here_frame)},
              {"teammate",
               look("/client_ext/sprites/battle/teammate_background.sprite", here, here_frame)},
              {"squadmate",
               look("/client_ext/sprites/battle/squadmate_background.sprite", here, here_frame)},
              {"enemy",
               look("/client_ext/sprites/battle/enemy_background.sprite", here, here_frame)},
          }),
      }),
      battle_color_rect({{"color", state_var("bg_color")}})({
          {"name", "background"},
          Anchor(inset(kFrame)),
      }),
      // Beside the background rather than in it, so that its translucency does not fade the
      // pictures.
      texture_rect({{"sprite", state_var("bg_picture")}, {"color", COLOR.WHITE}})({
          {"name", "bg_icon"},
          Anchor(inset(kFrame)),
          status_icon(),
          player_picture(),
      }),
      battle_color_nine_patch_rect(
          {{"color", state_var("border_color")}, {"cap", kFrame}, {"center_enabled", false}})({
          {"name", "frame"},
          Size({{"fill", 1}}),
      }),
  });
}

// The skirmish view's avatar rows make their cells through this key.
const PrototypeRegistration registration{PLAYER_ICON_KEY, &player_icon_prototype};

}  // namespace

Node player_icon() {
  return player_icon_prototype();
}

}  // namespace ui::battle::info
