/*
 * Opens the battle waiting dialog over a view model that the tests control, then checks its texts,
 * its leave button and what the player's input sends. The fixture prepares a fresh session for
 * each test, and the tests change single view model values while the dialog stays open.
 */
#include "client_ext/ui/shared/wait_battle.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::open_dialog;
using shared_test::sent;
using shared_test::shown_text;

class WaitBattle : public ::testing::Test {
 protected:
  WaitBattle() {
    // Each translation is its own key with a "tr:" prefix, so a shown title tells which key the
    // dialog asked for.
    for (const std::string key : {"searching_players_title", "starting_battle_title"})
      s.set("translations." + key, Value("tr:" + key));
    s.set("translations.timer_s", Value("{} s"));
    s.set("view_models.battle_phase_checker_view.canLeaveQueue", Value(true));
    s.set("view_models.battle_phase_checker_view.waitTimer", Value(12.6));
    // Opened last, once the texts and view values it reads are in place.
    open_dialog(s, WAIT_BATTLE_KEY, "Lobby");
  }
  Session s;
};

TEST_F(WaitBattle, ShowsTitleAndWholeSecondsWaited) {
  EXPECT_EQ(shown_text(s, "content_box/title"), Value("tr:searching_players_title"));
  // Seconds are rounded to the nearest whole number, not cut off: 12.6 shows as 13, and 59.4 below
  // as 59. The number then replaces the {} of the translation.
  EXPECT_EQ(shown_text(s, "content_box/timer"), Value("13 s"));
  s.set("view_models.battle_phase_checker_view.waitTimer", Value(59.4));
  EXPECT_EQ(shown_text(s, "content_box/timer"), Value("59 s"));
}

TEST_F(WaitBattle, LeaveButtonWhileTheQueueCanBeLeft) {
  EXPECT_TRUE(s.get("leave_battle").visible());
  s.click("leave_battle");
  // Leaving plays no sound.
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("lobby.battle.leave_queue", "default")});

  // The same flag drives both the button and the title, so they change together.
  s.set("view_models.battle_phase_checker_view.canLeaveQueue", Value(false));
  EXPECT_FALSE(s.get("leave_battle").visible());
  EXPECT_EQ(shown_text(s, "content_box/title"), Value("tr:starting_battle_title"));
}

// The frame's root is the dialog frame's own, without a name of the dialog's: queries go by
// the frame's inner names.
TEST_F(WaitBattle, TheFrameRootKeepsNoNameOfItsOwn) {
  const Control* root = &s.get("content_box");
  while (root->parent()) root = root->parent();
  EXPECT_EQ(root->name(), "");
}

TEST_F(WaitBattle, PlayerCannotCloseIt) {
  EXPECT_FALSE(s.get("close_btn").visible());
  s.key("Esc");
  s.key("Back");
  s.click(Vec2{640, 20});
  // Neither key nor the click away from the content may send a thing, so the list has to be empty.
  EXPECT_EQ(sent(s), std::vector<std::string>{});
}

}  // namespace
}  // namespace ui
