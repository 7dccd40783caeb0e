/*
 * Holds nested data as a tree of leaf, list and map nodes and tells listeners the path of what a
 * write changed. Reads go through DataNode, which notes on the recorder the node, missing name or
 * size the answer depended on. set changes an existing leaf in place and leaves other cases to
 * set_slow, which adds nodes, rebuilds, or lets assign compare old and new data and touch only
 * what differs. Announcements end in tell and follow the change they speak of, so a listener
 * reading the tree sees it done. A path ending in kSizeSegment speaks of a container's number of
 * children.
 */
#include "runtime/data/data_tree.hpp"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <unordered_set>

#include "runtime/values/dump.hpp"
#include "runtime/values/record.hpp"

namespace ui {

namespace {

// Up to 16 children a map is searched child by child; from the 17th on it also keeps a hash index.
// assign uses the same limit for its set of kept keys.
constexpr std::size_t kIndexedMapSize = 16;

// One spelling per position ("1", never "01"): readers of an element are kept under that
// spelling, and a write through another would change the element without telling them.
std::optional<std::size_t> parse_position(std::string_view s) {
  // Refuses the empty text, "01" and anything over 18 digits, a length that fits 64 bits without
  // overflow; "0" itself passes. The check of r.ptr turns away "1x", which from_chars would read
  // as 1.
  if (s.empty() || s.size() > 18 || (s.size() > 1 && s[0] == '0')) return std::nullopt;
  std::size_t n = 0;
  auto r = std::from_chars(s.data(), s.data() + s.size(), n);
  if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
  return n;
}

// An empty record does not count as a list here, so code that means an empty list has to settle it
// itself, as assign and push do.
bool is_list_record(const Record& r) {
  return r.named().empty() && !r.positional().empty();
}

std::string describe_path(std::span<const std::string> path) {
  return path.empty() ? std::string("the root") : "\"" + join_path(path) + "\"";
}

// A leaf's value against the one written, with the kinds a write mostly carries compared here.
[[gnu::always_inline]] inline bool same_leaf(const Value& held, const Value& v) {
  if (held.kind() != v.kind()) return false;
  switch (v.kind()) {
    case ValueKind::Flag:
      return held.flag() == v.flag();
    case ValueKind::Number:
      return held.number() == v.number();
    case ValueKind::Enum:
      return held.enum_value() == v.enum_value();
    default:
      return held == v;
  }
}

}  // namespace

// The empty text is the root, an empty path. Empty steps are kept: "a..b" gives "a", "" and "b",
// and "a." ends in an empty step.
Path parse_path(std::string_view dotted) {
  Path p;
  if (dotted.empty()) return p;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = dotted.find('.', start);
    p.emplace_back(dotted.substr(start, dot == std::string_view::npos ? dotted.npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return p;
}

std::string join_path(std::span<const std::string> path) {
  std::string s;
  for (const std::string& seg : path) {
    if (!s.empty()) s += '.';
    s += seg;
  }
  return s;
}

// ---- DataNode ----

DataNode::DataNode(DataTree& tree, DataNode* parent) : tree_(&tree), parent_(parent) {
  is_data_node_ = true;
}

const DataNode* DataNode::find(std::string_view key) const {
  if (kind_ == Kind::List) {
    auto pos = parse_position(key);
    return pos ? at(*pos) : nullptr;
  }
  if (kind_ != Kind::Map) return nullptr;
  if (!index_.empty()) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : children_[it->second].get();
  }
  // Keys are short: an inline comparison beats a library call.
  for (const auto& c : children_)
    if (same_text(c->key_, key)) return c.get();
  return nullptr;
}

// The scan by hash needs one hash per child, in the same order; when the hashes are out of step,
// too many, or the node is no map, the search by text answers instead.
const DataNode* DataNode::find(const HashedName& key) const {
  if (kind_ != Kind::Map || key_hashes_.size() != children_.size() ||
      key_hashes_.size() > kHashScanLimit)
    return find(key.text);
  return find_inline(key);
}

DataNode* DataNode::find_mut(std::string_view key) {
  return const_cast<DataNode*>(static_cast<const DataNode*>(this)->find(key));
}

const DataNode* DataNode::at(std::size_t position) const {
  if (kind_ == Kind::Scalar || position >= children_.size()) return nullptr;
  return children_[position].get();
}

// A list child is known by its place, which can shift, so its step is worked out from its current
// position instead of a stored key. The root's step is empty.
std::string DataNode::segment() const {
  if (!parent_) return {};
  if (parent_->kind_ == Kind::List) return std::to_string(position_);
  return key_;
}

Path DataNode::path() const {
  Path p;
  for (const DataNode* n = this; n->parent_; n = n->parent_) p.push_back(n->segment());
  std::reverse(p.begin(), p.end());
  return p;
}

// Brings positions, hashes and index back in line with children_ in one pass. Removing a child
// ahead of others leaves these wrong until it has run: erase trusts position_, and find trusts the
// positions held in index_.
void DataNode::reindex() {
  // A container that lost most of its entries gives their room back.
  if (children_.capacity() > 4 * children_.size() + 64) children_.shrink_to_fit();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->position_ = i;
  index_.clear();
  if (index_.bucket_count() > 4 * children_.size() + 64) index_ = {};
  key_hashes_.clear();
  if (key_hashes_.capacity() > 4 * children_.size() + 64) key_hashes_.shrink_to_fit();
  if (kind_ == Kind::Map)
    for (const auto& c : children_) key_hashes_.push_back(hash_name(c->key_));
  if (kind_ == Kind::Map && children_.size() > kIndexedMapSize)
    for (std::size_t i = 0; i < children_.size(); ++i) index_.emplace(children_[i]->key_, i);
}

void DataNode::appended() {
  DataNode& c = *children_.back();
  c.position_ = children_.size() - 1;
  if (kind_ != Kind::Map) return;
  // Kept in step one child at a time, so that growing a container by n costs n, not n squared.
  if (key_hashes_.size() + 1 != children_.size()) return reindex();
  key_hashes_.push_back(hash_name(c.key_));
  if (children_.size() <= kIndexedMapSize) return;
  // The 17th key finds no index yet and builds it whole; the 18th only adds its own entry.
  if (index_.empty()) return reindex();
  index_.emplace(c.key_, c.position_);
}

// A leaf is recorded as read at once. A container is handed on unrecorded, so a reader depends
// only on what it goes on to read inside it.
Datum DataNode::child_datum(const DataNode& child, ReadRecorder* rec) const {
  if (child.kind_ == Kind::Scalar) {
    if (rec) rec->read(child);
    return Datum(child.value_);
  }
  return Datum(static_cast<const DataView&>(child));
}

Datum DataNode::member(std::string_view name, ReadRecorder* rec) const {
  if (kind_ == Kind::Map) {
    // A child that is really named "length" comes before the size member of that name.
    if (const DataNode* c = find(name)) return child_datum(*c, rec);
  }
  if (kind_ != Kind::Scalar && is_size_member(name)) {
    if (rec) rec->read(*this, kSizeSegment);
    if (name == "length") return Datum(Value(children_.size()));
    return Datum(Value(!children_.empty()));
  }
  // A miss is a read too: in a map it is noted under the missing name, the step that set announces
  // when such a child is made.
  if (rec) rec->read(*this, kind_ == Kind::Scalar ? std::string_view{} : name);
  return {};
}

// Answers with a pointer to stored data instead of a copy. True with both pointers untouched means
// the child is missing; false means the answer is no stored value, as a length is worked out, so
// member has to give it.
bool DataNode::peek_child(const DataNode* c, std::string_view name, ReadRecorder* rec,
                          const DataView*& view, const Value*& value) const {
  if (c) {
    if (c->kind_ == Kind::Scalar) {
      if (rec) rec->read(*c);
      value = &c->value_;
    } else {
      view = c;
    }
    return true;
  }
  if (is_size_member(name)) return false;
  if (rec) rec->read(*this, name);
  return true;
}

bool DataNode::peek_member(std::string_view name, ReadRecorder* rec, const DataView*& view,
                           const Value*& value) const {
  if (kind_ != Kind::Map) return false;
  return peek_child(find(name), name, rec, view, value);
}

bool DataNode::peek_hashed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                           const Value*& value) const {
  return peek_inline(name, rec, view, value);
}

Datum DataNode::element(const Value& key, ReadRecorder* rec, std::string& fault) const {
  if (key.is_absent()) return {};
  if (kind_ == Kind::Scalar) {
    if (rec) rec->read(*this);
    fault = "cannot index a " + std::string(kind_name(value_.kind()));
    return {};
  }
  if (kind_ == Kind::Map) {
    if (key.is_text()) return member(key.text(), rec);
    if (key.is_number()) return member(format_number(key.number()), rec);
    // An enum looks up the name of its member, and only a value that no member has is looked up as
    // its number.
    if (key.is_enum()) {
      const EnumValue e = key.enum_value();
      for (const EnumMember& m : e.type->members)
        if (m.value == e.value) return member(m.name, rec);
      return member(std::to_string(e.value), rec);
    }
    fault = "a map is indexed by a text, not a " + std::string(kind_name(key.kind()));
    return {};
  }
  double n = 0;
  if (key.is_number()) {
    n = key.number();
  } else if (key.is_enum()) {
    n = static_cast<double>(key.enum_value().value);
  } else {
    fault = "a list is indexed by a number, not a " + std::string(kind_name(key.kind()));
    return {};
  }
  // Infinity equals its own floor, so it needs the second test; NaN is caught by the first, as it
  // equals nothing.
  if (n != std::floor(n) || !std::isfinite(n)) {
    fault = "list position " + format_number(n) + " is not a whole number";
    return {};
  }
  if (n < 0 || n >= static_cast<double>(children_.size())) {
    // A position past the end is noted under its own step, the one push announces when it adds
    // that element: position 3 in a list of 3, for example. A negative position can never come to
    // be, so the list's size is noted instead.
    if (rec) rec->read(*this, n >= 0 ? std::string_view(format_number(n)) : kSizeSegment);
    // An empty list is missing data; a position outside a list that has elements is a fault.
    if (!children_.empty())
      fault = "position " + format_number(n) + " is outside the list of " +
              std::to_string(children_.size());
    return {};
  }
  return child_datum(*children_[static_cast<std::size_t>(n)], rec);
}

Value DataNode::to_value() const {
  if (kind_ == Kind::Scalar) return value_;
  Record r;
  if (kind_ == Kind::Map) {
    for (const auto& c : children_) r.set(c->key_, c->to_value());
  } else {
    for (const auto& c : children_) r.append(c->to_value());
  }
  return Value(std::move(r));
}

// One read of the node stands for all of its content, so the walk in to_value records nothing
// further.
Value DataNode::snapshot(ReadRecorder* rec) const {
  if (rec) rec->read(*this);
  return to_value();
}

void DataNode::each(const std::function<void(const Value& key, const Datum& item)>& fn,
                    ReadRecorder* rec) const {
  if (kind_ == Kind::Scalar) {
    if (rec) rec->read(*this);
    return;
  }
  // The size is noted so that an added or removed child is heard even when no child was there to
  // read.
  if (rec) rec->read(*this, kSizeSegment);
  for (std::size_t i = 0; i < children_.size(); ++i) {
    const DataNode& c = *children_[i];
    const Value key = kind_ == Kind::List ? Value(i) : Value(c.key_);
    // Containers are handed on as views, so each reader records its own reads of them.
    fn(key, child_datum(c, rec));
  }
}

void DataNode::touch(ReadRecorder* rec) const {
  if (rec) rec->read(*this);
}

// ---- DataTree ----

// Listeners are told in the order they subscribed. One that subscribes while a change is being
// told hears the next change; one that unsubscribes meanwhile is told no more, and a function
// listener is kept alive until the telling ends, since it may be the one running.
namespace {
struct FunctionWatcher final : DataTree::Watcher {
  explicit FunctionWatcher(DataTree::Listener fn) : fn(std::move(fn)) {}
  void changed(const DataTree& tree, std::span<const std::string> path, const DataNode*) override {
    fn(tree, path);
  }
  DataTree::Listener fn;
};
}  // namespace

// Kept by the tree through a shared pointer and by subscriptions through a weak one, so a
// subscription may outlive its tree. telling counts nested tellings, and while it is above zero no
// item is removed from items, only marked with id 0.
struct DataTree::Subscription::Listeners {
  struct Item {
    std::uint64_t id;  // 0: a place of a listener that went while telling
    Watcher* to;
  };
  std::uint64_t next_id = 1;
  std::vector<Item> items;
  // The function listeners among `items`, apart, so that an item is two words.
  std::vector<std::unique_ptr<FunctionWatcher>> owned;
  int telling = 0;
  bool holes = false;
  std::vector<std::unique_ptr<FunctionWatcher>> ended;
  // Lets a function listener go, or keeps it until the telling ends.
  void release(const Watcher* to) {
    auto it =
        std::find_if(owned.begin(), owned.end(), [to](const auto& f) { return f.get() == to; });
    if (it == owned.end()) return;
    // Order in owned does not matter, so the last one fills the gap; items alone holds the order
    // of telling.
    if (telling > 0) ended.push_back(std::move(*it));
    *it = std::move(owned.back());
    owned.pop_back();
  }
  // After a telling in which listeners went.
  [[gnu::noinline]] void tidy() {
    std::erase_if(items, [](const Item& item) { return item.id == 0; });
    holes = false;
    ended.clear();
  }
};

DataTree::Subscription& DataTree::Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    reset();
    list_ = std::move(other.list_);
    id_ = other.id_;
    other.id_ = 0;
  }
  return *this;
}

