#include "client_ext/ui/shared/tab_button_icon.hpp"

#include "client_ext/ui/shared/tab_button_common.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui {

Node tab_button_icon(const Record& props, const Site& site) {
  TraceScope frame(site);
  return tab_common::tab(
      props, texture_rect({{"sprite", props["icon"]}, {"color", state_var("tab_content_color")}})({
                 {"name", "tab_icon"},
                 Size({{"content", 1}}),
                 Anchor({{"center", 0}}),
             }));
}

}  // namespace ui
