/*
 * Builds a row of three texts bound to the fields of `item`, and registers it so that a list can
 * create it by key.
 */
#include "client_ext/ui/lobby/main/upgrade_stat_row.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

namespace {

// The field serves as both the binding and the node's name: "value" binds `item.value` and names
// the text "value". Renaming a field therefore renames its node too.
Node stat(std::string_view field, const FontSpec& font, const Value& color = {}) {
  return text({{"text", bind("item." + std::string(field))}, {"font", font}, {"color", color}})({
      {"name", field},
      Size({{"content", 1}}),
      Anchor({{"bottom", 0}}),
  });
}

}  // namespace

Node upgrade_stat_row() {
  return hbox({{"static_spacing", 10}})({
      {"name", "upgrade_stat_row"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      stat("title", fonts.REGULAR),
      stat("value", fonts.H2),
      stat("delta", fonts.REGULAR, UPGRADE_DELTA_COLOR),
  });
}

namespace {
const PrototypeRegistration registration{UPGRADE_STAT_ROW_KEY, &upgrade_stat_row};
}  // namespace

}  // namespace ui::lobby::main
