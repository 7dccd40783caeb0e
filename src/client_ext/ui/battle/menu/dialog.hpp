// The battle menu "client_ext.ui.battle.menu.dialog", opened by the flow over a running battle:
// the settings and the way back for every player; switching team, skipping the tutorial battle
// and leaving the battle for developers (`hud.show_dev_buttons`).
//
// On the dialog frame, titled "BATTLE MENU" (shown as written), half the screen wide and as high
// as its buttons, top to bottom: "switch_team_button" ("Switch team", as written: the action
// "switch_team", then "close_dialog"), "settings_button" ("menu.options"),
// "skip_tutorial_button" (the action "battle_tutorial_skip"; only while a tutorial battle is in
// progress), "leave_button" ("menu.leave") and "return_button" ("close_dialog"). The buttons'
// events go to the default target and their actions, processed once, carry no values; the
// frame's own ways out send "close_dialog" to the owner.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::menu {

inline constexpr std::string_view DIALOG_KEY = "client_ext.ui.battle.menu.dialog";

Node dialog();

}  // namespace ui::battle::menu
