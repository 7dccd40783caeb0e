// In debug runs every node that a shared builder makes records the builder's caller.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/shared/matchmaking/widget.hpp"
#include "client_ext/ui/shared/timer/widget.hpp"
#include "client_ext/ui/shared/waiting.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/stdlib/tree_query.hpp"

namespace ui {
namespace {

// The builders take different props, so each is wrapped in a function that needs nothing but the
// call site. The loop below can then treat them alike.
struct TraceCase {
  std::string name;
  std::function<Node(const Site&)> build;
};

TEST(SharedBuilders, NodesRecordTheCaller) {
  // One record serves several builders, each of which is given the props of the others as well.
  // The lambdas capture it by reference, which holds because they run before this test returns.
  const Record full{{"text", "OK"},
                    {"title", "Title"},
                    {"close_event", "dialog.no"},
                    {"enabled", bind("view.enabled")}};
  const TraceCase cases[] = {
      {"std_bordered_button", [&](const Site& s) { return std_bordered_button(full, s); }},
      {"action_bordered_button", [&](const Site& s) { return action_bordered_button(full, s); }},
      {"std_button", [&](const Site& s) { return std_button(full, s); }},
      {"std_options_button", [&](const Site& s) { return std_options_button(full, s); }},
      {"popup_dialog", [&](const Site& s) { return popup_dialog(full, s); }},
      {"fade_dialog", [&](const Site& s) { return fade_dialog(full, s); }},
      {"close_dialog_button", [&](const Site& s) { return close_dialog_button(full, s); }},
      {"EmitCloseDialog", [&](const Site& s) { return EmitCloseDialog({}, s); }},
      {"timer widget", [&](const Site& s) { return shared::timer::widget(full, s); }},
      {"matchmaking widget",
       [&](const Site& s) {
         // This widget gets its own props instead of the shared record.
         return shared::matchmaking::widget({{"can_leave", true}}, s);
       }},
      {"waiting", [&](const Site& s) { return waiting({}, s); }},
  };
  for (const TraceCase& c : cases) {
    // The site is taken once and handed to both the builder and the check. A second
    // Site::current() for the check would describe a different place in the code.
    const Site here = Site::current();
    // A builder that drops its site argument on the way to an inner node fails here under its own
    // name.
    EXPECT_TRUE(test::traced_to(Value(c.build(here)), here)) << c.name;
  }
}

}  // namespace
}  // namespace ui
