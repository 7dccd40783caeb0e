// The bar that joins a lesson's step to the one before it in the tutorial battle's progress row,
// "client_ext.ui.battle.tutorial.lesson_line": instantiated by the row's repeater over the lesson
// states (`item`, `key` its index from 0). Grey before its lesson has started, yellow once it is
// in progress or done; the first lesson has no step before it, so its bar is hidden and takes no
// room in the row.
#pragma once

#include <string_view>

#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/values/node.hpp"

namespace ui::battle::tutorial {

inline constexpr std::string_view LESSON_LINE_KEY = "client_ext.ui.battle.tutorial.lesson_line";

inline constexpr Color LESSON_LINE_GREY = Color::rgba(0x8C9497FF);
inline constexpr Color LESSON_YELLOW = Color::rgba(0xFFF501FF);

// The root "lesson_line": a filled bar of 20 x 2 points.
Node lesson_line();

}  // namespace ui::battle::tutorial
