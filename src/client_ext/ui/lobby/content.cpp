#include "client_ext/ui/lobby/content.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby {

Node content() {
  return hbox({{"trailing_safe_area_padding", true}})({
      {"name", "lobby_content_row"},
      Size({{"fill", 1}}),
      spring()({
          {"name", LOBBY_CONTENT_MOUNTPOINT},
          AutotestTag(LOBBY_CONTENT_MOUNTPOINT),
          Size({{"vfill", 1}}),
          FlowViewHolder({{"name", LOBBY_CONTENT_MOUNTPOINT},
                          {"inject_mode", FlowViewInjectMode.VISIBILITY_STACK}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{CONTENT_KEY, &content};
}  // namespace

}  // namespace ui::lobby
