/*
 * Fills in the shared confirm dialog with translated texts and the event for "yes", and registers
 * it by key. No event is given for "no", which leaves that answer to the shared dialog's default.
 */
#include "client_ext/ui/lobby/main/exit_game_dialog.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

Node exit_game_dialog() {
  return confirm_dialog({
      {"can_close", true},
      {"autosize", true},
      {"spacing", 30},
      {"title", tr("exit_game_title")},
      {"message", tr("exit_game_message")},
      {"yes_caption", tr("button_yes")},
      {"yes_event", EXIT_GAME_EVENT},
      {"no_caption", tr("button_no")},
  });
}

namespace {
const PrototypeRegistration registration{EXIT_GAME_DIALOG_KEY, &exit_game_dialog};
}  // namespace

}  // namespace ui::lobby::main
