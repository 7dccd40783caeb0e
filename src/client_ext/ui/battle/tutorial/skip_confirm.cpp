/*
 * Fills the shared confirm dialog with the texts of the skip question and registers it by key.
 */
#include "client_ext/ui/battle/tutorial/skip_confirm.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::tutorial {

Node skip_confirm() {
  // The texts are literals passed without tr(), so no translation key stands behind them.
  return confirm_dialog({
      {"title", "ПОДТВЕРЖДЕНИЕ ПРОПУСКА ТУТОРА"},
      {"message",
       "Пропустив туториал, вы не обучитесь основам боя и тем самым будете слабее других "
       "игроков!"},
      {"yes_caption", "ПРОПУСТИТЬ"},
      {"no_caption", "ЗАКРЫТЬ"},
  });
}

namespace {
const PrototypeRegistration registration{SKIP_CONFIRM_KEY, &skip_confirm};
}  // namespace

}  // namespace ui::battle::tutorial
