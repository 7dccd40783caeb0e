#include "runtime/data/dependencies.hpp"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace ui {

// A place in a tree's trie. Most places have a few children, found by a scan of their
// segments; a place with many (a long list's elements) also keeps an index by segment.
struct DependencyIndex::TrieNode {
  // The index of a place's many children: open addressing, each slot holding a child and its
  // segment's hash, so that a lookup mostly touches one slot and the child it finds, and compares
  // texts only where the hashes match. At most half full; a table left mostly empty shrinks.
  class Wide {
   public:
    explicit Wide(const std::vector<std::unique_ptr<TrieNode>>& children) {
      rehash(std::bit_ceil(std::max<std::size_t>(kSmallest, 4 * children.size())));
      for (const auto& c : children) insert(*c);
    }
    TrieNode* find(std::string_view seg) const {
      const std::uint64_t h = hash_name(seg);
      for (std::size_t i = h & mask_;; i = (i + 1) & mask_) {
        const Slot& s = slots_[i];
        if (!s.node) return nullptr;
        if (s.hash == h && same_text(s.node->segment, seg)) return s.node;
      }
    }
    void insert(TrieNode& n) {
      if (2 * (count_ + 1) > slots_.size()) rehash(2 * slots_.size());
      put(Slot{hash_name(n.segment), &n});
      ++count_;
    }
    void erase(const TrieNode& n) {
      std::size_t i = hash_name(n.segment) & mask_;
      while (slots_[i].node != &n) i = (i + 1) & mask_;
      // The slots after it in its run move back into the hole, each that would otherwise no
      // longer be reached from its own first slot.
      for (std::size_t j = (i + 1) & mask_; slots_[j].node; j = (j + 1) & mask_) {
        const std::size_t from_hole = (slots_[j].hash - i) & mask_;
        if (from_hole == 0 || from_hole > ((j - i) & mask_)) {
          slots_[i] = slots_[j];
          i = j;
        }
      }
      slots_[i] = {};
      --count_;
      if (slots_.size() > kSmallest && 8 * count_ < slots_.size())
        rehash(std::bit_ceil(std::max<std::size_t>(kSmallest, 4 * count_)));
    }

   private:
    struct Slot {
      std::uint64_t hash = 0;
      TrieNode* node = nullptr;  // none: empty
    };
    static constexpr std::size_t kSmallest = 64;
    void put(const Slot& s) {
      std::size_t i = s.hash & mask_;
      while (slots_[i].node) i = (i + 1) & mask_;
      slots_[i] = s;
    }
    void rehash(std::size_t size) {
      std::vector<Slot> old(size);
      old.swap(slots_);
      mask_ = size - 1;
      for (const Slot& s : old)
        if (s.node) put(s);
    }
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::size_t count_ = 0;
  };

  TrieNode* parent = nullptr;
  TreeEntry* entry = nullptr;  // roots only
  std::string segment;
  std::uint32_t place = 0;  // in the parent's `children`
  std::vector<std::unique_ptr<TrieNode>> children;
  std::unique_ptr<Wide> wide;
  std::vector<BindingId> readers;

  static constexpr std::size_t kWide = 16;

  TrieNode* find(std::string_view seg) const {
    if (wide) return find_wide(seg);
    for (const auto& c : children)
      if (same_text(c->segment, seg)) return c.get();
    return nullptr;
  }
  // Out of the scan's way, which a change walks for each segment of its path.
  [[gnu::noinline]] TrieNode* find_wide(std::string_view seg) const { return wide->find(seg); }
  bool unread() const { return readers.empty() && children.empty(); }
  std::size_t size() const {
    std::size_t n = 1;
    for (const auto& c : children) n += c->size();
    return n;
  }
};

// The entry hears its tree directly, so that a change finds its trie without looking the tree up.
struct DependencyIndex::TreeEntry final : DataTree::Watcher {
  explicit TreeEntry(DependencyIndex& to) : index(&to) {}
  void changed(const DataTree& t, std::span<const std::string> path, const DataNode* leaf) override;

