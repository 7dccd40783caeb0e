// The equipment cells of a character's page.
//
//   equip_cells.armor({{"title", bind("item.armor.title")}, ...})({
//       Size({{"hfixed", 144}, {"vfixed", 104}}),
//   })
#pragma once

#include "client_ext/ui/stdlib/utils.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::warehouse {

// A column "armor_cell", sized by its caller, of an armour piece: the dark content background
// filling it; a 25-point header with "title" (`title` in REGULAR, 14 from the left, 8 from the
// top) and "badges" (5 from the right, centred: the new badge while `badge`, the discount badge,
// its free picture while `free`, while `has_discount`); the body, holding `thumbnail` fitted 5 in
// from every side, the glowing highlight while `badge` and the static one while `not_badge` over
// its full height, the accent underline, and the level mark of `level` and `level_max` 14 from
// the left and 12 from the bottom. Every prop is a literal or a live binding.
Node armor(const Record& props = {}, const Site& site = Site::current());

struct EquipCells {
  BuilderRef armor{"armor", &warehouse::armor};
};

}  // namespace ui::lobby::warehouse

namespace ui {
inline constexpr lobby::warehouse::EquipCells equip_cells{};
}  // namespace ui
