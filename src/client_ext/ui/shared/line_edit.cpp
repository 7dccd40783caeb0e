/*
 * Builds a text field on a coloured ground with an optional hint over it. The ground belongs to
 * the outer control and the paddings to an inner one, so the colour reaches the edges while field
 * and hint share the same inset box.
 */
#include "client_ext/ui/shared/line_edit.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node line_edit(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("line_edit", props, site);
  // This loop only checks the two paddings and drops the results; the anchor below reads the props
  // again and fills in the default.
  for (const char* k : {"left_padding", "right_padding"}) check.when_holds(k, number().or_live());
  // The confirm emitter is added only when this event name holds; its trigger is the field's
  // confirm, not each change of the text.
  const Value& confirm = check.when_holds("confirm_event", non_empty_text().or_live());
  const Value& hint = props["hint_text"];
  // The hint has the field's size and alignment, so it lies where typed text starts. Its font does
  // not follow `font`: both default to H3 separately, so a caller changing one usually passes
  // `hint_font` too. Nothing here compares the text with empty; the caller switches the hint
  // through `hint_visible`.
  return control()({
      {"name", "line_edit"},
      ColorRect({{"color", D.EDIT_COLOR}}),
      control()({
          {"name", "padded"},
          Anchor({{"left", or_default(props["left_padding"], D.EDIT_PADDING)},
                  {"right", or_default(props["right_padding"], D.EDIT_PADDING)}}),
          Size({{"vfill", 1}}),
          control()({
              {"name", "field"},
              kind_root("InputSwitch")({{"enabled", props["enabled"]}}),
              Size({{"fill", 1}}),
              Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
              Clip(),
              TextField({
                  {"text", props["text"]},
                  {"font", or_default(props["font"], fonts.H3)},
                  {"color", D.EDIT_TEXT_COLOR},
                  {"multiline", false},
                  {"auto_focus", or_default(props["auto_focus"], false)},
                  {"max_length", props["max_length"]},
                  {"native_confirm_button_text", props["native_confirm_button_text"]},
                  {"native_hide_on_confirm", or_default(props["native_hide_on_confirm"], false)},
                  {"editing", props["editing"]},
              }),
              fif(confirm, EmitFlowEvent({{"name", confirm}, {"trigger", Trigger.CONFIRM}})),
          }),
          fifnn(hint, text({{"text", hint},
                            {"font", or_default(props["hint_font"], fonts.H3)},
                            {"color", D.EDIT_HINT_COLOR}})({
                          {"name", "hint"},
                          Size({{"fill", 1}}),
                          Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
                          Visibility({{"visible", props["hint_visible"]}}),
                      })),
      }),
  });
}

}  // namespace ui
