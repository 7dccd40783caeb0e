// The end-of-round overlay over a battle's data: which form shows, the stripe's kind and
// headline, the scores it hands its effects, the round icons, its input and what it sends.
#include "client_ext/ui/battle/results/slowdown.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/battle/results/slowdown_data.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::results_test {
namespace {

using battle::results::SLOWDOWN_KEY;
using battle::results::SWITCH_SIDES_ANIMATION;

// Loads the data of a finished round into a session, opens the overlay over it and compares forms,
// states, texts, colours, rectangles and sent events with literal values. Changes given to the
// constructor are in place before the overlay opens and so decide how it enters, while `set`
// alters the data under an open overlay. Reading the transitions or the sent output also empties
// it, so a test that cares only about what follows reads once and drops the result. These prefixes
// end in a dot, so a field name is appended directly.
constexpr const char* kBattle = "worlds.BattleWorld.BattleStateInfoSingleComponent.";
constexpr const char* kRound = "worlds.BattleWorld.RoundInfoSingleComponent.";
constexpr const char* kResults = "worlds.BattleWorld.BattleResultsSingleComponent.";

struct Overlay {
  // `changes`: writes made before the overlay is created, as "path=json" pairs.
  explicit Overlay(std::vector<std::pair<std::string, std::string>> changes = {},
                   bool with_screen_beneath = false) {
    // The fixture goes in first so that the changes overwrite it, and both precede the opening,
    // because the first state entered depends on them.
    load_client_fixture(parse_json(kRoundEnd, "round end"), s.data(), "round end");
    for (const auto& [path, json] : changes) s.set(path, parse_json(json));
    // This button fills the screen and is opened first, so the overlay lies above it; it receives
    // only the taps the overlay lets through.
    if (with_screen_beneath)
      s.client().open(button({})({
                          {"name", "beneath"},
                          Anchor({{"fill", 0}}),
                          EmitFlowEvent({{"name", "beneath.tapped"}}),
                      }),
                      "tests.beneath", "Battle");
    s.open(SLOWDOWN_KEY, "Battle");
    // A zero-length frame lets the entrance begin without moving it on, so tests see its first
    // moment.
    s.frame(0);
  }
  bool shown(std::string_view query) { return s.get(query).visible(); }
  std::string text(std::string_view query) {
    const Value t = s.describe(s.get(query)).get("text");
    // A control whose description has no text gives "", the same as an empty label.
    return t.is_text() ? std::string(t.text()) : "";
  }
  // `holder` picks one of the control's state holders by index, the first by default; "" stands
  // for no current state.
  std::string state(std::string_view query, std::size_t holder = 0) {
    return current_state(s.get(query), holder).value_or("");
  }
  std::string colour(std::string_view query) {
    // The draw list may hold items of other controls as well, so the first one emitted by the
    // queried control itself is taken; "" means it drew nothing.
    const Control& c = s.get(query);
    for (const Value& it : s.draw(query).get("items").record().positional())
      if (it.get("control") == Value(c.name())) return std::string(it.get("color").text());
    return "";
  }
  std::optional<layout::Rect> rect(std::string_view query) {
    s.scene();
    return input::input(s.runtime()).screen_rect(s.get(query));
  }
  // The transitions begun since the last call, as "from>to file".
  std::vector<std::string> transitions() {
    std::vector<std::string> out;
    for (const TransitionRecord& t : transition_log(s.runtime()))
      out.push_back(t.path.substr(t.path.rfind('/') + 1) + " " + t.from + ">" + t.to + " " +
                    t.file);
    // Clearing the log is what limits the next call to newer transitions.
    clear_transition_log(s.runtime());
    return out;
  }
  // Those of the stripe alone.
  std::vector<std::string> stripe_transitions() {
    std::vector<std::string> out;
    // This goes through `transitions()`, so the entries of other controls are dropped from the log
    // too. The space that ends the prefix keeps out names that merely begin with "central_stripe".
    for (const std::string& t : transitions())
      if (t.rfind("central_stripe ", 0) == 0) out.push_back(t);
    return out;
  }
  void set(const std::string& path, std::string_view json) {
    s.set(path, parse_json(json));
    s.frame(0);
  }
  std::vector<std::string> sent() { return shared_test::sent(s); }
  Session s;
};

// The announcements whose tint shows them now, joined by "+".
std::string announced(Overlay& o) {
  const std::pair<const char*, const char*> blocks[] = {
      {"round_result_block", "round_block_color"},
      {"switch_sides_block", "switch_block_color"},
      {"battle_end_block", "end_block_color"},
  };
  std::string out;
  // A tint must equal white exactly, so a block still fading in does not count; tests of an
  // animated start advance a second before asking. Two blocks showing at once would give "a+b" and
  // fail a comparison with one name.
  for (const auto& [block, tint] : blocks)
    if (o.s.runtime().eval(o.s.get(block), state_var(tint)) == Value(COLOR.WHITE))
      out += (out.empty() ? "" : "+") + std::string(block);
  return out;
}

TEST(Slowdown, FormByRoundCount) {
  struct Row {
    const char* count;
    bool multi;
  } rows[] = {{"0", false}, {"1", false}, {"2", true}, {"5", true}};
  // The form turns on whether there is more than one round: 1 and even 0 give the single-round
  // form, 2 the other. Exactly one of the two is visible in each row.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.count);
    Overlay o({{std::string(kBattle) + "round_max_count", r.count}});
    EXPECT_EQ(o.shown("multi_round_slowdown"), r.multi);
    EXPECT_EQ(o.shown("single_round_slowdown"), !r.multi);
  }
  // The form follows the data live.
  Overlay o;
  o.set(std::string(kBattle) + "round_max_count", "1");
  EXPECT_FALSE(o.shown("multi_round_slowdown"));
  EXPECT_TRUE(o.shown("single_round_slowdown"));
  EXPECT_TRUE(o.shown("battle_results_dialog"));
}

