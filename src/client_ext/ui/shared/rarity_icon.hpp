// The rarity tint of item cells: a picture coloured by the item's rarity, drawn behind or along
// the bottom of the item.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view RARITY_BG_SPRITE = "/client_ext/sprites/shared/rarity_bg.sprite";
inline constexpr std::string_view RARITY_HIGHLIGHT_SPRITE =
    "/client_ext/sprites/shared/rarity_highlight.sprite";

// The two components that give a control the state variable `rarity_color`: a data context with
// `rarity` (a Rarity value, a state name such as "epic", or a live binding; Rarity.count, no
// rarity, when not given) and a state holder on it: "unknown" (transparent) for Rarity.count,
// "common" 0xC8E1EBFF, "uncommon" 0x78F66BFF, "rare" 0x67C7FEFF, "epic" 0xE699F9FF, "legendary"
// 0xF0E808FF. Any other value names its state itself.
List RarityState(const Record& props = {}, const Site& site = Site::current());

// "rarity_bg", filling the parent: the rarity picture fitted to the left, or the highlight along
// the bottom, tinted `rarity_color` with `color_inherit`; `rarity` as for RarityState.
Node rarity_icon(const Record& props = {}, const Site& site = Site::current());
Node rarity_highlight(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
