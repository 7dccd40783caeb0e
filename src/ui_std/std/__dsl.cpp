/*
 * Makes root nodes and keeps one for each kind in a store shared by all callers for the life of
 * the program.
 */
#include "ui_std/std/__dsl.hpp"

#include <deque>
#include <mutex>

namespace ui {

Node node_builder(const NodeKind& kind) {
  return Node(kind);
}

const Node& kind_root(std::string_view name, NodeCategory category) {
  static std::mutex mutex;
  static std::deque<Node> roots;  // stable addresses
  const NodeKind& kind = node_kind(name, category);
  std::lock_guard lock(mutex);
  // Kinds are compared by address. Search and insertion share one lock, so two threads cannot both
  // add a root for the same kind.
  for (const Node& n : roots)
    if (&n.kind() == &kind) return n;
  return roots.emplace_back(node_builder(kind));
}

}  // namespace ui
