/*
 * Builds the ping line on the shared feed row and registers it under PINGFEED_CELL_KEY. Two colour
 * states meet in the line: the name follows `pinger_color_state`, while the icon and the text
 * follow `target_color_state`.
 */
#include "client_ext/ui/battle/feed/pingfeed_cell.hpp"

#include "client_ext/ui/battle/feed/prototypes.hpp"
#include "client_ext/ui/battle/ping_markers/ping_marker_icon.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::feed {

Node pingfeed_cell() {
  // The same binding goes to the icon and the text, so both change colour together. Each still
  // carries its own ColorState, which sets the `color` it reads.
  const Value target = bind("target_color_state");
  return feed_cell()({
      {"name", "killfeed cell"},
      feed_cell_background(),
      nickname({{"nickname", bind("pinger_name")}, {"state", bind("pinger_color_state")}})(
          {{"name", "pinger nick"}}),
      ping_markers::ping_marker_icon({{"state", bind("icon_state")},
                                      {"color", state_var("color")},
                                      {"color_inherit", ColorInherit.MULTIPLY_ALPHA}})({
          {"name", "ping_icon"},
          Size({{"hfixed", 20}, {"vfill", 1}}),
          ColorState({{"state", target}}),
      }),
      text({{"text", bind("text")},
            {"font", S.KILLFEED.CELL.FONT},
            {"color", state_var("color")},
            {"color_inherit", ColorInherit.MULTIPLY_ALPHA},
            {"shadow_color", COLOR.BLACK_ALPHA_05},
            {"material_path", MATERIALS.TEXTURE}})({
          {"name", "ping_text"},
          Size({{"hcontent", 1}, {"vfill", 1}}),
          Align({{"align", Alignment.MIDDLE}}),
          ColorState({{"state", target}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{PINGFEED_CELL_KEY, &pingfeed_cell};
}

}  // namespace ui::battle::feed
