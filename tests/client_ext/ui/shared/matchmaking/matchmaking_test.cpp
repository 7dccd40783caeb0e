/*
 * Checks the matchmaking panel: the values it shows, its entry animation, and how the queue is
 * left by button or by key. The fixture fills the view model and the translations before opening
 * the panel in the `Lobby` state, then drops the output so far. Tests change the model or send
 * input, and pass frames where an animation has to finish first.
 */
#include "client_ext/ui/shared/matchmaking/matchmaking.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::Laid;
using shared_test::sent;
using shared_test::shown_text;
using shared_test::states;

class MatchmakingView : public ::testing::Test {
 protected:
  // With the default argument each test starts in a queue that can be left. The title in the model
  // is a translation key, so the panel has to look up `mm_title` to show `Searching`.
  explicit MatchmakingView(bool can_leave = true) {
    s.client().flow().add_state("Lobby");
    s.set("translations.mm_title", Value("Searching"));
    s.set("view_models.matchmaking_view.matchmakingTitle", Value("mm_title"));
    s.set("view_models.matchmaking_view.canLeaveQueue", Value(can_leave));
    s.set("view_models.matchmaking_view.time", Value(12.6));
    s.set("view_models.matchmaking_view.leftProgress", Value(0.5));
    s.set("view_models.matchmaking_view.rightProgress", Value(1));
    s.open(shared::matchmaking::MATCHMAKING_KEY, "Lobby");
    s.take_output();
  }
  Session s;
};

TEST_F(MatchmakingView, ShowsTitleSecondsAndBothSidesProgress) {
  EXPECT_EQ(shown_text(s, "matchmaking/title"), Value("Searching"));
  // Seconds are rounded to a whole number, 12.6 to 13 and 0.4 to 0. Progress is a share from 0 to
  // 1 shown as a percentage with two decimals, so 0.123 reads 12.30.
  EXPECT_EQ(shown_text(s, "seconds"), Value("13"));
  EXPECT_EQ(shown_text(s, "left_progress/percent"), Value("50.00"));
  EXPECT_EQ(shown_text(s, "right_progress/percent"), Value("100.00"));
  s.set("view_models.matchmaking_view.leftProgress", Value(0.123));
  s.set("view_models.matchmaking_view.time", Value(0.4));
  EXPECT_EQ(shown_text(s, "left_progress/percent"), Value("12.30"));
  EXPECT_EQ(shown_text(s, "seconds"), Value("0"));
}

TEST_F(MatchmakingView, PlaysItsEntryOnceWhenCreated) {
  s.frame(2);
  std::vector<std::string> played;
  for (const TransitionRecord& t : transition_log(s.runtime()))
    played.push_back(t.path + " " + t.from + ">" + t.to + " " + t.file);
  // Two entries are expected, not three: the adjacent literals join into one string, so the space
  // before the file path has to stay. A second play of either transition within the two seconds
  // would fail the comparison.
  EXPECT_EQ(played, (std::vector<std::string>{
                        "matchmaking start>_end /client_ext/ui/shared/matchmaking/animation.act",
                        "matchmaking/leave_button_holder hidden>visible "
                        "/client_ext/ui/shared/matchmaking/button_transition.act",
                    }));
  // At the end the bars stand 240 points either side of the centre.
  Laid laid(s);
  const layout::Rect left = laid.must("left_progress"), right = laid.must("right_progress");
  EXPECT_DOUBLE_EQ(left.x + left.w / 2, 640 - 240);
  EXPECT_DOUBLE_EQ(right.x + right.w / 2, 640 + 240);
}

TEST_F(MatchmakingView, LeavesTheQueueByButtonAndByBack) {
  // The button grows in first.
  s.frame(1);
  s.click("leave_battle");
  // The same event carries `default` when it comes from the button and `owner` when it comes from
  // a key. Reading the sent lines also clears them, so each check sees one action.
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("lobby.battle.leave_queue", "default")});
  s.key("Esc");
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("lobby.battle.leave_queue", "owner")});
  s.key("Back");
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("lobby.battle.leave_queue", "owner")});
}

TEST_F(MatchmakingView, QueueThatCannotBeLeftCollapsesTheButtonAndSilencesBack) {
  // The button finishes appearing before it is told to go, so the next second belongs to its
  // hiding.
  s.frame(1);
  s.set("view_models.matchmaking_view.canLeaveQueue", Value(false));
  s.frame(1);
  EXPECT_EQ(states(s, "leave_button_holder"), R"(["hidden"])");
  {
    // Shrunk to no width about its top centre: every point lands on the centre line.
    Laid laid(s);
    const layout::Rect holder = laid.must("leave_button_holder");
    const layout::Affine t = laid.transform("leave_button_holder");
    // Layout still gives the holder its full rectangle; the shrinking is in the transform. Both
    // top corners are therefore sent through it, and they have to meet at the middle with their
    // height unchanged.
    const Vec2 left = t.apply({holder.x, holder.y}), right = t.apply({holder.right(), holder.y});
    EXPECT_DOUBLE_EQ(left.x, holder.x + holder.w / 2);
    EXPECT_DOUBLE_EQ(right.x, holder.x + holder.w / 2);
    EXPECT_DOUBLE_EQ(left.y, holder.y);
  }
  s.key("Esc");
  s.key("Back");
  s.click("leave_battle");
  EXPECT_EQ(sent(s), std::vector<std::string>{});
  EXPECT_FALSE(s.get("back_handler").visible());

  s.set("view_models.matchmaking_view.canLeaveQueue", Value(true));
  // The state turns back at once, with no frame in between, and the key works again without
  // waiting for the button to grow.
  EXPECT_EQ(states(s, "leave_button_holder"), R"(["visible"])");
  s.key("Esc");
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("lobby.battle.leave_queue", "owner")});
}

}  // namespace
}  // namespace ui
