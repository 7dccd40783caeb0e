/*
 * Builds a 500 x 44 control whose state holder names "start" as the previous state and "finish" as
 * the current one, so that the transition between them plays the animation file. The root takes
 * its visibility and colour from the state variables; the band and the title keep their own
 * colours and take the root's alpha through MULTIPLY_ALPHA.
 */
#include "client_ext/ui/battle/team_lead/notification.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::team_lead {

namespace {

// The path lies in the battle feed's directory, so an edit to that animation changes this notice
// as well.
constexpr std::string_view ANIMATION = "/client_ext/ui/battle/feed/feed_cell.act";

// `weight` is a share of the band's width: 0.5, 1 and 0.5 divide 500 points into 125, 250 and 125.
// Without a `fade` the part gets no gradient and stays evenly dark.
Node band_part(double weight, std::optional<std::pair<Color, Color>> fade) {
  return battle_color_rect({{"color", COLOR.BLACK_ALPHA_075}})({
      Size({{"vfill", 1}}),
      LinearLayoutHint({{"grow", weight}}),
      fade ? Value(QuadGradient({{"l_color", fade->first}, {"r_color", fade->second}})) : Value(),
  });
}

}  // namespace

// Both entries are transparent: what the notice shows comes from the colour its animation file
// plays between them.
Node notification() {
  // "finish" is the resting state and is not visible, so the notice vanishes once the transition
  // is over. StateReplay repeats the holder's two state names; rename them together.
  return control()({
      {"name", "team_lead_notification"},
      Size({{"hfixed", 500}, {"vfixed", 44}}),
      Anchor({{"hcenter", 0}}),
      TimedRelease({{"seconds", 10}}),
      StateHolder({
          {"state", "finish"},
          {"previous_state", "start"},
          StateList({
              {"start", StateEntry({{"color", COLOR.TRANSPARENT}, {"visible", true}})},
              {"finish", StateEntry({{"color", COLOR.TRANSPARENT}, {"visible", false}})},
              StateTransition({{"from", "start"}, {"to", "finish"}, {"animation", ANIMATION}}),
          }),
      }),
      StateReplay({{"previous", "start"}, {"state", "finish"}}),
      Visibility({{"visible", state_var("visible")}}),
      Colorize({{"color", state_var("color")}, {"color_inherit", ColorInherit.OVERWRITE}}),
      hbox()({
          {"name", "band"},
          Size({{"fill", 1}}),
          Colorize({{"color_inherit", ColorInherit.MULTIPLY_ALPHA}}),
          band_part(0.5, std::pair{COLOR.TRANSPARENT, COLOR.WHITE}),
          band_part(1, std::nullopt),
          band_part(0.5, std::pair{COLOR.WHITE, COLOR.TRANSPARENT}),
      }),
      text({{"text", tr("team_lead_acquire_title")},
            {"font", fonts.H1_BOLD_BATTLE},
            {"color", COLOR.YELLOW},
            {"color_inherit", ColorInherit.MULTIPLY_ALPHA},
            {"fitting", TextFitting.REDUCE},
            {"material_path", MATERIALS.TEXTURE}})({
          {"name", "title"},
          Size({{"fill", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{NOTIFICATION_KEY, &notification};
}

}  // namespace ui::battle::team_lead
