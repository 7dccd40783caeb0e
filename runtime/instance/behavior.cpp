/*
 * Keeps behaviours by kind name and fills two caches from that map on demand: an array by kind
 * index, and each template's list of components with behaviours.
 */
#include "runtime/instance/behavior.hpp"

#include <atomic>
#include <stdexcept>

namespace ui {

void BehaviorTable::add(std::string_view kind_name, std::unique_ptr<Behavior> b) {
  auto [it, inserted] = by_name_.try_emplace(std::string(kind_name), std::move(b));
  if (!inserted)
    throw std::logic_error("two behaviours for component kind \"" + std::string(kind_name) + "\"");
  // A kind cached as having no behaviour may have one now; the new stamp likewise outdates the
  // lists kept in templates.
  by_kind_.clear();
  stamp_ = next_stamp();
}

std::uint64_t BehaviorTable::next_stamp() {
  static std::atomic<std::uint64_t> next{1};
  return next.fetch_add(1, std::memory_order_relaxed);
}

void BehaviorTable::find_uses(const ControlTemplate& decl) const {
  decl.uses.clear();
  for (std::size_t i = 0; i < decl.components.size(); ++i)
    if (const Behavior* b = find(*decl.components[i].kind))
      decl.uses.push_back({b, static_cast<std::uint32_t>(i), pass_of(*b), {}, nullptr});
  decl.uses_stamp = stamp_;
}

const Behavior* BehaviorTable::find_by_name(const NodeKind& kind) const {
  auto it = by_name_.find(std::string(kind.name));
  const Behavior* b = it == by_name_.end() ? nullptr : it->second.get();
  if (kind.index >= by_kind_.size()) by_kind_.resize(kind.index + 1);
  // A miss is stored as known too, so repeated lookups skip the name search.
  by_kind_[kind.index] = {b, true};
  return b;
}

}  // namespace ui
