/*
 * Supplies tiles that several lobby screens can place: the game mode tile, the emote button, and
 * the play button with its lessons. They open no data context of their own, so the bindings on
 * `view`, `squad` and `funnel` rely on what surrounds the tile. Taps leave as flow events.
 */
#include "client_ext/ui/lobby/main/shared_tiles.hpp"

#include <string>

#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/lobby/game_mode_selection/active_game_modes_button.hpp"
#include "client_ext/ui/lobby/main/play_button.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/tutorial/popup.hpp"

namespace ui::lobby::main {

using namespace prop_checks;

namespace {

constexpr double kEmoteGap = 14;
// Applied on all four sides, so the picture is 20 smaller than the button each way.
constexpr double kEmoteInset = 10;

// The holder is 0 wide, so the emote button takes no room from the play button beside it. Anchored
// 14 from the holder's right edge, the button hangs out to the left of the row.
Node emote_holder() {
  return control()({
      {"name", "emote_holder"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      emote_button({{"emote", bind("view.playerEmoteGroup.equipped.name")},
                    {"thumbnail", bind("view.playerEmoteGroup.equipped.thumbnailPath")},
                    {"visible", bind("truthy(squad.inSquad)")}})({
          Anchor({{"right", kEmoteGap}, {"vcenter", 0}}),
      }),
  });
}

// One of the first-battle lessons: enabled by the funnel, its bubble up while the tutorial
// flags it, completed by the battle that the play mode starts.
Node play_lesson(int n) {
  // The lesson's name feeds every binding: for n = 2 it is "play_battle_2", enabled by
  // `funnel.lessons.play_battle_2` and captioned by the key "tutor_play_battle_2".
  const std::string lesson = "play_battle_" + std::to_string(n);
  return tutorial_popup_left({{"lesson", lesson},
                              {"completion_event", "lobby.battle"},
                              {"enabled", bind("truthy(funnel.lessons." + lesson + ")")},
                              {"state", lesson_popup_state(lesson)},
                              {"text", bind(R"(tr("tutor_)" + lesson + R"("))")},
                              {"width", 512}})({
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
  });
}

}  // namespace

Node game_modes_tile(const Record&, const Site& site) {
  // Has to be a named variable: it then lives until the tile is built, whereas a temporary would
  // end with its own statement.
  TraceScope frame(site);
  return dark::box_with_sidelines()({
      {"name", "game_modes_tile"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      dark::box_content_border_bg(),
      game_mode_selection::active_game_modes_button()({
          AutotestTag("select_mode_button"),
          EmitFlowEvent({{"name", SHOW_GAME_MODE_SELECTION_EVENT}}),
          EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      }),
  });
}

// `emote` becomes the event's data and `thumbnail` the picture. `visible` is optional: fifnn
// checks the prop before a Visibility is added.
Node emote_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  return std_bordered_button()({
      {"name", "emote_button"},
      AutotestTag("emote_character"),
      Size({{"fixed", EMOTE_BUTTON_SIZE}}),
      fifnn(props["visible"], Visibility({{"visible", props["visible"]}})),
      EmitFlowEvent({{"name", SEND_EMOTE_EVENT}, {"data", props["emote"]}}),
      texture_rect({{"sprite", props["thumbnail"]}, {"draw_mode", DrawMode.FIT}})({
          {"name", "emote_thumbnail"},
          Anchor({{"left", kEmoteInset},
                  {"right", kEmoteInset},
                  {"top", kEmoteInset},
                  {"bottom", kEmoteInset}}),
      }),
  });
}

// The three lessons are nested around a single play button, so each can point its bubble at the
// same place. Each wrapper fills the width and takes its height from its children, which lets the
// button's fixed height carry through to the row. The emote holder joins only if `with_emote` is
// given.
Node play_button_tile(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("play_button_tile", props, site);
  return hbox()({
      {"name", "play_button_tile"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      fif(check.given("with_emote"), emote_holder()),
      play_lesson(1)({
          {"name", "play_tutorial_button"},
          play_lesson(2)({
              play_lesson(3)({
                  play_button({{"state", bind(std::string(PLAY_BUTTON_MODE))},
                               {"enabled", bind(std::string(PLAY_BUTTON_ENABLED))}})({
                      Size({{"hfixed", PLAY_BUTTON_WIDTH}, {"vfixed", PLAY_BUTTON_HEIGHT}}),
                  }),
              }),
          }),
      }),
  });
}

}  // namespace ui::lobby::main
