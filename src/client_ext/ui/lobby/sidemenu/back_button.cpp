/*
 * Builds the side menu's back button inside the pop-up of a tutorial lesson and registers it under
 * BACK_BUTTON_KEY during static initialisation.
 */
#include "client_ext/ui/lobby/sidemenu/back_button.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/shared/back_button_proto.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::sidemenu {

// The battle-pass lesson only points here; it is completed elsewhere, so its hook stays off.
Node back_button_prototype() {
  // The lesson's name is given twice, to the pop-up and to lesson_popup_state, and both must
  // agree. The background ignores the layout, which leaves the slot's full height to the growing
  // button. Both emitters send "back", so a renamed event has to change in both.
  return tutorial_popup_right({{"lesson", "battle_pass_play"},
                               {"completion_mode", LessonCompletionMode.WHEN_ENABLED},
                               {"enabled", false},
                               {"state", lesson_popup_state("battle_pass_play")},
                               {"text", bind(R"(tr("tutor_battle_pass_play"))")},
                               {"width", 512}})({
      {"name", "battle_pass_play"},
      Size({{"hfill", 1}, {"vfixed", dark::D.SIDEMENU_TOP_BUTTON_HEIGHT}}),
      dark::box_vertical_button_bg({{"right", 1}, {"underline", false}})({IgnoreLayout()}),
      back_button()({
          LinearLayoutHint({{"grow", 1.0}}),
          Focus({{"auto_focus", true}}),
          kind_root("KeyboardInput")(),
          EmitFlowEvent({{"name", "back"}}),
          EmitBackFlowEvent({{"name", "back"}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{BACK_BUTTON_KEY, &back_button_prototype};
}  // namespace

}  // namespace ui::lobby::sidemenu
