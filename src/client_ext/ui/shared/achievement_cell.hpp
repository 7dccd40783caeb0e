// One achievement tile: its frame picture, title, description and count, with a locked look.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view ACHIEVEMENT_LOCK_SPRITE =
    "/client_ext/sprites/shared/lock-icon.sprite";
inline constexpr std::string_view ACHIEVEMENT_FAVORITE_SPRITE =
    "/client_ext/sprites/shared/favorite-icon.sprite";

// The tile "achievement_cell", sized by the caller, autotest-tagged with `name`. Props (literal
// or live): `frame` (the picture filling the tile), `title`, `description`, `count` (a ready
// text), `state` ("locked" dims the tile and shows the lock "lock"; "normal"), `visible` (the
// texts show while it holds; true), `favorite` (the mark "favorite" shows while it holds).
Node achievement_cell(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
