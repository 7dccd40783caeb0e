#include "client_ext/ui/stdlib/utils.hpp"

namespace ui {

Record map(const std::function<Value(const Value&)>& fn, const Record& r) {
  Record out;
  for (const auto& [k, v] : r.named()) out.set(k, fn(v));
  for (const Value& v : r.positional()) out.append(fn(v));
  return out;
}

}  // namespace ui
