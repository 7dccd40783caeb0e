/*
 * Builds the title of the screen for inviting players and registers its builder under a key.
 */
#include "client_ext/ui/lobby/training/invite_room_title.hpp"

#include "client_ext/ui/lobby/header/title.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::training {

Node invite_room_title() {
  return lobby::title::text_title({{"text", tr("invite_training_room_title")}});
}

namespace {
// Constructing this namespace-scope object does the registering; nothing calls it explicitly.
const PrototypeRegistration registration{INVITE_ROOM_TITLE_KEY, &invite_room_title};
}  // namespace

}  // namespace ui::lobby::training
