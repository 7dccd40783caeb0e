/*
 * Builds one sprite button that sends "squad.add_member" without data and plays a click, and
 * registers it by key.
 */
#include "client_ext/ui/lobby/main/empty_marker.hpp"

#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

Node empty_marker() {
  // Tests find the button by the tag "squad", which differs from its node name.
  return button()({
      {"name", "empty_marker"},
      AutotestTag("squad"),
      Size({{"content", 1}}),
      TextureRect({{"sprite", "/client_ext/sprites/lobby/marker-add-icon.sprite"}}),
      EmitFlowEvent({{"name", "squad.add_member"}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
  });
}

namespace {
const PrototypeRegistration registration{EMPTY_MARKER_KEY, &empty_marker};
}  // namespace

}  // namespace ui::lobby::main
