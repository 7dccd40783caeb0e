/*
 * Builds the end-of-round overlay from two forms under one root, which names four world components
 * for the bindings below it. Both forms are in the tree, and opposite tests of
 * `battle.round_max_count` let one of them show. In the multi-round form, two state holders on the
 * stripe decide which announcement is visible and what the round's headline says. Both forms share
 * the battle result expression and the score helper, which differ only in the score lookup and in
 * whether the entrance plays.
 */
#include "client_ext/ui/battle/results/slowdown.hpp"

#include <string>

#include "client_ext/ui/battle/hud_button_base.hpp"
#include "client_ext/ui/battle/results/reason_effect.hpp"
#include "client_ext/ui/battle/results/round_icon.hpp"
#include "client_ext/ui/battle/results/scores_effect.hpp"
#include "client_ext/ui/battle/results/victory_effect.hpp"
#include "client_ext/ui/battle/service_button.hpp"
#include "client_ext/ui/battle/world_context.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::results {

namespace {

constexpr FontSpec kTargetFont{.face_set = FACE_SET_REGULAR, .size = 19};
constexpr Color kBoxFrame(0.28, 0.35, 0.4, 1);

// The battle's result, first match: a drawn battle, the player's team won, else lost (a winner
// that is missing counts as the other team).
constexpr const char* kBattleResult =
    R"(if truthy(results.is_tie) then "tie" )"
    R"(else if present(results.winning_team) && results.winning_team == battle.player_team_id )"
    R"(then "win" else "lose")";

// The front block's team: the player's on a draw, else the winner.
std::string front_score(std::string_view lookup) {
  // Pastes `lookup` in as a method name of `scores`, so "get_round_score_int" gives
  // `scores.get_round_score_int(if truthy(results.is_tie) then ... else ...)`. The name must
  // belong to a method that takes one team; a typing error shows up only when the expression is
  // used, not when this compiles.
  return "scores." + std::string(lookup) +
         "(if truthy(results.is_tie) then battle.player_team_id else results.winning_team)";
}
// The team comes from `battle` for each result, so there is no tie branch here.
std::string back_score(std::string_view lookup) {
  return "scores." + std::string(lookup) + "(battle.team_with_lowest_score)";
}

// The scores effect of one form: the battle's result over the scores `lookup` gives, the back
// block dark grey, no side titles.
Node scores(std::string_view lookup, bool animate) {
  // The same `lookup` feeds both blocks, which keeps round scores and team scores from being mixed
  // in one effect.
  return scores_effect({{"state", bind(kBattleResult)},
                        {"winner_score", bind(front_score(lookup))},
                        {"loser_score", bind(back_score(lookup))},
                        {"animate", animate}})({
      Anchor({{"hcenter", 0}}),
  });
}

// The last three parameters are Values, so a caller can pass a literal, a binding or a state
// variable, as the announcements do.
Node centred_text(std::string_view name, const Value& shown, const Value& font,
                  const Value& color) {
  return text({{"text", shown}, {"font", font}, {"color", color}})({
      {"name", name},
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}}),
  });
}

Node line(std::string_view name) {
  return color_rect({{"color", COLOR.LIGHT_GRAY}})({
      {"name", name},
      Size({{"hfill", 1}, {"vfixed", 1}}),
  });
}

// One of the three announcements, tinted by its stripe-kind colour: all three stand laid out on
// one spot, so the box keeps the tallest one's height, and exactly one shows.
Node announcement(std::string_view name, std::string_view tint, const Value& lines) {
  // The unwanted blocks are hidden by a transparent tint, not by Visibility, which is what lets
  // them keep their place in the layout. `tint` must name a variable set by stripe_kind_entry(),
  // and the holder from stripe_kind() must sit on an ancestor.
  return vbox()({
      {"name", name},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      Anchor({{"vcenter", 0}}),
      Colorize({{"color", state_var(std::string(tint))}}),
      lines,
  });
}

Node stripe_kind_entry(Color round_block, Color switch_block, Color end_block) {
  return StateEntry({{"round_block_color", round_block},
                     {"switch_block_color", switch_block},
                     {"end_block_color", end_block}});
}

