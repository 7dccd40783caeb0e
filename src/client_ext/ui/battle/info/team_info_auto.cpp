/*
 * Chooses one of four registered score widgets by an expression evaluated in the interface, not in
 * C++. The given props are copied into a data context, and a child factory in the same control
 * builds the prototype the expression names, which reads its values from that context.
 */
#include "client_ext/ui/battle/info/team_info_auto.hpp"

#include <string>

#include "client_ext/ui/battle/info/team_progress_ally.hpp"
#include "client_ext/ui/battle/info/team_progress_enemy.hpp"
#include "client_ext/ui/battle/info/team_score_ally.hpp"
#include "client_ext/ui/battle/info/team_score_enemy.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::info {

namespace {

// These names are read by the expression below and by the prototypes' bindings, so renaming one
// here means renaming it there too.
constexpr const char* kNames[] = {"ally",         "game_mode",      "team_info",     "team_score",
                                  "profit_score", "profit_visible", "winning_score", "score_event"};

// The key is placed between quotes unescaped, so it must not contain a double quote itself.
std::string proto(std::string_view key) {
  return "prototype(\"" + std::string(key) + "\")";
}

}  // namespace

Node team_info_auto(const Record& props, const Site& site) {
  TraceScope frame(site);
  Record context;
  // Props that were not given are left out of the context rather than set to an empty value.
  for (const char* name : kNames)
    if (present(props[name])) context.set(name, props[name]);
  context.set("expose_to_children", true);
  // With `team_info` "score" and `ally` false this picks the enemy box; an unknown `team_info`
  // reaches the last `else` and the invisible prototype.
  const std::string choice =
      "if team_info == \"progress\" then (if ally then " + proto(TEAM_PROGRESS_ALLY_KEY) +
      " else " + proto(TEAM_PROGRESS_ENEMY_KEY) +
      ") else if team_info == \"score\" then (if ally " + "then " + proto(TEAM_SCORE_ALLY_KEY) +
      " else " + proto(TEAM_SCORE_ENEMY_KEY) + ") else " + proto("client_ext.ui.invisible");
  return control()({
      {"name", "team_info_auto"},
      Anchor({{"vcenter", 0}}),
      Size({{"max_child", 1}}),
      DBContext(context),
      DBChildFactory({{"prototype_expression", expr(choice)}}),
  });
}

}  // namespace ui::battle::info
