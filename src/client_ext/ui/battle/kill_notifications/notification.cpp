/*
 * Builds the kill notice and registers it for the overlay's repeater. Two state holders drive it:
 * "fade" supplies the colour, scale and offsets that the transition animates, and "side" supplies
 * the colour of the mark. Their variables have different names, so both can serve the same
 * children. The notice has no size, and the mark and the two counters are placed around its point.
 */
#include "client_ext/ui/battle/kill_notifications/notification.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::kill_notifications {

namespace {

constexpr std::string_view ANIMATION = "/client_ext/ui/battle/kill_notifications/transition.act";

// "hidden" is the opaque start and "shown" the transparent end, so moving to "shown" fades the
// notice out. Scale, position and counter offset are equal in both states; any movement in between
// comes from the animation.
Node fade_states() {
  const auto entry = [](Color color) {
    return StateEntry({{"color", color},
                       {"scale", Vec2{1, 1}},
                       {"alive_counter_offset", 0},
                       {"position", Vec2{0, 0}}});
  };
  return StateHolder({
      {"name", "fade"},
      StateList({
          {"hidden", entry(COLOR.WHITE)},
          {"shown", entry(COLOR.TRANSPARENT_WHITE)},
          StateTransition({{"to", "shown"}, {"animation", ANIMATION}}),
      }),
  });
}

// Any victim type other than ENEMY takes the teammate colour.
Node side_states() {
  return StateHolder({
      {"name", "side"},
      {"state",
       bind(
           R"(if victim_type == UIKillFeedEventPlayerType.ENEMY then "enemy_killed" else "teammate_killed")")},
      StateList({
          {"enemy_killed", StateEntry({{"text_color", S.KILL_NOTIFICATIONS.ENEMY_COLOR}})},
          {"teammate_killed", StateEntry({{"text_color", S.KILL_NOTIFICATIONS.ALLY_COLOR}})},
      }),
  });
}

// Shared by the mark and the counters. The text itself is missing, so each caller must set "text"
// before using the record.
Record label_style(const Value& color) {
  return {{"font", S.KILL_NOTIFICATIONS.FONT},
          {"color", color},
          {"word_wrap", false},
          {"use_fastpath", true},
          {"shadow_color", COLOR.BLACK_ALPHA_05},
          {"material_path", MATERIALS.TEXTURE}};
}

// Its colour comes from the "side" holder, its scale and position from "fade", so this control
// must stay below both.
Node mark() {
  Record style = label_style(state_var("text_color"));
  style.set("text", "-1");
  return control()({
      {"name", "mark"},
      Position({{"position", state_var("position")}}),
      Pivot({{"value", 0.5}}),
      Scale({{"scale", state_var("scale")}}),
      Anchor({{"center", 0}}),
      Size({{"max_child", 1}}),
      text(style)({{"name", "minus_one"}, Size({{"content", 1}}), Anchor({{"center", 0}})}),
  });
}

// A counter's picture at its natural size with its count inside, kept 20 points from the side
// facing the mark so that longer counts grow away from it.
Node counter(std::string_view name, std::string_view sprite, bool teammates) {
  // On a parent without size, the anchor puts the inner edge of each picture on the parent's
  // point: the teammates extend to the left, the enemies to the right. An offset of 10 moves each
  // outwards by 10, leaving 20 between them.
  Record style = label_style(COLOR.WHITE);
  style.set("text", bind(teammates ? "alive_teammates" : "alive_enemies"));
  const Value offset = state_var("alive_counter_offset");
  return texture_rect({{"sprite", sprite}})({
      {"name", name},
      Size({{"content", 1}}),
      teammates ? Anchor({{"right", offset}, {"vcenter", 0}})
                : Anchor({{"left", offset}, {"vcenter", 0}}),
      text(style)({
          {"name", "count"},
          teammates ? Anchor({{"left", 0}, {"right", 20}, {"top", 0}, {"bottom", 0}})
                    : Anchor({{"left", 20}, {"right", 0}, {"top", 0}, {"bottom", 0}}),
          Align({{"align", (teammates ? Alignment.RIGHT : Alignment.LEFT) | Alignment.MIDDLE}}),
      }),
  });
}

}  // namespace

Node notification() {
  // The replay names "hidden" and "shown" because that is the move the transition is defined for.
  // Only alpha is passed down, so the fade leaves the mark's own colour alone. The release after 4
  // seconds limits how long the animation can run.
  return control()({
      {"name", "kill_notification"},
      Size({{"fixed", 0}}),
      TimedRelease({{"seconds", 4.0}}),
      fade_states(),
      side_states(),
      StateReplay({{"holder", "fade"}, {"previous", "hidden"}, {"state", "shown"}}),
      Colorize({{"color", state_var("color")}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
      mark(),
      counter("alive_teammates", "/client_ext/sprites/battle/alive_teammates_bg.sprite", true),
      counter("alive_enemies", "/client_ext/sprites/battle/alive_enemies_bg.sprite", false),
  });
}

namespace {
const PrototypeRegistration registration{NOTIFICATION_KEY, &notification};
}

}  // namespace ui::battle::kill_notifications
