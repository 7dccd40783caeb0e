/*
 * Lays one translated message over the background prototype, which is fetched by its key, so that
 * key must be registered before loading() runs.
 */
#include "client_ext/ui/shared/loading/loading.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/loading/background.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shared::loading {

// A positive "vcenter" lies below the centre, here 200 points; the background's logo uses -150 to
// sit above it.
Node loading() {
  return load_prototype(BACKGROUND_KEY)({
      text({{"text", bind(R"(tr("loading_dialog_message"))")},
            {"font", fonts.H1},
            {"color", COLOR.WHITE_ALPHA_05}})({
          {"name", "message"},
          Size({{"content", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          Anchor({{"hcenter", 0}, {"vcenter", 200}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{LOADING_KEY, &loading};
}

}  // namespace ui::shared::loading
