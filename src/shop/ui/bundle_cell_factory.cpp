/*
 * Assembles an if/else expression as text and hands it to a child factory, so the cell is chosen
 * from the data when that expression is evaluated. The control around it is registered under its
 * key by a static object.
 */
#include "shop/ui/bundle_cell_factory.hpp"

#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::shop {

Node first_set_prototype(std::initializer_list<std::string_view> references) {
  std::string choice;
  for (std::string_view r : references) {
    const std::string ref(r);
    // For "item.view.prototype" this adds `if truthy(item.view.prototype) then item.view.prototype
    // else `, left open for the next part.
    choice += "if truthy(" + ref + ") then " + ref + " else ";
  }
  // Closes the last `else`; with no references at all, this is the whole expression.
  choice += "prototype(\"" + std::string(EMPTY_CELL_KEY) + "\")";
  return DBChildFactory({{"prototype_expression", expr(choice)}});
}

Node bundle_cell_factory() {
  return control()({
      {"name", "bundle_cell_factory"},
      Size({{"max_child", 1}}),
      DBContext({{"expose_to_children", true}}),
      first_set_prototype({"item.view.prototype"}),
  });
}

namespace {
const PrototypeRegistration registration{BUNDLE_CELL_FACTORY_KEY, &bundle_cell_factory};
}  // namespace

}  // namespace ui::shop
