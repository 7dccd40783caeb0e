/*
 * Builds the step icon of one lesson and the state holder behind it. The holder maps the
 * repeater's `item` to a state, the state sets a variable, and the icon reads that variable.
 */
#include "client_ext/ui/battle/tutorial/lesson_cell.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::tutorial {

namespace {

constexpr std::string_view STEP_NOT_COMPLETE =
    "/client_ext/sprites/battle/tutorial/step_notcomplete.sprite";
constexpr std::string_view STEP_IN_PROGRESS =
    "/client_ext/sprites/battle/tutorial/step_inprogress.sprite";
constexpr std::string_view STEP_COMPLETE =
    "/client_ext/sprites/battle/tutorial/step_complete.sprite";

}  // namespace

// The caller picks the variable's name and must read it back under the same name through
// state_var(). For an `item` of 1 the lesson cell's "sprite" becomes STEP_COMPLETE. The expression
// needs `item` in scope, so the holder belongs inside a repeated prototype.
Node lesson_states(std::string_view variable, const Value& normal, const Value& in_progress,
                   const Value& done) {
  return StateHolder({
      {"state", bind(R"(if item == 0 then "in_progress" else if item == 1 then "done" )"
                     R"(else "normal")")},
      StateList({
          {"normal", StateEntry({{variable, normal}})},
          {"in_progress", StateEntry({{variable, in_progress}})},
          {"done", StateEntry({{variable, done}})},
      }),
  });
}

Node lesson_cell() {
  return control()({
      {"name", "lesson_cell"},
      Size({{"fixed", 20}}),
      lesson_states("sprite", STEP_NOT_COMPLETE, STEP_IN_PROGRESS, STEP_COMPLETE),
      texture_rect({{"sprite", state_var("sprite")}})({
          {"name", "icon"},
          Size({{"content", 1}}),
          Anchor({{"center", 0}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{LESSON_CELL_KEY, &lesson_cell};
}

}  // namespace ui::battle::tutorial
