/*
 * Assembles the capture point square from layers listed back to front: frame, caller's content,
 * background, fill, label and icon. The state holder, the frame and the label are left out when
 * their props are missing, whereas the icon control is built regardless and relies on `show_icon`.
 */
#include "client_ext/ui/battle/capture_point_progress.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle {

namespace {

// A given value is passed on untouched, so a live binding stays live; the fallback applies just
// when the prop is missing.
Value or_color(const Value& given, Color fallback) {
  return holds(given) ? given : Value(fallback);
}

}  // namespace

Node capture_point_progress(const Record& p, const Site& site) {
  TraceScope frame(site);
  const bool with_state = holds(p["state"]);
  const bool with_label = holds(p["label_text"]) && holds(p["label_font"]);
  // An explicit `fill_color` beats the state's. Without it the lookup finds the holder built below
  // if `state` was given, and otherwise depends on a holder further up in the caller's tree.
  const Value fill = holds(p["fill_color"]) ? p["fill_color"] : state_var("fill_color");
  // Background and fill are both inset by 2 so that the frame stays visible around them. In a
  // square of side 52 the inner height is 48, and a progress of 0.25 fills the lowest 12.
  // "neutral" makes the fill transparent, leaving the background to show.
  return control()({
      {"name", "point"},
      fif(with_state,
          StateHolder({
              {"state", p["state"]},
              StateList({
                  {"neutral", StateEntry({{"fill_color", COLOR.TRANSPARENT}})},
                  {"variant1",
                   StateEntry({{"fill_color", or_color(p["variant1_color"], COLOR.GREEN)}})},
                  {"variant2",
                   StateEntry({{"fill_color", or_color(p["variant2_color"], COLOR.BLUE)}})},
              }),
          })),
      fif(holds(p["contour_sprite"]),
          control()({
              {"name", "bg_contour"},
              Anchor({{"fill", 0}}),
              BattleColorRect({{"color", or_color(p["background_contour_color"], COLOR.BLACK)}}),
          })),
      p["bg_content"],
      control()({
          {"name", "bg"},
          Anchor({{"fill", 2}}),
          BattleColorRect({{"color", or_color(p["background_color"], COLOR.BLACK)}}),
      }),
      control()({
          {"name", "fg"},
          Anchor({{"fill", 2}}),
          control()({
              {"name", "fill"},
              Size({{"hfill", 1}, {"vfill", p["progress"]}}),
              Anchor({{"bottom", 0}}),
              BattleColorRect({{"color", fill}}),
          }),
      }),
      fif(with_label, text({{"text", p["label_text"]},
                            {"font", p["label_font"]},
                            {"use_fastpath", true},
                            {"material_path", MATERIALS.TEXTURE}})({
                          {"name", "label"},
                          Anchor({{"fill", 0}}),
                          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
                          Visibility({{"visible", p["show_label"]}}),
                      })),
      texture_rect({{"sprite", p["icon"]}, {"atlas", BATTLE_ATLAS}, {"draw_mode", DrawMode.FIT}})({
          {"name", "icon"},
          Size({{"fill", 0.6}}),
          Anchor({{"center", 0}}),
          Visibility({{"visible", p["show_icon"]}}),
      }),
  });
}

}  // namespace ui::battle