DataTree::Subscription::~Subscription() {
  reset();
}

void DataTree::Subscription::reset() {
  // Gives nothing when the tree is gone; then there is no item to take out and only the two fields
  // are cleared.
  if (auto l = list_.lock()) {
    auto& items = l->items;
    auto it = std::find_if(items.begin(), items.end(),
                           [this](const auto& item) { return item.id == id_; });
    if (it != items.end()) {
      l->release(it->to);
      if (l->telling > 0) {
        // Erasing now would move later items down and make tell_each skip one.
        it->id = 0;
        l->holes = true;
      } else {
        items.erase(it);
      }
    }
  }
  list_.reset();
  id_ = 0;
}

DataTree::DataTree(std::string name)
    : name_(std::move(name)),
      root_(std::make_unique<DataNode>(*this, nullptr)),
      listeners_(std::make_shared<Subscription::Listeners>()),
      stamp_(next_data_stamp()) {}

DataTree::DataTree(std::string name, const Value& initial) : DataTree(std::move(name)) {
  build(*root_, initial);
}

DataTree::~DataTree() = default;

const DataNode* DataTree::find(std::span<const std::string> path) const {
  const DataNode* n = root_.get();
  for (const std::string& seg : path) {
    n = n->find(seg);
    if (!n) return nullptr;
  }
  return n;
}

