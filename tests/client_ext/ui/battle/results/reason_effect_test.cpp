// The reason effect: its box as wide as 1.2 times its text between two bars, its entrance, and
// an empty reason.
#include "client_ext/ui/battle/results/reason_effect.hpp"

#include <gtest/gtest.h>

#include "tests/client_ext/ui/battle/results/effects_session.hpp"

namespace ui::results_test {
namespace {

using battle::results::reason_effect;
using battle::results::REASON_EFFECT_ANIMATION;

TEST(ReasonEffect, TextBetweenBarsInABoxOfATenthMore) {
  // The reason is bound to the session's state value, so the second argument is the text shown.
  EffectSession e(reason_effect({{"reason", bind("effect_view.state")}}), "Time is up");
  EXPECT_EQ(e.text("reason"), "Time is up");
  const layout::Rect text = e.rect("reason");
  const layout::Rect box = e.rect("bg");
  // A text measuring 100 by 20 would get a box of 120 by 22.
  EXPECT_DOUBLE_EQ(box.w, 1.2 * text.w);
  EXPECT_DOUBLE_EQ(box.h, 1.1 * text.h);
  EXPECT_EQ(e.rect("left_bar").right(), box.x);
  EXPECT_EQ(e.rect("right_bar").x, box.right());
  EXPECT_EQ(e.rect("left_bar").h, box.h);
  // The two bars together add 10 to the box's width.
  EXPECT_EQ(e.rect("reason_effect").w, box.w + 10);
  EXPECT_EQ(e.colour("bg/shade"), "#00000066");
  EXPECT_EQ(e.rect("bg/shade"), box);
  EXPECT_EQ(e.colour("reason"), "#ffffffff");
  // Without `animate` the effect stands finished from the first frame, and no transition begins.
  EXPECT_TRUE(e.transitions().empty());
}

TEST(ReasonEffect, AnEmptyReasonLeavesTheBars) {
  EffectSession e(reason_effect({{"reason", bind("effect_view.state")}}), "");
  // The box follows the text's width, so an empty text gives 1.2 times 0, and only the bars' 10
  // remain.
  EXPECT_EQ(e.rect("bg").w, 0);
  EXPECT_EQ(e.rect("reason_effect").w, 10);
}

TEST(ReasonEffect, EntranceWidensTheBoxFromNothing) {
  EffectSession e(reason_effect({{"reason", "Base captured"}, {"animate", true}}));
  // The session's constructor has already run a frame of zero length: the entrance has begun but
  // no time has passed, so the box is still closed and the bars transparent.
  EXPECT_EQ(e.transitions(),
            (std::vector<std::string>{"hidden>visible " + std::string(REASON_EFFECT_ANIMATION)}));
  EXPECT_EQ(e.rect("bg").w, 0);
  EXPECT_EQ(e.colour("left_bar"), "#ffffff00");
  // By the end of this frame the entrance is over, and the box has the same 1.2 ratio as without
  // animation.
  e.s.frame(1);
  EXPECT_DOUBLE_EQ(e.rect("bg").w, 1.2 * e.rect("reason").w);
  EXPECT_EQ(e.colour("left_bar"), "#ffffffff");
}

}  // namespace
}  // namespace ui::results_test
