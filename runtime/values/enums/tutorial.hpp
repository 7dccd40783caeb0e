// Tutorial constants that declarations name: when a lesson hook lets its lesson complete.
#pragma once

#include "runtime/values/enum_type.hpp"

namespace ui {

// Flags that combine with |: the lesson may complete when its completion event is sent while the
// hook's `enabled` holds (WHEN_ENABLED), while its `popup_active` holds (WHEN_POPUP_ACTIVE), or
// whenever it is sent (ALWAYS).
#define UI_LESSON_COMPLETION_MODE_MEMBERS(M) \
  M(WHEN_ENABLED, 1 << 0) M(WHEN_POPUP_ACTIVE, 1 << 1) M(ALWAYS, 1 << 2)
UI_DEFINE_ENUM(LessonCompletionMode, true, UI_LESSON_COMPLETION_MODE_MEMBERS);

}  // namespace ui