  DependencyIndex* index;
  const DataTree* tree = nullptr;
  std::string name;
  TrieNode root;
  DataTree::Subscription subscription;
  // The place of the leaf written last, with no reader above it, found under the tree's stamp
  // `leaf_stamp` and the index's `leaf_epoch`: while both hold, the node is still at that path,
  // the place still stands and nothing above it is read, so that a leaf written again is marked
  // without the path's walk.
  const DataNode* leaf = nullptr;
  const TrieNode* leaf_place = nullptr;
  std::uint64_t leaf_stamp = 0;  // no tree's stamp: nothing remembered
  std::uint64_t leaf_epoch = 0;
};

namespace {
constexpr std::size_t kKeptDirtyBuffer = 4096;
}  // namespace

// Called for each binding a change reaches.
[[gnu::always_inline]] inline void DependencyIndex::set_dirty(BindingId id) {
  Slot& s = slots_[id];
  s.dirty = true;
  s.dirty_at = static_cast<std::uint32_t>(dirty_end_);
  if (dirty_end_ == dirty_.size()) [[unlikely]]
    dirty_room(dirty_end_ + 1);
  dirty_[dirty_end_++] = id;
  ++dirty_count_;
}

DependencyIndex::DependencyIndex() = default;
DependencyIndex::~DependencyIndex() = default;

BindingId DependencyIndex::add(bool dirty) {
  BindingId id;
  if (free_count_ > 0) {
    // The lowest free id, so that the ids in use stay packed and the tables can shrink from the
    // end.
    while (free_bits_[free_hint_] == 0) ++free_hint_;
    std::uint64_t& word = free_bits_[free_hint_];
    id = static_cast<BindingId>(free_hint_ * 64 + static_cast<std::size_t>(std::countr_zero(word)));
    word &= word - 1;
    --free_count_;
  } else {
    id = static_cast<BindingId>(slots_.size());
    slots_.emplace_back();
    free_bits_.resize((slots_.size() + 63) / 64);
  }
  slots_[id].live = true;
  if (dirty) set_dirty(id);
  ++live_count_;
  return id;
}

void DependencyIndex::remove(BindingId id) {
  if (id >= slots_.size() || !slots_[id].live) return;
  Slot& s = slots_[id];
  unlink(id, s.reads);
  prune(s.reads, false);
  s.reads = {};
  drop_idle_trees();
  s.live = false;
  s.planned = false;
  unset_dirty(s);
  --live_count_;
  if (id + 1 < slots_.size()) {
    free_bits_[id / 64] |= std::uint64_t{1} << (id % 64);
    free_hint_ = std::min<std::size_t>(free_hint_, id / 64);
    ++free_count_;
    return;
  }
  // The last id: it and the free ones before it leave the table.
  slots_.pop_back();
  while (!slots_.empty() && !slots_.back().live) {
    const std::size_t last = slots_.size() - 1;
    free_bits_[last / 64] &= ~(std::uint64_t{1} << (last % 64));
    --free_count_;
    slots_.pop_back();
  }
  free_bits_.resize((slots_.size() + 63) / 64);
  if (free_count_ == 0) free_hint_ = 0;
  if (slots_.capacity() > 2 * slots_.size() + 1024) {
    slots_.shrink_to_fit();
    free_bits_.shrink_to_fit();
  }
}

DependencyIndex::TreeEntry& DependencyIndex::entry(const DataTree& tree) {
  auto& e = trees_[&tree];
  if (e && e->subscription.expired()) {
    // A tree made where a freed one stood: the old entry's subscription is dead, so the new tree
    // needs its own. Recorded reads may still point into the old trie, so it is retired, not
    // freed; a later change at the same path may then dirty a binding once more than needed,
    // never less. Nobody reads an empty trie: that one simply goes.
    if (!e->root.unread()) retired_.push_back(std::move(e));
    e.reset();
    forget_found();
  }
  if (!e) {
    e = std::make_unique<TreeEntry>(*this);
    e->tree = &tree;
    e->name = tree.name();
    e->root.entry = e.get();
    e->subscription = tree.watch(*e);
  }
  return *e;
}

DependencyIndex::TrieNode& DependencyIndex::locate(const DataNode& node) {
  if (!node.parent()) return entry(node.tree()).root;
  TrieNode& parent = locate(*node.parent());
  if (node.parent()->is_list()) return child(parent, std::to_string(node.position()));
  return child(parent, node.key());
}

