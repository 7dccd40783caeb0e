// The character selection dialog "client_ext.ui.battle.class_selection.dialog": the full-screen
// pop-up in which a player in a battle picks the class to enter or respawn as, sees which round
// starts, and asks to respawn. The flow injects it into the HUD's "hud_popup_mountpoint"; it
// shows only while the flow state "BattleSelectClass" is active.
//
// From the bottom up: the modal characters dialog "characters_dialog" (it takes the focus when
// shown; Esc and Back send "battle.service" to the owner) holding the service button, the centre
// column "mode_and_selection" (tag "player_info") with the round banner "round_banner" and the
// central stripe "central_stripe" (the row "class_row" of class cards, one per entry of
// `classes.classes` in list order, above a grey line), and the respawn area
// "respawn_button_area" (the countdown "time_to_respawn" while `time_to_spawn` is above 0 and the
// button "respawn_button", enabled while `respawn_enabled`, sending "battle.force_respawn" to the
// owner); the empty layer "msg_layer"; the lesson layer "tutorial_layer".
//
// The banner shows while the battle has more than one round and the player is not making the
// battle's first choice: "battle_round_final" in the last round, else "battle_round_almost_win"
// when a team is one point short of the target score, else "battle_round_index" with the round
// number from 1.
//
// The module's tile builders are the pieces for rows of the central stripe beside the cards.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::class_selection {

inline constexpr std::string_view DIALOG_KEY = "client_ext.ui.battle.class_selection.dialog";
inline constexpr std::string_view FORCE_RESPAWN_EVENT = "battle.force_respawn";
inline constexpr std::string_view ABILITY_BG_ICON =
    "/client_ext/sprites/shared/ability_bg_icon.sprite";

// The modal control "characters_dialog" filling the screen, holding `contents` (controls or a
// list of them); nothing beneath it takes input.
Node characters_dialog(const Record& props = {}, const Site& site = Site::current());

// A line across the parent's full width, `thickness` points high (`hline`), or down its full
// height, `thickness` points wide (`vline`), in `color` (COLOR.WHITE).
Node hline(const Record& props = {}, const Site& site = Site::current());
Node vline(const Record& props = {}, const Site& site = Site::current());

// A level mark showing `level` (the text "0") in the battle face at size 10, 0.8 of its natural
// size.
Node level_widget(const Record& props = {}, const Site& site = Site::current());

// A tile "class_tile" (a 3-point white stripe, the `title` bar in COLOR.BLACK_ALPHA_05, autotest
// tag `tag`) whose content row shows the picture "ability_icon" (the ability frame with the
// sprite `ability_icon` in black inside it) and "description", `ability_title` in SMALL_BATTLE,
// light grey.
Node class_tile(const Record& props = {}, const Site& site = Site::current());

// A tile "weapon_tile" (a 3-point white stripe, the `title` bar in COLOR.BLACK_ALPHA_05 in
// REGULAR_BATTLE, autotest tag `tag`) whose content, shown while `has_weapon` holds, is the
// sprite `icon_sprite` at 0.9 of the content's size, centred.
Node weapon_tile(const Record& props = {}, const Site& site = Site::current());

Node dialog();

}  // namespace ui::battle::class_selection
