// The item cells of the lobby: the small framed tile in which every reward, unlock and upgrade is
// drawn, with a thin line on top, a title bar and a body holding the item's picture and marks.
// The award cells, the trophy road and the store's cells build on them:
//
//   lobby::character_cell({{"title", bind("item.title")},
//                          {"received", bind("item.received")},
//                          {"level", bind("item.level")},
//                          {"level_max", bind("item.levelMax")},
//                          {"rank", bind("item.rank")},
//                          {"thumbnail_sprite", bind("item.thumbnailMediumPath")}})({
//       {"name", "character_award"},
//       Size({{"fill", 1}}),
//       button(), ...
//   })
//
// Every builder takes one props record, read once when the prototype is built; a prop may be a
// literal or a live binding. A prop counts as supplied when it is present (false and 0 count;
// a binding always does): a mark or picture whose prop is missing is left out. `body` is a
// control, a plain list of them, or nothing. Each returns the cell's root control, named
// "tiled_cell" (`common_cell`: "common_cell"), which the caller calls once more to name it, size
// it (the cells have no size of their own) and add button behaviour, emitters, tags or data
// contexts: no cell has a pressed or selected look of its own, and none sends anything.
// The battle has builders named `character_cell` and `weapon_cell` too (its class card and its
// HUD weapon slot); those live in the battle's namespaces and are not these.
#pragma once

#include <string_view>

#include "client_ext/ui/lobby/awards/thumbnail/avatar.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby {

inline constexpr std::string_view CHARACTER_FRAME_BG_SPRITE =
    "/client_ext/sprites/lobby/character-frame-bg.sprite";
inline constexpr std::string_view CHARACTER_FRAME_SPRITE =
    "/client_ext/sprites/lobby/character-frame.sprite";
inline constexpr std::string_view WEAPON_FRAME_SPRITE =
    "/client_ext/sprites/lobby/weapon-frame.sprite";
inline constexpr std::string_view SKIN_FRAME_SPRITE = "/client_ext/sprites/lobby/skin-frame.sprite";
inline constexpr std::string_view SKIN_ICON_SPRITE = "/client_ext/sprites/shared/skin_icon.sprite";
using awards::thumbnail::AVATAR_FRAME_SPRITE;
inline constexpr std::string_view MAP_FRAME_SPRITE = "/client_ext/sprites/lobby/map-frame.sprite";
inline constexpr std::string_view MAP_MASK_SPRITE =
    "/client_ext/sprites/lobby/masks/skin-mask.sprite";
inline constexpr std::string_view LOCK_ICON_SPRITE =
    "/client_ext/sprites/lobby/weapon-lock-icon.sprite";
inline constexpr std::string_view SHORT_FRAME_SPRITE =
    "/client_ext/sprites/lobby/short-frame.sprite";
inline constexpr std::string_view TIME_DISCOUNT_ICON_SPRITE =
    "/client_ext/sprites/lobby/time_discount_icon.sprite";

// The base cells.

// A column "common_cell": "upper_line" (full width, 2 high, an untextured rectangle in the
// default tint), then "body" taking the rest, holding `body`.
Node common_cell(const Record& props = {}, const Site& site = Site::current());
// A column "tiled_cell": "upper_line"; "title_panel" (full width, 22 high, black at half alpha)
// with "title", `title` in REGULAR on one line, 5 in from either side, vertically centred,
// shrunk to fit; "body" taking the rest, holding `body` and above it, when `received` is
// supplied, the received mark 5 from the right and the top, shown while `received` is true.
Node titled_cell(const Record& props = {}, const Site& site = Site::current());
// A `titled_cell` of `title` and `received` whose body holds, in drawing order: when `rarity` is
// supplied, the rarity background over the whole body; `body`; when `level` is supplied, the
// level mark (`item_state` of `level` and `level_max`) 5 from the top and the left.
Node rarity_cell(const Record& props = {}, const Site& site = Site::current());

// The item cells. Each names its base and the props it hands that base; the base adds its marks
// above the body described. "Corners": the character frame corner at its natural size 5 from
// the left and the bottom, and mirrored 5 from the right and the bottom. "Frames": the weapon
// frame in white at half alpha, "left_frame" 10 from the left and "right_frame" mirrored 10 from
// the right, both 10 below the centre. "Holder label": "holder_name", `holder_title` in REGULAR,
// centred across, 5 above the bottom. "Short row": a row 10 inside the body, 20 apart and
// centred, of "left_frame" and "right_frame" (the short frame, full height, mirrored on the
// right) around a middle piece.

