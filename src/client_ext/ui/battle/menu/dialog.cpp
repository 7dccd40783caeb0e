/*
 * Builds the five menu buttons as a list and passes it as the body of a popup dialog. Each button
 * carries its own action or flow event, so no click handling is needed here. The developer buttons
 * are always built and merely hidden by a visibility binding.
 */
#include "client_ext/ui/battle/menu/dialog.hpp"

#include "client_ext/ui/battle/menu/button.hpp"
#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::menu {

namespace {

Node visible_while(std::string_view expression) {
  return Visibility({{"visible", bind(std::string(expression))}});
}

// `hud` here is the context name bound on the dialog in dialog(); the two must match.
constexpr std::string_view kDeveloper = "hud.show_dev_buttons";

}  // namespace

// `battle_tutorial` is bound on the skip button itself, the only one that reads it. That button
// needs both the developer flag and a tutorial in progress, so the flag alone does not show it.
Node dialog() {
  const Value buttons = list(
      menu_button({{"text", "Switch team"},
                   {"action_name", "switch_team"},
                   {"flow_event_name", CLOSE_DIALOG_EVENT}})({
          {"name", "switch_team_button"},
          visible_while(kDeveloper),
      }),
      menu_button({{"text", tr("common_settings")}, {"flow_event_name", "menu.options"}})({
          {"name", "settings_button"},
      }),
      menu_button({{"text", tr("skip_tutorial_button")}, {"action_name", "battle_tutorial_skip"}})({
          {"name", "skip_tutorial_button"},
          world_context("battle_tutorial", "BattleTutorialSingleComponent"),
          visible_while("hud.show_dev_buttons && "
                        "battle_tutorial.tutorial_state == BattleTutorialState.IN_PROGRESS"),
      }),
      menu_button(
          {{"text", tr("button_battle_menu_leave_battle")}, {"flow_event_name", "menu.leave"}})({
          {"name", "leave_button"},
          visible_while(kDeveloper),
      }),
      menu_button({{"text", tr("return_to_battle")}, {"flow_event_name", CLOSE_DIALOG_EVENT}})({
          {"name", "return_button"},
      }));
  // Binding `hud` on the dialog, not on each button, gives the visibility expressions in the body
  // one shared context.
  return popup_dialog({{"title", "BATTLE MENU"},
                       {"body", buttons},
                       {"hfill", 0.5},
                       {"autosize", true},
                       {"dynamic_spacing", true},
                       {"safe_area", SafeAreaOperation.DISABLED}})({
      world_context("hud", "HudConfigSingleComponent"),
  });
}

namespace {
const PrototypeRegistration registration{DIALOG_KEY, &dialog};
}  // namespace

}  // namespace ui::battle::menu
