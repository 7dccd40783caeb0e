/*
 * Builds the sign on the first call and returns a reference to that one constant node afterwards.
 */
#include "client_ext/ui/shared/received_mark.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui {

const Node& received_mark() {
  static const Node mark =
      texture_rect({{"sprite", RECEIVED_MARK_SPRITE}, {"color", COLOR.YELLOW}})({
          {"name", "received_mark"},
          Size({{"content", 1}}),
      });
  return mark;
}

}  // namespace ui
