// The client's translation table: texts by key and context. Bindings and translation key objects
// are translated against the table of the client that evaluates or shows them.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace ui {

class Translations {
 public:
  void set(std::string_view key, std::string text, std::string_view context = {});
  // The text of `key` in `context`, if the table has one.
  std::optional<std::string> find(std::string_view key, std::string_view context = {}) const;
  void clear();

 private:
  mutable std::mutex mutex_;
  std::map<std::pair<std::string, std::string>, std::string, std::less<>> texts_;
};

}  // namespace ui