DependencyIndex::TrieNode& DependencyIndex::child(TrieNode& parent, std::string_view seg) {
  if (TrieNode* c = parent.find(seg)) return *c;
  std::unique_ptr<TrieNode> n;
  if (spare_nodes_.empty()) {
    n = std::make_unique<TrieNode>();
  } else {
    n = std::move(spare_nodes_.back());
    spare_nodes_.pop_back();
  }
  n->parent = &parent;
  n->segment.assign(seg);
  n->place = static_cast<std::uint32_t>(parent.children.size());
  TrieNode& ref = *n;
  parent.children.push_back(std::move(n));
  if (parent.wide)
    parent.wide->insert(ref);
  else if (parent.children.size() > TrieNode::kWide)
    parent.wide = std::make_unique<TrieNode::Wide>(parent.children);
  return ref;
}

// Takes an unread place out of its parent. A few such nodes are kept for the next place made, so
// that a binding switching between branches makes and frees nothing.
void DependencyIndex::drop(TrieNode& node) {
  forget_found();
  ++places_epoch_;
  TrieNode& parent = *node.parent;
  auto& siblings = parent.children;
  const std::size_t at = node.place;
  std::unique_ptr<TrieNode> gone = std::move(siblings[at]);
  if (parent.wide) {
    parent.wide->erase(*gone);
    // Many siblings: the last one takes the freed place rather than all of them moving up.
    if (at + 1 != siblings.size()) {
      siblings[at] = std::move(siblings.back());
      siblings[at]->place = static_cast<std::uint32_t>(at);
    }
    siblings.pop_back();
    if (siblings.size() < TrieNode::kWide / 2) parent.wide.reset();
    if (siblings.capacity() > 4 * siblings.size() + 64) siblings.shrink_to_fit();
  } else {
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < siblings.size(); ++i)
      siblings[i]->place = static_cast<std::uint32_t>(i);
  }
  if (spare_nodes_.size() < kSpareNodes && gone->readers.capacity() <= 4 &&
      gone->children.capacity() <= 4) {
    gone->parent = nullptr;
    spare_nodes_.push_back(std::move(gone));
  }
}

DependencyIndex::Read DependencyIndex::make_read(const DataNode& node, std::string_view tail) {
  // Bindings made together mostly read the same node (a field behind every cell): the place
  // found last is kept, while the node's tree keeps its shape and no place is freed.
  const std::uint64_t stamp = node.tree().stamp();
  if (&node != found_node_ || stamp != found_stamp_) {
    found_trie_ = &locate(node);
    found_node_ = &node;
    found_stamp_ = stamp;
  }
  TrieNode& n = *found_trie_;
  return Read{&node, tail.empty() ? &n : &child(n, tail),
              stamp | (tail.empty() ? 0 : Read::kTailed)};
}

DependencyIndex::Recording DependencyIndex::record(BindingId id) {
  if (id >= slots_.size() || !slots_[id].live)
    throw std::invalid_argument("recording for a binding that does not exist: " +
                                std::to_string(id));
  return Recording(*this, id);
}

DependencyIndex::Recording::Recording(DependencyIndex& index, BindingId id)
    : index_(&index), id_(id) {
  ++index_->recording_;
  // A first evaluation has nothing to match.
  if (index.slots_[id].reads.empty()) matching_ = false;
}

DependencyIndex::Recording::Recording(Recording&& other) noexcept
    : index_(other.index_),
      id_(other.id_),
      matched_(other.matched_),
      matching_(other.matching_),
      done_(other.done_),
      reads_(std::move(other.reads_)) {
  other.done_ = true;
}

DependencyIndex::Recording::~Recording() {
  commit();
}

void DependencyIndex::Recording::read(const DataNode& node, std::string_view tail) {
  if (matching_) {
    const ReadList& last = index_->slots_[id_].reads;
    if (matched_ < last.size()) {
      const Read& r = last[matched_];
      // An unchanged shape since then keeps the node where it was: the same node means the same
      // place in the trie.
      const std::uint64_t now = node.tree().stamp() | (tail.empty() ? 0 : Read::kTailed);
      if (r.node == &node && r.shape_and_tail == now &&
          (tail.empty() || same_text(r.trie->segment, tail))) {
        ++matched_;
        return;
      }
    }
    diverge();
  }
  reads_.push_back(index_->make_read(node, tail), &index_->spare_reads_);
}

