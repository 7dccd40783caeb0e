#include "client_ext/ui/lobby/chat/squad_contact_list_inner_buttons.hpp"

#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::chat {

namespace {

Node squad_button(std::string_view key, std::string_view event) {
  return std_bordered_button({{"text", tr(Value(key))}})({
      {"name", key},
      Size({{"hfill", 1}, {"vfixed", 60}}),
      EmitFlowEvent({{"name", event}}),
  });
}

}  // namespace

Node squad_contact_list_inner_buttons() {
  return vbox({{"static_spacing", 5}})({
      {"name", "squad_contact_list_inner_buttons"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      DBJavaScriptContext({{"name", "squad"}, {"model_name", "squad_view"}}),
      squad_button("chat_add_squad_members", "chat.friends")({
          Visibility({{"visible", bind("squad.members.length < squad.membersMax")}}),
      }),
      squad_button("chat_leave_squad", "squad.leave"),
  });
}

namespace {
const PrototypeRegistration registration{SQUAD_INNER_BUTTONS_KEY,
                                         &squad_contact_list_inner_buttons};
}  // namespace

}  // namespace ui::lobby::chat
