/*
 * Builds the lobby ring that follows `progress` rather than the delta, and registers it under
 * LOBBY_PROGRESS_KEY.
 */
#include "client_ext/ui/dlc/lobby_progress.hpp"

#include "client_ext/ui/dlc/progress.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::dlc {

Node lobby_progress() {
  return dlc_progress_wrapper("dlc_lobby_progress", "progress", Value(SIDEMENU_LOGO_SPRITE));
}

namespace {
const PrototypeRegistration registration{LOBBY_PROGRESS_KEY, &lobby_progress};
}  // namespace

}  // namespace ui::dlc