Value DataTree::get(std::string_view dotted) const {
  const DataNode* n = find(dotted);
  return n ? n->to_value() : Value();
}

DataTree::Subscription DataTree::subscribe(Listener listener) const {
  auto owned = std::make_unique<FunctionWatcher>(std::move(listener));
  Subscription s = watch(*owned);
  listeners_->owned.push_back(std::move(owned));
  return s;
}

// The watcher is not owned: it must live until its subscription ends.
DataTree::Subscription DataTree::watch(Watcher& watcher) const {
  Subscription s;
  s.id_ = listeners_->next_id++;
  listeners_->items.push_back({s.id_, &watcher});
  s.list_ = listeners_;
  return s;
}

// Counts a telling for as long as it is in scope, also when a listener throws. Only the outermost
// one tidies, since outer loops still go by the places in items.
struct DataTree::Telling {
  Subscription::Listeners& l;
  explicit Telling(Subscription::Listeners& to) : l(to) { ++l.telling; }
  ~Telling() {
    if (--l.telling == 0 && l.holes) [[unlikely]]
      l.tidy();
  }
};

// Inlined where a leaf is written, the change that comes most often, and mostly heard by one
// listener (the dependency index): a telling that holds nothing but that one across its call.
[[gnu::always_inline]] inline void DataTree::tell(std::span<const std::string> path,
                                                  const DataNode* leaf) {
  // Counted even when no one listens, as set_slow compares versions to learn whether assign
  // changed something.
  ++version_;
  Subscription::Listeners& l = *listeners_;
  if (l.items.size() != 1) [[unlikely]]
    return tell_each(path, leaf);
  // The only item may be a hole when its listener left during a telling still under way.
  Watcher* to = l.items[0].id != 0 ? l.items[0].to : nullptr;
  if (!to) return;
  Telling telling(l);
  to->changed(*this, path, leaf);
}

