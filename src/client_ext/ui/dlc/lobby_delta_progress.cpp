#include "client_ext/ui/dlc/lobby_delta_progress.hpp"

#include "client_ext/ui/dlc/progress.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::dlc {

Node lobby_delta_progress() {
  return dlc_progress_wrapper("dlc_lobby_delta_progress", "progress_delta",
                              Value(SIDEMENU_LOGO_SPRITE));
}

namespace {
const PrototypeRegistration registration{LOBBY_DELTA_PROGRESS_KEY, &lobby_delta_progress};
}  // namespace

}  // namespace ui::dlc
