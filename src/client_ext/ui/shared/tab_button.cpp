#include "client_ext/ui/shared/tab_button.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/tab_button_common.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui {

Node tab_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  return tab_common::tab(props, text({{"text", props["text"]},
                                      {"font", or_default(props["font"], fonts.H3)},
                                      {"color", state_var("tab_content_color")}})({
                                    {"name", "tab_text"},
                                    Size({{"fill", 1}}),
                                    Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
                                }));
}

}  // namespace ui
