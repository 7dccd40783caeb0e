/*
 * Creates a full-size flow view holder, using one constant for both the holder's name and the
 * control's name.
 */
#include "client_ext/ui/shared/social/invite_dialog_mountpoint.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui::shared::social {

Node invite_dialog_mountpoint(const Record&, const Site& site) {
  TraceScope frame(site);
  return flow_view_holder({{"name", INVITE_DIALOG_MOUNTPOINT}})({
      {"name", INVITE_DIALOG_MOUNTPOINT},
      Size({{"fill", 1}}),
  });
}

}  // namespace ui::shared::social
