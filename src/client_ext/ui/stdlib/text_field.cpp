/*
 * Builds the "TextField" component and the "KeyboardAvoidance" marker, which carries no fields. A
 * text field has a few props checked and the listed ones copied straight from the caller's record.
 */
#include "client_ext/ui/stdlib/text_field.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/enums/drawing.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node TextField(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("TextField", props, site);
  check.when_holds("color", color().or_live());
  check.when_holds("max_length", whole(1).or_live());
  check.when_holds("native_return_key_type", member(ReturnKeyType.type).or_live());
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

Node KeyboardAvoidance(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("KeyboardAvoidance", props, site);
  // A non-empty record is refused because nothing from it would reach the node.
  if (!props.empty()) check.fail("takes no props");
  return kind_root("KeyboardAvoidance")();
}

}  // namespace ui
