/*
 * Builds the row of buttons under the results, whose visibility and next event come from a
 * JavaScript model. The row declares that model as `basic_view`, and the helpers assemble binding
 * expressions against this name, so the context must stay on the row. `funnel` is not declared
 * here: it has to come from a control above. Clicks only emit flow events; no button changes the
 * model itself.
 */
#include "client_ext/ui/battle/results/buttons.hpp"

#include <string>

#include "client_ext/ui/battle/results/common.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::results {

namespace {

// Keeps a text button from stretching across the row when the others are hidden.
constexpr double kTextButtonMaxWidth = 310;

// Takes the bare file name: "xp_icon" becomes "/client_ext/sprites/battle/results/xp_icon.sprite".
std::string sprite(std::string_view name) {
  return "/client_ext/sprites/battle/results/" + std::string(name) + ".sprite";
}

// `flag` is a bare field name of `basic_view`, pasted into the expression. "showQuestsButton"
// gives "truthy(basic_view.showQuestsButton) && truthy(funnel.canShowResultsStatsButtons)", so a
// missing value on either side counts as false.
Node icon_button(std::string_view icon, std::string_view flag, std::string_view event,
                 std::string_view tag) {
  // `tag` serves both as the control's name and as its autotest tag, so renaming one renames the
  // other.
  return top_button({{"width", 90}, {"sprite", sprite(icon)}})({
      {"name", tag},
      AutotestTag(tag),
      Visibility({{"visible", bind("truthy(basic_view." + std::string(flag) +
                                   ") && truthy(funnel.canShowResultsStatsButtons)")}}),
      EmitFlowEvent({{"name", event}}),
  });
}

// A text button's place in the row: an equal share of the free width, at most 310 points.
List text_button_place(std::string_view flag, std::string_view tag) {
  // Zero base width with weight 1 makes the shares equal whatever the length of the captions. The
  // pieces come back as one list, which the caller places among the button's own components.
  return list(AutotestTag(tag), Size({{"hfixed", 0}, {"hmax", kTextButtonMaxWidth}, {"vfill", 1}}),
              LinearLayoutHint({{"grow", 1}}),
              Visibility({{"visible", bind("truthy(basic_view." + std::string(flag) + ")")}}));
}

}  // namespace

Node buttons() {
  // The spring stands between the two groups, holding the icon buttons at the left and pushing the
  // text buttons to the right.
  return hbox({{"static_spacing", 10}})({
      {"name", "battle_results_buttons"},
      Size({{"hfill", 1}, {"vfixed", 60}}),
      DBJavaScriptContext({{"name", "basic_view"}, {"model_name", BASIC_VIEW}}),
      icon_button("xp_icon", "showExperienceButton", "battle.results.experience",
                  "experience_button"),
      icon_button("quests_icon", "showQuestsButton", "battle.results.quests",
                  "quests_results_button"),
      icon_button("my_stat_icon", "showMyStatsButton", "battle.results.my_statistic",
                  "primes_stat_button"),
      icon_button("team_stat_icon", "showTeamStatsButton", "battle.results.team_statistic",
                  "team_stat_button"),
      spring(),
      action_bordered_button({{"text", tr("button_subscription_subscribe")}})({
          {"name", "subscribe"},
          text_button_place("showSubscribeButton", "subscribe_button"),
          EmitFlowEvent({{"name", "subscribe"}}),
      }),
      std_bordered_button({{"text", tr("button_lobby")}})({
          {"name", "back"},
          text_button_place("showLobbyButton", "return_lobby_button"),
          EmitFlowEvent({{"name", "back"}}),
      }),
      std_bordered_button({{"text", tr("battle_results_next_button")}})({
          {"name", "next"},
          text_button_place("showNextButton", "battle_results_next_button"),
          EmitFlowEvent({{"name", bind("basic_view.nextButtonEvent")}}),
      }),
  });
}

namespace {
// Makes the bar available under `BUTTONS_KEY`, for users that know only the key.
const PrototypeRegistration registration{BUTTONS_KEY, &buttons};
}  // namespace

}  // namespace ui::battle::results
