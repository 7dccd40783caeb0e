/*
 * Finds the lessons an event completes by climbing from the sender through its parents, evaluating
 * each TutorialLesson component on the way and filtering the results by name, event and mode. A
 * LessonHook holds its values as read at that moment, plus a plain pointer to its control for
 * diagnostics, so it should be used at once and not stored.
 */
#include "runtime/flow/lessons.hpp"

#include <algorithm>

#include "runtime/flow/triggers.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"

namespace ui {

LessonHook read_lesson_hook(UiRuntime& rt, const Control& c, std::size_t i) {
  return {
      &c,
      i,
      rt.field(c, i, "lesson_name"),
      rt.field(c, i, "completion_event"),
      rt.field(c, i, "completion_mode"),
      rt.field(c, i, "enabled"),
      rt.field(c, i, "popup_active"),
  };
}

std::vector<LessonHook> lesson_hooks_around(UiRuntime& rt, const Control& c) {
  std::vector<LessonHook> out;
  for (const Control* at = &c; at; at = at->parent())
    for (std::size_t i = 0; i < at->component_count(); ++i)
      if (at->component(i).kind_name() == "TutorialLesson")
        out.push_back(read_lesson_hook(rt, *at, i));
  return out;
}

bool completion_allowed(UiRuntime& rt, const LessonHook& hook) {
  const Value& mode = hook.completion_mode;
  if (mode.is_absent()) return false;
  if (!mode.is_enum() || mode.enum_value().type != &LessonCompletionMode.type) {
    rt.diagnostics().add(component_source(*hook.control, hook.component),
                         "`completion_mode` must be LessonCompletionMode flags, got " +
                             dump_scalar(mode) + "; the lesson does not complete");
    return false;
  }
  const EnumValue flags = mode.enum_value();
  if (flags.has(LessonCompletionMode.ALWAYS)) return true;
  // Without this test a mode of no flags would pass both checks below and complete. With
  // WHEN_ENABLED and WHEN_POPUP_ACTIVE both set, enabled true and popup_active false, the second
  // check refuses; adding ALWAYS would have accepted it above.
  if (flags.value == 0) return false;
  if (flags.has(LessonCompletionMode.WHEN_ENABLED) && !truthy(hook.enabled)) return false;
  if (flags.has(LessonCompletionMode.WHEN_POPUP_ACTIVE) && !truthy(hook.popup_active)) return false;
  return true;
}

std::vector<std::string> lessons_completed_by(UiRuntime& rt, const Control& sender,
                                              std::string_view event) {
  std::vector<std::string> out;
  for (const LessonHook& hook : lesson_hooks_around(rt, sender)) {
    if (!hook.lesson_name.is_text() || hook.lesson_name.text().empty()) continue;
    if (!hook.completion_event.is_text() || hook.completion_event.text() != event) continue;
    // Tested after name and event, so a malformed mode is reported just for hooks that this event
    // would otherwise complete.
    if (!completion_allowed(rt, hook)) continue;
    if (std::find(out.begin(), out.end(), hook.lesson_name.text()) == out.end())
      out.push_back(hook.lesson_name.text());
  }
  return out;
}

}  // namespace ui
