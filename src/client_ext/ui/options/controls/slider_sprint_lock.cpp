/*
 * Builds a vertical slider whose visible parts hang on one state variable: the pressed state
 * recolours the thumb's frame and changes nothing else. The value and its limits go from the props
 * to the slider facility as given, with no default put in here.
 */
#include "client_ext/ui/options/controls/slider_sprint_lock.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui::options {

Node slider_sprint_lock(const Record& props, const Site& site) {
  TraceScope frame(site);
  // The frame is anchored at -3, so around the 40 by 40 thumb it measures 46 by 46. In the normal
  // state it stays in place with alpha 0, so a press changes a colour and no layout. OVERRIDE
  // keeps its yellow free of the inherited tint.
  return control()({
      {"name", "slider_sprint_lock"},
      kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
      kind_root("Slider")({{"axis", Vec2::Y},
                           {"value", props["value"]},
                           {"min_value", props["min_value"]},
                           {"max_value", props["max_value"]}}),
      Button(),
      ButtonStateSwitch(),
      StateHolder({
          {"state", "normal"},
          StateList({
              {"normal", StateEntry({{"frame_color", Color::rgba(0x00000000)}})},
              {"pressed", StateEntry({{"frame_color", Color::rgba(0xFAD201FF)}})},
          }),
      }),
      control()({
          {"name", "thumb"},
          Size({{"hfixed", 40}, {"vfixed", 40}}),
          Anchor({{"hcenter", 0}}),
          ColorRect({{"color", Color(1.0, 1.0, 1.0, 0.6)},
                     {"color_inherit", ColorInherit.MULTIPLY},
                     {"material", MATERIALS.COLOR_CIRCLE}}),
          texture_rect({{"sprite", SPRINT_LOCK_SPRITE}})({
              {"name", "sprint_lock_icon"},
              Size({{"content", 1}}),
              Anchor({{"center", 0}}),
          }),
          control()({
              {"name", "thumb_frame"},
              Anchor({{"fill", -3}}),
              ColorNinePatchRect({{"color", state_var("frame_color")},
                                  {"color_inherit", ColorInherit.OVERRIDE},
                                  {"center_enabled", false},
                                  {"cap", 3}}),
          }),
      }),
  });
}

}  // namespace ui::options
