// Touch followers: components that see every touch their control takes.

#include "runtime/input/internal.hpp"

namespace ui::input::detail {

void follow_touch(UiRuntime& rt, Control& c, TouchPhase phase, int pointer, Vec2 at, Vec2 last) {
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    // Slots are visited in index order, and one whose state is no TouchFollower is skipped: a
    // slider's state hears each phase, a text field's does not. Only a move is given `last`.
    auto* f = c.state_as<TouchFollower>(i);
    if (!f) continue;
    switch (phase) {
      case TouchPhase::Down:
        f->down(rt, c, i, pointer, at);
        break;
      case TouchPhase::Move:
        f->move(rt, c, i, pointer, at, last);
        break;
      case TouchPhase::Up:
        f->up(rt, c, i, pointer, at);
        break;
    }
  }
}

}  // namespace ui::input::detail
