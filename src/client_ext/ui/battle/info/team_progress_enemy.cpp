/*
 * Configures `team_progress` for the other side and registers it, sharing the ally bar's score
 * expression. It leaves out `left`, so the bar and its text start from the left edge, and
 * `score_event`, so the label gets no animation runner.
 */
#include "client_ext/ui/battle/info/team_progress_enemy.hpp"

#include "client_ext/ui/battle/info/team_info.hpp"
#include "client_ext/ui/battle/info/team_progress_ally.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

Node team_progress_enemy() {
  // `team_score` is the same name the ally bar binds: the selector's context around each widget
  // decides whose score it holds, and only the look is fixed here.
  return team_progress({{"progress", bind(share_of_winning("team_score"))},
                        {"profit_progress", bind(share_of_winning("profit_score"))},
                        {"profit_visible", bind("profit_visible")},
                        {"text", bind("team_score")},
                        {"font", S.SCORES_PANEL.PROGRESS_FONT},
                        {"background_color", S.SCORES_PANEL.PROGRESS_BACKGROUND_COLOR},
                        {"fill_color", S.SCORES_PANEL.PROGRESS_ENEMY_COLOR},
                        {"profit_fill_color", Color(1, 0.584, 0.58, 0.753)}});
}

namespace {
const PrototypeRegistration registration{TEAM_PROGRESS_ENEMY_KEY, &team_progress_enemy};
}

}  // namespace ui::battle::info