TEST(Slowdown, StripeKindFirstMatchWins) {
  struct Row {
    int max_team_score, round_index;
    bool switch_side;
    const char* kind;
    const char* block;
  } rows[] = {
      {2, 2, false, "regular_round", "round_result_block"},
      {2, 2, true, "switch_sides", "switch_sides_block"},
      {3, 2, true, "battle_end", "battle_end_block"},  // the target reached before the last round
      {2, 4, true, "battle_end", "battle_end_block"},  // the last round, sides switching or not
      {2, 5, false, "battle_end", "battle_end_block"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.kind) + " at round " + std::to_string(r.round_index));
    Overlay o(
        {{std::string(kRound) + "max_team_score", std::to_string(r.max_team_score)},
         {std::string(kBattle) + "round_index", std::to_string(r.round_index)},
         {std::string(kRound) + "latest_round_switch_side", r.switch_side ? "true" : "false"}});
    EXPECT_EQ(o.state("central_stripe", 0), r.kind);
    // A start in "switch_sides" is animated, so a second passes before the tints are compared.
    o.s.frame(1);
    EXPECT_EQ(announced(o), r.block);
    // Every announcement stays laid out, whichever shows.
    EXPECT_TRUE(o.rect("switch_sides_block").has_value());
    EXPECT_TRUE(o.rect("battle_end_block").has_value());
  }
}

TEST(Slowdown, OnlyAStartInSwitchSidesAnimates) {
  Overlay o({{std::string(kRound) + "latest_round_switch_side", "true"}});
  EXPECT_EQ(o.stripe_transitions(),
            (std::vector<std::string>{"central_stripe hidden>switch_sides " +
                                      std::string(SWITCH_SIDES_ANIMATION)}));
  o.s.frame(1);
  EXPECT_EQ(announced(o), "switch_sides_block");
  // Leaving the state and coming back begins no transition, and since `set` runs only a
  // zero-length frame, the announcement must be fully shown at once.
  o.set(std::string(kRound) + "latest_round_switch_side", "false");
  o.set(std::string(kRound) + "latest_round_switch_side", "true");
  EXPECT_TRUE(o.stripe_transitions().empty());
  EXPECT_EQ(announced(o), "switch_sides_block");

  Overlay regular;
  EXPECT_TRUE(regular.stripe_transitions().empty());
  EXPECT_EQ(announced(regular), "round_result_block");
}

