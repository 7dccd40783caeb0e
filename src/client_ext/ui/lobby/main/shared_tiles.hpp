// Tiles that several lobby screens place: the game modes tile, the squad emote button and the
// play button tile.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::main {

inline constexpr std::string_view SHOW_GAME_MODE_SELECTION_EVENT = "lobby.show_game_mode_selection";
inline constexpr std::string_view SEND_EMOTE_EVENT = "chat.send_emote_character";
inline constexpr double PLAY_BUTTON_WIDTH = 290;
inline constexpr double PLAY_BUTTON_HEIGHT = 65;
inline constexpr double EMOTE_BUTTON_SIZE = 65;

// The play button's mode and enabling over the contexts `matchmaking`, `squad` and `view`.
inline constexpr std::string_view PLAY_BUTTON_MODE =
    R"(if truthy(matchmaking.active) then "leave" )"
    R"(else if truthy(squad.inSquad) then )"
    R"((if falsy(squad.hasEnoughMembers) then "squad_disabled" )"
    R"(else if truthy(squad.isMeReady) then "squad_ready" else "squad_not_ready") )"
    R"(else if truthy(view.inTraining) then "training" else "play")";
inline constexpr std::string_view PLAY_BUTTON_ENABLED =
    "(falsy(matchmaking.active) || truthy(matchmaking.canLeaveQueue)) && "
    "(falsy(squad.inSquad) || truthy(squad.hasEnoughMembers))";

// The dark `box_with_sidelines` "game_modes_tile", full width and as tall as its tallest child,
// holding the box's content background and the active game modes button, which sends
// "lobby.show_game_mode_selection" and plays CLICK while its view model lets it take input.
// Reads no props.
Node game_modes_tile(const Record& props = {}, const Site& site = Site::current());

// The standard bordered button "emote_button" (autotest tag "emote_character"), 65 points
// square, shown while `visible`: a click sends "chat.send_emote_character" with `emote` as data
// (none while it is absent) and plays the standard button's sound; the picture `thumbnail`
// stands fitted 10 points in from every edge.
Node emote_button(const Record& props = {}, const Site& site = Site::current());

// A row "play_button_tile", full width and as tall as its children: with `with_emote` (given and
// not false, decided when the prototype is built) a zero-width holder hanging the emote button
// 14 points left of the play button, shown inside a squad; then the lessons "play_battle_1" to
// "play_battle_3", nested, around the play button (290 by 65). Reads `matchmaking`, `squad`,
// `view`, `funnel` and `tutorial` from its placer.
Node play_button_tile(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::main
