#include "client_ext/ui/lobby/awards/custom.hpp"

#include <string>

#include "client_ext/ui/lobby/awards/awards_factory.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

Node custom_award() {
  return control()({
      {"name", "custom_award"},
      Size({{"max_child", 1}}),
      // The chosen entry is a prototype of its own: it sees the entry through the exposure.
      DBContext({{"expose_to_children", true}}),
      DBChildFactory({{"prototype_expression",
                       expr(R"(if key == "BattlePass" || key == "QuestsEvent" then prototype(")" +
                            std::string(CUSTOM_EVENT_PROGRESS_KEY) +
                            R"(") else prototype("client_ext.ui.invisible"))")}}),
  });
}

namespace {
const PrototypeRegistration registration{CUSTOM_KEY, &custom_award};
}  // namespace

}  // namespace ui::lobby::awards
