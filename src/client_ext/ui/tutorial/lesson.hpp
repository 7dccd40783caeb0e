// Tutorial lessons: the hook that tells the client's tutorial logic which lesson a control is
// about, which flow event completes it and when it may complete.
//
//   button()({
//       {"name", "shop_button"},
//       TutorialLesson({{"lesson_name", "open_shop"},
//                       {"completion_event", "lobby.shop"},
//                       {"completion_mode", LessonCompletionMode.WHEN_ENABLED},
//                       {"enabled", bind("funnel.lessons.open_shop")}}),
//       EmitFlowEvent({{"name", "lobby.shop"}}),
//   })
//
// The client completes the lesson when the completion event is sent from the hook's control or
// from one inside it while the completion mode allows it.
#pragma once

#include "runtime/values/enums.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// One lesson hook of exactly the five props, each handed on only when present (absent stays
// absent, a literal false stays false): `lesson_name` (text), `completion_event` (a flow event
// name), `completion_mode` (LessonCompletionMode flags), `enabled` and `popup_active` (flags);
// any of them may be live.
Node TutorialLesson(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
