/*
 * Binds the avatar cell's props to the `item` in scope and registers the builder under AVATAR_KEY,
 * the key AwardsFactory names when `item.type` is "Avatar". Unlike the character cell, it adds no
 * navigation.
 */
#include "client_ext/ui/lobby/awards/avatar.hpp"

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/lobby/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node avatar_award() {
  return lobby::avatar_cell({{"title", bind("item.title")},
                             {"received", bind("item.received")},
                             {"thumbnail_sprite", bind("item.thumbnailPath")}})({
      {"name", "avatar_cell"},
      Size({{"fill", 1}}),
  });
}

namespace {
const PrototypeRegistration registration{AVATAR_KEY, &avatar_award};
}  // namespace

}  // namespace ui::lobby::awards
