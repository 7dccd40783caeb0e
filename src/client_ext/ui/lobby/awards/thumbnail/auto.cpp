#include "client_ext/ui/lobby/awards/thumbnail/auto.hpp"

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards::thumbnail {

// The chosen thumbnail is a prototype of its own: without the exposure it would see neither the
// cell's `item` nor the host's settings.
Node auto_thumbnail() {
  return control()({
      {"name", "auto_award"},
      Size({{"fill", 1}}),
      DBContext({{"expose_to_children", true}}),
      ThumbnailFactory({}),
  });
}

namespace {
const PrototypeRegistration registration{AUTO_KEY, &auto_thumbnail};
}  // namespace

}  // namespace ui::lobby::awards::thumbnail
