// Mutable data trees: what a view model, a flow data model or a world component holds.
//
// A tree is maps (named children in insertion order), lists (children by position) and scalar
// leaves (any value but a record: numbers, texts, flags, callables, enumeration values...).
// Every change goes through the tree and is announced to its listeners with the path that
// changed, so that bindings that read that path can be marked dirty:
//   - a leaf changed, or a node changed kind: its own path;
//   - a child added to or removed from the end of a container: the child's path and the
//     container's path followed by "#size";
//   - a list element removed from the middle (positions shift): the list's path.
// Writing a record over an existing node merges it in place, so nodes whose paths survive keep
// their identity (views into them stay valid) and only the leaves that really changed are
// announced. Writing a value equal to the one held announces nothing.
//
// Reads never throw; a mutation through a leaf, or past the end of a list, throws
// std::invalid_argument naming the path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/data/datum.hpp"
#include "runtime/values/value.hpp"

namespace ui {

class DataTree;

// How deep data may nest: data files are refused past it, and so is a path longer than it, so
// that what walks a tree by recursion stays within the stack.
inline constexpr std::size_t kMaxDataDepth = 256;

// A path from a tree's root: map keys, and list positions as decimal texts.
using Path = std::vector<std::string>;
// "a.b.0.c" split at the dots ("" is the root).
Path parse_path(std::string_view dotted);
std::string join_path(std::span<const std::string> path);

class DataNode final : public DataView {
 public:
  enum class Kind : std::uint8_t { Scalar, Map, List };

  Kind kind() const { return kind_; }
  bool is_map() const { return kind_ == Kind::Map; }
  bool is_scalar() const { return kind_ == Kind::Scalar; }
  // The leaf's value (absent for containers).
  const Value& value() const { return value_; }
  std::size_t size() const { return children_.size(); }
  // Map child by key; list child by position (also accepted on maps, in key order).
  const DataNode* find(std::string_view key) const;
  const DataNode* find(const HashedName& key) const;
  const DataNode* at(std::size_t position) const;
  // The key under which the parent holds this node (the decimal position in a list).
  std::string segment() const;
  // The key under which a map holds this node, without a copy (empty for list elements).
  std::string_view key() const { return key_; }
  std::size_t position() const { return position_; }
  const DataNode* parent() const { return parent_; }
  const DataTree& tree() const { return *tree_; }
  Path path() const;

  Datum member(std::string_view name, ReadRecorder* rec) const override;
  Datum element(const Value& key, ReadRecorder* rec, std::string& fault) const override;
  Value snapshot(ReadRecorder* rec) const override;
  bool is_list() const override { return kind_ == Kind::List; }
  void each(const std::function<void(const Value& key, const Datum& item)>& fn,
            ReadRecorder* rec) const override;
  void touch(ReadRecorder* rec) const override;
  bool peek_member(std::string_view name, ReadRecorder* rec, const DataView*& view,
                   const Value*& value) const override;
  bool peek_hashed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                   const Value*& value) const override;

  // The node's content as a plain value, without recording.
  Value to_value() const;

  DataNode(DataTree& tree, DataNode* parent);
  DataNode(const DataNode&) = delete;
  DataNode& operator=(const DataNode&) = delete;

  // `find` and `peek_hashed` without a call, for the expression evaluator's path walks.
  [[gnu::always_inline]] const DataNode* find_inline(const HashedName& key) const {
    const std::size_t n = key_hashes_.size();
    if (kind_ != Kind::Map || n != children_.size() || n > kHashScanLimit) return find(key.text);
    for (std::size_t i = 0; i < n; ++i)
      if (key_hashes_[i] == key.hash && same_text(children_[i]->key_, key.text))
        return children_[i].get();
    return nullptr;
  }
  [[gnu::always_inline]] bool peek_inline(const HashedName& name, ReadRecorder* rec,
                                          const DataView*& view, const Value*& value) const {
    if (kind_ != Kind::Map) return false;
    if (const DataNode* c = find_inline(name)) {
      if (c->kind_ == Kind::Scalar) {
        if (rec) rec->read(*c);
        value = &c->value_;
      } else {
        view = c;
      }
      return true;
    }
    return peek_child(nullptr, name.text, rec, view, value);
  }

 private:
  friend class DataTree;
  Datum child_datum(const DataNode& child, ReadRecorder* rec) const;
  bool peek_child(const DataNode* c, std::string_view name, ReadRecorder* rec,
                  const DataView*& view, const Value*& value) const;
  void reindex();
  // The index after one child was added at the end.
  void appended();
  DataNode* find_mut(std::string_view key);
  // `find_mut` with a small map's scan in the caller.
  [[gnu::always_inline]] DataNode* child_mut(std::string_view key) {
    if (kind_ != Kind::Map || !index_.empty()) return find_mut(key);
    for (const auto& c : children_)
      if (same_text(c->key_, key)) return c.get();
    return nullptr;
  }

