// What a binding expression steps through: a plain value, or a live piece of client data.
//
// Data that lives in the client (a view model's tree, a world's entity group, a component a
// control exposes) is reached through a DataView so that reads see the current state and can be
// recorded for dependency tracking. A Datum holds either a Value or a view; views are owned by
// the client's data and outlive any evaluation that reaches them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "runtime/values/value.hpp"

namespace ui {

class DataView;
class DataNode;

// Receives the data reads of one evaluation: the node reached, and the name of a child that was
// looked for under it and missing (or the size marker for a length test).
class ReadRecorder {
 public:
  virtual ~ReadRecorder() = default;
  virtual void read(const DataNode& node, std::string_view tail = {}) = 0;
};

// The tail that stands for "how many children", so that a length test is not disturbed by
// changes inside the elements.
inline constexpr std::string_view kSizeSegment = "#size";
// The members a list or map answers from its number of children (read at `kSizeSegment`) unless
// it holds a child of that name.
inline bool is_size_member(std::string_view name) {
  return name == "length" || name == "hasAny";
}

// A name with its hash, worked out once where the name is known ahead (the names of a compiled
// expression), so that lookups compare hashes before texts.
constexpr std::uint64_t hash_name(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;  // FNV-1a
  for (const char c : s) {
    h ^= static_cast<unsigned char>(c);
    h *= 1099511628211ull;
  }
  return h;
}

// Equality of two short texts (names, keys) without a library call: for the few bytes of a name,
// the call costs more than the comparison.
[[gnu::always_inline]] inline bool same_text(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  // Whole words, the last one overlapping the one before, so that the common lengths take one or
  // two comparisons and no byte loop.
  auto word = [](const char* s) {
    std::uint64_t x;
    __builtin_memcpy(&x, s, 8);
    return x;
  };
  auto half = [](const char* s) {
    std::uint32_t x;
    __builtin_memcpy(&x, s, 4);
    return x;
  };
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8)
      if (word(p + i) != word(q + i)) return false;
    return word(p + n - 8) == word(q + n - 8);
  }
  if (n >= 4) return ((half(p) ^ half(q)) | (half(p + n - 4) ^ half(q + n - 4))) == 0;
  if (n == 0) return true;
  return ((p[0] ^ q[0]) | (p[n / 2] ^ q[n / 2]) | (p[n - 1] ^ q[n - 1])) == 0;
}

namespace data_detail {
// Process-wide so that a stamp never repeats, even for a tree made where another one died.
inline std::atomic<std::uint64_t> next_stamp{1};
inline std::atomic<std::uint64_t> resolution{1};
}  // namespace data_detail

// A fresh number each call, never repeated in the process: identities of data states that
// caches compare instead of addresses, which can be reused.
inline std::uint64_t next_data_stamp() {
  return data_detail::next_stamp.fetch_add(1, std::memory_order_relaxed);
}
// While it holds, a name resolves to the data it did, and a path through data trees ends on the
// node it did (whose value may differ), for every name and path that a plan made under it
// resolved (`DependencyIndex::planned`). It moves only when something such a plan relied on
// changes: a name scope it looked in is bound anew, a tree it read changes shape, a control it
// looked through gains a context or a parent. Making a scope, a tree or a control does not move
// it: nothing made since can be what a plan resolved.
inline std::uint64_t resolution_epoch() {
  return data_detail::resolution.load(std::memory_order_relaxed);
}
inline void note_resolution_change() {
  data_detail::resolution.fetch_add(1, std::memory_order_relaxed);
}

// Kept by what a plan may resolve through (a name scope, a data tree): the epoch of the last plan
// that relied on it, so that a change to it moves the resolution epoch only while such a plan
// may still hold.
class PlanReliance {
 public:
  void relied_on(std::uint64_t epoch) const { epoch_.store(epoch, std::memory_order_relaxed); }
  void changed() const {
    if (epoch_.load(std::memory_order_relaxed) == resolution_epoch()) note_resolution_change();
  }

 private:
  mutable std::atomic<std::uint64_t> epoch_{0};
};

struct HashedName {
  std::string_view text;
  std::uint64_t hash = 0;
  HashedName() = default;
  constexpr explicit HashedName(std::string_view t) : text(t), hash(hash_name(t)) {}
};

struct Datum {
  Value value;                     // when view is null
  const DataView* view = nullptr;  // live data, not owned

  Datum() = default;
  Datum(Value v) : value(std::move(v)) {}
  explicit Datum(const DataView& v) : view(&v) {}
  bool is_view() const { return view != nullptr; }
};

class DataView {
 public:
  virtual ~DataView() = default;

  // The named member, or an absent datum. Records what it read.
  virtual Datum member(std::string_view name, ReadRecorder* rec) const = 0;
  // The element at a key (0-based position or map key). A fault (a key of the wrong kind, a
  // position outside a non-empty list) is written to `fault` and yields absent.
  virtual Datum element(const Value& key, ReadRecorder* rec, std::string& fault) const = 0;
  // The whole thing as a plain value (records and lists copied). Records a read of all of it.
  virtual Value snapshot(ReadRecorder* rec) const = 0;
  // True when the view holds elements by position.
  virtual bool is_list() const = 0;
  // Walks the elements with their keys (position or map key), for repeaters.
  virtual void each(const std::function<void(const Value& key, const Datum& item)>& fn,
                    ReadRecorder* rec) const = 0;
  // Records that the evaluation depended on the whole view (a truth test, an identity).
  virtual void touch(ReadRecorder* rec) const = 0;

  // The fast form of `member` for views that store their members: sets `view` to a container
  // member or `value` to a stored leaf (both null: missing) and returns true, recording as
  // `member` does. Returns false when the member must be computed; callers then use `member`.
  virtual bool peek_member(std::string_view name, ReadRecorder* rec, const DataView*& view,
                           const Value*& value) const {
    (void)name, (void)rec, (void)view, (void)value;
    return false;
  }
  // `peek_member` with the name's hash at hand; views that keep hashes of their keys override it.
  virtual bool peek_hashed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                           const Value*& value) const {
    return peek_member(name.text, rec, view, value);
  }

  // The view as a node of a data tree, when it is one, so that hot paths can step through it
  // without virtual calls.
  const DataNode* as_data_node() const;

 protected:
  DataView() = default;
  DataView(const DataView&) = default;
  DataView& operator=(const DataView&) = default;

 private:
  friend class DataNode;
  bool is_data_node_ = false;
};

// Plain value of a datum; a view is snapshotted.
inline Value to_value(const Datum& d, ReadRecorder* rec) {
  return d.view ? d.view->snapshot(rec) : d.value;
}

}  // namespace ui
