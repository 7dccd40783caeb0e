/*
 * Stretches the shared map cell over its host and fills it from `item` by bindings. The
 * registration object makes the builder known under MAP_KEY when the program's static objects are
 * constructed.
 */
#include "client_ext/ui/lobby/awards/map.hpp"

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node map_award() {
  return lobby::map_cell({{"title", bind("item.title")},
                          {"received", bind("item.received")},
                          {"thumbnail_sprite", bind("item.thumbnailPath")}})({
      {"name", "map_cell"},
      Size({{"fill", 1}}),
  });
}

namespace {
const PrototypeRegistration registration{MAP_KEY, &map_award};
}  // namespace

}  // namespace ui::lobby::awards
