#include "client_ext/ui/lobby/battle_pass/generic_preview.hpp"

#include <string>

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::battle_pass {

Node generic_preview() {
  return control()({
      {"name", "generic_preview"},
      Size({{"hfixed", awards::AWARD_TILE_WIDTH}, {"vfixed", awards::AWARD_TILE_HEIGHT}}),
      Anchor({{"center", 0}}),
      DBJavaScriptContext({{"name", "item"}, {"model_name", std::string(GENERIC_PREVIEW_VIEW)}}),
      DBContext({{"key", 0}, {"discount_tutorial", false}, {"expose_to_children", true}}),
      // On a control of its own, so that its alpha does not fade the cell.
      color_rect({{"color", Color(0.0, 0.0, 0.0, 0.2)}})({{"name", "bg"}, Size({{"fill", 1}})}),
      awards::AwardsFactory({}),
  });
}

namespace {
const PrototypeRegistration registration{GENERIC_PREVIEW_KEY, &generic_preview};
}  // namespace

}  // namespace ui::lobby::battle_pass
