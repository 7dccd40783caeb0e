// Dependency tracking: which data paths each binding read, and which bindings a change makes
// dirty.
//
// A binding's reads are paths into data trees (the leaf or container it reached, a missing key
// under a node, or a container's "#size"). A change at path C dirties every binding that read a
// path R where R is a prefix of C (it read a container that now holds something else) or C is a
// prefix of R (what it read was replaced or removed). Paths are kept in one trie per tree, so a
// change costs the length of its path plus the bindings it reaches, whatever the number of
// bindings in all; a frame without changes finds nothing dirty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/data/data_tree.hpp"
#include "runtime/data/datum.hpp"

namespace ui {

using BindingId = std::uint32_t;

class DependencyIndex {
  struct TrieNode;

 public:
  DependencyIndex();
  ~DependencyIndex();
  DependencyIndex(const DependencyIndex&) = delete;
  DependencyIndex& operator=(const DependencyIndex&) = delete;

  // A new binding; dirty until its first evaluation is recorded.
  BindingId add();
  void remove(BindingId id);

  // Collects the reads of one evaluation of a binding; committing replaces what the binding
  // read before and clears its dirty mark. The destructor commits if nobody did.
  class Recording final : public ReadRecorder {
   public:
    Recording(Recording&& other) noexcept;
    Recording& operator=(Recording&&) = delete;
    ~Recording() override;
    void read(const DataNode& node, std::string_view tail = {}) override;
    void commit();

   private:
    friend class DependencyIndex;
    Recording(DependencyIndex& index, BindingId id) : index_(&index), id_(id) {}
    DependencyIndex* index_;
    BindingId id_;
    std::vector<TrieNode*> reads_;
    bool done_ = false;
  };
  Recording record(BindingId id);

  // Marks the bindings that depend on a change at `path` of `tree`. Trees that a recording saw
  // are watched, so their changes arrive here by themselves.
  void changed(const DataTree& tree, std::span<const std::string> path);
  void mark_dirty(BindingId id);
  bool is_dirty(BindingId id) const;
  std::size_t dirty_count() const { return dirty_.size(); }
  // The dirty bindings in the order they became dirty, clearing their marks: the caller
  // evaluates each (recording it) before the next frame.
  std::vector<BindingId> take_dirty();

  // What a binding read, as "tree:path" texts, sorted (for tests and diagnostics).
  std::vector<std::string> reads(BindingId id) const;
  std::size_t binding_count() const { return live_count_; }

 private:
  struct Slot {
    bool live = false;
    bool dirty = false;
    std::vector<TrieNode*> reads;
  };
  struct TreeEntry;

  TrieNode& locate(const DataNode& node);
  TreeEntry& entry(const DataTree& tree);
  void commit(BindingId id, std::vector<TrieNode*>& reads);
  void unlink(BindingId id);
  void mark_subtree(const TrieNode& node);

  std::vector<Slot> slots_;
  std::vector<BindingId> free_;
  std::vector<BindingId> dirty_;
  std::size_t live_count_ = 0;
  std::unordered_map<const DataTree*, std::unique_ptr<TreeEntry>> trees_;
  std::vector<std::unique_ptr<TreeEntry>> retired_;
};

}  // namespace ui
