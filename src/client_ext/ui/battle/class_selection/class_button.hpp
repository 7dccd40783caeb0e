// A character class's card in the character selection dialog: the class picture, its ability's
// charge, its selected, normal or locked look and, on the selected card, the button that refills
// the ability from its reserve; with the two in-battle lessons that point at the cards.
//
// The class cell "client_ext.ui.battle.class_selection.class_button" is placed for one class
// entry of `ClassSelectionSingleComponent`, in scope as `item` (`descriptor_index`, `name`,
// `accessible`, `enabled`, `thumbnail_path`, `ability_thumbnail_path`, `progress`,
// `extra_progress`, `is_reserve_available`, `is_low_range`), beneath `classes`, `tutorial` and
// `funnel`. It puts the selected class's index in scope as `selected_class_id`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::class_selection {

inline constexpr std::string_view CLASS_BUTTON_KEY =
    "client_ext.ui.battle.class_selection.class_button";
inline constexpr std::string_view CLASS_SELECTED_EVENT = "class_selected";
inline constexpr std::string_view LOCKED_CLASS_SELECTED_EVENT = "locked_class_selected";
inline constexpr std::string_view RESERVE_ACTIVATED_EVENT =
    "battle.class_selection.reserve_activated";
inline constexpr std::string_view REFILL_ABILITY_ACTION = "refill_ability";
inline constexpr std::string_view USE_ABILITY_LESSON = "class_use_ability";
inline constexpr std::string_view USE_RESERVE_LESSON = "battle_use_ability_reserve";

// The battle card (the lobby has a `character_cell` of its own, unrelated): a column as wide as
// its parent. Its face "face" (135 points high, clipping) draws the background of the state
// `state` ("selected" white, "normal" white at 0.3, "disabled" white at 0.15) under the button
// "content", tinted white (white at 0.3 while "disabled"), which sends "class_selected" (while
// "disabled" "locked_class_selected") with `action_digital_value` and plays CLICK. It holds the
// class picture `thumbnail` and, shown while `ability_progress_visible`, the ability ring of
// `progress`, `extra_progress` and `ability_thumbnail`. Below the face, on the selected card only,
// the charge area (tag "charge_btn") holds the button "charge_button", shown while
// `charge_button_visible`: a click sends the world action `refill_action_name` with the digital
// value `action_digital_value`, then RESERVE_ACTIVATED_EVENT, and plays CLICK. Reads `item`,
// `selected_class_id`, `tutorial` and `funnel` from scope besides its props.
Node character_cell(const Record& props = {}, const Site& site = Site::current());

// The class cell: the card of `item` in the lesson pop-ups of USE_ABILITY_LESSON, a sixth of its
// row wide, tagged with the entry's `name`, shown while the entry is `accessible`.
Node class_button();

}  // namespace ui::battle::class_selection
