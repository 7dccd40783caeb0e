// Reading award pictures in tests.
#pragma once

#include <cstddef>

#include "runtime/driver/session.hpp"

namespace ui::awards_test {

// Whether the picture that the control draws is trimmed now.
inline bool trimmed(Session& s, const Control& picture) {
  std::size_t i = 0;
  while (picture.component(i).kind_name() != "RectShape") ++i;
  return truthy(s.runtime().field(picture, i, "trim"));
}

}  // namespace ui::awards_test
