#include "client_ext/ui/lobby/chat/squad_contact_list_outer_buttons.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/lobby/game_mode_selection/active_game_modes_button.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/matchmaking/widget.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::chat {

using dark::D;

namespace {

constexpr const char* kSearching = "truthy(matchmaking.active)";
constexpr const char* kNotSearching = "!truthy(matchmaking.active)";

Node game_modes_box() {
  return dark_theme.box()({
      {"name", "game_modes_box"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      VLinearLayout({{"static_padding", D.BOX_BORDER_PADDING}}),
      Visibility({{"visible", bind(kNotSearching)}}),
      dark_theme.box_content_border_bg()({IgnoreLayout()}),
      game_mode_selection::active_game_modes_button()({
          EmitFlowEventToSelf({{"name", "chat.show_game_mode_selection"}}),
          EmitSoundEvent({{"name", SOUNDS.CLICK}}),
      }),
  });
}

Node button_size() {
  return Size({{"hfill", 1}, {"vfixed", 60}});
}

}  // namespace

Node squad_contact_list_outer_buttons() {
  return vbox({{"static_spacing", 5}})({
      {"name", "squad_contact_list_outer_buttons"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      DBJavaScriptContext({{"name", "squad"}, {"model_name", "squad_view"}}),
      DBJavaScriptContext({{"name", "matchmaking"}, {"model_name", "matchmaking_view"}}),
      game_modes_box(),
      shared::matchmaking::widget({{"matchmaking", bind("matchmaking")}})({
          Anchor({{"hcenter", 0}}),
          Visibility({{"visible", bind(kSearching)}}),
      }),
      std_button({{"text", tr("chat_squad_not_ready_button")}})({
          {"name", "chat_squad_not_ready_button"},
          button_size(),
          Visibility(
              {{"visible", bind("truthy(squad.isMeReady) && " + std::string(kNotSearching))}}),
          EmitFlowEvent({{"name", "squad.toggle_ready"}, {"data", false}}),
      }),
      std_bordered_button({{"text", tr("chat_squad_ready_button")}, {"sound_event", SOUNDS.PLAY}})({
          {"name", "chat_squad_ready_button"},
          button_size(),
          Visibility(
              {{"visible", bind("!truthy(squad.isMeReady) && " + std::string(kNotSearching))}}),
          EmitFlowEvent({{"name", "squad.toggle_ready"}, {"data", true}}),
      }),
      std_bordered_button({{"text", tr("button_leave_queue")},
                           {"enabled", bind("truthy(matchmaking.canLeaveQueue)")},
                           {"sound_event", SOUNDS.PLAY}})({
          {"name", "button_leave_queue"},
          button_size(),
          Visibility({{"visible", bind(kSearching)}}),
          EmitFlowEvent({{"name", shared::matchmaking::LEAVE_QUEUE_EVENT}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{SQUAD_OUTER_BUTTONS_KEY,
                                         &squad_contact_list_outer_buttons};
}  // namespace

}  // namespace ui::lobby::chat
