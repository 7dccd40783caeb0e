// Records: named entries (in first-insertion order) and gap-free positional entries.
//
// One type serves props records, second-call records, plain lists and fragments. Written in C++
// as braced lists: {"key", value} is a named entry, anything else positional.
//
//   Size({{"hfill", 1}, {"vchildren_sum", 1}})     // two named entries
//   Size({"hfill", 1})                             // does not compile: a lone text is no entry
//
// An absent value adds nothing: among positional entries the rest closes up, and an absent named
// value is not an entry at all (so a node call with it removes nothing). False is a value and
// stays in both places.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/values/value.hpp"

namespace ui {

// A number key: the entry is appended after the last positional entry and the number dropped.
struct Index {
  long long n;
};

class Entry {
 public:
  Entry(std::string_view key, Value v) : key_(key), value_(std::move(v)), named_(true) {}
  Entry(Index, Value v) : value_(std::move(v)) {}
  // Positional: anything a Value is made from except a text, which would make the single-brace
  // form {"hfill", 1} read as two positional entries. Positional texts are written Value("...").
  template <class T>
  requires(std::is_constructible_v<Value, T> && !TextLike<std::remove_cvref_t<T>> &&
           !std::is_array_v<std::remove_cvref_t<T>>) Entry(T&& v)
      : value_(std::forward<T>(v)) {}
  Entry(const char*) = delete;

  bool named() const { return named_; }
  const std::string& key() const { return key_; }
  const Value& value() const { return value_; }

 private:
  std::string key_;
  Value value_;
  bool named_ = false;
};

class Record {
 public:
  using Named = std::vector<std::pair<std::string, Value>>;
  using Positional = std::vector<Value>;

  Record() = default;
  Record(std::initializer_list<Entry> entries);

  // Named entry, or absent.
  const Value& get(std::string_view key) const;
  const Value& operator[](std::string_view key) const { return get(key); }
  bool has(std::string_view key) const;
  // Replaces or adds a named entry; an absent value does nothing.
  void set(std::string_view key, Value v);
  // Adds a named entry whose key the caller knows to be new, without the search `set` makes (a
  // reader that keeps its own index of the keys while it reads); an absent value does nothing.
  void add_new(std::string key, Value v);
  // Appends a positional entry; an absent value does nothing.
  void append(Value v);
  // Adds one entry the way a node call does.
  void add(const Entry& e);
  // Adds every entry of another record the way a node call does.
  void merge(const Record& r);

  const Named& named() const { return named_; }
  const Positional& positional() const { return positional_; }
  bool empty() const { return named_.empty() && positional_.empty(); }
  // Data written as an object ({} in JSON) says so, so that an empty one is no empty list.
  // Equality does not look at it.
  bool written_as_object() const { return written_as_object_; }
  void mark_written_as_object() { written_as_object_ = true; }

  friend bool operator==(const Record&, const Record&);

 private:
  Named named_;
  Positional positional_;
  bool written_as_object_ = false;
};

// A plain list: a record without a kind, holding only positional entries. Capitalised builders
// that yield several components return one.
using List = Record;

// Builds a plain list from values (absent ones vanish); texts are allowed here.
template <class... Ts>
List list(Ts&&... vs) {
  List l;
  (l.append(Value(std::forward<Ts>(vs))), ...);
  return l;
}

}  // namespace ui
