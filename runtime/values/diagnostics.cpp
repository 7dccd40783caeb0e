/*
 * Keeps diagnostics in a list where each member function locks the same mutex.
 */
#include "runtime/values/diagnostics.hpp"

namespace ui {

void Diagnostics::add(std::string source, std::string message) {
  std::lock_guard lock(mutex_);
  items_.push_back(Diagnostic{std::move(source), std::move(message)});
}

bool Diagnostics::add_once(std::string source, std::string message) {
  // One lock spans search and insert, so two threads reporting the same fault cannot both add it.
  std::lock_guard lock(mutex_);
  for (const Diagnostic& d : items_)
    if (d.source == source && d.message == message) return false;
  items_.push_back(Diagnostic{std::move(source), std::move(message)});
  return true;
}

std::vector<Diagnostic> Diagnostics::all() const {
  // Returns a copy, which callers can walk without holding the lock.
  std::lock_guard lock(mutex_);
  return items_;
}

std::size_t Diagnostics::size() const {
  std::lock_guard lock(mutex_);
  return items_.size();
}

void Diagnostics::clear() {
  std::lock_guard lock(mutex_);
  items_.clear();
}

Diagnostics& load_diagnostics() {
  static Diagnostics d;
  return d;
}

}  // namespace ui
