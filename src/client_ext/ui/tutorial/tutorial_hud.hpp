// The battle intro's teaching: a gradient backdrop behind the HUD and yellow hint texts beside
// its controls, faded in during the intro and out after it, and kept away while the client has
// switched this tutorial off.
//
//   tutorial_hud_root()({
//       {"name", "hud"},
//       ...the HUD...
//   })
//   hud_hint({{"text", bind(R"(tr("hint_jump"))")}, {"offset", 10}})({
//       jump_button,
//   })
//
// Root and hints share three states: "disabled" (hidden at once, the root without picture),
// "hidden" (faded out) and "active" (faded in). Without a `state` prop they follow the default
// state: "disabled" while `tutorial.battle_tutorial_state` is BattleTutorialUIState.HIDDEN, else
// "active" while `battle.state` is BattleState.BATTLE_INTRO, else "hidden"; that reads the
// contexts `tutorial` and `battle`.
#pragma once

#include <string>
#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view HUD_APPEAR_ANIMATION = "/client_ext/ui/tutorial/hud_appear.act";
inline constexpr std::string_view HUD_DISAPPEAR_ANIMATION =
    "/client_ext/ui/tutorial/hud_disappear.act";
// The default state's rule, for screens that put a case of their own before it.
inline constexpr std::string_view TUTORIAL_HUD_DEFAULT_STATE =
    "if tutorial.battle_tutorial_state == BattleTutorialUIState.HIDDEN then \"disabled\" "
    "else if battle.state == BattleState.BATTLE_INTRO then \"active\" else \"hidden\"";
inline constexpr std::string_view TUTORIAL_HUD_PICTURE =
    "/client_ext/sprites/battle/tutorial_gradient_bg.sprite";

// A `tutorial_root` in the state `state` (literal or live; the default state when absent) whose
// first child "tutorial_hud_backdrop" draws the gradient backdrop stretched over it. It has no
// visibility switch: what the second call puts inside shows in every state; only the backdrop
// fades.
Node tutorial_hud_root(const Record& props = {}, const Site& site = Site::current());

// The binding text of the state of a battle control's hint, `control` naming its flags in the
// battle tutorial (`battle_tutorial.hints.<control>`): in a tutorial battle "active" while its
// flag holds, else "hidden"; in other battles the default state. Reads `battle_tutorial`,
// `tutorial` and `battle`. `control` is letters, digits and underscores.
std::string battle_hint_state_rule(std::string_view control);

// The hint text "hint_text", autotest-tagged with its own text. Props:
//   text    the hint (a translated text or a live binding)
//   state   "disabled", "hidden" or "active", literal or live (the default state)
//   width   fixed width in points; the height follows the text
//   hfill   share of the parent's width when `width` is absent (without either: the text's size)
//   size    font size (18)
//   offset  points from the anchored edge (0; the centre variant has none)
// It shows in yellow while "active". The four differ in where they stand in the caller's holder:
// centre: centred horizontally; left: centred vertically, its right edge `offset` inside the
// holder's right edge; right: centred vertically, its left edge `offset` inside the left edge;
// bottom: centred horizontally, its bottom edge `offset` inside the bottom edge.
Node hud_hint_text_center(const Record& props = {}, const Site& site = Site::current());
Node hud_hint_text_left(const Record& props = {}, const Site& site = Site::current());
Node hud_hint_text_right(const Record& props = {}, const Site& site = Site::current());
Node hud_hint_text_bottom(const Record& props = {}, const Site& site = Site::current());

// The hint box "hud_hint", a column whose second call adds the control the hint is about. With a
// `text` (false counts as one), the hint hangs `offset` points above that control's top edge,
// centred on it, in a holder that takes no room (tag "tutorial_hud"); without one the column
// holds only the control. The props are those of the hint text.
Node hud_hint(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
