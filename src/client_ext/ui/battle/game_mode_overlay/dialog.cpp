/*
 * Builds a full-screen overlay presenting the current game mode: a framed card, the mode's
 * description page and a start button. `tutorial.battle_game_mode_overlay` selects the state, and
 * the state holder passes it on as variables for the dimming, the tints and the button, so these
 * parts do not read the flag themselves. Pressing the button emits MODE_LEARNED_EVENT with the
 * mode; the overlay begins to hide only when the flag turns falsy. It is registered under
 * DIALOG_KEY.
 */
#include "client_ext/ui/battle/game_mode_overlay/dialog.hpp"

#include <string>

#include "client_ext/ui/battle/game_mode_overlay/description_factory.hpp"
#include "client_ext/ui/battle/game_mode_overlay/game_mode.hpp"
#include "client_ext/ui/battle/game_mode_overlay/page_parts.hpp"
#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui::battle::game_mode_overlay {

namespace {

// A negative offset puts a corner outside its parent: each sprite reaches 5 points beyond the
// card's edges.
constexpr double kCornerOut = -5;

// Starting from "invisible" makes an overlay created with the flag already set play the appear
// transition instead of showing at once. The dimming is black with alpha 0xE6, 230 of 255 or about
// 90%, so the battle stays faintly visible behind it.
Node overlay_states() {
  return StateHolder({
      {"state", bind("if truthy(tutorial.battle_game_mode_overlay) then \"visible\" else "
                     "\"invisible\"")},
      {"previous_state", "invisible"},
      StateList({
          {"visible", StateEntry({{"background_color", Color::rgba(0x000000E6)},
                                  {"content_color", COLOR.WHITE},
                                  {"button_visible", true}})},
          {"invisible", StateEntry({{"background_color", COLOR.TRANSPARENT},
                                    {"content_color", COLOR.TRANSPARENT_WHITE},
                                    {"button_visible", false}})},
          // The files show and hide the overlay; the declared ends keep a missing file from
          // leaving it stuck over the battle or never showing it.
          StateTransition({{"from", "invisible"},
                           {"to", "visible"},
                           {"animation", std::string(OVERLAY_APPEAR_ANIMATION)},
                           {"end_visible", true}}),
          StateTransition({{"from", "visible"},
                           {"to", "invisible"},
                           {"animation", std::string(OVERLAY_DISAPPEAR_ANIMATION)},
                           {"end_visible", false}}),
      }),
  });
}

// One frame corner, the one sprite mirrored into each corner of the card block.
Node corner(std::string_view name, const Record& anchor, const Value& mirror = Value()) {
  return texture_rect(
      {{"sprite", "/client_ext/sprites/battle/game_mode_overlay/description_frame.sprite"},
       {"color", state_var("content_color")}})({
      {"name", name},
      Size({{"content", 1}}),
      Anchor(anchor),
      mirror,
  });
}

// A scale of -1 flips the picture along that axis: x for the bottom right corner, y for the top
// left, both for the top right. The pivot has a 1 on exactly the flipped axes, so change the two
// together. The bottom left corner shows the sprite as it is and needs no mirroring.
Record mirrored(Vec2 pivot, Vec2 scale) {
  return {picture_pivot(pivot), Scale({{"scale", scale}})};
}

// The block takes its size from its last child, so game_mode has to stay last; a corner placed
// after it would shrink the block to the size of the sprite. The title and description fields hold
// translation keys, which the bindings pass through tr.
Node card_block() {
  return control()({
      {"name", "card_block"},
      Size({{"last_child", 1}}),
      Anchor({{"top", 30}, {"hcenter", 0}}),
      corner("bottom_left", {{"bottom", kCornerOut}, {"left", kCornerOut}}),
      corner("bottom_right", {{"bottom", kCornerOut}, {"right", kCornerOut}},
             Value(mirrored({1, 0}, {-1, 1}))),
      corner("top_left", {{"top", kCornerOut}, {"left", kCornerOut}},
             Value(mirrored({0, 1}, {1, -1}))),
      corner("top_right", {{"top", kCornerOut}, {"right", kCornerOut}},
             Value(mirrored({1, 1}, {-1, -1}))),
      game_mode({{"thumbnail", bind("battle.game_mode_thumbnail_path")},
                 {"title", bind("tr(battle.game_mode_title)")},
                 {"description", bind("tr(battle.game_mode_description)")}})({
          {"name", "game_mode"},
      }),
  });
}

// Disabled with the whole seconds left on its face while the cooldown runs; a cooldown the data
// does not give counts as run out, so that the button never stays shut with nothing to count.
Node start_battle_button() {
  // Both bindings test the same condition, so the caption and the enabled state switch together.
  // At 12.7 seconds floor gives 12 and the face shows "12", where the format alone would round to
  // "13". During the last second it shows "0" and the button is still disabled, because 0.4 is
  // greater than 0.
  return std_bordered_button(
      {{"text", bind("if tutorial.learn_cooldown_sec > 0 then format(\"{:.0f}\", "
                     "[floor(tutorial.learn_cooldown_sec)]) else "
                     "tr(\"game_mode_overlay_play_button\")")},
       {"enabled", bind("!(tutorial.learn_cooldown_sec > 0)")}})({
      {"name", "start_battle"},
      AutotestTag("start_battle"),
      Size({{"hfixed", 300}, {"vfixed", 45}}),
      Anchor({{"right", 50}, {"bottom", 50}}),
      Visibility({{"visible", state_var("button_visible")}}),
      EmitFlowEventToSelf(
          {{"name", std::string(MODE_LEARNED_EVENT)}, {"data", bind("battle.game_mode")}}),
  });
}

}  // namespace

// The root fills the screen and is hit-tested as a rectangle, so touches beside the button still
// land on the dialog. The dimming lies outside "content" to reach the screen's edges, while the
// page and the button keep to the safe area. The description page hangs under the background
// picture and is placed relative to it.
Node dialog() {
  return control()({
      {"name", "game_mode_overlay_dialog"},
      AutotestTag("game_mode_overlay_dialog"),
      Anchor({{"fill", 0}}),
      kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
      kind_root("KeyboardInput")(),
      world_context("battle", "BattleStateInfoSingleComponent"),
      world_context("flow", "FlowSingleComponent", "Flow"),
      world_context("tutorial", "TutorialModelSingleComponent", "Flow"),
      overlay_states(),
      // Declared off: only the overlay's animations show it.
      Visibility({{"visible", false}}),
      control()({
          {"name", "dimming"},
          Anchor({{"fill", 0}}),
          ColorRect({{"color", state_var("background_color")}}),
      }),
      card_block(),
      control()({
          {"name", "content"},
          Anchor({{"fill", 0}}),
          SafeAreaAnchor({{"all", true}}),
          texture_rect(
              {{"sprite", "/client_ext/sprites/battle/game_mode_overlay/background.sprite"}})({
              {"name", "background"},
              Size({{"content", 1}}),
              Anchor({{"center", 0}}),
              Colorize({{"color", state_var("content_color")}}),
              description_factory({}),
          }),
          start_battle_button(),
      }),
  });
}

namespace {
const PrototypeRegistration registration{DIALOG_KEY, &dialog};
}

}  // namespace ui::battle::game_mode_overlay
