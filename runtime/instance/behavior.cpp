#include "runtime/instance/behavior.hpp"

#include <stdexcept>

namespace ui {

void BehaviorTable::add(std::string_view kind_name, std::unique_ptr<Behavior> b) {
  auto [it, inserted] = by_name_.try_emplace(std::string(kind_name), std::move(b));
  if (!inserted)
    throw std::logic_error("two behaviours for component kind \"" + std::string(kind_name) + "\"");
  by_kind_.clear();
}

const Behavior* BehaviorTable::find(const NodeKind& kind) const {
  auto k = by_kind_.find(&kind);
  if (k != by_kind_.end()) return k->second;
  auto it = by_name_.find(std::string(kind.name));
  const Behavior* b = it == by_name_.end() ? nullptr : it->second.get();
  by_kind_.emplace(&kind, b);
  return b;
}

}  // namespace ui
