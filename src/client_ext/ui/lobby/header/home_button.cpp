/*
 * Builds the button that leads back to the lobby's home and registers it under HOME_BUTTON_KEY, so
 * that it can be created by key. The button is a right_button wrapped in three nested lesson
 * pop-ups.
 */
#include "client_ext/ui/lobby/header/home_button.hpp"

#include <string>

#include "client_ext/ui/lobby/header/right_button.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::header {

namespace {

// The lesson's name yields the other keys: "go_home_perks" is enabled by
// "funnel.lessons.go_home_perks" and shows the translation of "tutor_go_home_perks". A new lesson
// needs both under the same name.
Node go_home_lesson(const std::string& lesson, const Node& inner) {
  return tutorial_popup_left({{"lesson", lesson},
                              {"completion_event", "lobby.home"},
                              {"enabled", bind("funnel.lessons." + lesson)},
                              {"state", lesson_popup_state(lesson)},
                              {"text", bind("tr(\"tutor_" + lesson + "\")")},
                              {"width", 512}})({
      {"name", lesson},
      Size({{"fill", 1}}),
      inner,
  });
}

}  // namespace

// One tap sends one "lobby.home", which completes every go-home lesson that is enabled.
Node home_button() {
  const Node button = right_button({{"event", "lobby.home"},
                                    {"sound", SOUNDS.BACK},
                                    {"icon", "/client_ext/sprites/lobby/home-btn.sprite"},
                                    {"icon_scale", 0.5}})({
      {"name", "home_btn"},
      AutotestTag("home_button"),
      LinearLayoutHint({{"grow", 1.0}}),
  });
  // Each wrapper fills its parent, so the nesting leaves the button's size unchanged.
  return go_home_lesson(
      "go_home_perks",
      go_home_lesson("go_home_weapon", go_home_lesson("go_home_progress", button)));
}

namespace {
const PrototypeRegistration registration{HOME_BUTTON_KEY, &home_button};
}  // namespace

}  // namespace ui::lobby::header
