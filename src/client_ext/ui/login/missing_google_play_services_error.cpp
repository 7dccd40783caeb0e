/*
 * Fills the shared confirm dialog with fixed translation keys and a quit event, then registers the
 * builder by key.
 */
#include "client_ext/ui/login/missing_google_play_services_error.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::login {

Node missing_google_play_services_error() {
  // Unlike the other login dialogs it binds no model, so its texts and its event don't depend on
  // data the client must supply first.
  return confirm_dialog({
      {"autosize", true},
      {"spacing", 30},
      {"can_close", false},
      {"title", tr("missing_google_play_services_title")},
      {"message", tr("missing_google_play_services")},
      {"yes_caption", tr("exit_game_button_caption")},
      {"yes_event", GAME_QUIT_EVENT},
  });
}

namespace {
const PrototypeRegistration registration{MISSING_GOOGLE_PLAY_SERVICES_ERROR_KEY,
                                         &missing_google_play_services_error};
}  // namespace

}  // namespace ui::login
