// The award thumbnail factory: the bare picture of an award item record `item`, chosen by its
// kind. The host sizes it and declares, in a data context above it, `currency_amount_visible`
// (currency amounts show), `currency_container_thumbnail` (currencies show their pack picture)
// and `trim_weapon` (weapon pictures are drawn trimmed); a value not declared counts as false.
#pragma once

#include <string>
#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui::lobby::awards::thumbnail {

inline constexpr std::string_view CHARACTER_KEY = "client_ext.ui.lobby.awards.thumbnail.character";
inline constexpr std::string_view CHARACTER_DEVICE_KEY =
    "client_ext.ui.lobby.awards.thumbnail.character_device";
inline constexpr std::string_view DEVICE_KEY = "client_ext.ui.lobby.awards.thumbnail.device";
inline constexpr std::string_view DISCOUNT_KEY = "client_ext.ui.lobby.awards.thumbnail.discount";
inline constexpr std::string_view CURRENCY_KEY = "client_ext.ui.lobby.awards.thumbnail.currency";
inline constexpr std::string_view CURRENCY_CONTAINER_KEY =
    "client_ext.ui.lobby.awards.thumbnail.currency_container";
inline constexpr std::string_view CUSTOMIZED_ITEM_KEY =
    "client_ext.ui.lobby.awards.thumbnail.customized_item";
inline constexpr std::string_view SKIN_KEY = "client_ext.ui.lobby.awards.thumbnail.skin";
inline constexpr std::string_view EMOTE_KEY = "client_ext.ui.lobby.awards.thumbnail.emote";
inline constexpr std::string_view AVATAR_KEY = "client_ext.ui.lobby.awards.thumbnail.avatar";
inline constexpr std::string_view COUPONS_KEY = "client_ext.ui.lobby.awards.thumbnail.coupons";
inline constexpr std::string_view GENERIC_KEY = "client_ext.ui.lobby.awards.thumbnail.generic";
// Thumbnails the factory never chooses: a list cell choosing through the factory, and a weapon's
// and a weapon skin's pictures turned as weapon lists show them.
inline constexpr std::string_view AUTO_KEY = "client_ext.ui.lobby.awards.thumbnail.auto";
inline constexpr std::string_view WEAPON_KEY = "client_ext.ui.lobby.awards.thumbnail.weapon";
inline constexpr std::string_view SKIN_WEAPON_KEY =
    "client_ext.ui.lobby.awards.thumbnail.skin_weapon";

// A child factory giving its control one thumbnail, first match: "Character" the character
// picture; "Currency" the pack picture while `currency_container_thumbnail` is truthy, else the
// icon and amount; "Device" the character device picture when `holderType` is "Character", else
// the device picture; "Discount", "CustomizedItem", "Avatar" and "Coupons" their own; a
// "Customization" the skin picture for the group "skins", the emote picture for "emotes" and
// "holograms", nothing for any other group; every other kind, none included, the generic
// picture. It ignores its props.
Node ThumbnailFactory(const Record& props = {}, const Site& site = Site::current());

// Weapon pictures are drawn trimmed. The binding text that holds for a weapon award, by its kind
// field `type` (a path such as "item.type"), and with `holder_type` also for a weapon's skin (a
// "Customization" whose holder is a "Weapon").
std::string is_weapon_award(std::string_view type, std::string_view holder_type = {});
// The `trim` of an award picture under a host of the factory: a weapon award's, while the host's
// `trim_weapon` is truthy. The binding keeps `site`, its caller's.
Value weapon_trim(std::string_view type, std::string_view holder_type = {},
                  const Site& site = Site::current());

}  // namespace ui::lobby::awards::thumbnail
