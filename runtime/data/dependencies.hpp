// Dependency tracking: which data paths each binding read, and which bindings a change makes
// dirty.
//
// A binding's reads are paths into data trees (the leaf or container it reached, a missing key
// under a node, or a container's "#size"). A change at path C dirties every binding that read a
// path R where R is a prefix of C (it read a container that now holds something else) or C is a
// prefix of R (what it read was replaced or removed). Paths are kept in one trie per tree, so a
// change costs the length of its path plus the bindings it reaches, whatever the number of
// bindings in all; a frame without changes finds nothing dirty. A tree hands the index the leaf
// it wrote, and the index keeps per tree the place of the leaf written last, so that a value
// written again and again (a timer, a health bar) reaches its readers without the path's walk.
//
// Most bindings read the same nodes on every evaluation. A recording compares each read with the
// one its binding made at the same place last time (the same node, the same tail, in a tree whose
// shape has not changed since), and commits nothing when all of them match: only a read that
// took another branch or another index, or a tree that changed shape, costs finding its place in
// the trie. A binding whose reads are known from its expression (`evaluate_binding`) commits a
// plan instead: every read any of its branches can make, so that it is evaluated without a
// recording while the resolution epoch holds. Trie nodes that no binding reads are freed, and so is
// a tree's entry when nothing in it is read any more, so that readers coming and going leave
// nothing behind.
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
  struct TreeEntry;
  // One read of an evaluation: the node, its place in the trie (the node's own, or the child for
  // the tail) and the shape of its tree then, its top bit saying whether a tail was read.
  struct Read {
    const DataNode* node;
    TrieNode* trie;
    std::uint64_t shape_and_tail;
    static constexpr std::uint64_t kTailed = std::uint64_t{1} << 63;
    bool tailed() const { return (shape_and_tail & kTailed) != 0; }
  };
  // The reads of one evaluation, in order. Most bindings read one place: that one is kept in
  // place, so that making such a binding allocates nothing for it.
  class ReadList {
   public:
    ReadList() = default;
    ReadList(ReadList&& o) noexcept { *this = std::move(o); }
    ReadList& operator=(ReadList&& o) noexcept {
      one_ = o.one_;
      many_ = std::move(o.many_);
      o.one_.node = nullptr;
      o.many_.clear();
      return *this;
    }
    std::size_t size() const { return many_.empty() ? (one_.node ? 1 : 0) : many_.size(); }
    bool empty() const { return size() == 0; }
    const Read* begin() const { return many_.empty() ? &one_ : many_.data(); }
    const Read* end() const { return begin() + size(); }
    const Read& operator[](std::size_t i) const { return begin()[i]; }
    // `room`: spare room taken when the list first needs more than its one place.
    void push_back(const Read& r, std::vector<Read>* room = nullptr) {
      if (many_.empty()) {
        if (!one_.node) {
          one_ = r;
          return;
        }
        if (room && many_.capacity() == 0) many_.swap(*room);
        many_.reserve(4);
        many_.push_back(one_);
        one_.node = nullptr;
      }
      many_.push_back(r);
    }
    // Room for several reads, handed from a list that no longer needs it to one about to take
    // many, so that a binding whose reads change between one place and several allocates
    // nothing each time.
    void lend_room(std::vector<Read>& to) {
      if (many_.capacity() > 64 || to.capacity() >= many_.capacity()) return;
      many_.clear();
      to.swap(many_);
    }
    // The room of a list that holds one read or none, which keeps it in place.
    void lend_idle_room(std::vector<Read>& to) {
      if (many_.empty()) lend_room(to);
    }
    void clear() {
      one_.node = nullptr;
      many_.clear();
    }
    // The first `n` reads of `from`, in place of what this held.
    void assign_prefix(const ReadList& from, std::size_t n, std::vector<Read>* room) {
      clear();
      for (std::size_t i = 0; i < n; ++i) push_back(from[i], room);
    }

   private:
    Read one_{};  // the only read when it has a node (`many_` is then empty)
    std::vector<Read> many_;
  };

 public:
  DependencyIndex();
  ~DependencyIndex();
  DependencyIndex(const DependencyIndex&) = delete;
  DependencyIndex& operator=(const DependencyIndex&) = delete;

  // A new binding; dirty until its first evaluation is recorded. A caller that records that
  // evaluation at once passes false: the mark would only be made and crossed out again.
  BindingId add(bool dirty = true);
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
    // Forgets the reads made so far, for an evaluation recorded afresh.
    void restart();
    // Commits the reads as everything the binding can read while the resolution epoch is still
    // `epoch` (the one before the reads were made), whatever branches its evaluations take:
    // until then it is `planned`. `ends`: the reads are, in order, the nodes where each of the
    // binding's paths ends, one read each (see `plan_ends`).
    void commit_plan(std::uint64_t epoch, bool ends = false);

   private:
    friend class DependencyIndex;
    Recording(DependencyIndex& index, BindingId id);
    void diverge();
    DependencyIndex* index_;
    BindingId id_;
    // Reads that matched the last evaluation's, from its start; past a mismatch, `reads_` holds
    // every read of this one.
    std::size_t matched_ = 0;
    bool matching_ = true;
    bool done_ = false;
    ReadList reads_;
  };
  Recording record(BindingId id);
  // Whether the binding's last commit was a plan made under the resolution epoch that still
  // holds: its evaluations then read nothing but what it recorded, and need no recording.
  bool planned(BindingId id) {
    const std::uint64_t now = resolution_epoch();
    if (now != plan_epoch_) {
      forget_plans(now);
      return false;
    }
    return id < slots_.size() && slots_[id].planned;
  }
  // The nodes a planned binding's paths end on, by the place of each path among its expression's
  // paths, when its plan said its reads are those ends (`commit_plan`); none otherwise. They hold
  // while the binding is `planned`, so that its evaluation need not look its names up.
  class PlanEnds {
   public:
    PlanEnds() = default;
    explicit operator bool() const { return reads_ != nullptr; }
    const DataNode& operator[](std::size_t k) const { return *reads_[k].node; }

   private:
    friend class DependencyIndex;
    explicit PlanEnds(const Read* reads) : reads_(reads) {}
    const Read* reads_ = nullptr;
  };
  // For a binding that is `planned`.
  PlanEnds plan_ends(BindingId id) const {
    const Slot& s = slots_[id];
    return s.ends ? PlanEnds(s.reads.begin()) : PlanEnds();
  }
  // Clears the dirty mark of a planned binding evaluated without a recording.
  void settled(BindingId id) {
    if (slots_[id].dirty) mark_clean(id);
  }

  // Marks the bindings that depend on a change at `path` of `tree`. Trees that a recording saw
  // are watched, so their changes arrive here by themselves.
  void changed(const DataTree& tree, std::span<const std::string> path);
  void mark_dirty(BindingId id);
  bool is_dirty(BindingId id) const;
  std::size_t dirty_count() const { return dirty_count_; }
  // The dirty bindings in the order they became dirty, clearing their marks: the caller
  // evaluates each (recording it) before the next frame.
  std::vector<BindingId> take_dirty();
  // The same into `out` (replacing what it held), so that a caller can keep one buffer. A few
  // are copied out here, as most frames take; the buffers change hands only for many, so that
  // the index keeps one for ordinary frames.
  void take_dirty(std::vector<BindingId>& out) {
    if (dirty_end_ > kCopiedDirty || out.capacity() < dirty_count_) [[unlikely]]
      return take_many_dirty(out);
    out.resize(dirty_count_);
    BindingId* to = out.data();
    for (std::size_t i = 0; i < dirty_end_; ++i) {
      const BindingId id = dirty_[i];
      if (id == kNoBinding) continue;
      slots_[id].dirty = false;
      *to++ = id;
    }
    dirty_end_ = 0;
    dirty_count_ = 0;
  }

  // What a binding read, as "tree:path" texts, sorted (for tests and diagnostics).
  std::vector<std::string> reads(BindingId id) const;
  std::size_t binding_count() const { return live_count_; }
  // One past the highest id in use: ids are packed from 0, lowest free first.
  std::size_t id_limit() const { return slots_.size(); }
  // Places in the trie and trees watched (for tests of what is freed).
  std::size_t trie_size() const;
  std::size_t tree_count() const { return trees_.size(); }

 private:
  struct Slot {
    bool live = false;
    bool dirty = false;
    bool planned = false;        // under `plan_epoch_`
    bool ends = false;           // the plan's reads are its paths' ends (`plan_ends`)
    std::uint32_t dirty_at = 0;  // its place in `dirty_` while dirty
    ReadList reads;              // in the order the last evaluation made them
  };

  TrieNode& locate(const DataNode& node);
  TrieNode& child(TrieNode& parent, std::string_view seg);
  void drop(TrieNode& node);
  void walk(TreeEntry& e, const DataTree& tree, std::span<const std::string> path,
            const DataNode* leaf);
  void mark(const TrieNode& node);
  TreeEntry& entry(const DataTree& tree);
  Read make_read(const DataNode& node, std::string_view tail);
  void commit(BindingId id, ReadList& reads);
  void unlink(BindingId id, const ReadList& reads);
  // `binding_stays`: the reads were replaced by a re-evaluation, not ended with their binding.
  void prune(const ReadList& reads, bool binding_stays);
  void drop_idle_trees();
  void mark_subtree(const TrieNode& node);
  void mark_clean(BindingId id);

  std::vector<Slot> slots_;
  // Free ids below the end of `slots_`, one bit each; the lowest is taken first. No word below
  // `free_hint_` has a bit set.
  std::vector<std::uint64_t> free_bits_;
  std::size_t free_hint_ = 0;
  std::size_t free_count_ = 0;
  // Bindings in the order they became dirty, the first `dirty_end_` places of `dirty_` (the
  // rest is room); a place whose binding was cleaned or removed since holds kNoBinding, so that
  // neither costs a search. The end is counted apart from the vector's so that the next read of
  // it, mostly right after a mark, is not a wide read of a vector just stored.
  std::vector<BindingId> dirty_;
  std::size_t dirty_end_ = 0;
  std::size_t dirty_count_ = 0;
  static constexpr BindingId kNoBinding = ~BindingId{0};
  // Up to this many dirty bindings are copied out rather than handed over with their buffer.
  static constexpr std::size_t kCopiedDirty = 64;
  void take_many_dirty(std::vector<BindingId>& out);
  void set_dirty(BindingId id);
  // Room in `dirty_` for `n` places.
  [[gnu::noinline]] void dirty_room(std::size_t n);
  void unset_dirty(Slot& s);
  std::size_t live_count_ = 0;
  std::unordered_map<const DataTree*, std::unique_ptr<TreeEntry>> trees_;
  std::vector<std::unique_ptr<TreeEntry>> retired_;
  // Recordings under way: trie nodes they found are not yet counted as read, so nothing is
  // freed meanwhile.
  int recording_ = 0;
  // prune's work list, kept to spare an allocation per binding removed.
  std::vector<std::pair<std::size_t, TrieNode*>> waiting_;
  // Trees whose last reader stopped reading them on a re-evaluation (a branch not taken this
  // time), still watched, by address: such a binding mostly reads them again at its next
  // change, and a tree's entry and subscription cost more to make again than to keep. A few,
  // until a binding is removed.
  static constexpr std::size_t kIdleTrees = 64;
  std::vector<const DataTree*> idle_trees_;
  // commit's list of the places a binding read, kept likewise.
  std::vector<TrieNode*> places_;
  // Moves when a place is freed or a place with children gains a reader, so that a tree's leaf
  // place remembered under it still stands with nothing read above it.
  std::uint64_t places_epoch_ = 0;
  void add_reader(TrieNode& place, BindingId id);
  // Trie nodes freed lately, made again first.
  static constexpr std::size_t kSpareNodes = 64;
  std::vector<std::unique_ptr<TrieNode>> spare_nodes_;
  // The place `make_read` found last, for the node it was found for under the tree's stamp.
  const DataNode* found_node_ = nullptr;
  std::uint64_t found_stamp_ = 0;
  TrieNode* found_trie_ = nullptr;
  void forget_found() { found_node_ = nullptr; }
  // The room of a read list let go by commit, for the next recording that diverges.
  std::vector<Read> spare_reads_;
  // Plans hold under one resolution epoch: the bindings planned under it, so that a new epoch
  // forgets them all without a pass over every binding. An id may be listed more than once, or
  // no longer be planned.
  std::uint64_t plan_epoch_ = 0;
  std::vector<BindingId> planned_;
  void forget_plans(std::uint64_t epoch);
};

}  // namespace ui
