/*
 * Shows a character award as one picture that fills the host, and registers it under
 * CHARACTER_KEY. The sprite is `thumbnailMediumPath`, where the avatar and device thumbnails bind
 * `thumbnailPath`.
 */
#include "client_ext/ui/lobby/awards/thumbnail/character.hpp"

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

Node character_thumbnail() {
  return texture_rect({{"sprite", bind("item.thumbnailMediumPath")}, {"draw_mode", DrawMode.FIT}})({
      {"name", "thumbnail"},
      Size({{"fill", 1}}),
  });
}

namespace {
const PrototypeRegistration registration{CHARACTER_KEY, &character_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail
