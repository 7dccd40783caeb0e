// The award cell factory: the large cell of an award item record `item`, chosen by its kind, and
// what the cells it chooses share. The host puts `item` in scope (and, for a discount, `key`,
// `discount_tutorial` and `tutorial`) and holds the chosen cell as its child:
//
//   control()({
//       {"name", "auto_award"},
//       Size({{"hfixed", 235}, {"vfixed", 205}}),
//       DBContext({{"expose_to_children", true}}),
//       AwardsFactory({}),
//   })
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui::lobby::awards {

inline constexpr std::string_view CHARACTER_KEY = "client_ext.ui.lobby.awards.character";
inline constexpr std::string_view WEAPON_KEY = "client_ext.ui.lobby.awards.weapon";
inline constexpr std::string_view CHARACTER_DEVICE_KEY =
    "client_ext.ui.lobby.awards.character_device";
inline constexpr std::string_view DEVICE_KEY = "client_ext.ui.lobby.awards.device";
inline constexpr std::string_view EQUIPMENT_KEY = "client_ext.ui.lobby.awards.equipment";
inline constexpr std::string_view PARTS_KEY = "client_ext.ui.lobby.awards.parts";
inline constexpr std::string_view DISCOUNT_KEY = "client_ext.ui.lobby.awards.discount";
inline constexpr std::string_view CARDS_KEY = "client_ext.ui.lobby.awards.cards";
inline constexpr std::string_view CURRENCY_KEY = "client_ext.ui.lobby.awards.currency";
inline constexpr std::string_view CHEST_KEY = "client_ext.ui.lobby.awards.chest";
inline constexpr std::string_view MAP_KEY = "client_ext.ui.lobby.awards.map";
inline constexpr std::string_view GAME_MODE_KEY = "client_ext.ui.lobby.awards.game_mode";
inline constexpr std::string_view AVATAR_KEY = "client_ext.ui.lobby.awards.avatar";
inline constexpr std::string_view WEAPON_SKIN_KEY = "client_ext.ui.lobby.awards.weapon_skin";
inline constexpr std::string_view CHARACTER_SKIN_KEY = "client_ext.ui.lobby.awards.character_skin";
inline constexpr std::string_view CHARACTER_EMOTE_KEY =
    "client_ext.ui.lobby.awards.character_emote";
// The list cells: the tile hosting the factory, a character beside its weapons and one weapon
// row of it, and an event's points.
inline constexpr std::string_view AUTO_KEY = "client_ext.ui.lobby.awards.auto";
inline constexpr std::string_view AWARDS_CHARACTER_EXT_KEY =
    "client_ext.ui.lobby.awards.awards_character_ext";
inline constexpr std::string_view AWARDS_WEAPON_EXT_KEY =
    "client_ext.ui.lobby.awards.awards_weapon_ext";
inline constexpr std::string_view CUSTOM_KEY = "client_ext.ui.lobby.awards.custom";
inline constexpr std::string_view CUSTOM_EVENT_PROGRESS_KEY =
    "client_ext.ui.lobby.awards.custom_event_progress";

inline constexpr std::string_view RANDOM_ICON_SPRITE =
    "/client_ext/sprites/lobby/random_icon.sprite";
inline constexpr std::string_view VIEW_AWARD_TAG = "view_award";
// The size of the tile that hosts one award cell.
inline constexpr double AWARD_TILE_WIDTH = 235;
inline constexpr double AWARD_TILE_HEIGHT = 205;

// A child factory giving its control one award cell, first match: "Character", "Weapon";
// "Device" the character device cell when `holderType` is exactly "Character", else the weapon
// device cell; "Equipment", "Parts", "Discount", "Cards", "Currency", "Chest", "Map", "GameMode",
// "Avatar"; a "Customization" of the group "skins" the weapon skin cell when `holderType` is
// exactly "Weapon", else the character skin cell; of "emotes" the emote cell; anything else
// (another group, another kind, none) the invisible null prototype. It ignores its props.
Node AwardsFactory(const Record& props = {}, const Site& site = Site::current());

// What makes a cell with a page of its own a button: the button behaviour firing on release,
// pointer input over its rectangle, and the flow event `event` with the record that the
// expression `data` makes of `item`, to the default target, on a click. No sound.
List navigation(std::string_view event, std::string_view data, const Site& site = Site::current());

// The scope values of a cell whose item may be drawn at random: `random_title`, the translated
// "device_random_label", and `random_thumbnail`, the random icon.
Node random_item_scope(const Site& site = Site::current());
// The title and picture of such a cell: the random ones while `random_flag` (a path such as
// "item.random") is truthy, else those at `title` and `picture`.
Value random_or(std::string_view random_flag, std::string_view random_name, std::string_view shown,
                const Site& site = Site::current());

}  // namespace ui::lobby::awards
