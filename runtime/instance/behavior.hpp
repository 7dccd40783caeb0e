// Behaviours: what the runtime does for each component kind.
//
// The runtime knows component kinds, never prototypes. Each area of the runtime (data contexts,
// states, emitters, mountpoints...) registers one behaviour per kind it interprets; a component
// whose kind has none is carried as data (a size rule is read by layout, a shape by drawing).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/instance/template.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/value.hpp"

namespace ui {

class Control;
class UiRuntime;

// Behaviours are shared by every runtime and keep no state of their own: what a component keeps
// per instance lives in its control (Control::set_state).
class Behavior {
 public:
  virtual ~Behavior() = default;
  // Whether the component puts names in scope (a data context). Such components attach before
  // the other components of their control, wherever they stand, so that every component of the
  // control sees every context declared on it.
  virtual bool declares_names() const { return false; }
  // Whether the component's per-instance state is a live view of it (a DataView) that a
  // component exposure puts in scope in place of the component's fields.
  virtual bool publishes_view() const { return false; }
  // Whether the component is a source of state variables (a state holder). Such components
  // attach after the data contexts and before the rest of their control, wherever they stand,
  // so that a component reading a state variable at attach (a visibility switch) finds it.
  virtual bool declares_state_variables() const { return false; }
  // The component's control was made; its children are not yet. Data contexts declare their
  // names here so that the children's bindings see them.
  virtual void attach(UiRuntime&, Control&, std::size_t /*component*/) const {}
  // The control's declared children are made and attached.
  virtual void ready(UiRuntime&, Control&, std::size_t /*component*/) const {}
  // The control is about to be destroyed (children first).
  virtual void detach(UiRuntime&, Control&, std::size_t /*component*/) const {}
  // A trigger fired on the control: a `Trigger` member or a named trigger text.
  virtual void trigger(UiRuntime&, Control&, std::size_t /*component*/,
                       const Value& /*trigger*/) const {}
};

class BehaviorTable {
 public:
  // A second behaviour for one kind is a programming fault (std::logic_error).
  void add(std::string_view kind_name, std::unique_ptr<Behavior> b);
  const Behavior* find(const NodeKind& kind) const {
    if (kind.index < by_kind_.size() && by_kind_[kind.index].known)
      return by_kind_[kind.index].behavior;
    return find_by_name(kind);
  }
  // The attach pass of a behaviour: data contexts (and components publishing a view of
  // themselves, which a data context may expose) first, then state holders, then the rest.
  static std::uint32_t pass_of(const Behavior& b) {
    return b.declares_names() || b.publishes_view() ? 0 : b.declares_state_variables() ? 1 : 2;
  }
  // The components of `decl` that have a behaviour here, found on the template's first instance
  // and kept with it until a behaviour is added.
  const ControlTemplate::UseList& uses(const ControlTemplate& decl) const {
    if (decl.uses_stamp != stamp_) find_uses(decl);
    return decl.uses;
  }

 private:
  std::unordered_map<std::string, std::unique_ptr<Behavior>> by_name_;
  // What `find` found for each kind, by the kind's index; instantiation asks for every component
  // several times, so this is an array rather than a hash table.
  struct Found {
    const Behavior* behavior = nullptr;
    bool known = false;
  };
  mutable std::vector<Found> by_kind_;
  const Behavior* find_by_name(const NodeKind& kind) const;
  void find_uses(const ControlTemplate& decl) const;
  // Names this table with its contents, process-wide: it changes with every behaviour added.
  std::uint64_t stamp_ = next_stamp();
  static std::uint64_t next_stamp();
};

// The behaviours of every area, registered by the runtime when it starts.
void register_standard_behaviors(BehaviorTable& table);

}  // namespace ui
