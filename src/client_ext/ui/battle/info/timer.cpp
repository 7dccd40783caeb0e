/*
 * Shows the round time over a highlight driven by a state holder. The battle's timer state is
 * mapped to one of three named states, whose tint and visibility the highlight reads through state
 * variables, while the time text is bound directly and keeps its look in every state.
 */
#include "client_ext/ui/battle/info/timer.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::info {

Node timer(const Record& props, const Site& site) {
  TraceScope frame(site);
  // Each state must set both variables, because the highlight reads both whichever state is
  // current.
  const auto entry = [](Color tint, bool highlight) {
    return StateEntry({{"tint", tint}, {"highlight_visible", highlight}});
  };
  // Whatever is neither NORMAL nor WARNING counts as "critical", including any value added to the
  // enumeration later. The string pieces join into one expression, so the space ending a piece is
  // needed to keep its words apart. The only transitions listed lead to "warning" and "critical".
  // `font` has no fallback and must come from the caller.
  return control()({
      {"name", "timer"},
      Size({{"hfixed", S.SCORES_PANEL.TIMER_WIDTH}, {"vfixed", S.SCORES_PANEL.HEIGHT}}),
      StateHolder({
          {"state", bind(R"(if battle.round_timer_state == BattleTimerState.NORMAL then "normal" )"
                         R"(else if battle.round_timer_state == BattleTimerState.WARNING )"
                         R"(then "warning" else "critical")")},
          {"previous_state", "normal"},
          StateList({
              {"normal", entry(COLOR.TRANSPARENT_WHITE, false)},
              {"warning", entry(COLOR.DARK_YELLOW, true)},
              {"critical", entry(COLOR.RED, true)},
              StateTransition({{"to", "warning"}, {"animation", TIMER_ANIMATION}}),
              StateTransition({{"to", "critical"}, {"animation", TIMER_ANIMATION}}),
          }),
      }),
      // The state's tint falls on the white highlight alone: over the whole control its
      // transparent "normal" tint would hide the time.
      texture_rect({{"sprite", "/client_ext/sprites/battle/timer_highlight.sprite"},
                    {"color", state_var("tint")},
                    {"color_inherit", ColorInherit.MULTIPLY}})({
          {"name", "highlight"},
          Size({{"fill", 1}}),
          Visibility({{"visible", state_var("highlight_visible")}}),
      }),
      text({{"text", bind("battle.round_time_str")},
            {"font", props["font"]},
            {"use_fastpath", true},
            {"shadow_color", COLOR.BLACK_ALPHA_05},
            {"material_path", MATERIALS.TEXTURE}})({
          {"name", "timer"},
          Size({{"fill", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

}  // namespace ui::battle::info
