// The game mode tooltips: the labelled pointer lines and the side marker that the game mode
// description pages are drawn with. Modules use them as the record `game_mode_tooltips`:
//
//   game_mode_tooltips.tooltip_left({{"text", tr("game_mode_deathmatch_ally_description")}})({
//       Anchor({{"hcenter", -7}}),
//   })
//
// Each tooltip's root is as large as its pointer tip; its line and label hang outside it, the
// line as long as the label (a label of spaces gives a bare line). Every part fades with the
// tint it is drawn in (multiply alpha).
#pragma once

#include "client_ext/ui/stdlib/utils.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::game_mode_overlay {

inline constexpr std::string_view TIP_SPRITE =
    "/client_ext/sprites/battle/game_mode_overlay/tip.sprite";
inline constexpr std::string_view MARKER_SPRITE = "/client_ext/sprites/battle/markers.sprite";

// A control "marker" tinted `color`: the side-coloured fill of the player marker under its white
// outline.
Node marker(const Record& props = {}, const Site& site = Site::current());
// A pointer whose line leaves the tip's top left corner to the left, the label `text` on it.
Node tooltip_left(const Record& props = {}, const Site& site = Site::current());
// The same from the bottom left corner of a tip mirrored top to bottom.
Node tooltip_left_down(const Record& props = {}, const Site& site = Site::current());
// The same from the top right corner of a tip mirrored left to right, running to the right.
Node tooltip_right(const Record& props = {}, const Site& site = Site::current());
// Two tips facing each other 47 points apart, the label centred over them with a line under
// each half of it.
Node tooltip_bottom(const Record& props = {}, const Site& site = Site::current());

struct Tooltips {
  BuilderRef marker{"marker", &game_mode_overlay::marker};
  BuilderRef tooltip_left{"tooltip_left", &game_mode_overlay::tooltip_left};
  BuilderRef tooltip_left_down{"tooltip_left_down", &game_mode_overlay::tooltip_left_down};
  BuilderRef tooltip_right{"tooltip_right", &game_mode_overlay::tooltip_right};
  BuilderRef tooltip_bottom{"tooltip_bottom", &game_mode_overlay::tooltip_bottom};
};

}  // namespace ui::battle::game_mode_overlay

namespace ui {
inline constexpr battle::game_mode_overlay::Tooltips game_mode_tooltips{};
}  // namespace ui
