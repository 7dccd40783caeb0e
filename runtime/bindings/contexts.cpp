// The components that put names in scope: data contexts, component exposure, world components,
// flow data models and view models.

#include "runtime/bindings/contexts.hpp"

#include <algorithm>

#include "runtime/bindings/cells.hpp"
#include "runtime/bindings/registration.hpp"
#include "runtime/values/dump.hpp"

namespace ui::bindings_detail {

namespace {

// Puts names in scope by adding context entries to a control as its components attach. An entry
// points at its source instead of copying a value: a compiled expression, a tree kept by the data
// context, a component state that is itself a view, or a root held by the client data. Views made
// here are handed to the control as state, so that they live on beside the entry. Two of them
// choose their target again on each read, since it can change. Set-value writes are noted in the
// data context's state, and `restore_declared_values` undoes the noted ones through a whole
// subtree.
std::string text_field(UiRuntime& rt, const Control& c, std::size_t i, std::string_view key) {
  const Value v = rt.field(c, i, key);
  return v.is_text() ? v.text() : std::string();
}

// The entry keeps the bare address, so `view` has to outlive it. Callers pass either a state the
// control is about to own or the root of a tree in the client data.
ContextEntry view_entry(std::string name, const DataView& view) {
  ContextEntry e;
  e.name = std::move(name);
  e.kind = ContextEntry::Kind::View;
  e.plain.view = &view;
  return e;
}

// A data context's values live in a tree of the instance's own, so that set-value writes are
// tracked like any other data.
struct DataContextBehavior final : Behavior {
  bool declares_names() const override { return true; }
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    // Named by the control and its prototype, not its whole path: a context attached deep in
    // screens injected into screens would otherwise cost the depth in every attach.
    auto state = std::make_unique<DataContextState>("data context on \"" + c.name() + "\" of \"" +
                                                    c.instance_root().prototype_key() + "\"");
    DataTree& tree = *state->tree;
    for (const auto& [name, declared] : c.component(i).fields.named()) {
      // This field is a setting of the context and adds no name. It is evaluated once, at attach,
      // and not watched.
      if (name == "expose_to_children") {
        c.set_exposes_contexts(holds(rt.eval(c, declared)));
        continue;
      }
      ContextEntry e;
      e.name = name;
      e.tree = &tree;
      // A binding stores nothing in the tree: its entry carries the compiled expression. Literals
      // and state variables do live in the tree, under the field's name.
      if (declared.is_binding()) {
        e.kind = ContextEntry::Kind::Alias;
        e.alias = rt.compile(declared).get();
      } else {
        e.kind = ContextEntry::Kind::Member;
        if (declared.is_state_var()) {
          // `watch` returns the present value, which is set at once, and the callback sets each
          // later one, also over what an action wrote meanwhile. The callback may hold a reference
          // to the tree because the tree is on the heap: moving the state into the control below
          // does not move it.
          const Path at{name};
          tree.set(at, rt.watch(c, declared, [&tree, at](const Value& v) { tree.set(at, v); }));
        } else {
          tree.set(Path{name}, declared);
        }
      }
      c.add_context(std::move(e));
    }
    c.set_state(i, std::move(state));
  }
};

// The control's own component of a type, as a view: what the component's behaviour publishes
// when it keeps a live view of itself (a world marker's state), else the component's fields,
// kept current.
class ExposedComponent final : public DataView, public ComponentState {
 public:
  ExposedComponent(const Control& c, std::string type, std::string name)
      : control_(c), type_(std::move(type)), fields_(name + " (" + type_ + " fields)") {}

  // Copies the component's fields into the tree and keeps a watch on each, so that a field bound
  // to changing data stays current for readers of the exposed name.
  void fill(UiRuntime& rt, Control& c, std::size_t component) {
    for (const auto& [key, v] : c.component(component).fields.named()) {
      const Path at{key};
      DataTree& tree = fields_;
      tree.set(at, rt.watch(c, v, [&tree, at](const Value& now) { tree.set(at, now); }));
    }
  }

