// Tutorial lesson hooks: the components that say which lesson a control is about, read for the
// client's tutorial logic. The runtime keeps nothing for them; the client asks when an event is
// sent, and reads their fields as they are at that moment.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/instance/ui_runtime.hpp"

namespace ui {

// One hook with its five fields evaluated now (absent where the hook leaves one out).
struct LessonHook {
  const Control* control = nullptr;
  std::size_t component = 0;
  Value lesson_name;
  Value completion_event;
  Value completion_mode;  // LessonCompletionMode flags
  Value enabled;
  Value popup_active;
};

LessonHook read_lesson_hook(UiRuntime& rt, const Control& c, std::size_t component);

// The hooks on `c` and on every control around it up to the top of its screen (through the
// screens it is injected into), innermost first, in declaration order on each control.
std::vector<LessonHook> lesson_hooks_around(UiRuntime& rt, const Control& c);

// Whether the hook's completion mode lets its lesson complete now: ALWAYS does; otherwise every
// other flag of the mode must hold (WHEN_ENABLED: `enabled` is truthy; WHEN_POPUP_ACTIVE:
// `popup_active` is truthy). A hook without a mode, or with a mode of no flags, never completes;
// a mode that is no LessonCompletionMode value is reported and never completes.
bool completion_allowed(UiRuntime& rt, const LessonHook& hook);

// The lessons that the flow event `event`, sent from `sender`, completes: the hooks around the
// sender that name a lesson and this event as their completion event and whose mode allows it,
// innermost first, each lesson once.
std::vector<std::string> lessons_completed_by(UiRuntime& rt, const Control& sender,
                                              std::string_view event);

}  // namespace ui
