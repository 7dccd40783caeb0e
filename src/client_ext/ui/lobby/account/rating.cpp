/*
 * Builds the league ladder dialog: a row of columns repeated over the model's leagues, with a row
 * for the next reward below. The model is bound on the dialog and exposed to children because the
 * columns, and the division labels inside them, are prototypes created by key that read `view`
 * from the surrounding context. The reward button reports by an event.
 */
#include "client_ext/ui/lobby/account/rating.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/account/rating_cell.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::account {

namespace {

constexpr FontSpec kRewardFont{.face_set = HELVETICA_FACE_SET, .size = 21};

// The spring takes up the slack on the left and pushes text and button to the right. Visibility
// tests the league and division while the text prints their separate title fields, so the model
// has to supply all four together.
Node reward_row() {
  return hbox({{"static_spacing", 20}})({
      {"name", "reward"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      Visibility({{"visible", bind("truthy(view.nextLeague) && truthy(view.nextDivision)")}}),
      spring(),
      text({{"text",
             bind(R"(format_tr("rating_reward", [view.nextLeagueTitle, view.nextDivisionTitle]))")},
            {"font", kRewardFont},
            {"word_wrap", false}})({
          {"name", "reward_text"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      std_bordered_button({{"text", tr("button_rating_reward_discover")}})({
          {"name", "reward_button"},
          AutotestTag("button_rating_reward_discover"),
          Size({{"hfixed", 200}, {"vfixed", 50}}),
          Anchor({{"vcenter", 0}}),
          EmitFlowEvent({{"name", RATING_AWARDS_EVENT}}),
      }),
  });
}

// The ladder is fixed at height 0 and grows into what the reward row, spacers and gaps leave.
// Above it stand 10 + 15 = 25 points, the spacer and one gap.
Node ladder_content() {
  return vbox({{"static_spacing", 15}})({
      {"name", "divisions_view"},
      AutotestTag("divisions_view"),
      Size({{"hfill", 0.8}, {"vfill", 1}}),
      Anchor({{"hcenter", 0}}),
      vspacer({{"length", 10}}),
      hbox({{"static_spacing", 3}})({
          {"name", "ladder"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
          DBForEach({{"expression", expr("view.leagues")}, {"prototype_key", RATING_CELL_KEY}}),
      }),
      reward_row(),
      vspacer({{"length", 10}}),
  });
}

}  // namespace

Node rating() {
  return popup_dialog({
      {"vfill", 0.85},
      {"body", list(ladder_content())},
  })({
      DBJavaScriptContext({{"name", "view"}, {"model_name", ACCOUNT_RATING_VIEW}}),
      DBContext({{"expose_to_children", true}}),
  });
}

namespace {
const PrototypeRegistration registration{RATING_KEY, &rating};
}  // namespace

}  // namespace ui::lobby::account