  Datum member(std::string_view name, ReadRecorder* rec) const override {
    return target().member(name, rec);
  }
  Datum element(const Value& key, ReadRecorder* rec, std::string& fault) const override {
    return target().element(key, rec, fault);
  }
  Value snapshot(ReadRecorder* rec) const override { return target().snapshot(rec); }
  bool is_list() const override { return target().is_list(); }
  void each(const std::function<void(const Value&, const Datum&)>& fn,
            ReadRecorder* rec) const override {
    target().each(fn, rec);
  }
  void touch(ReadRecorder* rec) const override { target().touch(rec); }

 private:
  // Looked up on every read, so a state set after this component attached is found by the next
  // read. The first component of the type decides: if its state is no view, the search ends there
  // and the copied fields answer.
  const DataView& target() const {
    for (std::size_t i = 0; i < control_.component_count(); ++i) {
      if (control_.component(i).kind_name() != type_) continue;
      if (const auto* live = dynamic_cast<const DataView*>(control_.state(i))) return *live;
      break;
    }
    return fields_.root();
  }

  const Control& control_;
  // Declared ahead of `fields_`, whose tree name is built from it in the constructor.
  std::string type_;
  DataTree fields_;
};

struct ExposeBehavior final : Behavior {
  bool declares_names() const override { return true; }
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    const std::string name = text_field(rt, c, i, "name");
    const std::string type = text_field(rt, c, i, "component_type");
    auto state = std::make_unique<ExposedComponent>(c, type, name);
    const auto& comps = c.decl().components;
    auto it = std::find_if(comps.begin(), comps.end(),
                           [&](const ComponentTemplate& t) { return t.kind_name() == type; });
    if (it == comps.end()) {
      rt.diagnostics().add(describe(c, i), "the control carries no component of type \"" + type +
                                               "\" to expose as `" + name + "`");
    } else {
      // A component that publishes a view of itself is read through that view alone.
      const Behavior* b = rt.behaviors().find(*it->kind);
      // A kind with no registered behaviour counts as publishing no view, so its fields are
      // watched too.
      if (!b || !b->publishes_view())
        state->fill(rt, c, static_cast<std::size_t>(it - comps.begin()));
    }
    // The name is added even when no such component was found; it then reads from an empty field
    // tree. The entry's pointer stays good after the move below, which passes on ownership and
    // leaves the object where it is.
    c.add_context(view_entry(name, *state));
    c.set_state(i, std::move(state));
  }
};

// A world component type in scope: the single component of that type while the world holds
// one with fields, else the entities carrying it. With a component filter or numeric indices
// it is always the entities.
class WorldComponents final : public DataView, public ComponentState {
 public:
  // A null `single` fixes the view on the group for good.
  WorldComponents(const DataTree* single, const World::Group& group)
      : single_(single), group_(group) {}

  Datum member(std::string_view name, ReadRecorder* rec) const override {
    return target(rec).member(name, rec);
  }
  Datum element(const Value& key, ReadRecorder* rec, std::string& fault) const override {
    return target(rec).element(key, rec, fault);
  }
  Value snapshot(ReadRecorder* rec) const override { return target(rec).snapshot(rec); }
  // Asked without a recorder, so a caller learns the present shape but is not told through this
  // call when it changes.
  bool is_list() const override { return &target(nullptr) == &group_; }
  void each(const std::function<void(const Value&, const Datum&)>& fn,
            ReadRecorder* rec) const override {
    target(rec).each(fn, rec);
  }
  void touch(ReadRecorder* rec) const override { target(rec).touch(rec); }

 private:
  const DataView& target(ReadRecorder* rec) const {
    if (!single_) return group_;
    // Readers hear of the single component's first fields, which turn the context over to it.
    if (rec) rec->read(single_->root(), kSizeSegment);
    // With 0 fields the entities answer, with 1 or more the single component does. The size was
    // recorded before the choice, so a reader is subscribed to it whichever side it got.
    if (single_->root().size() > 0) return single_->root();
    return group_;
  }

  const DataTree* single_;
  const World::Group& group_;
};

