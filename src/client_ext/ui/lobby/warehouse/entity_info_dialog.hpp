// The dialog that tells the player about one warehouse item: its title, a message and, when the
// model has them, the item's level-up discounts.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::warehouse {

inline constexpr std::string_view ENTITY_INFO_DIALOG_KEY =
    "client_ext.ui.lobby.warehouse.entity_info_dialog";

// A popup dialog "entity_info_dialog" as high as its content, 30 points apart, titled
// `view.title`, over the view model "entity_info_dialog_view" as `view`; closable as every such
// dialog and with no other button. Its body: "text_block" (at least 40 high, 30 apart) of
// "message" (`view.message` in REGULAR, 30 in from the sides, centred, while it is not empty) and
// "level_up_title" ("entities_levelup_info_title" in H2, centred, while `view.discountInfo` is
// present); then the level-up table of `view.discountInfo`, centred, while it is present.
Node entity_info_dialog();

}  // namespace ui::lobby::warehouse