TEST(Slowdown, HeadlineFollowsTheLatestRoundScoresTheBattle) {
  struct Row {
    const char* latest;
    const char* headline;
    const char* colour;
  } rows[] = {
      {R"("blue")", "Round won", "#098dffff"},
      {R"("red")", "Round lost", "#dd0221ff"},
      {R"({"$enum": "TeamIdConstantsUI.NONE"})", "Draw", "#adbcd3ff"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.latest);
    // The battle is the other team's, whoever won the latest round.
    Overlay o({{std::string(kRound) + "latest_round_winning_team", r.latest},
               {std::string(kResults) + "winning_team", R"("red")"},
               {std::string(kBattle) + "team_with_lowest_score", R"("blue")"}});
    // The label shows the headline of a win and a draw too, despite its name.
    EXPECT_EQ(o.text("round_lose_label"), r.headline);
    EXPECT_EQ(o.colour("round_lose_label"), r.colour);
    // The battle is red's while the player is blue, so the effect is in "lose". Red has 1 round
    // and blue 2, yet 1 stands in the front block: the winner's score is picked by team, not by
    // which number is larger.
    EXPECT_EQ(o.state("central_stripe/scores_effect"), "lose");
    EXPECT_EQ(o.text("central_stripe/scores_effect/fg_block/winner_score"), "1");
    EXPECT_EQ(o.text("central_stripe/scores_effect/bg_block/loser_score"), "2");
  }
}

TEST(Slowdown, ScoresOfAWonAndADrawnBattle) {
  Overlay won;
  EXPECT_EQ(won.state("central_stripe/scores_effect"), "win");
  EXPECT_EQ(won.text("central_stripe/scores_effect/fg_block/winner_score"), "2");
  EXPECT_EQ(won.text("central_stripe/scores_effect/bg_block/loser_score"), "1");
  // With five rounds this form is hidden, yet its texts are filled. It shows the points of the
  // teams, 140 to 95, where the stripe shows rounds won, 2 to 1.
  EXPECT_EQ(won.text("single_round_slowdown/scores_effect/fg_block/winner_score"), "140");
  EXPECT_EQ(won.text("single_round_slowdown/scores_effect/bg_block/loser_score"), "95");
  // A change of a score is shown at once.
  won.set("worlds.BattleWorld.ScoreSingleComponent.round_scores.blue", "3");
  EXPECT_EQ(won.text("central_stripe/scores_effect/fg_block/winner_score"), "3");

  // A drawn battle named with another winner: the front block is the player's team's, the back
  // block the lowest team's, both in the draw colour.
  Overlay drawn(
      {{std::string(kResults) + "is_tie", "true"},
       {std::string(kResults) + "winning_team", R"("red")"},
       {"worlds.BattleWorld.ScoreSingleComponent.round_scores", R"({"blue": 2, "red": 2})"},
       {std::string(kBattle) + "team_with_lowest_score", R"("red")"}});
  EXPECT_EQ(drawn.state("central_stripe/scores_effect"), "tie");
  EXPECT_EQ(drawn.colour("central_stripe/scores_effect/fg_block"), "#adbcd3ff");
  EXPECT_EQ(drawn.colour("central_stripe/scores_effect/bg_block"), "#adbcd3ff");
  EXPECT_EQ(drawn.text("central_stripe/scores_effect/fg_block/winner_score"), "2");
  const layout::Rect front = *drawn.rect("central_stripe/scores_effect/fg_block");
  const layout::Rect back = *drawn.rect("central_stripe/scores_effect/bg_block");
  EXPECT_LT(front.x, back.x);  // the player's team's score on the left
}

TEST(Slowdown, ReasonTargetAndRoundIcons) {
  // The braces would matter to a formatter, which fills the "{}" of the target label with 3.
  Overlay o({{std::string(kRound) + "latest_round_end_reason_str", R"("{} flags {:x} taken")"}});
  // The reason is shown as it stands, never taken for a pattern.
  EXPECT_EQ(o.text("round_reason_label"), "{} flags {:x} taken");
  EXPECT_EQ(o.text("target_label"), "First to 3 rounds");
  std::vector<std::string> icons;
  for (const auto& cell : o.s.get("rounds").children())
    icons.push_back(current_state(*cell).value_or(""));
  EXPECT_EQ(icons, (std::vector<std::string>{"win", "lose", "win", "none", "none"}));
  // The third cell holds the round marked as latest.
  EXPECT_TRUE(o.s.get("rounds").children()[2]->visible());
  // An empty list removes the icons but leaves the line that holds them.
  o.set(std::string(kRound) + "all_rounds", "[]");
  EXPECT_TRUE(o.s.get("rounds").children().empty());
  EXPECT_TRUE(o.shown("bottom_line"));
}

