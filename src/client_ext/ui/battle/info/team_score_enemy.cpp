/*
 * Configures `team_score` as the other side's centred box and registers it by key. Without a
 * `score_event`, the score changes without the animation the ally box plays.
 */
#include "client_ext/ui/battle/info/team_score_enemy.hpp"

#include "client_ext/ui/battle/info/team_info.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

Node team_score_enemy() {
  return team_score({{"text", bind("team_score")},
                     {"font", S.SCORES_PANEL.SCORE_FONT},
                     {"background_color", S.SCORES_PANEL.PROGRESS_ENEMY_COLOR},
                     {"center", true}});
}

namespace {
const PrototypeRegistration registration{TEAM_SCORE_ENEMY_KEY, &team_score_enemy};
}

}  // namespace ui::battle::info
