// Finding the parts of options rows in tests: a row is found by its tag, its parts by name
// beneath it, at any depth.
#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>

#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"

namespace ui::options_test {

inline const Control* named_in(const Control& c, std::string_view name) {
  for (const auto& kid : c.children()) {
    if (kid->name() == name) return kid.get();
    if (const Control* deep = named_in(*kid, name)) return deep;
  }
  return nullptr;
}

// The control that `query` finds, then each name in turn beneath the last.
inline Control& part(Session& s, std::string_view query,
                     std::initializer_list<std::string_view> names = {}) {
  Control* c = &s.get(query);
  for (std::string_view name : names) {
    c = const_cast<Control*>(named_in(*c, name));
    if (!c) throw std::runtime_error("no " + std::string(name) + " under " + std::string(query));
  }
  return *c;
}

inline Value text_of(Session& s, const Control& c) {
  return s.describe(c).get("text");
}
inline std::string states_of(Session& s, const Control& c) {
  return to_json(s.describe(c).get("states"));
}

}  // namespace ui::options_test