void DataTree::tell_each(std::span<const std::string> path, const DataNode* leaf) {
  Subscription::Listeners& l = *listeners_;
  const std::size_t n = l.items.size();
  if (n == 0) return;
  Telling telling(l);
  // By place: the list may grow meanwhile (those added hear the next change), never shrink.
  for (std::size_t i = 0; i < n; ++i) {
    const auto& item = l.items[i];
    if (item.id != 0) item.to->changed(*this, path, leaf);
  }
}

void DataTree::announce(std::span<const std::string> path, const DataNode* leaf) {
  tell(path, leaf);
}

// An empty record matches both an empty list and an empty map, so writing one over either is no
// change.
bool DataTree::same(const DataNode& node, const Value& v) {
  if (!v.is_record()) return node.kind_ == DataNode::Kind::Scalar && node.value_ == v;
  const Record& r = v.record();
  if (node.kind_ == DataNode::Kind::Scalar) return false;
  if (node.kind_ == DataNode::Kind::List) {
    if (!r.named().empty() || r.positional().size() != node.children_.size()) return false;
    for (std::size_t i = 0; i < node.children_.size(); ++i)
      if (!same(*node.children_[i], r.positional()[i])) return false;
    return true;
  }
  if (is_list_record(r) || r.named().size() != node.children_.size()) return false;
  for (const auto& [k, val] : r.named()) {
    const DataNode* c = node.find(k);
    if (!c || !same(*c, val)) return false;
  }
  return true;
}

