/*
 * Tests the timer widget both live and as a plain node tree. The first test opens a registered
 * screen in a session, where values set under view_models pass through the "model" context and its
 * alias "count" into the widget's props. The others call widget() directly and inspect the nodes
 * it returns, with no session at all.
 */
#include "client_ext/ui/shared/timer/widget.hpp"

#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/client_ext/ui/stdlib/tree_query.hpp"

namespace ui {
namespace {

using shared::timer::widget;
using shared_test::shown_text;
using shared_test::states;

// Every bound prop reads `count`, a context that only the caller's second call declares.
const PrototypeRegistration context_reg{
    "tests.shared.timer.context", +[] {
      // The widget's props name `count` before the second call declares it. The binding therefore
      // has to be resolved inside the finished control, where the added context is in place;
      // resolving it against the screen alone would find only `model`.
      return control()({
          {"name", "screen"},
          DBJavaScriptContext({{"name", "model"}, {"model_name", "test_timer_view"}}),
          widget({{"text", bind("count.caption")},
                  {"time", bind("count.seconds")},
                  {"state", bind(R"(if count.running then "animate" else "stop")")},
                  {"icon", bind("count.icon")},
                  {"buttons", control()({{"name", "end_button"}})}})({
              DBContext({{"count", bind("model")}}),
          }),
      });
    }};

TEST(TimerWidget, BoundPropsSeeTheContextTheCallerAdds) {
  Session s;
  // The values are set before the screen opens, so the first reading already sees them.
  s.set("view_models.test_timer_view.caption", Value("Waiting"));
  s.set("view_models.test_timer_view.seconds", Value(42));
  s.set("view_models.test_timer_view.running", Value(true));
  s.set("view_models.test_timer_view.icon", Value("/client_ext/sprites/shared/hourglass.sprite"));
  s.open("tests.shared.timer.context");
  EXPECT_EQ(shown_text(s, "timer_line/caption"), Value("Waiting"));
  EXPECT_EQ(shown_text(s, "timer_line/time"), Value("42"));
  EXPECT_EQ(states(s, "timer_line"), R"(["animate"])");
  // Changes made after opening must reach the same bindings, for the state as well as the text.
  s.set("view_models.test_timer_view.running", Value(false));
  s.set("view_models.test_timer_view.seconds", Value(43));
  EXPECT_EQ(states(s, "timer_line"), R"(["stop"])");
  EXPECT_EQ(shown_text(s, "timer_line/time"), Value("43"));
}

// The widget's line: the one child of the returned control.
Node line(const Node& w) {
  const std::vector<Node> kids = test::children(w);
  // Throws instead of using a gtest check, since the helper has to return a node and would
  // otherwise index a missing or wrong one.
  if (kids.size() != 1) throw std::runtime_error("not one line in\n" + dump(w));
  return kids[0];
}

// Child names are compared as ordered lists, so the test fixes the order too: the icon comes
// before the caption and the buttons after the time. A false `box_with_sidelines` gives the same
// children as leaving it out.
TEST(TimerWidget, LayoutFollowsWhatIsGiven) {
  struct Case {
    std::string name;
    Record props;
    std::vector<std::string> children;
  };
  const Node leave = control()({{"name", "leave"}});
  const Case cases[] = {
      {"bare", {}, {"caption", "time"}},
      {"icon and buttons",
       {{"icon", "/client_ext/sprites/shared/hourglass.sprite"}, {"buttons", leave}},
       {"icon", "caption", "time", "leave"}},
      {"framed",
       {{"box_with_sidelines", true}},
       {"left_sideline", "right_sideline", "caption", "time"}},
      {"not framed", {{"box_with_sidelines", false}}, {"caption", "time"}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(test::names(test::children(line(widget(c.props)))), c.children) << c.name;
}

TEST(TimerWidget, CountStopsWhenNoStateIsGiven) {
  const Node holder = test::component(line(widget()), "StateHolder");
  // Leaving out the state is not an error; the holder gets "stop".
  EXPECT_EQ(holder.get("state"), Value("stop"));
  EXPECT_EQ(test::component(line(widget({{"state", "animate"}})), "StateHolder").get("state"),
            Value("animate"));
  // A literal state is checked while the widget is built, so an unknown name fails there and not
  // when the screen opens.
  EXPECT_THROW(widget({{"state", "running"}}), std::invalid_argument);
  EXPECT_THROW(widget({{"buttons", Record{}}}), std::invalid_argument);
}

}  // namespace
}  // namespace ui
