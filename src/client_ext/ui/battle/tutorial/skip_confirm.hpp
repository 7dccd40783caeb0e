// The confirmation "client_ext.ui.battle.tutorial.skip_confirm" that the client's flow opens
// before the tutorial battle is skipped: a yes-or-no question with fixed Russian texts, shown as
// written whatever the player's language. "ПРОПУСТИТЬ" (skip) answers "dialog.yes"; "ЗАКРЫТЬ"
// (close) and every other way out answer "dialog.no".
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::tutorial {

inline constexpr std::string_view SKIP_CONFIRM_KEY = "client_ext.ui.battle.tutorial.skip_confirm";

Node skip_confirm();

}  // namespace ui::battle::tutorial
