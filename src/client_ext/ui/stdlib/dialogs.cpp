/*
 * Builds dialogs by nesting, each builder filling the node of a simpler one through a second call.
 * `button_list_dialog` prepares a list that carries a size and an inner control, then hands it to
 * `base_dialog` as `contents`; that one puts the panel into `modal_background`. Both check their
 * props under their own name.
 */
#include "client_ext/ui/stdlib/dialogs.hpp"

#include <string_view>

#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/layouts.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/stdlib/shapes.hpp"
#include "client_ext/ui/stdlib/size.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

using namespace prop_checks;

// What a control accepts among its entries: a control, a component, a plain list, or nothing.
const Value& contents_of(const Checker& check) {
  return check.when_present("contents",
                            Rule("a control, a component or a list of them", [](const Value& c) {
                              // A record counts as a list only without named entries, so
                              // `{{"name", "x"}}` is refused while an empty record passes.
                              return c.is_node() || (c.is_record() && c.record().named().empty());
                            }));
}

// Returns by value, unlike `contents_of`: the fallback colour is a temporary, and a reference to
// it would dangle.
Value color_of(const Checker& check) {
  const Value& c = check.when_holds("color", color().or_live());
  return or_default(c, Color(0.0, 0.0, 0.0, 0.5));
}

}  // namespace

Node modal_background(const Site& site) {
  TraceScope frame(site);
  return control()({
      kind_root("ModalInputBlocker")(),
      Size({{"fill", 1}}),
  });
}

Node base_dialog(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("base_dialog", props, site);
  const Value color = color_of(check);
  return modal_background()({
      control()({
          Anchor({{"center", 0}}),
          ColorRect({{"color", color}}),
          contents_of(check),
      }),
  });
}

Node button_list_dialog(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("button_list_dialog", props, site);
  const Value width = or_default(check.when_holds("width", number().or_live()), 200);
  const Value axis = or_default(check.when_holds("axis", member(Axis.type).or_live()), Vec2::Y);
  // The leading `Size` is meant for the panel, not for the inner control: `base_dialog` gives its
  // panel no size, so it has to arrive among the contents.
  const List panel_contents =
      list(Size({{"hfixed", width}, {"vchildren_sum", 1}}),
           control()({
               {"name", "content"},
               Size({{"hfill", 1}, {"vchildren_sum", 1}}),
               LinearLayout({{"axis", axis}, {"static_spacing", 10}, {"static_padding", 10}}),
               Anchor({{"left", 10}, {"right", 10}}),
               contents_of(check),
           }));
  // `color_of` runs again inside `base_dialog` on the value settled here, so both dialogs share
  // one default.
  return base_dialog({{"color", color_of(check)}, {"contents", panel_contents}});
}

}  // namespace ui
