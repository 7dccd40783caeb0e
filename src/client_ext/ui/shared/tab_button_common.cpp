#include "client_ext/ui/shared/tab_button_common.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::tab_common {

Node tab(const Record& props, const Node& content) {
  return button()({
      {"name", "tab_button"},
      DBContext({{"selected", or_default(props["selected"], false)}}),
      StateHolder({
          {"name", "selection"},
          {"state", bind(R"(if truthy(selected) then "selected" else "normal")")},
          StateList({
              {"normal", StateEntry({{"tab_fill_color", D.BOX_NORMAL_BG},
                                     {"tab_content_color", D.ACCENT_REGULAR},
                                     {"tab_underline", false}})},
              {"selected", StateEntry({{"tab_fill_color", D.BOX_BRIGHT_BG},
                                       {"tab_content_color", D.ACCENT_BRIGHT},
                                       {"tab_underline", true}})},
          }),
      }),
      StateHolder({
          {"name", "press"},
          {"state", "normal"},
          StateList({
              {"normal", StateEntry({{"tab_press_color", COLOR.WHITE}})},
              {"pressed", StateEntry({{"tab_press_color", COLOR.WHITE_ALPHA_05}})},
          }),
      }),
      ButtonStateSwitch(),
      control()({
          {"name", "tab_bg"},
          Anchor({{"left", 0},
                  {"right", 0},
                  {"top", or_default(props["top"], 0)},
                  {"bottom", or_default(props["bottom"], 0)}}),
          ColorRect({{"color", state_var("tab_fill_color")}}),
          control()({
              {"name", "tab_content"},
              Size({{"fill", 1}}),
              Colorize({{"color", state_var("tab_press_color")}}),
              content,
          }),
          dark::accent_underline()({
              {"name", "tab_underline"},
              Visibility({{"visible", state_var("tab_underline")}}),
          }),
      }),
  });
}

}  // namespace ui::tab_common
