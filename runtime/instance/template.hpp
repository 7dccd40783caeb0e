// Templates: a declaration tree read once into the form instances are made from.
//
// Reading a control node: its first positional entry is the control component; the others are
// components of the control (in declaration order), child controls, or plain lists of either,
// read in order at any depth. Reading a component node: named entries are fields, and the named
// entries of a positional plain record (a fragment) are fields too, a later entry winning; the
// remaining positional entries are the component's parts (a state holder's state lists, for
// instance). A template is shared by every instance made from it, and by every occurrence of the
// same node in a tree; instances hold all that changes.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/values/diagnostics.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

class Behavior;
class CompiledExpr;

struct ComponentTemplate {
  Node node;
  const NodeKind* kind;
  Record fields;
  std::vector<Value> parts;

  std::string_view kind_name() const { return kind->name; }
  const Value& field(std::string_view key) const { return fields.get(key); }
};

struct ControlTemplate {
  Node node;
  std::string name;
  std::vector<ComponentTemplate> components;
  std::vector<std::shared_ptr<const ControlTemplate>> children;

  // The first component of a kind, or null.
  const ComponentTemplate* find(std::string_view kind_name) const;

  // The components that have a behaviour, in declaration order, with the pass each attaches in:
  // what every instance of the template asks, found once per behaviour table (BehaviorTable::uses
  // keeps it; `uses_stamp` names the table and its contents it was found in).
  struct Use {
    const Behavior* behavior = nullptr;
    std::uint32_t component = 0;
    std::uint32_t pass = 0;
    // The field its behaviour watches on every instance (UiRuntime::watch_field), as the first
    // found it: the key asked, by the identity of its text, and the field's compiled form (null
    // for a field that takes the general way each time).
    mutable std::string_view watched_key;
    mutable const CompiledExpr* watched_expr = nullptr;
  };
  // Held in the template itself when they are few (most controls have one or two), so that an
  // instance finds them beside the template's children rather than in a block of their own.
  class UseList {
   public:
    const Use* begin() const { return count_ <= kInline ? inline_ : rest_.data(); }
    const Use* end() const { return begin() + count_; }
    std::size_t size() const { return count_; }
    void clear() {
      count_ = 0;
      rest_ = {};
    }
    void push_back(const Use& u) {
      if (count_ < kInline) {
        inline_[count_++] = u;
        return;
      }
      if (count_ == kInline) rest_.assign(inline_, inline_ + kInline);
      rest_.push_back(u);
      ++count_;
    }

   private:
    static constexpr std::size_t kInline = 2;
    std::uint32_t count_ = 0;
    Use inline_[kInline];
    std::vector<Use> rest_;  // all of them, when there are more
  };
  mutable UseList uses;
  mutable std::uint64_t uses_stamp = 0;
};

// A declaration that cannot be read (a control without its control component, a child that is
// no control). Names the node and, in debug runs, where it was declared.
class DeclarationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Templates by node identity, read on first request.
class TemplateCache {
 public:
  explicit TemplateCache(Diagnostics* diagnostics = nullptr) : diagnostics_(diagnostics) {}
  std::shared_ptr<const ControlTemplate> get(const Node& control);
  std::size_t size() const;

 private:
  std::shared_ptr<const ControlTemplate> read(const Node& control);
  void read_entries(const Record& entries, std::size_t first, ControlTemplate& out,
                    const Node& owner);

  mutable std::recursive_mutex mutex_;
  std::unordered_map<const void*, std::shared_ptr<const ControlTemplate>> templates_;
  Diagnostics* diagnostics_;
};

// A component node read into fields and parts.
ComponentTemplate read_component(const Node& component);

}  // namespace ui
