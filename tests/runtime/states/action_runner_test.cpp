// The action runner on a laid-out screen: an animation file played on creation or on a click,
// moving its control's tracks (alpha, colour, scale, position, rotation, state variables),
// looping, and an unknown file or track reported.
#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/diagnostics.hpp"

namespace ui {
namespace {

// Each test gets its own session with two files already added under their paths. Both last one
// second and have a single alpha key at 0.5 s: the first dips to 0.2 and loops, the second dips to
// 0 and ends.
class ActionRunners : public ::testing::Test {
 protected:
  ActionRunners() {
    animations(session.runtime())
        .add("/tests/blink.act",
             parse_animation("duration 1\nloop\nkey 0.5 alpha =0.2\n", "blink"));
    animations(session.runtime())
        .add("/tests/once.act", parse_animation("duration 1\nkey 0.5 alpha =0\n", "once"));
  }
  // The zero-length frame lets the new screen be drawn without using up animation time, so a
  // test's first frame(0.5) lands exactly on the key at 0.5 s.
  Control& open(const Node& tree) {
    Control& c = session.client().open(tree, "tests.runner.screen", "Battle");
    session.frame(0);
    return c;
  }
  // The colour the box is drawn in.
  std::string colour() {
    // Takes the first item the box draws. The text is #rrggbbaa, so the last two digits carry the
    // alpha the tests look at.
    const Value d = session.draw("box");
    return d.get("items").record().positional().at(0).get("color").text();
  }
  Session session;
};

// The box declares opaque red and no state variables, so its colour at rest is #ff0000ff. Button
// is there for the tests that click it.
Node box(const Record& runner) {
  return control()({
      {"name", "root"},
      Anchor({{"fill", 0}}),
      color_rect({{"color", Color(1, 0, 0, 1)}})({
          {"name", "box"},
          Size({{"fixed", 50}}),
          Button(),
          ActionRunner(runner),
      }),
  });
}

TEST_F(ActionRunners, OnCreationALoopingFileKeepsPlaying) {
  open(box({{"trigger", Trigger.CREATION}, {"animation", "/tests/blink.act"}}));
  EXPECT_EQ(colour(), "#ff0000ff");
  session.frame(0.5);
  // An alpha of 0.2 is 51 of 255, which is 33 in hex.
  EXPECT_EQ(colour(), "#ff000033") << "its colour at the file's alpha";
  session.frame(0.5);
  EXPECT_EQ(colour(), "#ff0000ff");
  // This makes 2.5 s in all, half a second into the third pass, so the key is reached again.
  session.frame(1.5);
  EXPECT_EQ(colour(), "#ff000033") << "looping";
}

TEST_F(ActionRunners, OnAClickAFileThatEndsLeavesTheControlAtRest) {
  // With no trigger given, the runner waits for a click.
  open(box({{"animation", "/tests/once.act"}}));
  session.frame(0.5);
  EXPECT_EQ(colour(), "#ff0000ff") << "nothing plays before the click";
  session.click(session.get("box"));
  session.frame(0.5);
  EXPECT_EQ(colour(), "#ff000000");
  // At 1.1 s the one-second file is over, and the control's own alpha returns instead of the key's
  // 0 staying.
  session.frame(0.6);
  EXPECT_EQ(colour(), "#ff0000ff");
}

TEST_F(ActionRunners, AMissingFileIsReportedAndNothingPlays) {
  open(box({{"trigger", Trigger.CREATION}, {"animation", "/tests/none.act"}}));
  std::string said;
  // to_json escapes quotes, which is why the text searched for below has a backslash before each
  // quote around the path.
  for (const Value& line : session.take_output()) said += to_json(line);
  EXPECT_NE(said.find("no animation file at \\\"/tests/none.act\\\""), std::string::npos) << said;
  session.frame(0.5);
  EXPECT_EQ(colour(), "#ff0000ff");
}

// Events that came before the control was made, events of another type and clicks play nothing;
// each later event of its type starts the file again.
TEST_F(ActionRunners, OnAWorldEventTypeEveryLaterEventOfThatTypePlays) {
  // Raised before the box exists, so it must not count as a play later.
  session.world_event("BattleWorld", "ScoreEvent", Value(Record{}));
  open(box({{"event_type", "ScoreEvent"}, {"animation", "/tests/once.act"}}));
  Control& b = session.get("box");
  EXPECT_EQ(action_plays(b), 0u);
  session.click(b);
  session.world_event("BattleWorld", "OtherEvent", Value(Record{}));
  // A zero-length frame gives the runner its chance to react to the click and the other event, so
  // the count of 0 after it means something.
  session.frame(0);
  EXPECT_EQ(action_plays(b), 0u);
  session.world_event("BattleWorld", "ScoreEvent", Value(Record{}));
  session.frame(0.5);
  EXPECT_EQ(action_plays(b), 1u);
  EXPECT_EQ(colour(), "#ff000000");
  // Two events fall before one frame. The check asks for at least two plays in total, so it leaves
  // open whether both events count.
  session.world_event("BattleWorld", "ScoreEvent", Value(Record{}));
  session.world_event("BattleWorld", "ScoreEvent", Value(Record{}));
  session.frame(0);
  EXPECT_GE(action_plays(b), 2u);
  EXPECT_EQ(colour(), "#ff0000ff") << "started again from the file's start";
}

TEST_F(ActionRunners, AnUnknownWorldIsReported) {
  open(box({{"event_type", "ScoreEvent"}, {"world", "NoWorld"}, {"animation", "/tests/once.act"}}));
  std::string said;
  for (const Value& line : session.take_output()) said += to_json(line);
  EXPECT_NE(said.find("NoWorld"), std::string::npos) << said;
}

// A file with every track, at its middle key and at its end. The box is 50 points square at
// the screen's corner, its pivot at its centre.
TEST_F(ActionRunners, EveryTrackMovesItsControlAndComesBackToRest) {
  // Keys written with = give the value itself. The rotation key is 0, so the expected rectangle
  // stays upright and can be compared as four numbers.
  animations(session.runtime())
      .add("/tests/all.act", parse_animation("duration 1\n"
                                             "key 0.5 scale =2\n"
                                             "key 0.5 position =(10, -4)\n"
                                             "key 0.5 rotation =0\n"
                                             "key 0.5 color =#00FF0080\n"
                                             "key 0.5 width =80\n",
                                             "all"));
  // The box's width comes from the state variable its holder sets to 50, so the width track
  // changes the layout and not just the drawing.
  open(control()({
      {"name", "root"},
      Anchor({{"fill", 0}}),
      color_rect({{"color", Color(1, 0, 0, 1)}})({
          {"name", "box"},
          Size({{"hfixed", state_var("width")}, {"vfixed", 50}}),
          StateHolder({{"state", "normal"}, StateList({{"normal", StateEntry({{"width", 50}})}})}),
          ActionRunner({{"trigger", Trigger.CREATION}, {"animation", "/tests/all.act"}}),
      }),
  }));
  const auto drawn = [&] {
    // The rectangle is written as x, y, width and height.
    const Value item = session.draw("box").get("items").record().positional().at(0);
    return std::pair{to_json(item.get("rect")), item.get("color").text()};
  };
  EXPECT_EQ(drawn(), (std::pair<std::string, std::string>{"[0,0,50,50]", "#ff0000ff"}));
  // The centre lands on (50, 21), and half of 160 by 100 taken from it gives the corner (-30,
  // -29). The colour track multiplies channel by channel: red times #00FF0080 leaves no red or
  // green and an alpha of 80.
  session.frame(0.5);
  // 80 wide (the state variable), doubled about its centre (40, 25) and moved by (10, -4).
  EXPECT_EQ(drawn(), (std::pair<std::string, std::string>{"[-30,-29,160,100]", "#00000080"}));
  session.frame(0.6);
  EXPECT_EQ(drawn(), (std::pair<std::string, std::string>{"[0,0,50,50]", "#ff0000ff"}))
      << "at rest, the variable given back to its holder";
}

TEST_F(ActionRunners, ATrackThatIsNoneOfTheControlsIsReportedNamingTheFile) {
  // The text parses, since the parser takes any variable name. The fault shows only when the
  // runner plays the file on a control that has no such track.
  animations(session.runtime())
      .add("/tests/odd.act", parse_animation("duration 1\nkey 0.5 wobble =1\n", "odd"));
  open(box({{"trigger", Trigger.CREATION}, {"animation", "/tests/odd.act"}}));
  std::string said;
  for (const Value& line : session.take_output()) said += to_json(line);
  // The manifest was parsed under the name "odd", so the full path in the message has to come from
  // the runner's side.
  EXPECT_NE(said.find("/tests/odd.act"), std::string::npos) << said;
  EXPECT_NE(said.find("wobble"), std::string::npos) << said;
}

}  // namespace
}  // namespace ui
