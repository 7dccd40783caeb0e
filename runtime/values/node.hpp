// Declaration nodes: an immutable kind + data (+ a declaration trace in debug runs).
//
// Calling a node with a record derives a new node: entries are copied (values shared), the
// record's named entries replace or add, its positional entries (and number keys) append, absent
// entries vanish. The called node never changes, so a builder's result can be the base of any
// number of declarations.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui {

enum class NodeCategory : std::uint8_t {
  Control,
  Component,
  StateList,
  StateEntry,
  StateTransition
};

// A node kind's identity is its address; kinds are interned by name, so every module that names
// "Anchor" gets the same kind.
struct NodeKind {
  std::string_view name;
  NodeCategory category;
  // Kinds are numbered from 0 in the order they were made, so that tables keyed by kind can be
  // plain arrays.
  std::uint32_t index;
};

// The kind named `name`, made on first request. Asking for an existing name with another
// category is a programming fault (std::logic_error).
const NodeKind& node_kind(std::string_view name, NodeCategory category);
// The kind named `name` if it exists.
const NodeKind* find_node_kind(std::string_view name);

struct NodeData {
  const NodeKind* kind;
  Record data;
  Trace trace;
};

class Node {
 public:
  // The root node of a kind: empty data, no trace.
  explicit Node(const NodeKind& kind);

  Node operator()(const Record& r = {}, const Site& site = Site::current()) const;

  const NodeKind& kind() const { return *d_->kind; }
  const Record& data() const { return d_->data; }
  std::span<const TraceFrame> trace() const { return d_->trace; }

  const Value& get(std::string_view key) const { return d_->data.get(key); }
  const Record::Positional& positional() const { return d_->data.positional(); }
  bool is(const NodeKind& k) const { return d_->kind == &k; }
  bool is_control() const { return d_->kind->category == NodeCategory::Control; }
  // Same node object (not just equal content).
  bool same(const Node& o) const { return d_ == o.d_; }
  // The node object's identity, for caches of what is derived from a declaration.
  const void* identity() const { return d_.get(); }

  // Structural equality: kind and data; traces are ignored.
  friend bool operator==(const Node& a, const Node& b);

 private:
  explicit Node(std::shared_ptr<const NodeData> d) : d_(std::move(d)) {}
  std::shared_ptr<const NodeData> d_;
  friend class Value;
};

}  // namespace ui
