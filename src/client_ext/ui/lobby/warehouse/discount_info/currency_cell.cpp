/*
 * Builds one price line in which all four icons exist at once and a binding on `key` decides which
 * of them shows, so a repeated cell needs no branching when it is built.
 */
#include "client_ext/ui/lobby/warehouse/discount_info/currency_cell.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::warehouse::discount_info {

namespace {

// The key is pasted between quotes into the binding, so it must not contain a quote itself: "gold"
// gives the node name "gold_icon" and the condition `key == "gold"`. A negative `bottom` lowers
// the icon below the row's edge.
Node icon(std::string_view key, std::string_view sprite, double bottom, const Value& tint = {}) {
  return texture_rect({{"sprite", sprite}, {"color", tint}})({
      {"name", std::string(key) + "_icon"},
      Size({{"content", 1}}),
      Anchor({{"bottom", bottom}}),
      Visibility({{"visible", bind("key == \"" + std::string(key) + "\"")}}),
  });
}

}  // namespace

Node currency_cell() {
  return hbox({{"static_spacing", 3}})({
      {"name", "currency_cell"},
      Size({{"hchildren_sum", 1}, {"vfixed", 24}}),
      Anchor({{"hcenter", 0}}),
      icon("time", HOURGLASS_ICON_SPRITE, 2, COLOR.GRAY),
      icon("silver", SILVER_SMALL_SPRITE, -4),
      icon("gold", GOLD_SMALL_SPRITE, -4),
      icon("keys", KEYS_SPRITE, 0),
      text({{"text", bind("item")}, {"font", fonts.REGULAR}, {"color", COLOR.BLACK}})({
          {"name", "value"},
          Size({{"content", 1}}),
          Anchor({{"bottom", 0}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{CURRENCY_CELL_KEY, &currency_cell};
}  // namespace

}  // namespace ui::lobby::warehouse::discount_info
