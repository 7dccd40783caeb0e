/*
 * Drives a lobby-like screen through a Session and checks how the lesson layer and the tutorial
 * buttons react to the text stored at kTopLesson. Each test builds a fresh Layered, writes that
 * path or a view model flag, and compares visibility, logged transitions or sent flow events. Sent
 * events are compared as whole JSON lines, so their field order and the "Lobby" state are part of
 * what is checked.
 */
#include "client_ext/ui/tutorial/tutorial_layer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/funnel/funnel.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::sent;

constexpr const char* kTopLesson = "worlds.Flow.TutorialModelSingleComponent.top_lesson";

// A lobby-like screen: a button "below" under the lesson layer, and two tutorial buttons over
// the content, one on the default rule and one on a model flag of its own.
Node layered_screen() {
  // The tiles span 400 to 600 and 800 to 1000, so neither covers the other. tutorial_layer stands
  // last among the children, and the tests count on it lying over all of them.
  return tutorial_root({{"ignored", true}})({
      {"name", "lobby"},
      funnel_root({{"ignored", true}})({
          {"name", "funnel"},
          DBJavaScriptContext({{"name", "view"}, {"model_name", "layer_view"}}),
          button()({
              {"name", "below"},
              Size({{"hfixed", 200}, {"vfixed", 100}}),
              EmitFlowEvent({{"name", "below.clicked"}}),
          }),
          control()({
              {"name", "tile"},
              Size({{"hfixed", 200}, {"vfixed", 100}}),
              Anchor({{"left", 400}}),
              tutorial_button(),
          }),
          control()({
              {"name", "flagged_tile"},
              Size({{"hfixed", 200}, {"vfixed", 100}}),
              Anchor({{"left", 800}}),
              tutorial_button({{"event", "event_awards_learned"}, {"enabled", bind("view.flag")}}),
          }),
          tutorial_layer(),
      }),
  });
}

class Layered {
 public:
  // The lesson is written before the screen opens, so the first frame already sees it. take_output
  // drops what opening sent, which leaves each test only the events it causes itself.
  explicit Layered(std::string_view top = "") {
    s.set(kTopLesson, Value(std::string(top)));
    s.client().flow().add_state("Lobby");
    s.client().open(layered_screen(), "tests.tutorial.layered", "Lobby");
    s.frame(1);
    s.take_output();
  }
  Session s;
};

// cancel_line("open_shop", "owner") ends in "data":"open_shop","target":"owner","state":"Lobby"}}.
// Nothing is escaped, so the arguments must hold no quotes or backslashes.
std::string cancel_line(std::string_view lesson, std::string_view target) {
  return R"({"flow_event":{"name":"tutorial.popup_canceled","data":")" + std::string(lesson) +
         R"(","target":")" + std::string(target) + R"(","state":"Lobby"}})";
}

TEST(TutorialLayer, WithoutALessonOnTopItIsAwayAndLetsTapsThrough) {
  Layered l;
  Control& layer = l.s.get("tutorial_layer");
  EXPECT_FALSE(layer.visible());
  EXPECT_EQ(l.s.describe(layer).get("tag"), Value("tutorial_lesson_"));
  l.s.click("below");
  EXPECT_EQ(sent(l.s),
            std::vector<std::string>{
                R"({"flow_event":{"name":"below.clicked","target":"default","state":"Lobby"}})"});
}

TEST(TutorialLayer, ALessonOnTopDimsAndATapOrEscCancelsIt) {
  Layered l;
  // Without this, a transition logged while the screen opened could satisfy the checks on the log
  // below.
  clear_transition_log(l.s.runtime());
  l.s.set(kTopLesson, Value("open_shop"));
  l.s.frame(1);
  // The tag is the prefix "tutorial_lesson_" plus the lesson, so the layer is found here under a
  // different text than while no lesson is on top.
  Control& layer = l.s.get("tutorial_lesson_open_shop");
  EXPECT_TRUE(layer.visible());
  EXPECT_EQ(l.s.runtime().eval(layer, state_var("layer_color")), Value(Color(0, 0, 0, 0.5)));
  ASSERT_FALSE(transition_log(l.s.runtime()).empty());
  EXPECT_EQ(transition_log(l.s.runtime()).back().file, LAYER_APPEAR_ANIMATION);
  // The button beneath takes nothing; the tap cancels the lesson.
  l.s.click("below");
  EXPECT_EQ(sent(l.s), std::vector<std::string>{cancel_line("open_shop", "default")});
  // The tap only sent an event and left the lesson on top, so Esc can cancel it again; the target
  // tells the two ways apart.
  l.s.key("Esc");
  EXPECT_EQ(sent(l.s), std::vector<std::string>{cancel_line("open_shop", "owner")});
  l.s.set(kTopLesson, Value(""));
  l.s.frame(1);
  EXPECT_FALSE(layer.visible());
  EXPECT_EQ(transition_log(l.s.runtime()).back().file, LAYER_DISAPPEAR_ANIMATION);
}

TEST(TutorialButton, ItSendsItsEventWithTheTopLessonWhileALessonIsOnTop) {
  Layered l;
  EXPECT_FALSE(l.s.get("tile/tutorial_button").visible());
  l.s.set(kTopLesson, Value("battle_pass_progress"));
  EXPECT_TRUE(l.s.get("tile/tutorial_button").visible());
  // Over the content below the layer it is covered; what it sends shows when its trigger fires.
  l.s.client().raise(l.s.get("tile/tutorial_button"), Trigger.CLICK);
  EXPECT_EQ(sent(l.s), std::vector<std::string>{cancel_line("battle_pass_progress", "default")});
}

TEST(TutorialButton, ABoundEnabledAloneDecides) {
  Layered l;
  Control& flagged = l.s.get("flagged_tile/tutorial_button");
  l.s.set("view_models.layer_view.flag", Value(true));
  EXPECT_TRUE(flagged.visible());
  l.s.set(kTopLesson, Value("event_awards"));
  // The flag was on without a lesson and is now off with one, so neither "flag or lesson" nor
  // "flag and lesson" would pass both checks.
  l.s.set("view_models.layer_view.flag", Value(false));
  EXPECT_FALSE(flagged.visible());
}

TEST(TutorialRoots, TheyIgnoreTheirPropsAndKeepTheirNames) {
  Layered l;
  EXPECT_EQ(l.s.screens().front()->name(), "lobby");
  EXPECT_NE(l.s.find("lobby/funnel"), nullptr);
  EXPECT_EQ(tutorial_root({{"anything", 1}}), tutorial_root());
  EXPECT_EQ(funnel_root({{"anything", 1}}), funnel_root());
}

}  // namespace
}  // namespace ui
