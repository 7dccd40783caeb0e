/*
 * Configures `team_score` as the player's box and registers it by key. The ally bar's header is
 * included for the event name, so both ally widgets react to the same event.
 */
#include "client_ext/ui/battle/info/team_score_ally.hpp"

#include "client_ext/ui/battle/info/team_info.hpp"
#include "client_ext/ui/battle/info/team_progress_ally.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

Node team_score_ally() {
  // The score is bound as it stands, so `winning_score` plays no part in the box.
  return team_score({{"text", bind("team_score")},
                     {"font", S.SCORES_PANEL.SCORE_FONT},
                     {"background_color", S.SCORES_PANEL.PROGRESS_ALLY_COLOR},
                     {"center", true},
                     {"score_event", SCORE_NOTIFICATION_EVENT}});
}

namespace {
const PrototypeRegistration registration{TEAM_SCORE_ALLY_KEY, &team_score_ally};
}

}  // namespace ui::battle::info
