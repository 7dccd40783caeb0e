// Load-time choices and record mapping.
#pragma once

#include <functional>

#include "runtime/values/record.hpp"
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

}  // namespace ui
