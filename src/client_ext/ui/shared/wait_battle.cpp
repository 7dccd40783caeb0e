#include "client_ext/ui/shared/wait_battle.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/shared/matchmaking/widget.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui {

namespace {

Node row(std::string_view name, double height, const Value& shown, const Record& look) {
  Record props{{"text", shown}};
  props.merge(look);
  return text(props)({
      {"name", name},
      Size({{"hfill", 1}, {"vfixed", height}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
  });
}

}  // namespace

Node wait_battle() {
  const Node title = row(
      "title", 40,
      bind(
          R"(if view.canLeaveQueue then tr("searching_players_title") else tr("starting_battle_title"))"),
      {{"font", fonts.H1}, {"word_wrap", false}});
  const Node timer =
      row("timer", 45, bind(R"(format_tr("timer_s", [format("{:.0f}", [view.waitTimer])]))"),
          {{"font", fonts.H1_BATTLE}, {"material_path", MATERIALS.TEXTURE}});
  // Leaving the queue plays no sound, so the standard click is switched off.
  const Node leave =
      std_bordered_button({{"text", bind(R"(tr("button_leave_queue"))")}, {"sound_event", ""}})({
          {"name", "leave_button"},
          AutotestTag("leave_battle"),
          Size({{"hfixed", 400}, {"vfixed", 60}}),
          Anchor({{"hcenter", 0}}),
          Visibility({{"visible", bind("view.canLeaveQueue")}}),
          EmitFlowEvent({{"name", shared::matchmaking::LEAVE_QUEUE_EVENT}}),
      });
  return popup_dialog({
      {"can_close", false},
      {"vfill", 0.6},
      {"body", list(spring(), title, spring(), timer, spring(), leave, spring())},
  })({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "battle_phase_checker_view"}}),
  });
}

namespace {
const PrototypeRegistration registration{WAIT_BATTLE_KEY, &wait_battle};
}

}  // namespace ui
