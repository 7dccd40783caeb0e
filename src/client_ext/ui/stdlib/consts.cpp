#include "client_ext/ui/stdlib/consts.hpp"

#include <type_traits>

namespace ui {

// Prototypes name an axis through the vector type (`Vec2::Y`). The vector is one of the value
// kinds, so its presence is settled when this compiles, not when a module loads.
static_assert(std::is_constructible_v<Value, Vec2>);
static_assert(Vec2::X == Axis.X && Vec2::Y == Axis.Y);

Record style_record(const StyleEntries& entries) {
  Record r;
  for (const StyleEntry& e : entries) r.set(e.name, e.value);
  return r;
}

StyleEntries ColorTable::entries() const {
  return {UI_COLOR_TABLE(UI_STYLE_ENTRY)};
}

StyleEntries MaterialTable::entries() const {
  return {UI_MATERIAL_TABLE(UI_STYLE_ENTRY)};
}

}  // namespace ui
