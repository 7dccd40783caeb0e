/*
 * Expands the battle-pass style list into the record's entries.
 */
#include "client_ext/ui/shared/battle_pass/styles.hpp"

namespace ui::shared::battle_pass {

StyleEntries BattlePassStyles::entries() const {
  return {UI_BATTLE_PASS_STYLES(UI_STYLE_ENTRY)};
}

}  // namespace ui::shared::battle_pass
