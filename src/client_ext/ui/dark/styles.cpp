/*
 * Expands the style list into the table's entries, in order.
 */
#include "client_ext/ui/dark/styles.hpp"

namespace ui::dark {

StyleEntries DarkStyles::entries() const {
  return {UI_DARK_STYLES(UI_STYLE_ENTRY)};
}

}  // namespace ui::dark
