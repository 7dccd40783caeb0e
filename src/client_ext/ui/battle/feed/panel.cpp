/*
 * Stacks two event repeaters in one column, one for pings and one for kills, each turning its own
 * event type into lines of its own prototype. Both come from the same helper and so share its
 * settings. The limit of 10 lines and the 7 preloaded controls count per repeater, so the column
 * can hold up to 20 lines.
 */
#include "client_ext/ui/battle/feed/panel.hpp"

#include <string_view>

#include "client_ext/ui/battle/feed/killfeed_cell.hpp"
#include "client_ext/ui/battle/feed/pingfeed_cell.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::feed {

namespace {

Node lines(std::string_view event_type, std::string_view key) {
  return EventRepeater({{"world", "BattleWorld"},
                        {"event_type", event_type},
                        {"prototype_key", key},
                        {"recycle_controls", true},
                        {"preload_controls_count", 7},
                        {"max_children", 10},
                        {"insert_front", false}});
}

}  // namespace

Node panel() {
  return vbox({{"static_spacing", 5}})({
      {"name", "killfeed"},
      Anchor(S.KILLFEED.ANCHOR),
      Size({{"hfixed", 0}, {"vchildren_sum", 1}}),
      AnimateLayout({{"duration", 0.2}}),
      lines("PingUIFeedEvent", PINGFEED_CELL_KEY),
      lines("UIKillFeedEvent", KILLFEED_CELL_KEY),
  });
}

}  // namespace ui::battle::feed
