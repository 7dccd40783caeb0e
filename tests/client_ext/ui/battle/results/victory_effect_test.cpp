// The victory banner: its colours and title by result, its entrance from the "hidden" column to
// the "visible" one, and its look without an entrance.
#include "client_ext/ui/battle/results/victory_effect.hpp"

#include <gtest/gtest.h>

#include "tests/client_ext/ui/battle/results/effects_session.hpp"

namespace ui::results_test {
namespace {

using battle::results::victory_effect;

struct Offsets {
  double vblock, hsmallblock, hbigblock, hvlines, hlines, mblock_h, mblock_v;
};
constexpr Offsets kVisible{30, 150, 0, 165, 180, 0, 0};
constexpr Offsets kHidden{5, 300, 150, -150, 300, 90, -90};

// Where each part's centre stands from the banner's centre.
void expect_offsets(EffectSession& e, const Offsets& o) {
  EXPECT_EQ(e.offset("up_block"), (Vec2{0, -o.vblock}));
  EXPECT_EQ(e.offset("down_block"), (Vec2{0, o.vblock}));
  EXPECT_EQ(e.offset("left_small_block"), (Vec2{-o.hsmallblock, 0}));
  EXPECT_EQ(e.offset("right_small_block"), (Vec2{o.hsmallblock, 0}));
  EXPECT_EQ(e.offset("left_big_block"), (Vec2{-o.hbigblock, 0}));
  EXPECT_EQ(e.offset("right_big_block"), (Vec2{o.hbigblock, 0}));
  EXPECT_EQ(e.offset("left_up_line"), (Vec2{-o.hvlines, -4}));
  EXPECT_EQ(e.offset("left_down_line"), (Vec2{-o.hvlines, 4}));
  EXPECT_EQ(e.offset("right_up_line"), (Vec2{o.hvlines, -4}));
  EXPECT_EQ(e.offset("right_down_line"), (Vec2{o.hvlines, 4}));
  EXPECT_EQ(e.offset("left_line"), (Vec2{-o.hlines, 0}));
  EXPECT_EQ(e.offset("right_line"), (Vec2{o.hlines, 0}));
  EXPECT_EQ(e.offset("middle_block"), (Vec2{o.mblock_h, o.mblock_v}));
  EXPECT_EQ(e.offset("title"), (Vec2{0, 0}));
}

TEST(VictoryEffect, ColoursAndTitleByResult) {
  struct Row {
    const char* state;
    std::uint32_t vblock, hsmallblock, hbigblock, hvlines, mblock;
    const char* title;
  } rows[] = {
      {"win", 0x098dff80, 0x098dff80, 0x349ffcff, 0x62ffff80, 0x2b67faff, "Victory"},
      {"tie", 0xadbcd380, 0xadbcd380, 0xadbcd3ff, 0xadbcd380, 0x60606080, "Draw"},
      {"lose", 0xdd022180, 0xdd022180, 0xdd0221ff, 0xffa9c380, 0xfa5a2bff, "Defeat"},
  };
  EffectSession e(victory_effect({{"state", bound_state()}}));
  e.s.set("translations.battle_results_win_title", Value("Victory"));
  e.s.set("translations.battle_results_tie_title", Value("Draw"));
  e.s.set("translations.battle_results_lose_title", Value("Defeat"));
  for (const Row& r : rows) {
    SCOPED_TRACE(r.state);
    e.set_state(r.state);
    EXPECT_EQ(e.var("victory_effect", "vblock_color"), colour_of(r.vblock));
    EXPECT_EQ(e.var("victory_effect", "hsmallblock_color"), colour_of(r.hsmallblock));
    EXPECT_EQ(e.var("victory_effect", "hbigblock_color"), colour_of(r.hbigblock));
    EXPECT_EQ(e.var("victory_effect", "hvlines_color"), colour_of(r.hvlines));
    EXPECT_EQ(e.var("victory_effect", "mblock_color"), colour_of(r.mblock));
    EXPECT_EQ(e.text("title"), r.title);
    // The parts draw in their colours; the thin lines and the title have none of their own.
    EXPECT_EQ(e.colour("left_big_block"), e.colour("right_big_block"));
    EXPECT_EQ(e.colour("left_line"), "#ffffffff");
  }
  // A change of result recolours at once: the result holder has no transitions.
  for (const std::string& t : e.transitions())
    EXPECT_EQ(t.find("victory_effect.act"), std::string::npos) << t;
}

TEST(VictoryEffect, WithoutStateItIsAWin) {
  EffectSession e(victory_effect());
  EXPECT_EQ(e.state("victory_effect"), "win");
  EXPECT_EQ(e.var("victory_effect", "hbigblock_color"), colour_of(0x349ffcff));
  EXPECT_EQ(e.text("title"), "battle_results_win_title");
}

TEST(VictoryEffect, EntranceFromHiddenToVisible) {
  EffectSession e(victory_effect({{"state", "lose"}, {"animate", true}}));
  EXPECT_EQ(e.transitions(),
            (std::vector<std::string>{"hidden>visible " +
                                      std::string(battle::results::VICTORY_EFFECT_ANIMATION)}));
  // The first frame shows the "hidden" column: transparent, parts out of place, title centred.
  EXPECT_EQ(e.var("victory_effect", "glob_color"), Value(COLOR.TRANSPARENT));
  expect_offsets(e, kHidden);
  EXPECT_EQ(e.colour("left_big_block").substr(7), "00");
  // Halfway the parts are on their way and the banner is fading in.
  e.s.frame(0.5);
  const double halfway = e.offset("left_small_block").x;
  EXPECT_GT(halfway, -300);
  EXPECT_LT(halfway, -150);
  e.s.frame(1.5);
  EXPECT_EQ(e.var("victory_effect", "glob_color"), Value(COLOR.WHITE));
  expect_offsets(e, kVisible);
  EXPECT_EQ(e.colour("left_big_block"), "#dd0221ff");
}

TEST(VictoryEffect, WithoutEntranceVisibleAtOnceAndOnlyRecoloured) {
  EffectSession e(victory_effect({{"state", bound_state()}}), "lose");
  EXPECT_TRUE(e.transitions().empty());
  expect_offsets(e, kVisible);
  EXPECT_EQ(e.colour("left_big_block"), "#dd0221ff");
  e.set_state("tie");
  EXPECT_TRUE(e.transitions().empty());
  EXPECT_EQ(e.colour("left_big_block"), "#adbcd3ff");
  expect_offsets(e, kVisible);
}

TEST(VictoryEffect, MirroredPartsKeepTheirPlaces) {
  EffectSession e(victory_effect());
  // Mirrored parts stand where unmirrored ones would, flipped within their own rectangles.
  EXPECT_EQ(e.rect("down_block").w, 227);
  EXPECT_EQ(e.rect("down_block").h, 24);
  EXPECT_EQ(e.rect("right_up_line").w, 133);
  const layout::Rect banner = e.rect("victory_effect");
  EXPECT_EQ(banner.w, 600);
  EXPECT_EQ(banner.h, 64);  // the middle block's sprite is the tallest part
}

TEST(VictoryEffect, AnUnknownOutcomeShowsNoBanner) {
  EffectSession e(victory_effect({{"state", bound_state()}}), "win");
  EXPECT_TRUE(e.s.get("victory_effect").visible());
  e.set_state("draw");
  EXPECT_FALSE(e.s.get("victory_effect").visible());
  e.set_state("tie");
  EXPECT_TRUE(e.s.get("victory_effect").visible());
}

TEST(VictoryEffect, RefusesALiteralStateItDoesNotKnow) {
  EXPECT_THROW(victory_effect({{"state", "draw"}}), std::invalid_argument);
}

}  // namespace
}  // namespace ui::results_test
