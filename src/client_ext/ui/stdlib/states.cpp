/*
 * Builds state holders from the inside out: entries and transitions go into a list, and lists go
 * into a holder. Each builder creates its node from a shared root, and the enclosing builder
 * recognises its parts by comparing their kind with that root's. Because inner calls finish first,
 * a faulty part is refused before the builder around it runs.
 */
#include "client_ext/ui/stdlib/states.hpp"

#include <string>

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

using prop_checks::Checker;

// `is_node` has to come first, as `node()` is read only from values that hold a node.
bool is_node_of(const Value& v, const Node& root) {
  return v.is_node() && v.node().is(root.kind());
}

// Accepts any text, the empty one included, whereas the holder's own `name` must be non-empty.
prop_checks::Rule state_name() {
  return prop_checks::Rule("a state name", [](const Value& v) { return v.is_text(); });
}

}  // namespace

const Node& state_holder_root() {
  return kind_root("StateHolder");
}
const Node& state_list_root() {
  return kind_root("StateList", NodeCategory::StateList);
}
const Node& state_entry_root() {
  return kind_root("StateEntry", NodeCategory::StateEntry);
}
const Node& state_transition_root() {
  return kind_root("StateTransition", NodeCategory::StateTransition);
}

Node StateHolder(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("StateHolder", props, site);
  Record fields;
  // The record is rebuilt field by field, so props not named here are not handed on.
  fields.set("name", check.when_present("name", prop_checks::non_empty_text()));
  for (const char* key : {"state", "previous_state"})
    fields.set(key, check.when_present(key, props[key], state_name().or_live()));
  for (const Value& v : props.positional()) {
    if (!is_node_of(v, state_list_root()))
      check.refuse_entry("a positional entry", v, "a state list");
    fields.append(v);
  }
  return state_holder_root()(fields);
}

Node StateList(const Record& entries, const Site& site) {
  TraceScope frame(site);
  const Checker check("StateList", entries, site);
  // Position decides the role: a transition stored under a name is refused, and so is an entry
  // without one.
  for (const auto& [name, v] : entries.named())
    if (!is_node_of(v, state_entry_root()))
      check.refuse_entry("the entry under \"" + name + "\"", v, "a state entry");
  for (const Value& v : entries.positional())
    if (!is_node_of(v, state_transition_root()))
      check.refuse_entry("a positional entry", v, "a state transition");
  return state_list_root()(entries);
}

Node StateEntry(const Record& variables, const Site& site) {
  TraceScope frame(site);
  const Checker check("StateEntry", variables, site);
  // Only the outer shape of a fragment is checked; variable values, named here or inside a
  // fragment, pass unchecked.
  for (const Value& v : variables.positional())
    if (!v.is_record())
      check.refuse_entry("a positional entry", v, "a record of extra state variables");
  return state_entry_root()(variables);
}

Node StateTransition(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("StateTransition", props, site);
  Record fields;
  // Without `or_live`, both ends must be fixed texts, while `end_visible` below may be live.
  for (const char* key : {"from", "to"})
    fields.set(key, check.when_present(key, props[key], state_name()));
  // Handed on without a check of their kind.
  fields.set("animation", props["animation"]);
  fields.set("speed", props["speed"]);
  fields.set("end_visible", check.when_present("end_visible", props["end_visible"],
                                               prop_checks::flag().or_live()));
  return state_transition_root()(fields);
}

}  // namespace ui
