/*
 * Checks the league ladder of the rating dialog: where each league's picture stands, which column
 * and division are lit, and when the reward row shows. The fixture builds a model with a generated
 * league list and opens the dialog; each test then changes the model, runs a frame and inspects
 * the columns under "ladder". Positions are measured from the laid out rectangles, and
 * highlighting is read from the controls' states.
 */
#include "client_ext/ui/lobby/account/rating.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::lobby::account {
namespace {

using shared_test::sent;
using Lines = std::vector<std::string>;

// `count` leagues of two divisions each, ids from 1.
Value leagues(int count) {
  std::string list = "[";
  for (int i = 1; i <= count; ++i) {
    if (i > 1) list += ",";
    // Thresholds rise by 1000 per league: leagues(2) gives "L1" at 1000 and "L2" at 2000.
    list += R"({"league": )" + std::to_string(i) + R"(, "leagueTitle": "L)" + std::to_string(i) +
            R"(", "leagueThreshold": )" + std::to_string(i * 1000) +
            R"(, "divisions": [{"division": 1, "title": "I"}, {"division": 2, "title": "II"}]})";
  }
  return parse_json(list + "]");
}

class LeagueLadder : public ::testing::Test {
 protected:
  LeagueLadder() {
    s.set("view_models.account_rating_view",
          parse_json(R"({"league": 2, "division": 1, "rating": 1234, "nextLeague": 2,
                         "nextDivision": 2, "nextLeagueTitle": "L2", "nextDivisionTitle": "II"})"));
    // Comes after the model is set as a whole, since it adds the list and its count to that
    // record.
    ladder(3, 3);
    shared_test::open_dialog(s, RATING_KEY, "Account");
  }
  // The list length and the count told to the dialog are separate arguments, so that a test can
  // make them disagree or leave the count null.
  void ladder(int count, const Value& counted) {
    s.set("view_models.account_rating_view.leagues", leagues(count));
    s.set("view_models.account_rating_view.leaguesCount", counted);
  }
  // The pointers are borrowed from the control tree. Fetch them again after a changed list and a
  // frame, since the columns may have been rebuilt.
  std::vector<Control*> columns() {
    std::vector<Control*> out;
    for (const auto& c : s.get("ladder").children()) out.push_back(c.get());
    return out;
  }
  // The picture's centre as a fraction of its area's height from the top.
  double picture_height(Control& column) {
    // In these rectangles index 1 is the top and index 3 the height. An area at 100 of height 200
    // with an icon at 180 of height 40 gives (180 + 20 - 100) / 200 = 0.5.
    const Value area = s.describe(*find(column, "picture_area")).get("rect");
    const Value icon = s.describe(*find(column, "league_icon")).get("rect");
    const auto& a = area.record().positional();
    const auto& i = icon.record().positional();
    return (i[1].number() + i[3].number() / 2 - a[1].number()) / a[3].number();
  }
  // Searches depth first, starting with the control itself, and returns null if no name matches.
  // The callers use the result unchecked, so a renamed control crashes the test instead of failing
  // it.
  static Control* find(Control& c, std::string_view name) {
    if (c.name() == name) return &c;
    for (const auto& k : c.children())
      if (Control* f = find(*k, name)) return f;
    return nullptr;
  }
  std::string state_of(const Control& c) { return to_json(s.describe(c).get("states")); }
  Session s;
};

