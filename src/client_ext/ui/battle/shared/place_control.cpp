/*
 * Builds a numbered badge, with an optional label, tinted through one shared state variable. The
 * row puts the caller's `value` in a data context, the state holder reads it from there and picks
 * one of four states, and that state's `icon_color` colours the frame, the number and the label.
 * Context and states sit on the row, above badge and label, so that both can read them.
 */
#include "client_ext/ui/battle/shared/place_control.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle {

namespace {

// The expression yields a state name, which must match a key of the list below. A value of 2 gives
// "place2" and white, while 0, 4 or 17 pass no test and fall to "place4".
Node place_states() {
  return StateHolder({
      {"state", bind(R"(if value == 1 then "place1" else if value == 2 then "place2" )"
                     R"(else if value == 3 then "place3" else "place4")")},
      StateList({
          {"place1", StateEntry({{"icon_color", rgba(0xFDF400FF)}})},
          {"place2", StateEntry({{"icon_color", rgba(0xFFFFFFFF)}})},
          {"place3", StateEntry({{"icon_color", rgba(0xECB26FFF)}})},
          {"place4", StateEntry({{"icon_color", rgba(0xC1C1C1FF)}})},
      }),
  });
}

// The background comes with an absent colour and the frame with the state's, so the tint reaches
// the frame alone.
Node badge_image(std::string_view name, std::string_view sprite, const Value& color) {
  Record shape{{"sprite", sprite}, {"draw_mode", DrawMode.STRETCH_SHORTER_SIDE}};
  shape.set("color", color);
  return control()({
      {"name", name},
      Size({{"content", 1}}),
      Anchor({{"center", 0}}),
      TextureRect(shape),
  });
}

}  // namespace

Node place_control(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Without a label the row's last entry is an absent value, and the badge stands alone.
  const Value& label = props["label"];
  return hbox({{"static_spacing", 10}})({
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      DBContext({{"value", props["value"]}}),
      place_states(),
      control()({
          {"name", "badge"},
          Size({{"first_child", 1}}),
          badge_image("background", PLACE_BACKGROUND, Value()),
          badge_image("frame", PLACE_FRAME, state_var("icon_color")),
          text({{"text", bind("value")},
                {"font", fonts.H3_BOLD},
                {"color", state_var("icon_color")},
                {"use_fastpath", true},
                {"fitting", TextFitting.REDUCE}})({
              {"name", "place"},
              Size({{"fill", 1}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
      }),
      present(label) ? Value(text({{"text", label},
                                   {"font", fonts.H3_BOLD},
                                   {"color", state_var("icon_color")},
                                   {"use_fastpath", true}})({
                           {"name", "label"},
                           Size({{"hcontent", 1}, {"vfill", 1}}),
                           Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
                       }))
                     : Value(),
  });
}

}  // namespace ui::battle
