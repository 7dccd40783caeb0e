// The round button of the battle HUD. It turns touches into actions of "BattleWorld" (on
// press, on each of its clicks, on release), flow events and a click sound, looks pressed or
// disabled, and carries a tutorial hint above itself; given `input_comp`, it is the inert,
// movable copy that the HUD layout editor shows.
//
//   hud_button_base({{"size", layout_size("reload")}, {"color", layout_color("reload")},
//                    {"icon", "/client_ext/sprites/battle/reload.sprite"},
//                    {"event_mode", ButtonEventMode.ON_PRESS},
//                    {"down_action_name", "reload"}, {"hint", tr("tutor_control_part6")}})({
//       layout_position("reload"),
//       Visibility({{"visible", bind("battle_tutorial.controls.reload")}}),
//   })
//
// Props (read once, when the prototype is built):
//   size                the button's 2D size in points (always given)
//   color               tint of the whole button
//   icon, atlas, frame  the icon sprite ("icon", centred, filling `icon_scale` (1) of the button)
//   text                a label ("label", centred)
//   event_mode          a literal ButtonEventMode; absent: fires on release, keeping its press
//                       however far the finger goes. Only a literal ON_RELEASE lets go of a touch
//                       dragged past `threshold` (0.15)
//   enabled             the input switch (enabled)
//   allow_transparency  only a literal false keeps touches from what lies beneath
//   press_action_name/_value, down_action_name/_value, release_action_name/_value
//                       world actions on press, on each click and on release, with their digital
//                       values; press and click actions are processed once unless the button is
//                       continuous, release actions never
//   flow_event_name, on_press_flow_event_name, on_release_flow_event_name
//                       flow events on click, press and release, without data or target
//   sound_event_name    a sound of the sound table played on click
//   hint, hint_offset, hint_width, hint_state
//                       the tutorial hint (`hud_hint`'s text, offset, width and state)
//   input_comp          a component replacing all input: no switch, look changes, emitters or
//                       sound; the button always looks "normal"
//   content             added to the circle last, so it draws above the rest
//   id, padding         accepted and ignored
// The result is the hint box "hud_hint"; further calls add to it, so whatever places, shows or
// tags the button moves its hint too. Inside it the circle "hud_button" holds the background,
// the icon, the label and `content`, with the states "normal", "pressed" and "disabled".
#pragma once

#include <functional>
#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle {

inline constexpr std::string_view HUD_BUTTON_BACKGROUND =
    "/client_ext/sprites/battle/circle_button_bg.sprite";

Node hud_button_base(const Record& props = {}, const Site& site = Site::current());

// What places a HUD button: `hud_button_base` itself, or a wrapper handing it on (the layout
// editor's, which makes the button movable).
using HudButtonBuilder = std::function<Node(const Record& props, const Site& site)>;

}  // namespace ui::battle