void DependencyIndex::Recording::diverge() {
  matching_ = false;
  reads_.assign_prefix(index_->slots_[id_].reads, matched_, &index_->spare_reads_);
}

void DependencyIndex::Recording::restart() {
  matched_ = 0;
  matching_ = !index_->slots_[id_].reads.empty();
  reads_.clear();
}

void DependencyIndex::Recording::commit_plan(std::uint64_t epoch, bool ends) {
  if (done_) return;
  commit();
  DependencyIndex& index = *index_;
  if (id_ >= index.slots_.size() || !index.slots_[id_].live) return;
  // Data reshaped meanwhile (a callable's doing): the reads may be another epoch's.
  if (epoch != resolution_epoch()) return;
  // The plan's paths end in the trees it read, and the walks that found their ends stay only
  // while those trees keep their shape.
  const DataTree* told = nullptr;
  for (const Read& r : index.slots_[id_].reads)
    if (const DataTree* t = &r.node->tree(); t != told) {
      t->relied_on(epoch);
      told = t;
    }
  if (epoch != index.plan_epoch_) index.forget_plans(epoch);
  index.slots_[id_].planned = true;
  index.slots_[id_].ends = ends;
  index.planned_.push_back(id_);
  // Bindings planned, ended and made again within one epoch: only those still planned stay.
  if (index.planned_.size() > 2 * index.live_count_ + 64) {
    std::erase_if(index.planned_, [&](BindingId id) {
      return id >= index.slots_.size() || !index.slots_[id].planned;
    });
    std::sort(index.planned_.begin(), index.planned_.end());
    index.planned_.erase(std::unique(index.planned_.begin(), index.planned_.end()),
                         index.planned_.end());
  }
}

void DependencyIndex::forget_plans(std::uint64_t epoch) {
  for (BindingId id : planned_)
    if (id < slots_.size()) slots_[id].planned = false;
  planned_.clear();
  if (planned_.capacity() > kKeptDirtyBuffer) planned_ = {};
  plan_epoch_ = epoch;
}

void DependencyIndex::Recording::commit() {
  if (done_) return;
  done_ = true;
  --index_->recording_;
  if (id_ >= index_->slots_.size() || !index_->slots_[id_].live) return;
  index_->slots_[id_].planned = false;
  if (matching_ && matched_ == index_->slots_[id_].reads.size()) {
    index_->mark_clean(id_);
    return;
  }
  if (matching_) diverge();
  index_->commit(id_, reads_);
}

void DependencyIndex::add_reader(TrieNode& place, BindingId id) {
  // Read above other places: a leaf place remembered below it is no longer unread above.
  if (!place.children.empty()) ++places_epoch_;
  place.readers.push_back(id);
}

// Takes the binding off the readers of the places it read, freeing nothing.
void DependencyIndex::unlink(BindingId id, const ReadList& reads) {
  for (const Read& read : reads) {
    auto& r = read.trie->readers;
    // From the end: a place read by many (one field behind a whole screen) loses its readers
    // newest first as a tree goes, so the one sought is mostly the last. An id is among a
    // place's readers once, so either way finds the same one.
    auto it = std::find(r.rbegin(), r.rend(), id);
    if (it != r.rend()) {
      *it = r.back();
      r.pop_back();
    }
  }
}

