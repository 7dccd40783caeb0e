// The weapon cells of the battle HUD: one per weapon of the avatar the player controls, showing
// its picture, loaded and stock ammunition and name, the weapon in hand highlighted. A press
// asks the battle world for the weapon ("select_weapon", digital `item.index`, processed once).
//
// The cell prototype reads `item` (a WeaponInfoComponent: `index`, `layout_id`, `visible`,
// `active`, `thumbnail_path`, `loaded_ammo`, `ammo`, `name`), `hud` and `no_input`. It places,
// sizes and tints itself by the HUD layout under `item.layout_id`, with zero size, tint and
// position while `item.visible` is false; while `no_input` holds, its drag surface "input" takes
// every press and the layout editor moves it as the movable element `item.layout_id`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::weapon {

inline constexpr std::string_view WEAPON_CELL = "client_ext.ui.battle.weapon.cell";
inline constexpr std::string_view SELECT_WEAPON_ACTION = "select_weapon";
inline constexpr std::string_view SELECTION_ARROW =
    "/client_ext/sprites/battle/select_weapon.sprite";

// A control "label" holding one text: `font`, `text`, `color`, `color_inherit`, on the fast path
// in `MATERIALS.TEXTURE`.
Node label(const Record& props = {}, const Site& site = Site::current());

// A selection frame: the arrow picture centred on the top edge and, turned half a turn, on the
// bottom edge (`icon_width` by `icon_height` points, `WEAPON_PANEL.SELECTION_ICON_WIDTH` and
// `_HEIGHT` when absent), and four border lines, shown while `visible`.
Node selection(const Record& props = {}, const Site& site = Site::current());

// The cell control "weapon": pressed, it sends "select_weapon" with `action_value` (0). Props:
// `state` ("normal" or "selected", default "normal"); `normal_color` and `selected_color` (the
// picture's and ammunition's colour in each state) and `selection_color` (the selected
// background); `icon_sprite` (no picture without it), `icon_frame` (0); `ammo_text` with
// `ammo_font`, `stock_text` with `stock_font`, `title_text` with `title_font` (each label only
// with both). It is tagged `item.layout_id`.
Node weapon_cell(const Record& props = {}, const Site& site = Site::current());

// The prototype registered under WEAPON_CELL.
Node cell();

}  // namespace ui::battle::weapon