void DataTree::build(DataNode& top, const Value& top_value) {
  // By a list of nodes still to fill rather than by recursion, so that no depth of data can
  // run out of stack.
  struct Pending {
    DataNode* node;
    const Value* value;
  };
  // Nodes are owned one by one through pointers, so those waiting here stay valid while children_
  // grows. The values are pointed to as well and must stay put until build returns.
  std::vector<Pending> pending{{&top, &top_value}};
  while (!pending.empty()) {
    const Pending job = pending.back();
    pending.pop_back();
    DataNode& node = *job.node;
    const Value& v = *job.value;
    // A leaf that stays a leaf keeps the tree's shape; anything else makes or drops nodes.
    if (node.kind_ == DataNode::Kind::Scalar && !v.is_record()) {
      node.value_ = v;
      continue;
    }
    reshape();
    node.children_.clear();
    node.index_.clear();
    node.key_hashes_.clear();
    node.value_ = Value();
    if (!v.is_record()) {
      node.kind_ = DataNode::Kind::Scalar;
      node.value_ = v;
      continue;
    }
    const Record& r = v.record();
    // Only a record with nothing but positional entries makes a list; an empty one makes a map,
    // which push may still turn into a list.
    node.kind_ = is_list_record(r) ? DataNode::Kind::List : DataNode::Kind::Map;
    auto add = [&](std::string key, const Value& val) {
      auto c = std::make_unique<DataNode>(*this, &node);
      c->key_ = std::move(key);
      pending.push_back({c.get(), &val});
      node.children_.push_back(std::move(c));
    };
    node.children_.reserve(r.positional().size() + r.named().size());
    if (node.kind_ == DataNode::Kind::List) {
      for (const Value& val : r.positional()) add({}, val);
    } else {
      for (const auto& [k, val] : r.named()) add(k, val);
      // A record with both named and positional entries keeps the positional ones by position.
      for (std::size_t i = 0; i < r.positional().size(); ++i)
        add(std::to_string(i), r.positional()[i]);
    }
    node.reindex();
  }
}

