/*
 * Runs a function over a record's named and positional values, and turns a named builder into a
 * callable value accepting at most one props record.
 */
#include "client_ext/ui/stdlib/utils.hpp"

#include <stdexcept>
#include <string>

namespace ui {

Record map(const std::function<Value(const Value&)>& fn, const Record& r) {
  Record out;
  for (const auto& [k, v] : r.named()) out.set(k, fn(v));
  for (const Value& v : r.positional()) out.append(fn(v));
  return out;
}

BuilderRef::operator Value() const {
  // Captures a copy, so the callable does not depend on this BuilderRef's lifetime.
  return Value::callable(std::string(name), [ref = *this](std::span<const Value> args) -> Value {
    if (args.size() > 1 || (!args.empty() && !args[0].is_absent() && !args[0].is_record()))
      throw std::invalid_argument(std::string(ref.name) + ": takes one props record");
    return ref(args.empty() || args[0].is_absent() ? Record{} : args[0].record(), Site{});
  });
}

}  // namespace ui
