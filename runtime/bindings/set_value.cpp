// Set-value actions: on their trigger, write a value into a data-context value of the screen.

#include "runtime/bindings/cells.hpp"
#include "runtime/bindings/registration.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"

namespace ui::bindings_detail {

namespace {

// The data context that owns an entry's tree, if a data context owns it.
DataContextState* data_context_of(const Control& owner, const ContextEntry& e) {
  // An entry of another kind, or one without a tree, yields null before any component is looked
  // at.
  if (!e.tree || (e.kind != ContextEntry::Kind::Member && e.kind != ContextEntry::Kind::Alias))
    return nullptr;
  // Ownership is decided by address: the entry must point at the very tree that one of the
  // control's data contexts holds, so two contexts on one control are told apart.
  for (std::size_t i = 0; i < owner.component_count(); ++i)
    if (auto* s = dynamic_cast<DataContextState*>(owner.state(i)))
      if (s->tree.get() == e.tree) return s;
  return nullptr;
}

std::string what_it_is(const ContextEntry& e) {
  switch (e.kind) {
    case ContextEntry::Kind::View:
      return "live client data (a view model, a flow data model or a world component)";
    case ContextEntry::Kind::Plain:
      return "a value handed over by a repeater or another facility";
    default:
      return "not a data-context value";
  }
}

struct SetValueBehavior final : Behavior {
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    // The default trigger is not applied here, so an action that names no trigger waits for a
    // click instead of running at creation.
    if (rt.field(c, i, "trigger") == Value(Trigger.CREATION)) run(rt, c, i);
  }

  void trigger(UiRuntime& rt, Control& c, std::size_t i, const Value& fired) const override {
    Value listened = rt.field(c, i, "trigger");
    // An absent trigger means a click; the field is read anew on each firing.
    if (listened.is_absent()) listened = Trigger.CLICK;
    if (listened == fired) run(rt, c, i);
  }

  static void run(UiRuntime& rt, Control& c, std::size_t i) {
    const std::string source = describe(c, i);
    const Value& target = c.component(i).field("property_expression");
    Value reference;
    // A target written as an expression object is compiled as a target and evaluated among the
    // control's names, giving a reference instead of the value behind it. If it does not compile,
    // `reference` keeps its default value and goes through the same name check.
    if (target.is_expr_object()) {
      if (ExprPtr e = rt.compile(target, ExprUse::Target)) {
        ControlNames scope(rt, c);
        reference = evaluate(*e, scope, rt.env());
      }
    } else {
      reference = rt.eval(c, target);
    }
    const std::optional<std::string> name = reference_name(reference);
    if (!name) {
      rt.diagnostics().add(
          source, "the target " + dump_scalar(target) + " yields " + dump_scalar(reference) +
                      ", not a writable reference (\"@name\"); nothing is written");
      return;
    }
    const ScopeHit found = search_scope(c, *name);
    if (!found.entry) {
      rt.diagnostics().add(source, "`" + *name +
                                       "` is not declared by any data context in scope; a "
                                       "set-value action writes only declared values");
      return;
    }
    // The entry came from the control that `search_scope` names as holder, so only that control's
    // states are searched for the owner.
    DataContextState* context = data_context_of(*found.holder, *found.entry);
    if (!context) {
      rt.diagnostics().add(source, "`" + *name + "` is " + what_it_is(*found.entry) +
                                       "; a set-value action writes only data-context values "
                                       "of the screen");
      return;
    }
    // The value expression is evaluated last, so an action refused above never evaluates it. The
    // null recorder means that the conversion records no reads.
    context->write(*name,
                   to_value(rt.eval_datum(c, c.component(i).field("value_expression")), nullptr));
  }
};

}  // namespace

void add_set_value_behaviors(BehaviorTable& table) {
  table.add("DBSetValue", std::make_unique<SetValueBehavior>());
}

}  // namespace ui::bindings_detail
