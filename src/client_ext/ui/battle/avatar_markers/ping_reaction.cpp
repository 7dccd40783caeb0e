/*
 * Builds a reaction icon that plays one animation and then gives itself back. The icon state is
 * bound straight from the event, while colour and visibility come from the state holder.
 */
#include "client_ext/ui/battle/avatar_markers/ping_reaction.hpp"

#include "client_ext/ui/battle/feed/prototypes.hpp"
#include "client_ext/ui/battle/ping_markers/ping_reaction_icon.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::avatar_markers {

// The replay starts the animation, as the holder names no state of its own. Both end states are
// transparent, so the icon is seen only through the animation, which has to fit into the 10
// seconds before release.
Node ping_reaction() {
  return ping_markers::ping_reaction_icon({{"state", bind("icon_state")},
                                           {"color", state_var("color")},
                                           {"color_inherit", ColorInherit.MULTIPLY}})({
      {"name", "ping_reaction"},
      StateHolder({
          StateList({
              {"start", StateEntry({{"color", COLOR.TRANSPARENT}, {"visible", true}})},
              {"finish", StateEntry({{"color", COLOR.TRANSPARENT}, {"visible", false}})},
              StateTransition(
                  {{"from", "start"}, {"to", "finish"}, {"animation", feed::FEED_CELL_ANIMATION}}),
          }),
      }),
      StateReplay({{"previous", "start"}, {"state", "finish"}}),
      TimedRelease({{"seconds", 10}}),
      Size({{"fixed", 26}}),
      Visibility({{"visible", state_var("visible")}}),
  });
}

namespace {
const PrototypeRegistration registration{PING_REACTION_KEY, &ping_reaction};
}

}  // namespace ui::battle::avatar_markers
