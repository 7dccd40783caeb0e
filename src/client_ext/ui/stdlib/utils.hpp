// Load-time choices and record mapping.
#pragma once

#include <functional>
#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui {

// `then` when `cond` holds (neither absent nor false; 0 and "" hold, and so does any live
// binding), else `otherwise`. Chosen once, at load time; an absent result vanishes from the record
// it stands in.
inline Value fif(const Value& cond, Value then, Value otherwise = {}) {
  return holds(cond) ? std::move(then) : std::move(otherwise);
}

// As `fif`, but only absence chooses `otherwise`: false is present.
inline Value fifnn(const Value& cond, Value then, Value otherwise = {}) {
  return present(cond) ? std::move(then) : std::move(otherwise);
}

// A record with `fn`'s result under each key of `r`, named and positional alike.
Record map(const std::function<Value(const Value&)>& fn, const Record& r);

// A builder held by name, as the records of builders that some modules return hold theirs
// (`dark_theme.box`). Calling it calls the builder with the caller's site. As a value it is a
// callable taking the props record (nothing: an empty one) and giving the builder's node, for
// props that take a builder (a tooltip's body).
struct BuilderRef {
  using Fn = Node (*)(const Record&, const Site&);
  std::string_view name;
  Fn fn;

  Node operator()(const Record& props = {}, const Site& site = Site::current()) const {
    return fn(props, site);
  }
  operator Value() const;
};

}  // namespace ui
