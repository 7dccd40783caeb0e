// A bare view-model context for tests of one runtime area: the view model `model` in scope under
// `name`, without the data layer's own context behaviours, so that a fault there cannot fail
// another area's tests.
#pragma once

#include <memory>
#include <string>

#include "runtime/instance/ui_runtime.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui::testing {

struct ViewInScope final : Behavior {
  bool declares_names() const override { return true; }
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    const ComponentTemplate& t = c.component(i);
    ContextEntry e;
    e.name = t.field("name").text();
    e.kind = ContextEntry::Kind::View;
    e.plain.view = &rt.data().view_model(t.field("model").text()).root();
    c.add_context(std::move(e));
  }
};

// The component, of the test kind "TestViewInScope"; register `ViewInScope` under that kind.
inline Node view_in_scope(std::string name, std::string model) {
  return kind_root("TestViewInScope")({{"name", std::move(name)}, {"model", std::move(model)}});
}
inline void add_view_in_scope(UiRuntime& rt) {
  rt.behaviors().add("TestViewInScope", std::make_unique<ViewInScope>());
}

}  // namespace ui::testing
