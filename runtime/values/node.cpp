/*
 * Interns node kinds in one mutex-guarded table and derives nodes by copying. Kinds are never
 * removed, so the references handed out stay good after the lock is released. A node call merges
 * its record into a private copy, then shares that as const.
 */
#include "runtime/values/node.hpp"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>

namespace ui {

namespace {
struct KindTable {
  std::mutex mutex;
  std::deque<std::string> names;  // stable storage for the kinds' name views
  std::deque<NodeKind> kinds;
};
KindTable& kind_table() {
  static KindTable t;
  return t;
}
}  // namespace

const NodeKind& node_kind(std::string_view name, NodeCategory category) {
  KindTable& t = kind_table();
  std::lock_guard lock(t.mutex);
  for (const NodeKind& k : t.kinds) {
    if (k.name == name) {
      if (k.category != category)
        throw std::logic_error("node kind \"" + std::string(name) +
                               "\" already exists with another category");
      return k;
    }
  }
  // The name goes in first because the kind keeps a view of it; a deque does not move its elements
  // as it grows at the end. The index is the count before the push, so the third kind gets 2.
  t.names.emplace_back(name);
  t.kinds.push_back(NodeKind{t.names.back(), category, static_cast<std::uint32_t>(t.kinds.size())});
  return t.kinds.back();
}

const NodeKind* find_node_kind(std::string_view name) {
  KindTable& t = kind_table();
  std::lock_guard lock(t.mutex);
  for (const NodeKind& k : t.kinds)
    if (k.name == name) return &k;
  return nullptr;
}

Node::Node(const NodeKind& kind) : d_(std::make_shared<const NodeData>(NodeData{&kind, {}, {}})) {}

Node Node::operator()(const Record& r, const Site& site) const {
  // The trace is taken afresh from this call, not inherited from the called node.
  auto d = std::make_shared<NodeData>(NodeData{d_->kind, d_->data, capture_trace(site)});
  d->data.merge(r);
  return Node(std::move(d));
}

bool operator==(const Node& a, const Node& b) {
  return a.d_ == b.d_ || (a.d_->kind == b.d_->kind && a.d_->data == b.d_->data);
}

}  // namespace ui
