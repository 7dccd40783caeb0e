/*
 * Stores texts in one map under key and context together, each method holding the mutex while it
 * touches the map.
 */
#include "runtime/client/translations.hpp"

namespace ui {

void Translations::set(std::string_view key, std::string text, std::string_view context) {
  std::lock_guard lock(mutex_);
  texts_[{std::string(key), std::string(context)}] = std::move(text);
}

std::optional<std::string> Translations::find(std::string_view key,
                                              std::string_view context) const {
  std::lock_guard lock(mutex_);
  auto it = texts_.find(std::pair<std::string, std::string>(key, context));
  if (it == texts_.end()) return std::nullopt;
  // Copied out under the lock, so a later set or clear cannot change it.
  return it->second;
}

void Translations::clear() {
  std::lock_guard lock(mutex_);
  texts_.clear();
}

}  // namespace ui