TEST_F(LeagueLadder, PicturesClimbFromTheBottomEdgeToTheTopEdge) {
  struct Case {
    int count;
    Value counted;
    std::vector<double> heights;
  };
  // With a matching count n, column i stands at 1 - i / (n - 1): for four leagues 1, 2/3, 1/3 and
  // 0. Where the count is too small, the same sum leaves the range, such as -1 for the third
  // column with a count of 2, and the expected value is the nearest edge.
  for (const Case& c : {Case{3, Value(3), {1, 0.5, 0}}, Case{4, Value(4), {1, 2.0 / 3, 1.0 / 3, 0}},
                        // One league stands where any first league does.
                        Case{1, Value(1), {1}}, Case{1, Value(), {1}},
                        // A count that disagrees with the list keeps every picture in its area.
                        Case{3, Value(2), {1, 0, 0}}, Case{2, Value(0), {1, 1}}}) {
    ladder(c.count, c.counted);
    s.frame(0);
    const std::vector<Control*> cols = columns();
    ASSERT_EQ(cols.size(), c.heights.size());
    for (std::size_t i = 0; i < cols.size(); ++i) {
      const double h = picture_height(*cols[i]);
      // A count of 1 makes the divisor n - 1 zero, so a result that is not a number is checked for
      // by itself.
      EXPECT_TRUE(std::isfinite(h));
      EXPECT_NEAR(h, c.heights[i], 1e-3) << c.count << " leagues, column " << i;
    }
  }
}

TEST_F(LeagueLadder, OnlyThePlayersLeagueAndDivisionAreBright) {
  struct Case {
    int league, division;
    std::vector<std::string> columns;  // the state of each column, then of each division label
  };
  // League 9 is not among the three on the ladder, so no column may light up.
  for (const Case& c : {Case{2, 1, {"inactive", "active", "inactive"}},
                        Case{3, 2, {"inactive", "inactive", "active"}},
                        Case{9, 1, {"inactive", "inactive", "inactive"}}}) {
    s.set("view_models.account_rating_view.league", Value(c.league));
    s.set("view_models.account_rating_view.division", Value(c.division));
    s.frame(0);
    // Counts the lit division labels over all columns, to show that division 1 or 2 of another
    // league is not lit along with the player's.
    int bright = 0;
    const std::vector<Control*> cols = columns();
    for (std::size_t i = 0; i < cols.size(); ++i) {
      EXPECT_EQ(state_of(*cols[i]), R"([")" + c.columns[i] + R"("])") << c.league << " " << i;
      const bool active = c.columns[i] == "active";
      EXPECT_EQ(find(*cols[i], "rating_line")->visible(), active);
      EXPECT_TRUE(find(*cols[i], "current_rating")->visible()) << "the line's room is kept";
      const Control* divisions = find(*cols[i], "divisions");
      for (std::size_t d = 0; d < divisions->children().size(); ++d) {
        const bool lit = state_of(*divisions->children()[d]) == R"(["active"])";
        // Division ids start at 1 and child indexes at 0, hence the + 1.
        EXPECT_EQ(lit, active && static_cast<int>(d) + 1 == c.division) << c.league << " " << i;
        bright += lit;
      }
    }
    EXPECT_EQ(bright, c.league <= 3 ? 1 : 0);
  }
}

TEST_F(LeagueLadder, TheRewardRowNeedsBothTheNextLeagueAndDivision) {
  // The fixture's model has both a next league and a next division, so the row starts out visible.
  EXPECT_TRUE(s.get("reward").visible());
  s.click("button_rating_reward_discover");
  EXPECT_EQ(
      sent(s),
      (Lines{
          shared_test::sound_line("click"),
          R"({"flow_event":{"name":"lobby.account.rating.awards","target":"default","state":"Account"}})"}))
      << "and no close_dialog";
  // Zero, empty text, false and null all count as no next division.
  for (const Value& none : {Value(0), Value(""), Value(false), Value()}) {
    s.set("view_models.account_rating_view.nextDivision", none);
    s.frame(0);
    EXPECT_FALSE(s.get("reward").visible()) << to_json(none);
  }
  // The division is valid again here, so the row can be hidden only by the empty league.
  s.set("view_models.account_rating_view.nextDivision", Value(1));
  s.set("view_models.account_rating_view.nextLeague", Value(""));
  s.frame(0);
  EXPECT_FALSE(s.get("reward").visible());
}

}  // namespace
}  // namespace ui::lobby::account