TEST(Slowdown, TheServiceButtonStandsWhereTheHudsDoes) {
  Overlay o;
  const std::optional<layout::Rect> r = o.rect("service_button");
  ASSERT_TRUE(r);
  // On a screen 1280 wide, a trailing position of 20 runs from the right edge to the button's
  // right edge, so x is 1280 - 20 - 80 = 1180.
  EXPECT_EQ(*r, (layout::Rect{1280 - 20 - 80, 20, 80, 80}));
  // A layout entry without anchors takes the default ones, from the top left corner.
  Overlay plain({{std::string("worlds.BattleWorld.HudConfigSingleComponent.layout_descr."
                              "controls.service"),
                  std::string(R"({"size": [80, 80], "color": [1, 1, 1, 1]})")}});
  const std::optional<layout::Rect> p = plain.rect("service_button");
  ASSERT_TRUE(p);
  EXPECT_EQ(*p, (layout::Rect{20, 20, 80, 80}));
}

TEST(Slowdown, SendsOnlyTheServiceEvent) {
  Overlay o({}, true);
  // Drops whatever opening the screens sent, so that the following checks see input alone.
  o.sent();
  o.s.click("central_stripe");
  EXPECT_TRUE(o.sent().empty());  // the stripe swallows the tap
  o.s.click(Vec2{100, 40});       // beside the stripe, the screen beneath takes it
  EXPECT_EQ(
      o.sent(),
      (std::vector<std::string>{shared_test::flow_line("beneath.tapped", "default", "Battle")}));
  o.s.click("service_button");
  // A tap goes to the target "default" and plays the click; Esc and Back below send the same event
  // to "owner" without a sound.
  EXPECT_EQ(o.sent(),
            (std::vector<std::string>{shared_test::flow_line("battle.service", "default", "Battle"),
                                      shared_test::sound_line("click")}));
  o.s.key("Esc");
  EXPECT_EQ(
      o.sent(),
      (std::vector<std::string>{shared_test::flow_line("battle.service", "owner", "Battle")}));
  o.s.key("Back");
  EXPECT_EQ(
      o.sent(),
      (std::vector<std::string>{shared_test::flow_line("battle.service", "owner", "Battle")}));
}

TEST(Slowdown, OneRoundBattleBannerAndScoresEnter) {
  Overlay o({{std::string(kBattle) + "round_max_count", "1"}});
  // Read before time moves on and kept in a variable, because a second call would find the log
  // empty.
  const std::vector<std::string> begun = o.transitions();
  EXPECT_NE(
      std::find(begun.begin(), begun.end(),
                "victory_effect hidden>visible /client_ext/ui/battle/results/victory_effect.act"),
      begun.end());
  EXPECT_NE(std::find(begun.begin(), begun.end(),
                      "scores_effect hidden>win /client_ext/ui/battle/results/scores_effect.act"),
            begun.end());
  EXPECT_EQ(o.text("single_round_slowdown/victory_effect/title"), "Victory");
  // Two seconds let both entrances end, so the rectangles below are the resting ones.
  o.s.frame(2);
  const layout::Rect banner = *o.rect("single_round_slowdown/victory_effect");
  EXPECT_EQ(banner.y, 80);
  // The banner is centred: 640 is half of 1280. The scores start 10 points under its lower edge.
  EXPECT_EQ(banner.x + banner.w / 2, 640);
  EXPECT_EQ(o.rect("single_round_slowdown/scores_effect")->y, banner.bottom() + 10);
  EXPECT_EQ(o.colour("single_round_slowdown/scores_effect/fg_block"), "#098dffff");
  // No service button in this form: Esc reaches nothing.
  o.sent();
  o.s.key("Esc");
  EXPECT_TRUE(o.sent().empty());
}

}  // namespace
}  // namespace ui::results_test
