// The overlay of the guided tutorial battle, "client_ext.ui.battle.tutorial.tutorial_overlay":
// the goals the player has to reach now with the lesson progress row, tool tips on the HUD's
// touch controls, and the dialogs that welcome, introduce the lessons, ask for the shooting mode
// and congratulate. It decides nothing: every piece shows while its flag of "BattleWorld"'s
// `BattleTutorialUISingleComponent` (the context `battle_tutorial`) is set, and nothing in it
// clears a flag. It answers only with the world action "battle_tutorial_user_interaction" when a
// dialog is dismissed and the flow event "tutorial.battle.autoshooting" (true for automatic fire,
// false for manual) when a shooting mode is picked.
//
// The root "tutorial_overlay" fills its holder and exposes `battle_tutorial` and `hud` (the HUD
// layout, `HudConfigSingleComponent`) to what it holds: from the bottom up the goals column
// "goals", the tool-tip layer "controls_tooltips" and the dialogs "move_to_point",
// "shooting_hip_auto", "shooting_ads_auto", "shooting_ads_manual" (the shooting-mode choice),
// "ability_damage" and "congratulations". Only a shown dialog takes input.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::tutorial {

inline constexpr std::string_view TUTORIAL_OVERLAY_KEY =
    "client_ext.ui.battle.tutorial.tutorial_overlay";
inline constexpr std::string_view USER_INTERACTION_ACTION = "battle_tutorial_user_interaction";
inline constexpr std::string_view DELAY_ANIMATION = "/client_ext/ui/battle/tutorial/delay.act";

// The text-block frame: shown while `visible` (when given), holding `content` (a control, a
// component or a list of them) over the picture "text_block", which stands 20 points beyond the
// control on the left and right and 10 above and below. The caller sizes the control.
Node frame(const Record& props = {}, const Site& site = Site::current());

// One goal: a frame shown while `visible`, as big as its column "goal_lines" (at least 300
// points wide): the `title` ("title") over the `description` ("description", only when given).
// With `mark_visible` the check mark "mark" stands beside the frame, 50 points beyond its right
// edge, shown while `mark_visible` holds.
Node goal(const Record& props = {}, const Site& site = Site::current());

// The lesson progress row "lessons_progress": the control "progress" holding one step
// ("client_ext.ui.battle.tutorial.lesson_cell") per element of `battle_tutorial.lessons_states`
// in the row "steps" and the bars that join them ("client_ext.ui.battle.tutorial.lesson_line")
// in the row "bars" beneath; with `label` the label "label" under it.
Node lessons_progress(const Record& props = {}, const Site& site = Site::current());

// The text bubble "tooltip", 350 x 75 points, shown while `visible` (when given): the `text`
// shrunk to fit; with `arrow` the arrow "arrow" hanging from under its bottom edge, its centre
// `arrow_hcenter` (0) points right of the bubble's. The caller places it.
Node tooltip(const Record& props = {}, const Site& site = Site::current());

// A tip on the HUD control of the layout id `ctrl`: a holder that covers the control exactly
// (size, position and anchors from the HUD layout, followed live), shown while `visible`; with
// `highlight` the frame "highlight" at twice its size on its centre; the bubble (`text`, `arrow`,
// `arrow_hcenter`) `bottom` (15) points above its top edge and `hcenter` (0) points right of its
// centre.
Node control_tooltip(const Record& props = {}, const Site& site = Site::current());

// A tip on a gesture: the finger picture at its natural size, shown while `visible`, with the
// bubble above it placed as for `control_tooltip`. The caller places the finger.
Node hand_tooltip(const Record& props = {}, const Site& site = Site::current());

// One dialog, shown while `visible`: a modal input blocker over the whole screen carrying the
// continue state (`skip_state`, a state name or a live binding; "hidden" when not given), the
// continue button "continue" covering the screen while the state shows it, and the panel
// "panel" (the whole screen, or with `half` a full-width band centred on it, at least 420 points
// high) holding the column "column": a flexible space, `content`, a flexible space and the
// continue line "continue_line". The continue button takes the focus as it shows; its click,
// Esc and Back send USER_INTERACTION_ACTION into "BattleWorld".
Node dialog(const Record& props = {}, const Site& site = Site::current());

// A text label in a frame: the props of a text label (`text`, `font`, `material_path`, ...)
// reach the text "text". With `size_by_content` the frame hugs the text, at most `hmax` points
// wide (wrapping when given); otherwise the text fills the frame. `align` (centre and middle).
Node framed_text(const Record& props = {}, const Site& site = Site::current());

// The fire-mode blocks "fire_mode_auto" and "fire_mode_manual": a bar, the title, the tip and the
// picture, 20 points apart and centred.
Node fire_mode_auto(const Record& props = {}, const Site& site = Site::current());
Node fire_mode_manual(const Record& props = {}, const Site& site = Site::current());

Node tutorial_overlay();

}  // namespace ui::battle::tutorial
