#include "runtime/data/dependencies.hpp"

#include <algorithm>
#include <stdexcept>

namespace ui {

struct DependencyIndex::TrieNode {
  TrieNode* parent = nullptr;
  std::string segment;
  std::map<std::string, std::unique_ptr<TrieNode>, std::less<>> children;
  std::vector<BindingId> readers;

  TrieNode& child(std::string_view seg) {
    auto it = children.find(seg);
    if (it != children.end()) return *it->second;
    auto n = std::make_unique<TrieNode>();
    n->parent = this;
    n->segment = std::string(seg);
    TrieNode& ref = *n;
    children.emplace(std::string(seg), std::move(n));
    return ref;
  }
};

struct DependencyIndex::TreeEntry {
  std::string name;
  TrieNode root;
  DataTree::Subscription subscription;
};

DependencyIndex::DependencyIndex() = default;
DependencyIndex::~DependencyIndex() = default;

BindingId DependencyIndex::add() {
  BindingId id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
  } else {
    id = static_cast<BindingId>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[id];
  s.live = true;
  s.dirty = true;
  dirty_.push_back(id);
  ++live_count_;
  return id;
}

void DependencyIndex::remove(BindingId id) {
  if (id >= slots_.size() || !slots_[id].live) return;
  unlink(id);
  Slot& s = slots_[id];
  s.live = false;
  if (s.dirty) {
    dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), id), dirty_.end());
    s.dirty = false;
  }
  free_.push_back(id);
  --live_count_;
}

DependencyIndex::TreeEntry& DependencyIndex::entry(const DataTree& tree) {
  auto& e = trees_[&tree];
  if (e && e->subscription.expired()) {
    // A tree made where a freed one stood: the old entry's subscription is dead, so the new tree
    // needs its own. Recorded reads still point into the old trie, so it is retired, not freed;
    // a later change at the same path may then dirty a binding once more than needed, never less.
    retired_.push_back(std::move(e));
  }
  if (!e) {
    e = std::make_unique<TreeEntry>();
    e->name = tree.name();
    e->subscription = tree.subscribe(
        [this](const DataTree& t, std::span<const std::string> path) { changed(t, path); });
  }
  return *e;
}

DependencyIndex::TrieNode& DependencyIndex::locate(const DataNode& node) {
  if (!node.parent()) return entry(node.tree()).root;
  TrieNode& parent = locate(*node.parent());
  if (node.parent()->is_list()) return parent.child(std::to_string(node.position()));
  return parent.child(node.key());
}

DependencyIndex::Recording DependencyIndex::record(BindingId id) {
  if (id >= slots_.size() || !slots_[id].live)
    throw std::invalid_argument("recording for a binding that does not exist: " +
                                std::to_string(id));
  return Recording(*this, id);
}

DependencyIndex::Recording::Recording(Recording&& other) noexcept
    : index_(other.index_), id_(other.id_), reads_(std::move(other.reads_)), done_(other.done_) {
  other.done_ = true;
}

DependencyIndex::Recording::~Recording() {
  commit();
}

void DependencyIndex::Recording::read(const DataNode& node, std::string_view tail) {
  TrieNode& n = index_->locate(node);
  reads_.push_back(tail.empty() ? &n : &n.child(tail));
}

void DependencyIndex::Recording::commit() {
  if (done_) return;
  done_ = true;
  index_->commit(id_, reads_);
}

void DependencyIndex::unlink(BindingId id) {
  for (TrieNode* n : slots_[id].reads) {
    auto& r = n->readers;
    auto it = std::find(r.begin(), r.end(), id);
    if (it != r.end()) {
      *it = r.back();
      r.pop_back();
    }
  }
  slots_[id].reads.clear();
}

void DependencyIndex::commit(BindingId id, std::vector<TrieNode*>& reads) {
  if (id >= slots_.size() || !slots_[id].live) return;
  unlink(id);
  std::sort(reads.begin(), reads.end());
  reads.erase(std::unique(reads.begin(), reads.end()), reads.end());
  for (TrieNode* n : reads) n->readers.push_back(id);
  Slot& s = slots_[id];
  s.reads = std::move(reads);
  if (s.dirty) {
    s.dirty = false;
    dirty_.erase(std::remove(dirty_.begin(), dirty_.end(), id), dirty_.end());
  }
}

void DependencyIndex::mark_dirty(BindingId id) {
  if (id >= slots_.size() || !slots_[id].live || slots_[id].dirty) return;
  slots_[id].dirty = true;
  dirty_.push_back(id);
}

bool DependencyIndex::is_dirty(BindingId id) const {
  return id < slots_.size() && slots_[id].live && slots_[id].dirty;
}

void DependencyIndex::mark_subtree(const TrieNode& node) {
  for (BindingId id : node.readers) mark_dirty(id);
  for (const auto& [seg, child] : node.children) mark_subtree(*child);
}

void DependencyIndex::changed(const DataTree& tree, std::span<const std::string> path) {
  auto it = trees_.find(&tree);
  if (it == trees_.end()) return;
  const TrieNode* n = &it->second->root;
  for (const std::string& seg : path) {
    for (BindingId id : n->readers) mark_dirty(id);
    auto c = n->children.find(seg);
    if (c == n->children.end()) return;
    n = c->second.get();
  }
  mark_subtree(*n);
}

std::vector<BindingId> DependencyIndex::take_dirty() {
  std::vector<BindingId> out;
  out.swap(dirty_);
  for (BindingId id : out) slots_[id].dirty = false;
  return out;
}

std::vector<std::string> DependencyIndex::reads(BindingId id) const {
  std::vector<std::string> out;
  if (id >= slots_.size()) return out;
  for (const TrieNode* n : slots_[id].reads) {
    std::vector<std::string_view> segs;
    const TrieNode* t = n;
    for (; t->parent; t = t->parent) segs.push_back(t->segment);
    std::string tree_name;
    for (const auto& [tree, e] : trees_)
      if (&e->root == t) tree_name = e->name;
    std::string s = tree_name + ":";
    for (auto i = segs.rbegin(); i != segs.rend(); ++i) {
      if (i != segs.rbegin()) s += '.';
      s += *i;
    }
    out.push_back(std::move(s));
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace ui