struct ComponentGroupBehavior final : Behavior {
  bool declares_names() const override { return true; }
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    const std::string name = text_field(rt, c, i, "name");
    const std::string type = text_field(rt, c, i, "component_type");
    std::string world_name = text_field(rt, c, i, "world_name");
    World* world = nullptr;
    // An unknown world ends the attach with a diagnostic: neither the name nor a state is added.
    try {
      world = &rt.data().world(world_name);
    } catch (const std::invalid_argument& e) {
      rt.diagnostics().add(describe(c, i), e.what());
      return;
    }
    std::vector<std::string> required;
    const Value req = rt.field(c, i, "required_components");
    if (req.is_record())
      for (const Value& r : req.record().positional())
        if (r.is_text()) required.push_back(r.text());
    const bool numeric = holds(rt.field(c, i, "numeric_indices"));
    const World::Group& group = world->group(type, required, numeric);
    // One required component, or numeric indices, is enough to pass null for the single component
    // below. With an empty filter and no numeric indices the view can switch between the two.
    const bool entities_only = !required.empty() || numeric;
    auto state =
        std::make_unique<WorldComponents>(entities_only ? nullptr : &world->single(type), group);
    c.add_context(view_entry(name, *state));
    c.set_state(i, std::move(state));
  }
};

struct FlowDataBehavior final : Behavior {
  bool declares_names() const override { return true; }
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    const std::string name = text_field(rt, c, i, "name");
    const std::string type = text_field(rt, c, i, "data_type");
    // No state is needed here, as the tree belongs to the client data.
    c.add_context(view_entry(name, rt.data().flow_data(type).root()));
  }
};

struct ViewModelBehavior final : Behavior {
  bool declares_names() const override { return true; }
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    const std::string name = text_field(rt, c, i, "name");
    const std::string model = text_field(rt, c, i, "model_name");
    // The choice between the screen's own model and the shared one is made once, at attach; the
    // entry keeps pointing at the tree chosen then.
    c.add_context(view_entry(name, view_model_for(rt.data(), c, model).root()));
  }
};

void restore_in(UiRuntime& rt, Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    auto* s = dynamic_cast<DataContextState*>(c.state(i));
    // Skips components that are no data context or were not written to; the control's children are
    // still walked below.
    if (!s || s->written.empty()) continue;
    for (const std::string& name : s->written) {
      const Value& declared = c.component(i).field(name);
      const Path at{name};
      // Erased first: a record written over another merges into it.
      s->tree->erase(at);
      // Evaluated anew: a state variable that was 3 at attach and is 5 now comes back as 5. The
      // watch made at attach is still in place for later changes. For a binding the erase is all,
      // since its declared form is in the entry and not in the tree.
      if (declared.is_state_var())
        s->tree->set(at, rt.eval(c, declared));
      else if (!declared.is_binding())
        s->tree->set(at, declared);
    }
    // Without this the next restore would erase and set the same names again though nothing had
    // been written since.
    s->written.clear();
  }
  for (const auto& child : c.children()) restore_in(rt, *child);
}

}  // namespace

void DataContextState::write(const std::string& name, const Value& v) {
  // Each name is noted once, however often it is written, so a restore handles it once.
  if (std::find(written.begin(), written.end(), name) == written.end()) written.push_back(name);
  tree->set(Path{name}, v);
}

void restore_declared_values(UiRuntime& rt, Control& root) {
  restore_in(rt, root);
}

void add_context_behaviors(BehaviorTable& table) {
  table.add("DBContext", std::make_unique<DataContextBehavior>());
  table.add("DBExpose", std::make_unique<ExposeBehavior>());
  table.add("DBComponentGroup", std::make_unique<ComponentGroupBehavior>());
  table.add("DBFlowData", std::make_unique<FlowDataBehavior>());
  table.add("DBJavaScriptContext", std::make_unique<ViewModelBehavior>());
}

}  // namespace ui::bindings_detail

namespace ui {

// For example, state "shop" and model "offers" give "shop/offers". Publisher and reader must build
// the name alike, or the lookup below falls back to the shared model.
std::string screen_view_model_name(std::string_view owner_state, std::string_view model) {
  return std::string(owner_state) + "/" + std::string(model);
}

const DataTree& view_model_for(ClientData& data, const Control& c, std::string_view model) {
  const std::string& state = c.instance_root().owner_state();
  // A control whose instance root has no owning state goes straight to the shared model. Otherwise
  // the state's own is looked for first, and a null result also leads to the shared one.
  if (!state.empty())
    if (const DataTree* own = data.find_view_model(screen_view_model_name(state, model)))
      return *own;
  return data.view_model(model);
}

}  // namespace ui
