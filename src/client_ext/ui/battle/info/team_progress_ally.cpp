/*
 * Configures `team_progress` for the player's side with live bindings and registers it under its
 * key, so that the selector can name it in an expression. It also defines the share expression
 * that the enemy bar uses.
 */
#include "client_ext/ui/battle/info/team_progress_ally.hpp"

#include "client_ext/ui/battle/info/team_info.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

// Returns expression text, not a number: a `team_score` of 30 with a `winning_score` of 100
// evaluates to 0.3. The test comes first so that the division never meets a zero. The text has no
// outer parentheses, so add them before joining it to further operators.
std::string share_of_winning(std::string_view score) {
  return "if winning_score > 0 then " + std::string(score) + " / winning_score else 0";
}

Node team_progress_ally() {
  return team_progress({{"progress", bind(share_of_winning("team_score"))},
                        {"profit_progress", bind(share_of_winning("profit_score"))},
                        {"profit_visible", bind("profit_visible")},
                        {"text", bind("team_score")},
                        {"font", S.SCORES_PANEL.PROGRESS_FONT},
                        {"background_color", S.SCORES_PANEL.PROGRESS_BACKGROUND_COLOR},
                        {"fill_color", S.SCORES_PANEL.PROGRESS_ALLY_COLOR},
                        {"profit_fill_color", Color(0.525, 0.773, 1, 0.753)},
                        {"left", true},
                        {"score_event", SCORE_NOTIFICATION_EVENT}});
}

namespace {
const PrototypeRegistration registration{TEAM_PROGRESS_ALLY_KEY, &team_progress_ally};
}

}  // namespace ui::battle::info
