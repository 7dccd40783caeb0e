// The MVP banner: the outcome of its view model from the first frame, opaque and in place, and
// recoloured at once when the outcome changes.
#include "client_ext/ui/battle/results/mvp/mvp_victory_legacy.hpp"

#include <gtest/gtest.h>

#include "runtime/driver/session.hpp"
#include "runtime/states/states.hpp"

namespace ui::results_test {
namespace {

using battle::results::mvp::MVP_VICTORY_KEY;

std::string colour(Session& s, std::string_view name) {
  for (const Value& it : s.draw(name).get("items").record().positional())
    if (it.get("control") == Value(name)) return std::string(it.get("color").text());
  return "";
}

TEST(MvpBanner, DefeatOpaqueFromTheFirstFrameThenRecolouredAtOnce) {
  Session s;
  s.set("view_models.battle_results_mvp_view.state", Value("lose"));
  s.set("translations.battle_results_lose_title", Value("Defeat"));
  s.set("translations.battle_results_win_title", Value("Victory"));
  s.open(MVP_VICTORY_KEY, "Results");
  s.frame(0);
  EXPECT_TRUE(transition_log(s.runtime()).empty());
  EXPECT_EQ(colour(s, "left_big_block"), "#dd0221ff");
  EXPECT_EQ(colour(s, "title"), "#ffffffff");
  EXPECT_EQ(s.describe(s.get("title")).get("text"), Value("Defeat"));
  s.set("view_models.battle_results_mvp_view.state", Value("win"));
  s.frame(0);
  EXPECT_TRUE(transition_log(s.runtime()).empty());
  EXPECT_EQ(colour(s, "left_big_block"), "#349ffcff");
  EXPECT_EQ(s.describe(s.get("title")).get("text"), Value("Victory"));
}

}  // namespace
}  // namespace ui::results_test
