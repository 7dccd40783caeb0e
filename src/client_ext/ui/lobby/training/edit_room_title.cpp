/*
 * Builds the room set-up screen's title and registers its builder under a key.
 */
#include "client_ext/ui/lobby/training/edit_room_title.hpp"

#include "client_ext/ui/lobby/header/title.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::training {

Node edit_room_title() {
  return lobby::title::text_title({{"text", tr("create_training_room_title")}});
}

namespace {
// Constructing this namespace-scope object does the registering; nothing calls it explicitly.
const PrototypeRegistration registration{EDIT_ROOM_TITLE_KEY, &edit_room_title};
}  // namespace

}  // namespace ui::lobby::training
