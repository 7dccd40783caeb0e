// One custom award entry of an awards record (event points), `item` the entry and `key` the
// event kind: "BattlePass" and "QuestsEvent" show their points, any other kind nothing. A control
// as large as its child.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards {

Node custom_award();

}  // namespace ui::lobby::awards
