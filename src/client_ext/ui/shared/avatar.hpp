// A player's avatar picture inside its frame, drawn at a 150-point design size and scaled to
// whatever size the caller gives (40, 49 and 61 points occur).
//
//   avatar({{"avatar", bind("view.playerAvatar")}})({Size({{"fixed", 49}})})
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// The control "avatar_holder" around the design: `avatar`, a player avatar record
// (`icon.spritePath`, `frame.spritePath`; usually live), in a data context under that name; the
// picture "avatar" 132 points and the frame "frame" at its natural size, both fitted and
// centred. The caller sizes it and may add a button and badges.
Node avatar(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
