/*
 * Checks the quest cells and the pass progress blocks as laid out on screen. The builders part,
 * quest and pass make view-model records, and Screen loads such a record under the model's name,
 * opens a fixture prototype and runs a frame so that rectangles exist. Tests then compare text,
 * visibility, colours and widths. Several expectations follow from simple shares, such as 150
 * coins of 300 filling half a bar.
 */
#include "tests/fixtures/quests_and_pass.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/shared/quest_part_cell.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/values/dump.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::shown_text;

Value part(bool done) {
  return Record{{"done", done}};
}

// With the last two arguments left out the quest is not renewing, so its parts show and the timer
// does not. The amount 1500 is displayed as "1,500".
Value quest(std::string_view title, List parts, Value restore = Value(""), Value left = Value()) {
  return Record{{"title", std::string(title)},
                {"award", Record{{"currency", "gold"}, {"amount", 1500}}},
                {"parts", Value(std::move(parts))},
                {"nextRestoreTime", restore},
                {"timeLeftStr", left}};
}

// Owns the session, so controls obtained from it must not be used after the Screen is gone.
class Screen {
 public:
  // The view is written before opening so that the first frame already sees it. What opening and
  // that frame reported is dropped.
  Screen(std::string_view key, std::string_view model, const Record& view) {
    for (const auto& [k, v] : view.named()) s.set("view_models." + std::string(model) + "." + k, v);
    s.open(key, "Main");
    s.frame(0.1);
    s.take_output();
  }
  // A control without a rectangle fails the test but does not stop it: the caller carries on with
  // a default Rect, so further mismatches may follow from the same cause.
  layout::Rect rect(Control& c) {
    const auto r = input::input(s.runtime()).screen_rect(c);
    if (!r) ADD_FAILURE() << "no rectangle for " << c.path();
    return r.value_or(layout::Rect{});
  }
  layout::Rect rect(std::string_view query) { return rect(s.get(query)); }
  // Quest cells are reached by position, in the order of the model's list; at() throws when the
  // index is past the end.
  Control& cell(std::size_t i) { return *s.get("quests").children().at(i); }
  Session s;
};

TEST(QuestCell, EachPartIsASegmentLitWhenDone) {
  Screen q(fixtures::kQuestList, "quests_view",
           {{"quests", list(quest("Win 3 battles", list(part(true), part(false), part(false))))}});
  Control& parts = q.s.get("quest_states");
  // Must be an ASSERT, because the code below indexes three segments and three widths.
  ASSERT_EQ(parts.children().size(), 3u);
  std::vector<double> widths;
  for (const auto& seg : parts.children()) {
    widths.push_back(q.rect(*seg).w);
    // Every segment shows the full award amount; it is not divided among the parts.
    EXPECT_EQ(shown_text(q.s, seg->path() + "/amount"), Value("1,500"));
  }
  EXPECT_EQ(widths[0], widths[1]);
  // Together with the line above this pins all three widths to the same value, here 370 / 3, about
  // 123.33 points.
  EXPECT_EQ(widths[1], widths[2]);
  // 400 less the padding of 10 at each end and two gaps of 5, in three.
  EXPECT_DOUBLE_EQ(widths[0], (400 - 20 - 10) / 3.0);
  // Evaluates the state variable on the segment itself, so two segments can give different colours
  // for the same name.
  const auto color = [&](std::size_t i) {
    return q.s.runtime().eval(*parts.children()[i], state_var("color"));
  };
  EXPECT_EQ(color(0), Value(COLOR.YELLOW));
  EXPECT_EQ(color(1), Value(Color(1, 1, 1, 0.5)));
  EXPECT_EQ(q.s.runtime().eval(*parts.children()[0], state_var("sprite")),
            Value(shared::PART_DONE_SPRITE));
  EXPECT_EQ(shown_text(q.s, "quest/title"), Value("Win 3 battles"));
  EXPECT_FALSE(q.s.get("timer").visible());
  EXPECT_FALSE(q.s.get("completed").visible());
}

TEST(QuestCell, AnEmptyPartListLeavesTheRowEmpty) {
  Screen q(fixtures::kQuestList, "quests_view", {{"quests", list(quest("Nothing", List{}))}});
  EXPECT_TRUE(q.s.get("quest_states").children().empty());
  // Having no parts empties the row without hiding it; a renewing quest, in contrast, hides it.
  EXPECT_TRUE(q.s.get("quest_states").visible());
}

TEST(QuestCell, TheAwardLineHidesOnlyWhenHiddenAndRenewing) {
  struct Case {
    Value hide_award;
    Value restore;
    bool award_shown;
  };
  // The award goes away only in the row where hide_award is true and a restore date is given. With
  // the same date, a false or absent hide_award leaves it on show.
  const Case cases[] = {
      {true, Value(""), true},
      {true, Value("2027-01-01"), false},
      {Value(), Value("2027-01-01"), true},
      {false, Value("2027-01-01"), true},
  };
  for (const Case& c : cases) {
    Screen q(fixtures::kQuestList, "quests_view",
             {{"hide_award", c.hide_award},
              {"quests", list(quest("Q", list(part(true)), c.restore, Value("3h 12m")))}});
    EXPECT_EQ(q.s.get("quest/award").visible(), c.award_shown)
        << dump_scalar(c.hide_award) << " " << dump_scalar(c.restore);
  }
}