// Frees the trie nodes among `reads` that nobody reads any more, and the places above them that
// they leave unread, up to their tree's entry. Deepest first, each place once: a node is freed
// only when its turn comes, so nothing freed is visited again (a node still holding children is
// never freed, so none of its descendants can be waiting).
void DependencyIndex::prune(const ReadList& reads, bool binding_stays) {
  if (recording_ > 0) return;
  auto depth = [](const TrieNode* n) {
    std::size_t d = 0;
    for (; n->parent; n = n->parent) ++d;
    return d;
  };
  // A heap, deepest first. A place is in it once: reads of one place are merged, and a parent
  // goes in only when its last child leaves (a place with children is never among the reads
  // found unread).
  auto& waiting = waiting_;
  waiting.clear();
  for (const Read& r : reads)
    if (r.trie->unread()) waiting.emplace_back(depth(r.trie), r.trie);
  if (waiting.empty()) return;
  std::sort(waiting.begin(), waiting.end());
  waiting.erase(std::unique(waiting.begin(), waiting.end()), waiting.end());
  std::make_heap(waiting.begin(), waiting.end());
  while (!waiting.empty()) {
    std::pop_heap(waiting.begin(), waiting.end());
    const auto [d, n] = waiting.back();
    waiting.pop_back();
    if (!n->unread()) continue;
    if (TrieNode* parent = n->parent) {
      drop(*n);
      if (parent->unread()) {
        waiting.emplace_back(d - 1, parent);
        std::push_heap(waiting.begin(), waiting.end());
      }
      continue;
    }
    TreeEntry* e = n->entry;
    forget_found();
    if (auto it = trees_.find(e->tree); it != trees_.end() && it->second.get() == e) {
      if (binding_stays && idle_trees_.size() < kIdleTrees) {
        if (std::find(idle_trees_.begin(), idle_trees_.end(), e->tree) == idle_trees_.end())
          idle_trees_.push_back(e->tree);
        continue;
      }
      trees_.erase(it);
      // Many trees read and gone (a long list's cells) leave no empty table behind.
      if (trees_.bucket_count() > 4 * trees_.size() + 1024) trees_.rehash(0);
    } else {
      std::erase_if(retired_, [e](const auto& r) { return r.get() == e; });
    }
  }
}

// Idle trees nobody came back to go, so that readers coming and going leave nothing behind.
void DependencyIndex::drop_idle_trees() {
  if (idle_trees_.empty() || recording_ > 0) return;
  forget_found();
  for (const DataTree* t : idle_trees_)
    if (auto it = trees_.find(t); it != trees_.end() && it->second->root.unread()) trees_.erase(it);
  idle_trees_.clear();
}

void DependencyIndex::commit(BindingId id, ReadList& reads) {
  Slot& s = slots_[id];
  if (s.reads.empty() && reads.size() <= 1) {
    // A binding's first evaluation, of one place or none: nothing to unlink or free.
    s.reads = std::move(reads);
    if (!s.reads.empty()) add_reader(*s.reads[0].trie, id);
    mark_clean(id);
    return;
  }
  ReadList old = std::move(s.reads);
  s.reads = std::move(reads);
  auto& places = places_;
  places.clear();
  for (const Read& r : s.reads) places.push_back(r.trie);
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  unlink(id, old);
  for (TrieNode* n : places) add_reader(*n, id);
  if (places.capacity() > kKeptDirtyBuffer) places = {};
  // Pruned once the new reads are linked, so that places read before and now stay in the trie.
  prune(old, true);
  old.lend_room(spare_reads_);
  s.reads.lend_idle_room(spare_reads_);
  mark_clean(id);
}

void DependencyIndex::mark_clean(BindingId id) {
  Slot& s = slots_[id];
  unset_dirty(s);
}

void DependencyIndex::unset_dirty(Slot& s) {
  if (!s.dirty) return;
  s.dirty = false;
  dirty_[s.dirty_at] = kNoBinding;
  // Marks made and cleaned between two frames (bindings made and evaluated at once) leave no
  // trail behind.
  if (--dirty_count_ == 0) {
    dirty_end_ = 0;
    if (dirty_.capacity() > kKeptDirtyBuffer) dirty_ = {};
  } else if (s.dirty_at + 1 == dirty_end_) {
    --dirty_end_;
  }
}

void DependencyIndex::mark_dirty(BindingId id) {
  if (id >= slots_.size() || !slots_[id].live || slots_[id].dirty) return;
  set_dirty(id);
}

bool DependencyIndex::is_dirty(BindingId id) const {
  return id < slots_.size() && slots_[id].live && slots_[id].dirty;
}

