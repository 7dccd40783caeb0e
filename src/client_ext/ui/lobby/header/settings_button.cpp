/*
 * Builds the button that opens the settings, a right_button inside one lesson pop-up, and
 * registers it under SETTINGS_BUTTON_KEY. A click sends "lobby.settings", which is also the event
 * that completes the lesson.
 */
#include "client_ext/ui/lobby/header/settings_button.hpp"

#include "client_ext/ui/lobby/header/right_button.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::header {

// During the lessons that dim the lobby the settings stay reachable over the dimming.
Node settings_button() {
  // This lesson has its own switch, "funnel.openSettingsLessonEnabled", and an explicit completion
  // mode. The MoveToLayer sits on the inner button, so that is what gets raised, not the pop-up's
  // wrapper. Its six lessons are the ones that raise the shop button too, but here no environment
  // condition applies; a lesson added to one list belongs in the other as well.
  return tutorial_popup_bottom_left({{"lesson", "open_settings"},
                                     {"completion_event", "lobby.settings"},
                                     {"completion_mode", LessonCompletionMode.WHEN_ENABLED},
                                     {"enabled", bind("funnel.openSettingsLessonEnabled")},
                                     {"state", lesson_popup_state("open_settings")},
                                     {"text", bind(R"(tr("tutor_open_settings"))")},
                                     {"width", 512}})({
      {"name", "open_settings"},
      Size({{"fill", 1}}),
      right_button({{"event", "lobby.settings"},
                    {"sound", SOUNDS.TAB_SWITCH},
                    {"icon", "/client_ext/sprites/lobby/settings-btn.sprite"},
                    {"icon_scale", 0.7}})({
          {"name", "settings_btn"},
          AutotestTag("settings_button"),
          LinearLayoutHint({{"grow", 1.0}}),
          MoveToLayer(
              {{"layer", TUTORIAL_LAYER},
               {"enabled",
                bind("tutorial.lessons.play_battle_1 || tutorial.lessons.play_battle_2 || "
                     "tutorial.lessons.play_battle_3 || tutorial.lessons.open_characters || "
                     "tutorial.lessons.open_characters_for_primary_weapon || "
                     "tutorial.lessons.open_characters_for_secondary_weapon")}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{SETTINGS_BUTTON_KEY, &settings_button};
}  // namespace

}  // namespace ui::lobby::header
