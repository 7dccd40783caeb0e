#include "tests/runtime/bindings/fixture.hpp"

#include "client_ext/ui/stdlib/event_repeater.hpp"
#include "runtime/registry/registry.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui::test {

namespace {

Node cell() {
  return control()({{"name", "cell"}});
}
Node other_cell() {
  return control()({{"name", "other_cell"}});
}
Node nested_cell() {
  return control()(
      {{"name", "nested_cell"}, DBContext({{"own", "mine"}}), control()({{"name", "inner"}})});
}

Node item_writer_cell() {
  return control()(
      {{"name", "item_writer"},
       DBSetValue({{"property_expression", expr("@item")}, {"value_expression", expr("1")}})});
}

Node notice() {
  return control()({{"name", "notice"},
                    TimedRelease({{"seconds", 4.0}}),
                    kind_root("TestDrivenHolder")({{"name", "fade"}}),
                    StateReplay({{"previous", "hidden"}, {"state", "shown"}})});
}
Node marker() {
  return control()({{"name", "marker"}});
}

const PrototypeRegistration cell_registration{kCell, &cell};
const PrototypeRegistration other_registration{kOtherCell, &other_cell};
const PrototypeRegistration nested_registration{kNestedCell, &nested_cell};
const PrototypeRegistration item_writer_registration{kItemWriterCell, &item_writer_cell};
const PrototypeRegistration notice_registration{kNotice, &notice};
const PrototypeRegistration marker_registration{kMarker, &marker};

}  // namespace

}  // namespace ui::test