Node stripe_kind() {
  const Color shown = COLOR.WHITE, clear = COLOR.TRANSPARENT_WHITE;
  // The end of the battle outranks a side switch: with `round_index` 2 and `round_max_count` 3, 2
  // + 1 >= 3 gives "battle_end" even if the sides switch. Without a target score only the round
  // count can end it. "hidden" has the same colours as "regular_round", so the round result is
  // what shows first; the one transition then leads from it to the side switch, and the other two
  // states have no animation assigned.
  return StateHolder({
      {"name", "stripe_kind"},
      {"state", bind(R"(if (present(round_info.target_score) && )"
                     R"(round_info.max_team_score == round_info.target_score) || )"
                     R"(battle.round_index + 1 >= battle.round_max_count then "battle_end" )"
                     R"(else if truthy(round_info.latest_round_switch_side) then "switch_sides" )"
                     R"(else "regular_round")")},
      {"previous_state", "hidden"},
      StateList({
          {"hidden", stripe_kind_entry(shown, clear, clear)},
          {"regular_round", stripe_kind_entry(shown, clear, clear)},
          {"switch_sides", stripe_kind_entry(clear, shown, clear)},
          {"battle_end", stripe_kind_entry(clear, clear, shown)},
          StateTransition(
              {{"from", "hidden"}, {"to", "switch_sides"}, {"animation", SWITCH_SIDES_ANIMATION}}),
      }),
  });
}

// The latest round's result, first match: drawn, won by the player's team, else lost.
Node latest_round() {
  // The three colours passed in below equal the blue, red and draw colours of scores_effect.cpp,
  // which are private to that file; change both places to keep headline and blocks matching.
  const auto entry = [](std::string_view key, std::uint32_t color) {
    return StateEntry({{"headline", tr(key)}, {"headline_color", Color::rgba(color)}});
  };
  // The `present` test keeps a missing winner from equalling a missing player team: that case
  // falls through to "lose". A draw is the explicit NONE value, tested first.
  return StateHolder({
      {"name", "latest_round"},
      {"state",
       bind(R"(if round_info.latest_round_winning_team == TeamIdConstantsUI.NONE then "tie" )"
            R"(else if present(round_info.latest_round_winning_team) && )"
            R"(round_info.latest_round_winning_team == battle.player_team_id then "win" )"
            R"(else "lose")")},
      StateList({
          {"win", entry("battle_round_win", 0x098dffff)},
          {"lose", entry("battle_round_lose", 0xdd0221ff)},
          {"tie", entry("battle_round_tie", 0xadbcd3ff)},
      }),
  });
}