  DataTree* tree_;
  DataNode* parent_;
  std::string key_;  // map children only
  std::size_t position_ = 0;
  Kind kind_ = Kind::Map;
  Value value_;
  std::vector<std::unique_ptr<DataNode>> children_;
  // Up to this size a scan of packed hashes beats the index's string hashing.
  static constexpr std::size_t kHashScanLimit = 64;
  // Hashes of the map children's keys, in order; rebuilt with the index.
  std::vector<std::uint64_t> key_hashes_;
  // Built for large maps only; small ones are searched in order.
  std::unordered_map<std::string_view, std::size_t> index_;
};

inline const DataNode* DataView::as_data_node() const {
  return is_data_node_ ? static_cast<const DataNode*>(this) : nullptr;
}

class DataTree {
 public:
  using Listener = std::function<void(const DataTree&, std::span<const std::string> path)>;
  // A listener told through one virtual call, for those that hear every leaf written (the
  // dependency index). `leaf` is the node at `path` when a leaf's value changed in place, the
  // tree keeping its shape (null for any other change), so that a watcher can go to what it
  // keeps for that node without walking the path again.
  class Watcher {
   public:
    virtual void changed(const DataTree& tree, std::span<const std::string> path,
                         const DataNode* leaf) = 0;

   protected:
    ~Watcher() = default;
  };

  // Unsubscribes when destroyed; safe to outlive the tree.
  class Subscription {
   public:
    Subscription() = default;
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&&) noexcept;
    ~Subscription();
    void reset();
    // The tree went (or nothing was subscribed): no change will arrive through it any more.
    bool expired() const { return list_.expired(); }

   private:
    friend class DataTree;
    struct Listeners;
    std::weak_ptr<Listeners> list_;
    std::uint64_t id_ = 0;
  };

  explicit DataTree(std::string name = {});
  DataTree(std::string name, const Value& initial);
  DataTree(const DataTree&) = delete;
  DataTree& operator=(const DataTree&) = delete;
  ~DataTree();

  const std::string& name() const { return name_; }
  const DataNode& root() const { return *root_; }
  const DataNode* find(std::span<const std::string> path) const;
  const DataNode* find(std::string_view dotted) const { return find(parse_path(dotted)); }
  // The value at a path as a plain value; absent when missing.
  Value get(std::string_view dotted) const;

  // Writes a value at a path, making the maps on the way. Returns whether anything changed.
  bool set(std::span<const std::string> path, const Value& v);
  bool set(std::string_view dotted, const Value& v) { return set(parse_path(dotted), v); }
  // Appends to the list at a path (made when missing).
  void push(std::span<const std::string> list_path, const Value& v);
  void push(std::string_view dotted, const Value& v) { push(parse_path(dotted), v); }
  // Removes the node at a path. Returns whether there was one.
  bool erase(std::span<const std::string> path);
  bool erase(std::string_view dotted) { return erase(parse_path(dotted)); }

  // Listening is not a change of the tree, so a const tree can be watched. Watchers and
  // listeners are told in the order they subscribed; a watcher must outlive its subscription.
  Subscription subscribe(Listener listener) const;
  Subscription watch(Watcher& watcher) const;
  // Counts announced changes.
  std::uint64_t version() const { return version_; }
  // Renewed whenever the tree's shape changes (a node made or removed, a leaf becoming a
  // container or the reverse), and never the same for two trees, so that a node found under one
  // stamp is still there, at the same path, while the stamp holds. Leaf values may change
  // meanwhile: readers of a remembered node read its value afresh.
  std::uint64_t stamp() const { return stamp_; }
  // Said by a plan made under resolution epoch `epoch` that read the tree: a change of shape
  // while that epoch holds moves it. Trees no plan read change shape without moving it.
  void relied_on(std::uint64_t epoch) const { reliance_.relied_on(epoch); }

 private:
  friend class DataNode;
  DataNode& walk_or_make(std::span<const std::string> path, Path& announce_from);
  void assign(DataNode& node, const Value& v, Path& path);
  void build(DataNode& node, const Value& v);
  void announce(std::span<const std::string> path, const DataNode* leaf = nullptr);
  struct Telling;
  void tell(std::span<const std::string> path, const DataNode* leaf);
  [[gnu::noinline]] void tell_each(std::span<const std::string> path, const DataNode* leaf);
  bool set_slow(std::span<const std::string> path, const Value& v);
  void reshape() {
    stamp_ = next_data_stamp();
    reliance_.changed();
  }
  static bool same(const DataNode& node, const Value& v);

  std::string name_;
  std::unique_ptr<DataNode> root_;
  std::shared_ptr<Subscription::Listeners> listeners_;
  std::uint64_t version_ = 0;
  std::uint64_t stamp_;
  PlanReliance reliance_;  // of the last plan that read it
};

}  // namespace ui
