/*
 * Provides the border and caption pieces that the square markers put together.
 */
#include "client_ext/ui/battle/map/marker_parts.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::map {

// The order matters: the coloured square comes second and covers all but the white edge, so a
// 20-point marker shows a 16-point centre. The marker taking this list must supply `color` through
// a state holder.
Value bordered_square() {
  return Value(list(BattleColorRect({{"color", COLOR.WHITE}}),
                    control()({
                        Anchor({{"fill", 2}}),
                        BattleColorRect({{"color", state_var("color")}}),
                    })));
}

Node marker_caption(const Value& text) {
  return control()({
      Size({{"fill", 1}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      Text({
          {"text", text},
          {"font", FontSpec{.face_set = FACE_SET_BATTLE, .size = 10}},
          {"use_fastpath", true},
          {"material_path", MATERIALS.TEXTURE},
      }),
  });
}

}  // namespace ui::battle::map
