// Reading award pictures in tests.
#pragma once

#include <cstddef>

#include "runtime/driver/session.hpp"

namespace ui::awards_test {

// Whether a picture at or under the control is drawn trimmed now.
inline bool trimmed(Session& s, const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == "RectShape") return truthy(s.runtime().field(c, i, "trim"));
  for (const auto& kid : c.children())
    if (trimmed(s, *kid)) return true;
  return false;
}

}  // namespace ui::awards_test