// A place's readers are live bindings: a removed one left every place it read. Room for all of
// them is made first, so that the marks call nothing.
[[gnu::always_inline]] inline void DependencyIndex::mark(const TrieNode& n) {
  const std::size_t from = dirty_end_;
  if (from + n.readers.size() > dirty_.size()) [[unlikely]]
    dirty_room(from + n.readers.size());
  BindingId* to = dirty_.data();
  std::size_t end = from;
  for (BindingId id : n.readers) {
    Slot& s = slots_[id];
    if (s.dirty) continue;
    s.dirty = true;
    s.dirty_at = static_cast<std::uint32_t>(end);
    to[end++] = id;
  }
  dirty_count_ += end - from;
  dirty_end_ = end;
}

void DependencyIndex::dirty_room(std::size_t n) {
  dirty_.resize(std::max<std::size_t>({n, 2 * dirty_.size(), 16}));
}

void DependencyIndex::mark_subtree(const TrieNode& node) {
  mark(node);
  for (const auto& c : node.children) mark_subtree(*c);
}

void DependencyIndex::changed(const DataTree& tree, std::span<const std::string> path) {
  auto it = trees_.find(&tree);
  if (it != trees_.end()) walk(*it->second, tree, path, nullptr);
}

void DependencyIndex::TreeEntry::changed(const DataTree& t, std::span<const std::string> path,
                                         const DataNode* written) {
  // No null test: a tree's stamp is never 0, the stamp kept before any leaf is.
  if (written == leaf && t.stamp() == leaf_stamp && index->places_epoch_ == leaf_epoch) [[likely]] {
    const TrieNode& n = *leaf_place;
    if (!n.children.empty()) [[unlikely]]
      return index->mark_subtree(n);
    return index->mark(n);
  }
  index->walk(*this, t, path, written);
}

void DependencyIndex::walk(TreeEntry& e, const DataTree& tree, std::span<const std::string> path,
                           const DataNode* leaf) {
  const TrieNode* n = &e.root;
  bool read_above = false;
  for (const std::string& seg : path) {
    // Containers on the way are seldom read.
    if (!n->readers.empty()) [[unlikely]] {
      mark(*n);
      read_above = true;
    }
    n = n->find(seg);
    if (!n) return;
  }
  if (leaf && !read_above) {
    e.leaf = leaf;
    e.leaf_place = n;
    e.leaf_stamp = tree.stamp();
    e.leaf_epoch = places_epoch_;
  }
  // Mostly a leaf: its readers only.
  if (n->children.empty()) [[likely]]
    mark(*n);
  else
    mark_subtree(*n);
}

std::vector<BindingId> DependencyIndex::take_dirty() {
  std::vector<BindingId> out;
  take_dirty(out);
  return out;
}

void DependencyIndex::take_many_dirty(std::vector<BindingId>& out) {
  if (dirty_end_ <= kCopiedDirty) {
    // A few, into a buffer that needs room for them first.
    out.reserve(dirty_count_);
    return take_dirty(out);
  }
  dirty_.resize(dirty_end_);
  out.swap(dirty_);
  std::erase(out, kNoBinding);
  for (BindingId id : out) slots_[id].dirty = false;
  // The buffer of a frame that dirtied very many bindings is not kept for ordinary ones.
  if (dirty_.capacity() > kKeptDirtyBuffer) dirty_ = {};
  dirty_end_ = 0;
  dirty_count_ = 0;
}

std::vector<std::string> DependencyIndex::reads(BindingId id) const {
  std::vector<std::string> out;
  if (id >= slots_.size()) return out;
  std::vector<const TrieNode*> places;
  for (const Read& r : slots_[id].reads) places.push_back(r.trie);
  std::sort(places.begin(), places.end());
  places.erase(std::unique(places.begin(), places.end()), places.end());
  for (const TrieNode* n : places) {
    std::vector<std::string_view> segs;
    const TrieNode* t = n;
    for (; t->parent; t = t->parent) segs.push_back(t->segment);
    std::string s = (t->entry ? t->entry->name : std::string()) + ":";
    for (auto i = segs.rbegin(); i != segs.rend(); ++i) {
      if (i != segs.rbegin()) s += '.';
      s += *i;
    }
    out.push_back(std::move(s));
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::size_t DependencyIndex::trie_size() const {
  std::size_t n = 0;
  for (const auto& [tree, e] : trees_) n += e->root.size();
  return n;
}

}  // namespace ui
