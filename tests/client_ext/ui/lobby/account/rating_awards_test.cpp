/*
 * Opens the next reward dialog on a prepared rating model and checks its heading, the note about a
 * reward already received, and its output. The reward list shows whether or not the reward was
 * received.
 */
#include "client_ext/ui/lobby/account/rating_awards.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::lobby::account {
namespace {

using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using Lines = std::vector<std::string>;

class NextRewardDialog : public ::testing::Test {
 protected:
  // The heading translation has two {} places, filled in order by the league title and the
  // division title: "Next: Silver II".
  NextRewardDialog() {
    s.set("translations.rating_reward", Value("Next: {} {}"));
    s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value(""));
    s.set("view_models.account_rating_view",
          parse_json(R"({"nextLeagueTitle": "Silver", "nextDivisionTitle": "II",
                         "nextAwardsReceived": false,
                         "nextAwards": {"hasCurrencies": true, "currencies": [
                           {"type": "Currency", "currency": "gold", "amount": 500}]}})"));
    shared_test::open_dialog(s, RATING_AWARDS_KEY, "Account");
  }
  Session s;
};

TEST_F(NextRewardDialog, TheHeadingNamesTheRewardAndTheNoteFollowsTheReceivedFlag) {
  EXPECT_EQ(shown_text(s, "heading_text"), Value("Next: Silver II"));
  EXPECT_FALSE(shown(s, "award_already_received"));
  EXPECT_TRUE(shown(s, "awards"));
  // Changed while the dialog is open, so the note must follow the model without a reopening; the
  // frame lets it do so.
  s.set("view_models.account_rating_view.nextAwardsReceived", Value(true));
  s.frame(0);
  EXPECT_TRUE(shown(s, "award_already_received"));
  EXPECT_TRUE(shown(s, "awards")) << "above the same list";
}

TEST_F(NextRewardDialog, ItSendsNothingButTheFramesClose) {
  // The sole line sent is the dialog frame's close event, without a click sound.
  s.key("Esc");
  EXPECT_EQ(
      sent(s),
      (Lines{R"({"flow_event":{"name":"close_dialog","target":"owner","state":"Account"}})"}));
}

}  // namespace
}  // namespace ui::lobby::account
