/*
 * Calls the finished capture point view again with the team-lead panel, which makes the panel the
 * last child of that column.
 */
#include "client_ext/ui/battle/info/game_mode_team_lead.hpp"

#include "client_ext/ui/battle/info/game_mode_capture_point.hpp"
#include "client_ext/ui/battle/team_lead/panel.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::info {

Node game_mode_team_lead() {
  return game_mode_capture_point()({team_lead::panel()});
}

namespace {
const PrototypeRegistration registration{GAME_MODE_TEAM_LEAD_KEY, &game_mode_team_lead};
}

}  // namespace ui::battle::info
