// The scores effect: where its blocks stand and how they are coloured in each result, with and
// without `colorize_loser`, its entrance, and its side titles.
#include "client_ext/ui/battle/results/scores_effect.hpp"

#include <gtest/gtest.h>

#include "tests/client_ext/ui/battle/results/effects_session.hpp"

namespace ui::results_test {
namespace {

using battle::results::scores_effect;
using battle::results::SCORES_EFFECT_ANIMATION;

// Mounts the scores effect by itself, drives its result through a bound state and compares
// colours, centre offsets, texts and begun transitions with literal values. The second argument of
// a session is the result the bound state starts with. With `animate` the blocks start together at
// the centre, so a test must advance the clock before it reads their final places; without it they
// can be read at once.
TEST(ScoresEffect, BlocksByResultAndColorizeLoser) {
  struct Row {
    const char* state;
    bool colorize;
    const char* back;
    const char* front;
    double front_x;  // the front block's centre from the effect's centre
  } rows[] = {
      {"win", false, "#3f3f3fff", "#098dffff", -90}, {"win", true, "#dd0221ff", "#098dffff", -90},
      {"tie", false, "#adbcd3ff", "#adbcd3ff", -90}, {"tie", true, "#adbcd3ff", "#adbcd3ff", -90},
      {"lose", false, "#3f3f3fff", "#dd0221ff", 90}, {"lose", true, "#098dffff", "#dd0221ff", 90},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.state) + (r.colorize ? " colorized" : ""));
    EffectSession e(scores_effect({{"state", bound_state()},
                                   {"colorize_loser", r.colorize},
                                   {"winner_score", "3"},
                                   {"loser_score", "1"}}),
                    r.state);
    EXPECT_EQ(e.colour("bg_block"), r.back);
    EXPECT_EQ(e.colour("fg_block"), r.front);
    EXPECT_EQ(e.offset("fg_block"), (Vec2{r.front_x, 0}));
    // The back block mirrors the front one: a win puts the front at -90 and the back at 90, a loss
    // swaps them. `colorize_loser` changes the back block's colour alone, and in a tie not even
    // that.
    EXPECT_EQ(e.offset("bg_block"), (Vec2{-r.front_x, 0}));
    EXPECT_EQ(e.text("winner_score"), "3");
    EXPECT_EQ(e.text("loser_score"), "1");
    EXPECT_EQ(e.colour("winner_score"), "#ffffffff");
  }
}

TEST(ScoresEffect, WithoutStateItIsAWinOf412By41) {
  EffectSession e(scores_effect());
  EXPECT_EQ(e.state("scores_effect"), "win");
  EXPECT_EQ(e.colour("fg_block"), "#098dffff");
  const layout::Rect r = e.rect("scores_effect");
  EXPECT_EQ(r.w, 412);
  EXPECT_EQ(r.h, 41);
  // The front block is drawn over the back one.
  const Value items = e.s.draw("scores_effect").get("items");
  std::vector<std::string> order;
  for (const Value& it : items.record().positional())
    order.push_back(std::string(it.get("control").text()));
  // Index of the first item the named control drew; a lower index is drawn earlier and so lies
  // beneath.
  const auto at = [&](const char* name) {
    return std::find(order.begin(), order.end(), name) - order.begin();
  };
  EXPECT_LT(at("bg_block"), at("fg_block"));
}

TEST(ScoresEffect, WithoutAnimateNoTransitionEvenAfterAChange) {
  EffectSession e(scores_effect({{"state", bound_state()}}), "lose");
  EXPECT_TRUE(e.transitions().empty());
  e.set_state("win");
  EXPECT_TRUE(e.transitions().empty());
  EXPECT_EQ(e.offset("fg_block"), (Vec2{-90, 0}));
  EXPECT_EQ(e.colour("fg_block"), "#098dffff");
}

TEST(ScoresEffect, EntranceSlidesApartFromTheCentreWithinTwoSeconds) {
  EffectSession e(scores_effect({{"state", bound_state()}, {"animate", true}}), "tie");
  EXPECT_EQ(e.transitions(),
            (std::vector<std::string>{"hidden>tie " + std::string(SCORES_EFFECT_ANIMATION)}));
  EXPECT_EQ(e.offset("fg_block"), (Vec2{0, 0}));
  EXPECT_EQ(e.offset("bg_block"), (Vec2{0, 0}));
  // Colours read "#rrggbbaa", so the text from index 7 is the alpha: "00" is fully transparent.
  EXPECT_EQ(e.colour("fg_block").substr(7), "00");
  e.s.frame(2);
  EXPECT_EQ(e.offset("fg_block"), (Vec2{-90, 0}));
  EXPECT_EQ(e.offset("bg_block"), (Vec2{90, 0}));
  EXPECT_EQ(e.colour("fg_block"), "#adbcd3ff");
  // No transition leads out of a result.
  e.set_state("lose");
  EXPECT_TRUE(e.transitions().empty());
  EXPECT_EQ(e.offset("fg_block"), (Vec2{90, 0}));
}

TEST(ScoresEffect, TheSpeedScalesTheEntrance) {
  EffectSession slow(scores_effect({{"animate", true}, {"speed", 0.5}}));
  EffectSession fast(scores_effect({{"animate", true}}));
  // At speed 0.5, 0.8 seconds cover what 0.4 would at normal speed, so the slow block is still
  // short of -90. The second step brings it to 1.6 seconds, the equal of the fast one's 0.8, and
  // it arrives.
  slow.s.frame(0.8);
  fast.s.frame(0.8);
  EXPECT_EQ(fast.offset("fg_block"), (Vec2{-90, 0}));
  EXPECT_GT(slow.offset("fg_block").x, -90);
  slow.s.frame(0.8);
  EXPECT_EQ(slow.offset("fg_block"), (Vec2{-90, 0}));
}

TEST(ScoresEffect, SideTitlesBesideTheEffectOnlyWhenAsked) {
  EffectSession plain(scores_effect());
  // Without `show_titles` the titles are not merely hidden: no such control exists.
  EXPECT_EQ(plain.s.find("teammates_title"), nullptr);
  EffectSession e(scores_effect({{"show_titles", true}}));
  const layout::Rect effect = e.rect("scores_effect");
  const layout::Rect mates = e.rect("teammates_title");
  const layout::Rect enemies = e.rect("enemies_title");
  // Each title touches the effect's edge with no gap, and the two lines on `y` compare vertical
  // centres, so titles may differ from the effect in height.
  EXPECT_EQ(mates.right(), effect.x);
  EXPECT_EQ(enemies.x, effect.right());
  EXPECT_EQ(mates.y + mates.h / 2, effect.y + effect.h / 2);
  EXPECT_EQ(enemies.y + enemies.h / 2, effect.y + effect.h / 2);
  EXPECT_EQ(effect.w, 412);  // the titles stand outside the effect's size
  EXPECT_EQ(e.colour("teammates_title"), "#62b4ffff");
  EXPECT_EQ(e.colour("enemies_title"), "#fd3846ff");
}

}  // namespace
}  // namespace ui::results_test
