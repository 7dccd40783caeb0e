/*
 * Opens the real shooting-mode dialog by its key and checks what it sends, how its cards react to
 * a press, and how its row, bubble and skip button are laid out. Each test starts a fresh Dialog,
 * because a click leaves state and output behind. The expected lines are compared as whole ordered
 * lists, so an extra or a swapped line fails.
 */
#include "client_ext/ui/tutorial/tutorial_dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::sent;
using shared_test::sound_line;

constexpr const char* kDevMode = "flow_data.GameOptionsModel.dev_mode";

// Screen size, developer flag and translation are all set before the dialog opens, so the first
// layout already uses them. Output from the opening is thrown away.
class Dialog {
 public:
  explicit Dialog(const Value& dev_mode = {}, double width = 1280) {
    Device d;
    d.width = width;
    d.height = 720;
    s.set_device(d);
    // An absent value leaves the path unset, which is a different case from storing false; the
    // skip button test tries both.
    if (present(dev_mode)) s.set(kDevMode, dev_mode);
    s.set("translations.tutor_autoshooting", Value("Shoots by itself"));
    s.client().flow().add_state("TutorialDialog");
    s.open(tutorial_dialog::KEY, "TutorialDialog");
    s.frame(1);
    s.take_output();
  }
  layout::Rect rect(std::string_view query) {
    const auto r = input::input(s.runtime()).screen_rect(s.get(query));
    if (!r) ADD_FAILURE() << "no rectangle for " << query;
    return r.value_or(layout::Rect{});
  }
  Value icon_color(std::string_view card) {
    return s.runtime().eval(s.get(card), state_var("icon_color"));
  }
  Session s;
};

// The choice travels as a JSON boolean in "data", without quotes.
std::string choice_line(bool autoshooting) {
  return std::string(R"({"flow_event":{"name":"tutorial.battle.autoshooting","data":)") +
         (autoshooting ? "true" : "false") + R"(,"target":"default","state":"TutorialDialog"}})";
}
const std::string kPrepare =
    R"({"flow_event":{"name":"tutorial.battle.prepare","target":"default","state":"TutorialDialog"}})";
const std::string kLesson =
    R"({"lesson_completed":{"lesson":"select_shooting_mode","event":"tutorial.battle.autoshooting"}})";

// The order is part of the contract: the choice, the lesson it completes, the request for the
// battle, then the click sound. Asking for the battle before the choice would fail here.
TEST(TutorialDialog, ACardReportsTheChoiceThenAsksForTheBattle) {
  for (const bool autoshooting : {true, false}) {
    Dialog d;
    d.s.click(autoshooting ? "auto_fire" : "manual_shooting");
    EXPECT_EQ(sent(d.s), (std::vector<std::string>{choice_line(autoshooting), kLesson, kPrepare,
                                                   sound_line("click")}));
  }
}

TEST(TutorialDialog, AHeldCardDims) {
  Dialog d;
  EXPECT_EQ(d.icon_color("manual_shooting"), Value(COLOR.WHITE));
  d.s.press("manual_shooting");
  EXPECT_EQ(d.icon_color("manual_shooting"), Value(COLOR.WHITE_ALPHA_05));
  // The colour is evaluated in each card's own scope, so holding one card must leave the other at
  // full white.
  EXPECT_EQ(d.icon_color("auto_fire"), Value(COLOR.WHITE));
  d.s.release("manual_shooting");
  EXPECT_EQ(d.icon_color("manual_shooting"), Value(COLOR.WHITE));
}