// Makes node hold v while announcing only what differs: unchanged parts are silent, and a change
// deep inside is told at its own path. path is one shared buffer, so each step pushed on it is
// popped again before returning.
void DataTree::assign(DataNode& node, const Value& v, Path& path) {
  using Kind = DataNode::Kind;
  if (same(node, v)) return;
  if (!v.is_record()) {
    const bool stays_leaf = node.kind_ == Kind::Scalar;
    build(node, v);
    announce(path, stays_leaf ? &node : nullptr);
    return;
  }
  const Record& r = v.record();
  // An empty record leaves a list a list, so clearing one tells of each element going rather than
  // of a rebuilt node.
  const bool as_list = is_list_record(r) || (r.empty() && node.kind_ == Kind::List);
  const Kind want = as_list ? Kind::List : Kind::Map;
  if (node.kind_ != want || (!r.named().empty() && !r.positional().empty())) {
    build(node, v);
    announce(path);
    return;
  }
  auto size_changed = [&] {
    path.emplace_back(kSizeSegment);
    announce(path);
    path.pop_back();
  };
  if (want == Kind::List) {
    const auto& items = r.positional();
    const std::size_t keep = std::min(items.size(), node.children_.size());
    for (std::size_t i = 0; i < keep; ++i) {
      path.push_back(std::to_string(i));
      assign(*node.children_[i], items[i], path);
      path.pop_back();
    }
    if (items.size() == node.children_.size()) return;
    // From 5 items to 3 this announces steps 4 and 3, then the size, each element already gone
    // when it is told.
    while (node.children_.size() > items.size()) {
      path.push_back(std::to_string(node.children_.size() - 1));
      reshape();
      node.children_.pop_back();
      announce(path);
      path.pop_back();
    }
    for (std::size_t i = node.children_.size(); i < items.size(); ++i) {
      auto c = std::make_unique<DataNode>(*this, &node);
      build(*c, items[i]);
      node.children_.push_back(std::move(c));
      node.appended();
      path.push_back(std::to_string(i));
      announce(path);
      path.pop_back();
    }
    node.reindex();
    size_changed();
    return;
  }
  bool resized = false;
  for (const auto& [k, val] : r.named()) {
    path.push_back(k);
    if (DataNode* c = node.find_mut(k)) {
      assign(*c, val, path);
    } else {
      auto n = std::make_unique<DataNode>(*this, &node);
      n->key_ = k;
      build(*n, val);
      node.children_.push_back(std::move(n));
      node.appended();
      announce(path);
      resized = true;
    }
    path.pop_back();
  }
  // Every key of the record has its child now: a map no larger holds nothing else. What goes
  // is taken out in one pass, then announced (last first), so that dropping many costs n.
  if (node.children_.size() > r.named().size()) {
    // Views into the record's own keys, which outlive this set. For 16 keys or fewer it stays
    // empty and r.has searches the record.
    std::unordered_set<std::string_view> kept;
    if (r.named().size() > kIndexedMapSize)
      for (const auto& [k, val] : r.named()) kept.insert(k);
    const auto keeps = [&](const std::string& key) {
      return kept.empty() ? r.has(key) : kept.contains(key);
    };
    // Holds the removed nodes until the end, since their keys are needed for the announcements
    // below.
    std::vector<std::unique_ptr<DataNode>> gone;
    std::size_t to = 0;
    for (std::size_t from = 0; from < node.children_.size(); ++from) {
      if (keeps(node.children_[from]->key_))
        node.children_[to++] = std::move(node.children_[from]);
      else
        gone.push_back(std::move(node.children_[from]));
    }
    node.children_.resize(to);
    reshape();
    node.reindex();
    for (std::size_t i = gone.size(); i-- > 0;) {
      path.push_back(gone[i]->key_);
      announce(path);
      path.pop_back();
    }
    resized = true;
  }
  if (resized) size_changed();
}

bool DataTree::set(std::span<const std::string> path, const Value& v) {
  // The common change, a leaf that exists given a new value, without the other cases' frame.
  if (v.is_absent() || v.is_record()) return set_slow(path, v);
  DataNode* n = root_.get();
  for (const std::string& seg : path) {
    DataNode* c = n->child_mut(seg);
    if (!c) return set_slow(path, v);
    n = c;
  }
  if (n->kind_ != DataNode::Kind::Scalar) return set_slow(path, v);
  if (same_leaf(n->value_, v)) return false;
  n->value_ = v;
  tell(path, n);
  return true;
}

