#include "client_ext/ui/stdlib/text_field.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/enums/drawing.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

Node TextField(const Record& props, const Site& site) {
  TraceScope frame(site);
  prop_checks::check_color("TextField", "color", props["color"]);
  prop_checks::check_count("TextField", "max_length", props["max_length"], 1);
  prop_checks::check_enum("TextField", "native_return_key_type", props["native_return_key_type"],
                          ReturnKeyType.type);
  return kind_root("TextField")({
      {"text", props["text"]},
      {"font", props["font"]},
      {"color", props["color"]},
      {"max_length", props["max_length"]},
      {"multiline", props["multiline"]},
      {"auto_focus", props["auto_focus"]},
      {"request_focus", props["request_focus"]},
      {"editing", props["editing"]},
      {"native_confirm_button_text", props["native_confirm_button_text"]},
      {"native_hide_on_confirm", props["native_hide_on_confirm"]},
      {"native_return_key_type", props["native_return_key_type"]},
      {"confirm_trigger", Trigger.CONFIRM},
  });
}

}  // namespace ui
