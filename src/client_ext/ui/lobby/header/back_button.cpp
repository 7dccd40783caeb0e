/*
 * Wraps one back button in two tutorial popups, one for each lesson that teaches the player to go
 * back. go_back_lesson derives a popup's settings from the lesson's name, and kBackGate decides
 * from the flow, the funnel and the tutorial whether the button takes input. The popups only
 * surround the button; the "back" event it sends is also the event that completes either lesson.
 */
#include "client_ext/ui/lobby/header/back_button.hpp"

#include <string>

#include "client_ext/ui/shared/back_button_proto.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::header {

namespace {

// Set on the outer popup alone; the inner one fills it, so the width is changed in one place.
constexpr double kWidth = 90;

// Leaving a character screen in the tutorial would strand the player mid-lesson, so the way back
// opens there only when the funnel allows it or the lesson itself asks for it.
constexpr const char* kBackGate =
    "if truthy(flow.active_states.WarehouseCharacterWeapon) then "
    "truthy(funnel.canBackFromCharacterWeapon) || truthy(tutorial.lessons.go_back_primary_weapon) "
    "else if truthy(flow.active_states.Characters) then "
    "truthy(funnel.canBackFromCharacters) || truthy(tutorial.lessons.go_back_characters) "
    "else true";

// The name is pasted into binding expressions, so it must be a plain identifier.
// "go_back_characters" gives the switch funnel.lessons.go_back_characters and the text key
// "tutor_go_back_characters". The gate above spells the lesson names out again, so a renamed
// lesson has to change there too.
Record go_back_lesson(const std::string& lesson) {
  return {{"lesson", lesson},
          {"completion_event", "back"},
          {"completion_mode", LessonCompletionMode.WHEN_ENABLED},
          {"enabled", bind("funnel.lessons." + lesson)},
          {"state", lesson_popup_state(lesson)},
          {"text", bind("tr(\"tutor_" + lesson + "\")")},
          {"width", 512}};
}

}  // namespace

// The component group provides the name `flow` that the gate reads, so it has to stay on an
// ancestor of the button. The gate tests the weapon screen first: if both character states are
// active, only the weapon screen's conditions count, and on any other screen the result is true. A
// tap and the platform's back action are emitted separately, both as "back".
Node back_button_prototype() {
  return tutorial_popup_right(go_back_lesson("go_back_characters"))({
      {"name", "go_back_characters"},
      Size({{"hfixed", kWidth}, {"vfill", 1}}),
      tutorial_popup_right(go_back_lesson("go_back_primary_weapon"))({
          {"name", "go_back_primary_weapon"},
          Size({{"fill", 1}}),
          LinearLayoutHint({{"grow", 1.0}}),
          DBComponentGroup({{"name", "flow"},
                            {"world_name", "Flow"},
                            {"component_type", "FlowSingleComponent"}}),
          back_button({{"safe_area", SafeAreaOperation.DISABLED}})({
              LinearLayoutHint({{"grow", 1.0}}),
              Focus({{"auto_focus", true}}),
              kind_root("KeyboardInput")(),
              kind_root("InputSwitch")({{"enabled", bind(kBackGate)}}),
              EmitFlowEvent({{"name", "back"}}),
              EmitBackFlowEvent({{"name", "back"}}),
          }),
      }),
  });
}

namespace {
// The title's back slot can then name the button by key.
const PrototypeRegistration registration{BACK_BUTTON_KEY, &back_button_prototype};
}  // namespace

}  // namespace ui::lobby::header