// Returns whether something changed. Throws when the path runs through a leaf, steps past the end
// of a list or is too deep; these checks come before the first change, so a throw from them leaves
// the tree as it was.
[[gnu::noinline]] bool DataTree::set_slow(std::span<const std::string> path, const Value& v) {
  if (path.size() > kMaxDataDepth)
    throw std::invalid_argument("cannot set a path of " + std::to_string(path.size()) +
                                " steps in tree \"" + name_ + "\": data nests at most " +
                                std::to_string(kMaxDataDepth) + " levels");
  if (v.is_absent()) return erase(path);
  DataNode* n = root_.get();
  for (std::size_t i = 0; i < path.size(); ++i) {
    const std::string& seg = path[i];
    if (n->kind_ == DataNode::Kind::Scalar)
      throw std::invalid_argument("cannot set " + describe_path(path) + " in tree \"" + name_ +
                                  "\": " + describe_path(path.first(i)) + " holds a " +
                                  std::string(kind_name(n->value_.kind())));
    DataNode* child = n->child_mut(seg);
    if (child) {
      n = child;
      continue;
    }
    if (n->kind_ == DataNode::Kind::List) {
      auto pos = parse_position(seg);
      // A list grows only at its end: with 3 elements step "3" adds one, while "5" or "name"
      // throws.
      if (!pos || *pos != n->children_.size())
        throw std::invalid_argument("cannot set " + describe_path(path) + " in tree \"" + name_ +
                                    "\": the list " + describe_path(path.first(i)) + " has " +
                                    std::to_string(n->children_.size()) + " elements");
    }
    // Everything from here down is new: one announcement for the new child covers it. The maps
    // on the way are made one by one, the value built into the last.
    reshape();
    DataNode* at = n;
    for (std::size_t j = i; j < path.size(); ++j) {
      auto c = std::make_unique<DataNode>(*this, at);
      if (at->kind_ == DataNode::Kind::Map) c->key_ = path[j];
      DataNode* made = c.get();
      at->children_.push_back(std::move(c));
      at->appended();
      at = made;
    }
    build(*at, v);
    // With only "a" there, setting "a.b.c" announces "a.b" and then the size of "a".
    Path p(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    announce(p);
    p.back() = std::string(kSizeSegment);
    announce(p);
    return true;
  }
  if (!v.is_record()) {
    // A container becoming a leaf: a leaf that stays one is `set`'s own case.
    build(*n, v);
    announce(path);
    return true;
  }
  // assign returns nothing, but each announcement raises version_, so a moved version means
  // something changed.
  const std::uint64_t before = version_;
  Path p(path.begin(), path.end());
  assign(*n, v, p);
  return version_ != before;
}

// Announces two paths: appending to a list "log" of 2 tells "log.2" and then the size of "log". An
// absent value is ignored.
void DataTree::push(std::span<const std::string> list_path, const Value& v) {
  if (v.is_absent()) return;
  const DataNode* existing = find(list_path);
  if (!existing) {
    List l;
    l.append(v);
    set(list_path, Value(std::move(l)));
    return;
  }
  auto& node = const_cast<DataNode&>(*existing);
  // An empty record is built as a map, so an empty map here may be a list no one has filled yet.
  if (node.kind_ == DataNode::Kind::Map && node.children_.empty()) {
    reshape();
    node.kind_ = DataNode::Kind::List;
  }
  if (node.kind_ != DataNode::Kind::List)
    throw std::invalid_argument("cannot append to " + describe_path(list_path) + " in tree \"" +
                                name_ + "\": it is not a list");
  auto c = std::make_unique<DataNode>(*this, &node);
  build(*c, v);
  node.children_.push_back(std::move(c));
  node.appended();
  Path p(list_path.begin(), list_path.end());
  p.push_back(std::to_string(node.children_.size() - 1));
  announce(p);
  p.back() = std::string(kSizeSegment);
  announce(p);
}

bool DataTree::erase(std::span<const std::string> path) {
  const DataNode* existing = find(path);
  if (!existing) return false;
  reshape();
  if (!existing->parent_) {
    // The root itself stays; erasing it empties it, and an already empty one is no change.
    if (root_->children_.empty() && root_->kind_ != DataNode::Kind::Scalar) return false;
    build(*root_, Value(Record{}));
    announce(path);
    return true;
  }
  DataNode& parent = *existing->parent_;
  // Read before the erase below, which destroys the node that existing points to.
  const std::size_t pos = existing->position_;
  const bool shifts = parent.kind_ == DataNode::Kind::List && pos + 1 != parent.children_.size();
  parent.children_.erase(parent.children_.begin() + static_cast<std::ptrdiff_t>(pos));
  parent.reindex();
  Path p(path.begin(), path.end());
  // Taking element 1 out of 4 moves elements 2 and 3 down a place, so one announcement for the
  // whole list replaces those for single elements. Erasing the last element or a map's key shifts
  // no list element and is told by its own path and the size.
  if (shifts) {
    p.pop_back();
    announce(p);
    return true;
  }
  announce(p);
  p.back() = std::string(kSizeSegment);
  announce(p);
  return true;
}

}  // namespace ui
