// The award cell of an "Avatar" record: the avatar in its frame; takes no input.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node avatar_award();

}  // namespace ui::lobby::awards
