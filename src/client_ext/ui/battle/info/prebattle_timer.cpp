/*
 * Stacks a fixed translated label over a bound time string, and hides both through one condition
 * on the column. It registers no prototype: the info panel calls it directly and supplies the
 * contexts.
 */
#include "client_ext/ui/battle/info/prebattle_timer.hpp"

#include <string>
#include <string_view>

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::info {

namespace {

// `content` may be a ready translation or a binding, so one builder serves both lines.
Node line(std::string_view name, Value content) {
  return text({{"text", std::move(content)},
               {"font", S.SCORES_PANEL.WAIT_TIMER_FONT},
               {"shadow_color", COLOR.BLACK_ALPHA_05}})({
      {"name", std::string(name)},
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}}),
  });
}

}  // namespace

// The trace scope is named so that it lasts until the return and covers the building of the whole
// column.
Node prebattle_timer(const Record&, const Site& site) {
  TraceScope frame(site);
  return vbox({{"static_spacing", 5}})({
      {"name", "prebattle_timer"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Visibility({{"visible", bind("!battle.is_tutorial(battle.client_state) && "
                                   "battle.before_battle(battle.client_state) && "
                                   "!classes.selection_active && "
                                   "!tutorial.battle_game_mode_overlay")}}),
      line("text", tr("battle_intro_time_label")),
      line("timer", bind("battle.intro_time_str")),
  });
}

}  // namespace ui::battle::info