Node announcement_box() {
  // Shade and frame only fill the box; its height comes from the announcements. `headline` and
  // `headline_color` are set by latest_round(), so the box has to stay inside the stripe that
  // carries that holder.
  return control()({
      {"name", "center"},
      Size({{"hfixed", 540}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      // The shade lies on a control of its own: as the box's own tint it would fade the
      // announcements too.
      color_rect({{"color", Color(0, 0, 0, 0.3)}})({
          {"name", "shade"},
          Anchor({{"fill", 0}}),
      }),
      color_nine_patch_rect({{"color", kBoxFrame}, {"cap", 2}, {"center_enabled", false}})({
          {"name", "frame"},
          Anchor({{"fill", 0}}),
      }),
      announcement(
          "round_result_block", "round_block_color",
          list(centred_text("round_lose_label", state_var("headline"), fonts.H1_BOLD,
                            state_var("headline_color")),
               centred_text("round_reason_label", bind("round_info.latest_round_end_reason_str"),
                            fonts.H3, COLOR.WHITE))),
      announcement("switch_sides_block", "switch_block_color",
                   list(centred_text("switch_sides_label", tr("battle_round_switch_sides"),
                                     fonts.H1_BOLD, COLOR.YELLOW),
                        centred_text("switch_sides_hint", tr("battle_round_switch_sides_hint"),
                                     fonts.H3, COLOR.WHITE))),
      announcement("battle_end_block", "end_block_color",
                   list(centred_text("battle_end_label", tr("skirmish_battle_end"), fonts.H1_BOLD,
                                     COLOR.WHITE))),
  });
}

Node central_stripe() {
  // Children of the vbox run from top to bottom, so their order is the layout. The 50-point
  // spacers around the round icons leave room for the marks of the latest round, which reach 42
  // points above and below their 46-point square without adding to the row's height. The repeater
  // finds the icon through ROUND_ICON_KEY, so that key must be registered.
  return vbox()({
      {"name", "central_stripe"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      Anchor({{"hcenter", 0}, {"vcenter", 20}}),
      kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
      BlurRect(),
      stripe_kind(),
      latest_round(),
      line("top_line"),
      vspacer({{"length", 10}}),
      announcement_box(),
      vspacer({{"length", 20}}),
      scores("get_round_score_int", false),
      vspacer({{"length", 5}}),
      centred_text("target_label",
                   bind(R"(format_tr("battle_panel_target_label", [scores.winning_round_score]))"),
                   kTargetFont, COLOR.WHITE),
      vspacer({{"length", 50}}),
      hbox({{"static_spacing", 5}})({
          {"name", "rounds"},
          Size({{"children_sum", 1}, {"vmax_child", 1}}),
          Anchor({{"hcenter", 0}}),
          DBForEach(
              {{"expression", expr("round_info.all_rounds")}, {"prototype_key", ROUND_ICON_KEY}}),
      }),
      vspacer({{"length", 50}}),
      line("bottom_line"),
  });
}

// The service button where the HUD's own stands. It takes the keyboard focus whenever it shows,
// so that Esc and Back reach it with no other screen open.
Node service() {
  // The button's icon depends on `hud.show_dev_buttons`, and none of the root's four contexts is
  // called `hud`, so the button brings its own. It is exposed to children because the holder that
  // reads it is handed over as the button's content.
  return service_button(&hud_button_base)({
      {"name", "service_button"},
      world_context("hud", "HudConfigSingleComponent"),
      DBContext({{"expose_to_children", true}}),
      Focus({{"auto_focus", true}}),
      kind_root("KeyboardInput")({}),
  });
}

Node multi_round_form() {
  // The vertical safe area applies to the whole form, the horizontal one only to the service
  // layer. The stripe, which fills its parent's width, can therefore run to the screen's side
  // edges while the button keeps clear of them.
  return control()({
      {"name", "multi_round_slowdown"},
      Anchor({{"fill", 0}}),
      SafeAreaAnchor({{"vertical", true}}),
      Visibility({{"visible", bind("battle.round_max_count > 1")}}),
      control()({
          {"name", "service_layer"},
          Anchor({{"fill", 0}}),
          SafeAreaAnchor({{"horizontal", true}}),
          service(),
      }),
      central_stripe(),
  });
}

Node single_round_form() {
  // The visibility test is the exact negation of the multi-round form's, so the two cannot show
  // together; change both at once. The column is as wide as the 600-point banner, with the
  // 412-point scores centred under it.
  return vbox({{"static_spacing", 10}})({
      {"name", "single_round_slowdown"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"top", 80}, {"hcenter", 0}}),
      Visibility({{"visible", bind("!(battle.round_max_count > 1)")}}),
      victory_effect({{"state", bind(kBattleResult)}, {"animate", true}})({
          Anchor({{"hcenter", 0}}),
      }),
      scores("get_team_score_int", true),
  });
}

}  // namespace

Node slowdown() {
  // The first argument of each context is the name that the binding strings in both forms use.
  // Renaming one means changing those strings too, since the compiler does not check them. The
  // contexts stand on the root so that both forms can read them.
  return control()({
      {"name", "battle_results_dialog"},
      AutotestTag(SLOWDOWN_TAG),
      Anchor({{"fill", 0}}),
      world_context("results", "BattleResultsSingleComponent"),
      world_context("scores", "ScoreSingleComponent"),
      world_context("battle", "BattleStateInfoSingleComponent"),
      world_context("round_info", "RoundInfoSingleComponent"),
      multi_round_form(),
      single_round_form(),
  });
}

namespace {
// Makes the overlay available by key; it runs during static initialization, before any call from
// main.
const PrototypeRegistration registration{SLOWDOWN_KEY, &slowdown};
}  // namespace

}  // namespace ui::battle::results
