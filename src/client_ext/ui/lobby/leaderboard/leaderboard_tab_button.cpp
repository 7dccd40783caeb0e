/*
 * Checks the tab's props and wraps the shared tab button in a control that puts the board `type`
 * in scope, so that the selected test and the click event both read it by name.
 */
#include "client_ext/ui/lobby/leaderboard/leaderboard_tab_button.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/tab_button.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lobby::leaderboard {

using dark::D;
using namespace prop_checks;

Node leaderboard_tab_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("leaderboard_tab_button", props, site);
  const Value& type = check.required("type", non_empty_text().or_live());
  const Value& title = check.when_holds("title", text_or_key());
  const Value& tag = check.when_holds("tag", non_empty_text().or_live());
  // Starting from zero width, the tabs share the row by weight alone: two tabs with 300 points to
  // divide get 150 each, however long their captions are.
  return control()({
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1}}),
      DBContext({{"type", type}}),
      tab_button({{"text", title},
                  {"font", fonts.H2},
                  {"selected", bind("type == model.current.type")},
                  {"top", D.BOX_BORDER_PADDING},
                  {"bottom", D.BOX_BORDER_PADDING}})({
          Size({{"fill", 1}}),
          holds(tag) ? Value(AutotestTag(tag)) : Value(),
          EmitFlowEvent({{"name", SWITCH_EVENT}, {"data", bind("type")}}),
      }),
  });
}

}  // namespace ui::lobby::leaderboard
