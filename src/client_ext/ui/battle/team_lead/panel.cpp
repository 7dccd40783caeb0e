/*
 * Stacks two bars fed from one component, bound under the name `team_lead`. Both prop records come
 * from the same helper and differ in their path prefix and in how `place` is given, which decides
 * the look of the bar.
 */
#include "client_ext/ui/battle/team_lead/panel.hpp"

#include "client_ext/ui/battle/team_lead/team_lead_bar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::team_lead {

namespace {

// The prefix selects the group of fields: "team_lead" with "clan" gives the path
// "team_lead.local_team_lead_clan", whose first part is the component group's name in panel().
Record line(std::string_view prefix) {
  const auto field = [&](std::string_view name) {
    return bind("team_lead.local_" + std::string(prefix) + "_" + std::string(name));
  };
  return {{"score", field("score_str")}, {"clan", field("clan")},
          {"name", field("name")},       {"avatar", field("avatar")},
          {"is_me", field("self")},      {"is_squadmate", field("squadmate")}};
}

}  // namespace

Node panel() {
  Record leader = line("team_lead");
  // A literal, not a binding: team_lead_bar() makes the leader bar for exactly this text.
  leader.set("place", "1");
  Record second = line("second_line");
  second.set("place", bind("team_lead.local_second_line_place_str"));
  return vbox({{"static_spacing", 2}})({
      {"name", "team_lead_panel"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"hcenter", 0}}),
      DBComponentGroup({{"name", "team_lead"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "TeamLeadInfoSingleComponent"}}),
      Visibility({{"visible", bind("team_lead.local_team_lead_visible")}}),
      team_lead_bar(leader)({{"name", "leader_bar"}}),
      team_lead_bar(second)({{"name", "second_bar"}}),
  });
}

namespace {
const PrototypeRegistration registration{PANEL_KEY, &panel};
}

}  // namespace ui::battle::team_lead
