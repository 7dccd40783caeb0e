/*
 * Wraps `std_bordered_button` for one player row: the checked `user` prop goes into the button's
 * data context, and the conditions and event data are expressions over that name. They stay bound,
 * so the button follows the player and squad records as they change.
 */
#include "client_ext/ui/lobby/social/squad_button.hpp"

#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::social {

using namespace prop_checks;

Node squad_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("squad_button", props, site);
  const Value& user = check.required("user", any_record().or_live());
  // The place test is strict: with `squad.membersMax` at 4, three members leave the button enabled
  // and four disable it.
  return std_bordered_button(
      {{"text", tr("squad_invite")},
       {"enabled", bind("truthy(user.online) && !truthy(user.inBattle) && "
                        "(!truthy(squad.inSquad) || squad.members.length < squad.membersMax)")}})({
      {"name", "squad_button"},
      AutotestTag("squad_button"),
      DBContext({{"user", user}}),
      Visibility({{"visible", bind("!truthy(user.isMe)")}}),
      EmitFlowEvent({{"name", SQUAD_INVITE_EVENT}, {"data", bind("user.id")}}),
  });
}

}  // namespace ui::lobby::social
