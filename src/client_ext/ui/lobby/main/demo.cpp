/*
 * Fills a popup frame with one fixed notice and registers it by key, with no data context or
 * events of its own.
 */
#include "client_ext/ui/lobby/main/demo.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

namespace {
constexpr FontSpec kNoticeFont{.face_set = FACE_SET_REGULAR, .size = 36, .bold = true};
}  // namespace

// The springs above and below share the spare height equally, which keeps the line in the middle
// of the frame whatever its height.
Node demo() {
  return popup_dialog({
      {"vfill", 0.6},
      {"body",
       list(spring(),
            text({{"text", "UNDER CONSTRUCTION"}, {"font", kNoticeFont}, {"color", COLOR.WHITE}})({
                {"name", "message"},
                Size({{"content", 1}}),
                Anchor({{"hcenter", 0}}),
                Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
            }),
            spring())},
  });
}

namespace {
const PrototypeRegistration registration{DEMO_KEY, &demo};
}  // namespace

}  // namespace ui::lobby::main
