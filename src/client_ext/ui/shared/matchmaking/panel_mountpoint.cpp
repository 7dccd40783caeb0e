/*
 * Gives the panel a full-size holder whose child factory reaches it by key, through a prototype
 * expression, without calling panel().
 */
#include "client_ext/ui/shared/matchmaking/panel_mountpoint.hpp"

#include <string>

#include "client_ext/ui/shared/matchmaking/panel.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::shared::matchmaking {

// The inner quotes belong to the expression, where the key is a string argument.
Node panel_mountpoint(const Record&, const Site& site) {
  TraceScope frame(site);
  return control()({
      {"name", "matchmaking_panel_holder"},
      Size({{"fill", 1}}),
      DBChildFactory(
          {{"prototype_expression", expr("prototype(\"" + std::string(PANEL_KEY) + "\")")}}),
  });
}

}  // namespace ui::shared::matchmaking
