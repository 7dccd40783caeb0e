/*
 * Expands the shared colour table into the list that `entries` returns.
 */
#include "client_ext/ui/shared/styles.hpp"

namespace ui::shared {

StyleEntries SharedStyles::entries() const {
  return {UI_SHARED_STYLES(UI_STYLE_ENTRY)};
}

}  // namespace ui::shared
