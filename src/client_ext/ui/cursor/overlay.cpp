/*
 * Draws the cursor as a circle that follows a bound component. The outer control fills the screen
 * area and holds the component group; the inner one reads visibility, position and pressed state
 * from it through bindings, so the group's name must stay `ui_cursor`.
 */
#include "client_ext/ui/cursor/overlay.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui {

// A pivot of 0.5 puts the middle of the 30-point circle, not its corner, on the cursor position.
Node cursor_overlay() {
  return control()({
      {"name", "ui_cursor"},
      Size({{"fill", 1}}),
      DBComponentGroup(
          {{"name", "ui_cursor"}, {"world_name", "Flow"}, {"component_type", UI_CURSOR_COMPONENT}}),
      control()({
          {"name", "cursor"},
          Visibility({{"visible", bind("ui_cursor.show_ui_cursor")}}),
          Pivot({{"value", 0.5}}),
          Scale({{"value", 1}}),
          Size({{"hfixed", 30}, {"vfixed", 30}}),
          // No transitions: a press shows at once.
          StateHolder({
              {"state", bind(R"(if ui_cursor.cursor_pressed then "pressed" else "not_pressed")")},
              StateList({
                  {"pressed", StateEntry({{"circle_color", Color(0, 0.75, 1, 0.5)}})},
                  {"not_pressed", StateEntry({{"circle_color", Color(0, 0.75, 1, 0.9)}})},
              }),
          }),
          ColorRect({{"color", state_var("circle_color")}, {"material", MATERIALS.COLOR_CIRCLE}}),
          Position({{"position", bind("ui_cursor.cursor_position")}}),
      }),
  });
}

namespace {
// Registers the builder during start-up, as a static object.
const PrototypeRegistration registration{CURSOR_OVERLAY_KEY, &cursor_overlay};
}

}  // namespace ui
