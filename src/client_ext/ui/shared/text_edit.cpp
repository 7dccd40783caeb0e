#include "client_ext/ui/shared/text_edit.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui {

Node text_edit(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& hint_visible = props["hint_visible"];
  return control()({
      {"name", "text_edit"},
      ColorRect({{"color", D.EDIT_COLOR}}),
      control()({
          {"name", "padded"},
          Anchor({{"fill", D.EDIT_PADDING}}),
          Clip(),
          control()({
              {"name", "field"},
              Size({{"fill", 1}}),
              Align({{"align", Alignment.LEFT | Alignment.TOP}}),
              TextField({
                  {"text", props["text"]},
                  {"font", or_default(props["font"], fonts.H3)},
                  {"color", D.EDIT_TEXT_COLOR},
                  {"multiline", true},
                  {"auto_focus", false},
                  {"max_length", props["max_length"]},
                  {"native_confirm_button_text", props["native_confirm_button_text"]},
                  {"native_hide_on_confirm", or_default(props["native_hide_on_confirm"], false)},
              }),
          }),
          fifnn(hint_visible, text({{"text", or_default(props["hint_text"], "")},
                                    {"font", or_default(props["hint_font"], fonts.H3)},
                                    {"color", D.EDIT_HINT_COLOR}})({
                                  {"name", "hint"},
                                  Size({{"fill", 1}}),
                                  Align({{"align", Alignment.LEFT | Alignment.TOP}}),
                                  Visibility({{"visible", hint_visible}}),
                              })),
      }),
  });
}

}  // namespace ui