TEST(TutorialDialog, TheSkipButtonShowsOnlyInDeveloperMode) {
  for (const Value& off : {Value(), Value(false)}) {
    Dialog d(off);
    EXPECT_FALSE(d.s.get("skip_button").visible());
  }
  Dialog d(true);
  ASSERT_TRUE(d.s.get("skip_button").visible());
  // Under the manual card's right end.
  const layout::Rect skip = d.rect("skip_button");
  const layout::Rect column = d.rect("manual_shooting");
  EXPECT_EQ(skip.w, 200);
  EXPECT_EQ(skip.h, 60);
  // The reference is the control that holds the button, not the card's own rectangle. The button
  // hangs below it: its bottom is 70 points lower and it is 60 high, which leaves a gap of 10.
  const layout::Rect manual =
      *input::input(d.s.runtime()).screen_rect(*d.s.get("skip_button").parent());
  EXPECT_DOUBLE_EQ(skip.right(), manual.right());
  EXPECT_DOUBLE_EQ(skip.bottom(), manual.bottom() + 70);
  EXPECT_GT(skip.y, column.y);
  d.s.click("skip_button");
  // Here the sound comes before the event, unlike on the cards.
  EXPECT_EQ(
      sent(d.s),
      (std::vector<std::string>{
          sound_line("click"),
          R"({"flow_event":{"name":"dev.tutorial.skip","target":"default","state":"TutorialDialog"}})"}));
}

TEST(TutorialDialog, TheBubbleShowsInPlaceFromTheStart) {
  Dialog d;
  // The description has no "layer" entry while the wrapper stays in place; a raised popup would
  // have one.
  const Value bubble = d.s.describe(d.s.get("auto_fire_popup"));
  EXPECT_FALSE(present(bubble.get("layer")));
  EXPECT_TRUE(d.s.get("auto_fire_popup/tutorial_popup").visible());
  EXPECT_EQ(shared_test::shown_text(d.s, "popup_text/text_column/text"), Value("Shoots by itself"));
  // Below the auto-fire card, its body reaching to the right.
  const layout::Rect card = d.rect("auto_fire"), body = d.rect("bubble/popup_body");
  EXPECT_GE(body.y, card.bottom());
  EXPECT_EQ(body.w, 480);
  EXPECT_GT(body.x + body.w / 2, card.x + card.w / 2);
}

// The hook sits on the row that holds the cards and completes in any case, by mode ALWAYS. Its
// popup_active is false even though the auto-fire bubble is showing, so the two are not linked.
TEST(TutorialDialog, TheRowCarriesTheLessonHook) {
  Dialog d;
  EXPECT_EQ(to_json(d.s.describe(d.s.get("buttons")).get("lesson")),
            R"({"name":"select_shooting_mode","event":"tutorial.battle.autoshooting",)"
            R"("mode":{"$enum":"LessonCompletionMode.ALWAYS"},"popup_active":false})");
}

TEST(TutorialDialog, CardsShareTheRowUpTo580Points) {
  struct Case {
    double screen, card;
  };
  // At 1280 a card gets (1280 - 160) / 2 = 560 points; two cards and the gap of 40 make 1160,
  // leaving 60 at either end. At 2560 the same sum would give 1200, so the limit of 580 applies
  // and 680 is left at either end.
  for (const Case c : {Case{1280, (1280 - 160) / 2.0}, Case{2560, 580}}) {
    Dialog d({}, c.screen);
    // The left cell is measured by its popup wrapper, which takes the card's place in the row.
    const layout::Rect left = d.rect("auto_fire_popup"), right = d.rect("manual_shooting");
    EXPECT_DOUBLE_EQ(left.w, c.card) << c.screen;
    EXPECT_DOUBLE_EQ(right.w, c.card) << c.screen;
    EXPECT_DOUBLE_EQ(right.x - left.right(), 40) << c.screen;
    // The row's free length goes to both ends alike.
    EXPECT_DOUBLE_EQ(left.x, c.screen - right.right()) << c.screen;
    // The card picture keeps its proportions.
    EXPECT_DOUBLE_EQ(d.rect("auto_fire").h, 0.665 * d.rect("auto_fire").w) << c.screen;
  }
}

}  // namespace
}  // namespace ui
