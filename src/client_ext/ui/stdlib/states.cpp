#include "client_ext/ui/stdlib/states.hpp"

#include <stdexcept>
#include <string>

#include "runtime/values/dump.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

[[noreturn]] void reject(std::string_view builder, const std::string& where, const Value& v,
                         std::string_view expected) {
  throw std::invalid_argument(std::string(builder) + ": " + where + " is " + dump_scalar(v) +
                              ", expected " + std::string(expected));
}

bool is_node_of(const Value& v, const Node& root) {
  return v.is_node() && v.node().is(root.kind());
}

bool names_a_state(const Value& v) {
  return v.is_text() || v.is_live();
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
  Record fields;
  for (const char* key : {"state", "previous_state"}) {
    const Value& v = props[key];
    if (present(v) && !names_a_state(v))
      reject("StateHolder", std::string("`") + key + "`", v, "a state name or a live binding");
    fields.set(key, v);
  }
  for (const Value& v : props.positional()) {
    if (!is_node_of(v, state_list_root()))
      reject("StateHolder", "a positional entry", v, "a state list");
    fields.append(v);
  }
  return state_holder_root()(fields);
}

Node StateList(const Record& entries, const Site& site) {
  TraceScope frame(site);
  for (const auto& [name, v] : entries.named())
    if (!is_node_of(v, state_entry_root()))
      reject("StateList", "the entry under \"" + name + "\"", v, "a state entry");
  for (const Value& v : entries.positional())
    if (!is_node_of(v, state_transition_root()))
      reject("StateList", "a positional entry", v, "a state transition");
  return state_list_root()(entries);
}

Node StateEntry(const Record& variables, const Site& site) {
  TraceScope frame(site);
  for (const Value& v : variables.positional())
    if (!v.is_record())
      reject("StateEntry", "a positional entry", v, "a record of extra state variables");
  return state_entry_root()(variables);
}

Node StateTransition(const Record& props, const Site& site) {
  TraceScope frame(site);
  Record fields;
  for (const char* key : {"from", "to"}) {
    const Value& v = props[key];
    if (present(v) && !v.is_text())
      reject("StateTransition", std::string("`") + key + "`", v, "a state name");
    fields.set(key, v);
  }
  fields.set("animation", props["animation"]);
  fields.set("speed", props["speed"]);
  return state_transition_root()(fields);
}

}  // namespace ui
