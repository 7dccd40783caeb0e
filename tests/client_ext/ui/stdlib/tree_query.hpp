// Reading declaration trees in tests the way the runtime reads a control's entries: plain lists
// flatten, component nodes attach to the control, control nodes are children.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/values/dump.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/trace.hpp"

namespace ui::test {

inline void collect(const Value& v, std::vector<Node>& components, std::vector<Node>& controls) {
  if (v.is_record()) {
    for (const Value& e : v.record().positional()) collect(e, components, controls);
  } else if (v.is_node()) {
    (v.node().is_control() ? controls : components).push_back(v.node());
  }
}

inline std::vector<Node> components(const Node& control) {
  std::vector<Node> comps, ctrls;
  for (const Value& v : control.positional()) collect(v, comps, ctrls);
  return comps;
}

inline std::vector<Node> children(const Node& control) {
  std::vector<Node> comps, ctrls;
  for (const Value& v : control.positional()) collect(v, comps, ctrls);
  return ctrls;
}

// The components of a list as a control would attach them.
inline std::vector<Node> components(const Record& list) {
  std::vector<Node> comps, ctrls;
  collect(Value(list), comps, ctrls);
  return comps;
}

inline std::vector<std::string> kinds(const std::vector<Node>& nodes) {
  std::vector<std::string> out;
  for (const Node& n : nodes) out.emplace_back(n.kind().name);
  return out;
}

inline std::vector<std::string> names(const std::vector<Node>& controls) {
  std::vector<std::string> out;
  for (const Node& n : controls)
    out.push_back(n.get("name").is_text() ? n.get("name").text() : "?");
  return out;
}

inline std::optional<Node> find_component(const Node& control, std::string_view kind) {
  for (const Node& c : components(control))
    if (c.kind().name == kind) return c;
  return std::nullopt;
}

// The component of `kind`; a missing one fails the test with the tree in the message.
inline Node component(const Node& control, std::string_view kind) {
  if (auto c = find_component(control, kind)) return *c;
  throw std::runtime_error("no " + std::string(kind) + " component in\n" + dump(control));
}

inline std::optional<Node> find_child(const Node& control, std::string_view name) {
  for (const Node& c : children(control))
    if (c.get("name") == Value(name)) return c;
  return std::nullopt;
}

inline Node child(const Node& control, std::string_view name) {
  if (auto c = find_child(control, name)) return *c;
  throw std::runtime_error("no child \"" + std::string(name) + "\" in\n" + dump(control));
}

inline Record with(Record base, const Record& extra) {
  base.merge(extra);
  return base;
}

}  // namespace ui::test

namespace ui::test {

// Calls `fn` on every node of the tree, the root included, that is not a kind's bare root node
// (roots carry no trace by design).
template <class Fn>
void for_each_made_node(const Value& v, Fn&& fn) {
  if (v.is_record()) {
    for (const auto& [k, e] : v.record().named()) for_each_made_node(e, fn);
    for (const Value& e : v.record().positional()) for_each_made_node(e, fn);
    return;
  }
  if (!v.is_node()) return;
  const Node n = v.node();
  if (!n.data().empty() || !n.trace().empty()) fn(n);
  for_each_made_node(Value(n.data()), fn);
}

// Whether every node made while building `tree` records the caller's `site`; outside debug runs,
// whether no node records anything.
inline ::testing::AssertionResult traced_to(const Value& tree, const Site& site) {
  const std::string_view file = repo_relative(site.file_name());
  std::string missing;
  for_each_made_node(tree, [&](const Node& n) {
    if (!is_debug() && n.trace().empty()) return;
    for (const TraceFrame& f : n.trace())
      if (f.file == file && f.line == site.line()) return;
    missing += std::string(n.kind().name) + ": " + format_trace(n.trace()) + "\n";
  });
  if (missing.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "nodes without the caller's frame:\n" << missing;
}

}  // namespace ui::test
