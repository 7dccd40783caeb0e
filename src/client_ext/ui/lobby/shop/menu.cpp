/*
 * Fills the shared side-menu frame with a column of category buttons repeated over the view
 * model's categories. The contexts are set on the frame's content and exposed to children because
 * the buttons, built by key, bind to `selection_view` and `flow` by name. Renaming either here
 * would break the selected state of the buttons.
 */
#include "client_ext/ui/lobby/shop/menu.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/lobby/shop/menu_item.hpp"
#include "client_ext/ui/lobby/sidemenu/sidemenu.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::shop {

using dark::D;

Node menu() {
  // Used for both the spring and the column, so that with no categories they disappear together
  // and the spring does not take up room on its own.
  const Node any = Visibility({{"visible", bind("view.categories.length > 0")}});
  return sidemenu::menu(
      {{"content",
        list(DBJavaScriptContext(
                 {{"name", "selection_view"}, {"model_name", "bundles_selection_view"}}),
             DBJavaScriptContext({{"name", "view"}, {"model_name", "bundles_side_menu_view"}}),
             DBComponentGroup({{"name", "flow"},
                               {"world_name", "Flow"},
                               {"component_type", "FlowSingleComponent"}}),
             DBContext({{"expose_to_children", true}}), sidemenu::spring()({any}),
             vbox({{"static_spacing", D.BOX_CONTENT_SPACING}})({
                 {"name", "categories"},
                 Size({{"hfill", 1}, {"vchildren_sum", 1}}),
                 any,
                 DBForEach(
                     {{"expression", expr("view.categories")}, {"prototype_key", MENU_ITEM_KEY}}),
             }))}});
}

namespace {
const PrototypeRegistration registration{MENU_KEY, &menu};
}  // namespace

}  // namespace ui::lobby::shop
