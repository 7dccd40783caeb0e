// Child factories: one child whose prototype an expression chooses, replaced when the choice
// changes.

#include "runtime/bindings/cells.hpp"
#include "runtime/bindings/registration.hpp"

namespace ui::bindings_detail {

namespace {

// Keeps at most one child under a control, made from the prototype that an expression names. The
// state is stored before the watch starts, because `choose` dereferences it; the first value and
// every later one go through `choose`, which removes the old child before it makes the next.
struct FactoryState final : ComponentState {
  std::string key;  // of the child now made; empty: none
  Control* child = nullptr;
};

struct ChildFactoryBehavior final : Behavior {
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    c.set_state(i, std::make_unique<FactoryState>());
    const Value choice = live_form(c.component(i).field("prototype_expression"));
    const Value first = rt.watch(c, choice, i, choose);
    choose(rt, c, i, first);
  }

  static void choose(UiRuntime& rt, Control& c, std::size_t i, const Value& v) {
    auto& s = *c.state_as<FactoryState>(i);
    std::string fault;
    std::string key = prototype_key_of(v, fault);
    if (!fault.empty())
      rt.diagnostics().add(describe(c, i),
                           "the prototype expression " + fault + "; no child is made");
    // An unchanged key leaves the living child, with its state, in place. If making the child
    // failed, `child` is still null, so the same key arriving again gets another try.
    if (key == s.key && (s.child || key.empty())) return;
    if (s.child) {
      rt.remove(*s.child);
      s.child = nullptr;
    }
    s.key = key;
    if (key.empty()) return;
    // On failure the key stays stored with no child; `make_instance` has already reported why.
    if (auto child = make_instance(rt, c, key, {}, i)) s.child = &rt.adopt(c, std::move(child));
  }
};

}  // namespace

void add_child_factory_behaviors(BehaviorTable& table) {
  table.add("DBChildFactory", std::make_unique<ChildFactoryBehavior>());
}

}  // namespace ui::bindings_detail
