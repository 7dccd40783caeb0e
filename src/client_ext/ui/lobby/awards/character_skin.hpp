// The award cell of a character's skin ("Customization" of the group "skins" whose holder is
// not exactly "Weapon"): the skin fitted inside the skin frame; a click sends "character" with
// `characterName`, `skinName` and the skins section flags.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node character_skin_award();

// The skin builder's props of a skin record, `fit_to_bg` left out.
Record skin_props();

}  // namespace ui::lobby::awards
