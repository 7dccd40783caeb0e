/*
 * Builds the small sign once and returns the same constant node on each call.
 */
#include "client_ext/ui/shared/received_mark_mini.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui {

const Node& received_mark_mini() {
  static const Node mark = texture_rect({{"sprite", RECEIVED_MARK_MINI_SPRITE}})({
      {"name", "received_mark"},
      Size({{"content", 1}}),
  });
  return mark;
}

}  // namespace ui
