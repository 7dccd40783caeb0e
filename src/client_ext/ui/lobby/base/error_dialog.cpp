/*
 * Builds a message popup from the shared dialog and registers it by key, so that it can be opened
 * without a direct call.
 */
#include "client_ext/ui/lobby/base/error_dialog.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui {

namespace {
constexpr FontSpec kMessageFont{.face_set = FACE_SET_REGULAR, .size = 17};
}

Node error_dialog() {
  // The bindings to `view` are made before the context that declares it, which is added to the
  // dialog below. They depend on the message being placed inside that dialog.
  const Node message = text({{"text", bind("view.message")}, {"font", kMessageFont}})({
      {"name", "message"},
      AutotestTag("message"),
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}}),
  });
  // A title that is not truthy gives way to the translated "common_error", so the message text is
  // the part the model must supply.
  return popup_dialog({
      {"autosize", true},
      {"name", "message_dialog"},
      {"spacing", 30},
      {"title", bind(R"(if truthy(view.title) then view.title else tr("common_error"))")},
      {"body", list(message)},
  })({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "message_dlg_view"}}),
  });
}

namespace {
const PrototypeRegistration registration{ERROR_DIALOG_KEY, &error_dialog};
}

}  // namespace ui
