/*
 * Leaves the choice of cell to an expression evaluated over `item`, which names a prototype by its
 * key for the child factory to create.
 */
#include "client_ext/ui/lobby/chat/abstract_message_cell.hpp"

#include <string>

#include "client_ext/ui/lobby/chat/clan_service_message_cell.hpp"
#include "client_ext/ui/lobby/chat/message_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::chat {

Node abstract_message_cell() {
  // The key constants are spliced in as quoted literals. The tests run in order: a "SERVICE"
  // message from a chat other than "clan" fails both and reaches the last branch.
  const std::string choice =
      R"(if item.type == "TEXT" then prototype(")" + std::string(MESSAGE_CELL_KEY) +
      R"(") else if item.type == "SERVICE" && item.chatType == "clan" )"
      R"(then prototype(")" +
      std::string(CLAN_SERVICE_MESSAGE_CELL_KEY) + R"(") else prototype(""))";
  return control()({
      {"name", "abstract_message_cell"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      // The chosen cell lies beneath a prototype boundary.
      DBContext({{"item", bind("item")}, {"expose_to_children", true}}),
      DBChildFactory({{"prototype_expression", expr(choice)}}),
  });
}

namespace {
const PrototypeRegistration registration{ABSTRACT_MESSAGE_CELL_KEY, &abstract_message_cell};
}  // namespace

}  // namespace ui::lobby::chat