// `rarity_cell` (`title`, `received`, `level`, `level_max`): "thumbnail", the character frame
// background fitted in white at half alpha; a second "thumbnail" 6 in from every side, clipping
// "picture", `thumbnail_sprite` stretched to the width and aligned to the top centre; corners;
// when `rank` is supplied, the rank icon of `rank.progress` and `rank.thumbnailPath` (its data
// context holding `rank`) 3 from the top and the right, shown while `rank` is truthy; `body`.
// The root is tagged `item.name`, so an award record must be in scope as `item`.
Node character_cell(const Record& props = {}, const Site& site = Site::current());
// `rarity_cell` (`title`, `received`, `level`, `level_max`): frames; "thumbnail_holder" filling
// the body 10 below its centre, holding "thumbnail", `thumbnail_sprite` fitted, turned 25 degrees
// about its centre; `body`. The root is tagged `item.name`.
Node weapon_cell(const Record& props = {}, const Site& site = Site::current());
// `rarity_cell` (`title`, `received`, `level`, `level_max`): "holder_thumbnail", full width, 30
// high, 25 from the top, `holder_thumbnail_sprite` stretched to its height in
// `holder_thumbnail_material` (TEXTURE_A8) and `holder_thumbnail_color` (0xBBBBBBFF); frames;
// "thumbnail", `thumbnail_sprite` in `thumbnail_material` (TEXTURE) at its natural size times
// `thumbnail_content_size` (1), centred across, 10 below the centre; holder label; `body`.
Node device_cell(const Record& props = {}, const Site& site = Site::current());
// `rarity_cell` (`title`, `received`, `level`, `level_max`): "thumbnail" 30 in from every side,
// `thumbnail_sprite` fitted; holder label; `body`.
Node equipment_cell(const Record& props = {}, const Site& site = Site::current());
// `rarity_cell` (`title`, `received`, `rarity`: the one item cell with a rarity background): a
// control filling the body with "skin_icon" 5 from the left and the top, "bg" (the skin frame at
// its natural size, centred) and the holder label. The skin picture ("skin_thumbnail" of the
// pictures and the skin texture props, sized by its parent, cached) lies inside "bg", as wide as
// the frame less 20 and square, while `fit_to_bg` holds (a binding counts), else over "bg",
// filling the control. `body`.
Node skin_cell(const Record& props = {}, const Site& site = Site::current());
// `titled_cell` (`title`, `received`): corners; "avatar", a group 20 larger than its last child
// and scaled to fit the body about its centre, holding "thumbnail" (92 x 92, `thumbnail_sprite`
// fitted) and above it "frame", the avatar frame at its natural size; `body`.
Node avatar_cell(const Record& props = {}, const Site& site = Site::current());
// `titled_cell` (`title`, `received`): corners; "thumbnail" 15 in from every side,
// `thumbnail_sprite` fitted, holding "content_thumbnail", `content_thumbnail_sprite` fitted, half
// as wide and a quarter as high as the chest, centred across, its top at 11 % of the chest's
// height; "count", `count` as given (callers format it) in REGULAR 10 from the top and the left;
// `body`.
Node chest_cell(const Record& props = {}, const Site& site = Site::current());
// `titled_cell` (`title`, `received`): a column of "map", the text of "map_title" in REGULAR 5
// from the left and the top, and "map_frame" taking the rest, 5 in: "left_frame" and
// "right_frame" (the map frame, half the width each, the right one mirrored) and "thumbnail",
// one rectangle of `thumbnail_sprite` fitted under the mask material, the map mask on its mask
// slot; `body`.
Node map_cell(const Record& props = {}, const Site& site = Site::current());
// `titled_cell` (`title`, `received`): a column of "game_mode", the text of "game_mode_title" in
// REGULAR 5 from the left and the top, and "thumbnail" taking the rest, holding "thumbnail" 15
// in, `thumbnail_sprite` fitted; `body`.
Node game_mode_cell(const Record& props = {}, const Site& site = Site::current());
// `rarity_cell` (`title`, `received`): corners; "thumbnail", the chest picture of `currency`
// ("silver"; "gold", "keys", "elite_keys"; another kind shows none) at its natural size, centred
// across, 10 above the centre; "amount", `amount` in REGULAR, centred across, 5 above the
// bottom; `body`.
Node currency_cell(const Record& props = {}, const Site& site = Site::current());
// `rarity_cell` (`title`, `received`, `level`, `level_max`): `body`, then "lock", the lock icon
// 5 from the right and the bottom, shown while `locked` is true.
Node locked_cell(const Record& props = {}, const Site& site = Site::current());
// `locked_cell` (`title`, `received`, `level`, `level_max`, `locked`): `body`, then "thumbnail"
// filling the body, `thumbnail_sprite` fitted, under the lock.
Node weapon_short_cell(const Record& props = {}, const Site& site = Site::current());
// As `weapon_short_cell`, with "holder_name", `holder_title` in REGULAR 3 from the left and the
// bottom, over the thumbnail.
Node device_short_cell(const Record& props = {}, const Site& site = Site::current());
// `titled_cell` (`title`, `received`): `body`; the level upgrade of `from_level` to `to_level`
// (given the whole props) 2 from the top and the left; "upgrade_icon" 5 from the right,
// vertically centred, the upgrade picture of `type` ("weapon", "character", "vest", "helmet";
// another or none shows none).
Node upgrade_cell(const Record& props = {}, const Site& site = Site::current());
// `titled_cell` (`title`, `received`): `body`; a short row around the currency display of
// `currency` and `amount`, vertically centred.
Node currency_short_cell(const Record& props = {}, const Site& site = Site::current());
// `titled_cell` (`title`, `received`): `body`; a short row around the time discount icon;
// "discount", `discount` in REGULAR 5 from the left and the bottom.
Node time_discount_short_cell(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby
