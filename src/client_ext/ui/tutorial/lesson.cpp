/*
 * Checks the five props of a lesson hook and places them on its node. Each goes through
 * `when_present`, so leaving one out adds nothing to the node, and `completion_mode` must be a
 * LessonCompletionMode member unless it is live.
 */
#include "client_ext/ui/tutorial/lesson.hpp"

#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

using namespace prop_checks;

Node TutorialLesson(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("TutorialLesson", props, site);
  return kind_root("TutorialLesson")({
      {"lesson_name", check.when_present("lesson_name", non_empty_text().or_live())},
      {"completion_event", check.when_present("completion_event", non_empty_text().or_live())},
      {"completion_mode",
       check.when_present("completion_mode", member(LessonCompletionMode.type).or_live())},
      {"enabled", check.when_present("enabled", flag().or_live())},
      {"popup_active", check.when_present("popup_active", flag().or_live())},
  });
}

}  // namespace ui
