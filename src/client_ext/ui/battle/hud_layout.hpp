// Where battle widgets stand: every one names a layout id, and the HUD configuration (the
// context `hud`, "BattleWorld"'s HudConfigSingleComponent, which the battle HUD root exposes)
// gives its size, tint and position through live bindings, so that the player's layout moves
// it at once.
//
//   control()({
//       layout_placement("minimap"),    // size, tint and position of "minimap"
//       ...
//   })
//
// The lookups pass the layout description, the player's layout and the id, in that order:
// "hud.get_size(hud.layout_descr, hud.layout_state, \"minimap\")". The position is
// "hud.layout_state.controls.minimap.position" with the anchors
// "hud.layout_descr.controls.minimap.x_anchor" and ".y_anchor"; an id without an entry gets
// neither. A layout id is a lower-case text of letters, digits and underscores; any other is
// refused when the module loads.
//
// A widget whose id is data (a weapon cell) passes the expression that yields it, with the
// expression that says whether the widget shows; while it does not, size, tint and position
// are zero and the anchors leading.
#pragma once

#include <string>
#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/value.hpp"

namespace ui::battle::hud_layout {

// The lookups of a literal id, as live bindings.
Value size(std::string_view id);
Value diam(std::string_view id);
Value color(std::string_view id);
// The diameter lookup's text, for a binding that computes with it.
std::string diam_text(std::string_view id);
// The position rule of a literal id.
Node position(std::string_view id);
// Size rule (a fixed 2D size), tint and position rule of a literal id.
List placement(std::string_view id);

// The same for an id that an expression yields (`id_expr`, such as "item.layout_id"), zero
// while `shown_expr` (such as "item.visible") is not truthy.
Value size_of(std::string_view id_expr, std::string_view shown_expr);
Value color_of(std::string_view id_expr, std::string_view shown_expr);
Node position_of(std::string_view id_expr, std::string_view shown_expr);

}  // namespace ui::battle::hud_layout
