/*
 * Builds the pop-up messages' holder; one constant names both the flow's injection point and the
 * control, which keeps the two equal.
 */
#include "client_ext/ui/shared/popup_messages_mountpoint.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui::shared {

Node popup_messages_mountpoint(const Record&, const Site& site) {
  TraceScope frame(site);
  return flow_view_holder(
      {{"name", POPUP_MESSAGES_MOUNTPOINT}, {"inject_mode", FlowViewInjectMode.APPEND}})({
      {"name", POPUP_MESSAGES_MOUNTPOINT},
      Size({{"fill", 1}}),
  });
}

}  // namespace ui::shared
