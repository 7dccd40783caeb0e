/*
 * Builds the joining bar from the cell's shared state holder, here setting a colour instead of a
 * sprite.
 */
#include "client_ext/ui/battle/tutorial/lesson_line.hpp"

#include "client_ext/ui/battle/tutorial/lesson_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::tutorial {

Node lesson_line() {
  // With five lessons the keys run from 0 to 4, and the bars of keys 1 to 4 show.
  return control()({
      {"name", "lesson_line"},
      Size({{"hfixed", 20}, {"vfixed", 2}}),
      Visibility({{"visible", bind("key != 0")}}),
      lesson_states("color", LESSON_LINE_GREY, LESSON_YELLOW, LESSON_YELLOW),
      ColorRect({{"color", state_var("color")}}),
  });
}

namespace {
const PrototypeRegistration registration{LESSON_LINE_KEY, &lesson_line};
}

}  // namespace ui::battle::tutorial