TEST(QuestCell, ARenewingQuestShowsTheModelsTimeAndTheSign) {
  // The displayed time is the model's timeLeftStr as it stands; it is not worked out from the
  // restore date.
  Screen q(fixtures::kQuestList, "quests_view",
           {{"quests", list(quest("Q", list(part(true), part(true)), Value("2027-01-01"),
                                  Value("3h 12m")))}});
  EXPECT_FALSE(q.s.get("quest_states").visible());
  EXPECT_TRUE(q.s.get("timer").visible());
  EXPECT_EQ(shown_text(q.s, "timer/time_left"), Value("3h 12m"));
  // The sign sits in the cell's top right corner, 4 points in from both edges.
  const layout::Rect sign = q.rect("completed"), cell = q.rect(q.cell(0));
  EXPECT_EQ(sign.right(), cell.right() - 4);
  EXPECT_EQ(sign.y, cell.y + 4);
}

// Coins and target are the inputs the bar tests vary; step 7 is what both stage labels must read.
Record pass(double coins, double target, Value award = Value()) {
  return {{"step", 7},
          {"coins", coins},
          {"target", target},
          {"award", award},
          {"item", "/client_ext/sprites/items/rifle.sprite"}};
}

// The flat bar's fill, and the big bar's done part and rest.
Control& flat_fill(Session& s) {
  // Neither bar's parts are looked up by name here, so the child positions in these two helpers
  // must follow any change to the bars' structure.
  return *s.get("small/progress/stage_progress/bar").children().at(1)->children().at(0);
}
Control& big_part(Session& s, std::size_t i) {
  return *s.get("full/progress/stage_progress/bar").children().at(0)->children().at(i);
}

TEST(PassBlocks, TheCoinsShowOverBarsAtTheirShare) {
  Screen p(fixtures::kPassBlocks, "pass_view",
           pass(150, 300, Value("/client_ext/sprites/awards/chest.sprite")));
  EXPECT_EQ(shown_text(p.s, "full/progress/stage_progress/coins_row/coins_line/coins"),
            Value("150 / 300"));
  EXPECT_EQ(shown_text(p.s, "small/progress/stage_progress/coins"), Value("150 / 300"));
  EXPECT_EQ(shown_text(p.s, "full/step_row/step/stage_badge/stage"), Value("7"));
  EXPECT_EQ(shown_text(p.s, "small/step_row/step/stage"), Value("7"));
  // 150 of 300 is one half: the flat fill is half its bar, and the big bar's done part is as wide
  // as the rest.
  EXPECT_DOUBLE_EQ(p.rect(flat_fill(p.s)).w, p.rect("small/progress/stage_progress/bar").w / 2);
  EXPECT_DOUBLE_EQ(p.rect(big_part(p.s, 0)).w, p.rect(big_part(p.s, 1)).w);
}

TEST(PassBlocks, EachBarHasItsOwnThreshold) {
  struct Case {
    double coins;
    bool flat_fill, big_done, big_rest;
  };
  // Out of 300, 15 coins are 5% and 2 coins about 0.7%. The flat bar shows its fill at 15 but not
  // at 2, while the big bar shows no done part at either. At 300 both are filled and the big bar's
  // rest disappears.
  for (const Case& c :
       {Case{15, true, false, true}, Case{2, false, false, true}, Case{300, true, true, false}}) {
    Screen p(fixtures::kPassBlocks, "pass_view", pass(c.coins, 300, Value("/a.sprite")));
    EXPECT_EQ(flat_fill(p.s).visible(), c.flat_fill) << c.coins;
    EXPECT_EQ(big_part(p.s, 0).visible(), c.big_done) << c.coins;
    EXPECT_EQ(big_part(p.s, 1).visible(), c.big_rest) << c.coins;
  }
  // All coins in: the done part fills the row.
  Screen full(fixtures::kPassBlocks, "pass_view", pass(300, 300, Value("/a.sprite")));
  EXPECT_DOUBLE_EQ(full.rect(big_part(full.s, 0)).w,
                   full.rect("full/progress/stage_progress/bar").w);
}

TEST(PassBlocks, TheAwardPictureChoosesTheThumbnailForm) {
  // Given at all (here a binding, whatever it reads), the prop chooses the thumbnail form; the
  // small block is given none and shows the flat bar.
  for (const Value& award :
       {Value("/client_ext/sprites/awards/chest.sprite"), Value(""), Value()}) {
    Screen p(fixtures::kPassBlocks, "pass_view", pass(10, 300, award));
    // find is used because the two forms differ in which controls exist at all, not in which are
    // visible.
    EXPECT_NE(p.s.find("full/progress/stage_progress/coins_row/award_thumbnail"), nullptr);
    EXPECT_EQ(p.s.find("small/progress/stage_progress/coins_row"), nullptr);
    EXPECT_NE(p.s.find("small/progress/coin"), nullptr);
  }
}

TEST(PassBlocks, AZeroTargetLeavesTheBarsEmptyWithoutFaults) {
  Screen p(fixtures::kPassBlocks, "pass_view", pass(0, 0, Value("/a.sprite")));
  for (const Value& line : p.s.take_output())
    EXPECT_FALSE(present(line.get("diagnostic"))) << to_json(line);
  EXPECT_EQ(shown_text(p.s, "small/progress/stage_progress/coins"), Value("0 / 0"));
}

}  // namespace
}  // namespace ui
