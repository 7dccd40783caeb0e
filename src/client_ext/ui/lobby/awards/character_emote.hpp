// The award cell of an emote ("Customization" of the group "emotes"): the emote over its
// holder inside the skin frame; a click sends "character" with `characterName`, `emoteName` and
// the skins section flags.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node character_emote_award();

}  // namespace ui::lobby::awards
