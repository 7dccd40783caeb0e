/*
 * Holds the builders from which both kinds of feed line are assembled. Colour travels through
 * state variables: ColorState turns a relation name into `color`, which names and icons read and
 * combine with the line's alpha. feed_cell supplies that alpha by replaying its own two states, so
 * a whole line appears and fades through one tint.
 */
#include "client_ext/ui/battle/feed/prototypes.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::feed {

Node ColorState(const Record& props, const Site& site) {
  TraceScope frame(site);
  const auto& cell = S.KILLFEED.CELL;
  // A bound state has to yield one of the five names declared here; the "neutral" default covers
  // only a `state` prop that is not given.
  return StateHolder({
      {"state", holds(props["state"]) ? props["state"] : Value("neutral")},
      StateList({
          {"neutral", StateEntry({{"color", COLOR.WHITE}})},
          {"me", StateEntry({{"color", cell.ME_COLOR}})},
          {"squadmate", StateEntry({{"color", cell.SQUADMATE_COLOR}})},
          {"teammate", StateEntry({{"color", cell.TEAMMATE_COLOR}})},
          {"enemy", StateEntry({{"color", cell.ENEMY_COLOR}})},
      }),
  });
}

Node nickname(const Record& props, const Site& site) {
  TraceScope frame(site);
  return text({{"text", props["nickname"]},
               {"font", S.KILLFEED.CELL.FONT},
               {"color", state_var("color")},
               {"color_inherit", ColorInherit.MULTIPLY_ALPHA},
               {"use_fastpath", true},
               {"shadow_color", COLOR.BLACK_ALPHA_05},
               {"material_path", MATERIALS.TEXTURE}})({
      Size({{"hcontent", 1}, {"vfill", 1}}),
      Align({{"align", holds(props["align"]) ? props["align"] : Value(Alignment.MIDDLE)}}),
      ColorState({{"state", props["state"]}}),
  });
}

Node feed_cell(const Record&, const Site& site) {
  TraceScope frame(site);
  // StateReplay names both ends, so a recycled control runs from "start" again instead of resting
  // in the hidden "finish" state of its last event.
  return hbox({{"static_spacing", 10}, {"static_padding", 3}})({
      Size({{"hchildren_sum", 1}, {"vfixed", S.KILLFEED.CELL.HEIGHT}}),
      Anchor({{"right", 0}}),
      TimedRelease({{"seconds", 10}}),
      StateHolder({
          StateList({
              {"start", StateEntry({{"color", COLOR.TRANSPARENT}, {"visible", true}})},
              {"finish", StateEntry({{"color", COLOR.TRANSPARENT}, {"visible", false}})},
              StateTransition(
                  {{"from", "start"}, {"to", "finish"}, {"animation", FEED_CELL_ANIMATION}}),
          }),
      }),
      StateReplay({{"previous", "start"}, {"state", "finish"}}),
      Visibility({{"visible", state_var("visible")}}),
      Colorize({{"color", state_var("color")}, {"color_inherit", ColorInherit.OVERWRITE}}),
  });
}

Node feed_cell_background(const Site& site) {
  TraceScope frame(site);
  // Without IgnoreLayout the row would count the background as its first cell, adding its width
  // and a 10-point gap before the first name.
  return color_rect({{"color", S.KILLFEED.CELL.BG_COLOR}})({
      {"name", "bg"},
      IgnoreLayout(),
      Anchor({{"fill", 0}}),
  });
}

}  // namespace ui::battle::feed
