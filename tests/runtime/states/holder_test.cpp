/*
 * Opens small screens with state holders and checks the state each holder is in, what its
 * variables read and which transitions were logged. Many tests use a holder whose states "a" and
 * "b" differ in a number, a colour, a flag and a text. A state changes either through a bound
 * model value, which the next rt.step picks up, or through set_driven_state, which acts at once.
 * Time moves only by rt.step, so values read between two steps belong to an exact moment. The
 * cases of one table share a runtime, its clock and its log, so they close their screens and clear
 * what they compare.
 */
#include <gtest/gtest.h>

#include <limits>

#include "client_ext/ui/stdlib/visibility.hpp"
#include "tests/runtime/states/fixture.hpp"

namespace ui {
namespace {

using states_test::near;
using states_test::view_model;

class StateHolderRuntime : public states_test::StatesRuntime {};

Node entry(const Record& vars) {
  return StateEntry(vars);
}
// An absent from or to matches any state, and an absent speed plays at 1, so the tables below pass
// Value() for "not given".
Node transition(Value from, Value to, Value file, Value speed = Value()) {
  return StateTransition({{"from", from}, {"to", to}, {"animation", file}, {"speed", speed}});
}

// A holder of "a" and "b", with the variables x, colour, flag and label.
Node ab_holder(const Record& props, const Value& transitions = Value()) {
  Record list{
      {"a", entry({{"x", 0}, {"c", Color(1, 1, 1, 0)}, {"f", false}, {"t", "a"}})},
      {"b", entry({{"x", 10}, {"c", Color(1, 1, 1, 1)}, {"f", true}, {"t", "b"}})},
  };
  // Without transitions this appends an absent value, and the holder then switches between its two
  // entries with nothing to play.
  list.append(transitions);
  Record fields = props;
  fields.append(StateList(list));
  return StateHolder(fields);
}

TEST_F(StateHolderRuntime, StateNames) {
  struct Case {
    const char* what;
    Record props;
    Value model_state;
    std::string want;
  };
  const Case cases[] = {
      {"a literal state", {{"state", "b"}}, Value(), "b"},
      {"only an assumed state", {{"previous_state", "a"}}, Value(), "a"},
      {"neither: no state until driven", {}, Value(), ""},
      {"a bound text", {{"state", bind("m.s")}}, "b", "b"},
      {"a bound number names the state", {{"state", bind("m.s")}}, 2, "2"},
      {"a bound flag", {{"state", bind("m.s")}}, true, "true"},
      {"bound absent stays in the assumed state",
       {{"state", bind("m.s")}, {"previous_state", "a"}},
       Value(),
       "a"},
      {"bound absent without an assumed state", {{"state", bind("m.s")}}, Value(), ""},
      {"bound empty text counts as absent",
       {{"state", bind("m.s")}, {"previous_state", "a"}},
       "",
       "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The model outlives each case, so the value of the case before has to go first. A case with
    // Value() tests a missing field, which is a different input from the empty text of the last
    // case.
    model("m").erase("s");
    if (present(c.model_state)) model("m").set("s", c.model_state);
    Control& screen = open(control()({view_model("m", "m"), ab_holder(c.props)}));
    EXPECT_EQ(state_names(screen), std::vector<std::string>{c.want});
    // A holder that has entered no state is still listed, under an empty name, but current_state
    // gives no value for it. An empty want therefore stands for {""} in the line above and for
    // "(none)" here.
    EXPECT_EQ(current_state(screen).value_or("(none)"), c.want.empty() ? "(none)" : c.want);
    close(screen);
  }
}

TEST_F(StateHolderRuntime, TransitionValuesAtStartMiddleAndEnd) {
  add_animation("/t.act", "duration 1");
  Control& screen = open(control()(
      {ab_holder({{"previous_state", "a"}, {"state", "b"}}, transition("a", "b", "/t.act"))}));
  struct Row {
    double time;
    const char* var;
    Value want;
  };
  // Numbers and colours glide while flags and texts take their new value as the transition starts.
  // Halfway through the duration of 1, x is 0 + (10 - 0) * 0.5 = 5 and the alpha is 0.5, but f and
  // t already read as in "b" at time 0. The row at 1.5 checks that the end value holds.
  const Row rows[] = {
      {0, "x", 0},    {0, "c", Color(1, 1, 1, 0)},
      {0, "f", true}, {0, "t", "b"},
      {0.5, "x", 5},  {0.5, "c", Color(1, 1, 1, 0.5)},
      {1.0, "x", 10}, {1.0, "c", Color(1, 1, 1, 1)},
      {1.5, "x", 10},
  };
  for (const Row& r : rows) {
    // Steps by the difference only, so the rows must stand in order of time, and rows with the
    // same time read the same frame.
    if (r.time > rt.time()) rt.step(r.time - rt.time());
    EXPECT_TRUE(near(var(screen, r.var), r.want)) << r.var << " at " << r.time;
  }
  EXPECT_FALSE(in_transition(screen));
  ASSERT_EQ(transition_log(rt).size(), 1u);
  // The record is made when the transition starts: its time is 0, the moment of creation, though
  // the clock has since reached 1.5.
  const TransitionRecord& rec = transition_log(rt)[0];
  EXPECT_EQ(rec.control, screen.id());
  EXPECT_EQ(rec.from, "a");
  EXPECT_EQ(rec.to, "b");
  EXPECT_EQ(rec.file, "/t.act");
  EXPECT_EQ(rec.time, 0);
}

// A binding that maps a value to no state of its list gives the empty text: the holder leaves
// the state it was in, so that none of its looks stays on, while a binding that gives nothing
// leaves it where it is.
TEST_F(StateHolderRuntime, ABindingChangingToTheEmptyTextLeavesItsState) {
  model("m").set("s", "b");
  Control& screen = open(control()({view_model("m", "m"), ab_holder({{"state", bind("m.s")}})}));
  model("m").set("s", "");
  // A changed model value reaches the holder in the next frame. A step of 0 runs that frame
  // without moving the clock.
  rt.step(0);
  // The empty text is a state the holder has moved to, so current_state holds "" here, unlike a
  // holder that never entered a state and gives no value. No entry has that name, so x reads
  // absent.
  EXPECT_EQ(current_state(screen), "");
  EXPECT_FALSE(present(var(screen, "x")));
  model("m").set("s", "a");
  rt.step(0);
  EXPECT_EQ(var(screen, "x"), Value(0));
  model("m").erase("s");
  rt.step(0);
  EXPECT_EQ(current_state(screen), "a");
}

// The one transition declared leads from "b" to "a". The change from "a" to "b" finds no match, so
// x jumps from 0 to 10 within the frame and nothing is logged; the way back matches and plays.
TEST_F(StateHolderRuntime, WithoutAMatchingTransitionValuesSwitchAtOnce) {
  model("m").set("s", "a");
  Control& screen =
      open(control()({view_model("m", "m"),
                      ab_holder({{"state", bind("m.s")}}, transition("b", "a", "/back.act"))}));
  EXPECT_EQ(var(screen, "x"), Value(0));
  model("m").set("s", "b");
  rt.step(0);
  EXPECT_EQ(current_state(screen), "b");
  EXPECT_EQ(var(screen, "x"), Value(10));
  EXPECT_FALSE(in_transition(screen));
  EXPECT_TRUE(transition_log(rt).empty());
  model("m").set("s", "a");
  rt.step(0);
  // No manifest was added under this path, yet the transition runs and the log names the file that
  // the declaration asked for.
  EXPECT_EQ(files_played(), std::vector<std::string>{"/back.act"});
  EXPECT_TRUE(in_transition(screen));
}

TEST_F(StateHolderRuntime, TransitionMatching) {
  struct Tr {
    Value from, to;
    const char* file;
  };
  struct Case {
    const char* what;
    std::vector<Tr> transitions;
    const char* from;
    const char* to;
    std::vector<std::string> want;
  };
  // The order of preference is an exact pair, then into the new state, then out of the old one,
  // then any change. In the first three cases the losing transition is declared first, so the
  // order of declaration can't explain the result; that order decides only between equals.
  const Case cases[] = {
      {"a pair beats into", {{Value(), "b", "into"}, {"a", "b", "pair"}}, "a", "b", {"pair"}},
      {"into beats out of", {{"a", Value(), "out"}, {Value(), "b", "into"}}, "a", "b", {"into"}},
      {"out of beats any change",
       {{Value(), Value(), "any"}, {"a", Value(), "out"}},
       "a",
       "b",
       {"out"}},
      {"any change", {{Value(), Value(), "any"}}, "c", "a", {"any"}},
      {"the first declared of equals",
       {{Value(), Value(), "first"}, {Value(), Value(), "second"}},
       "a",
       "b",
       {"first"}},
      {"a pair the other way does not match", {{"b", "a", "back"}}, "a", "b", {}},
      {"into another state does not match", {{Value(), "c", "into c"}}, "a", "b", {}},
      {"out of another state does not match", {{"c", Value(), "out of c"}}, "a", "b", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The log belongs to the runtime and not to a screen, so closing the last screen leaves its
    // records behind. Without this, the cases that expect no file would see those of earlier ones.
    clear_transition_log(rt);
    Record list{{"a", entry({{"x", 1}})}, {"b", entry({{"x", 2}})}, {"c", entry({{"x", 3}})}};
    for (const Tr& t : c.transitions)
      list.append(transition(t.from, t.to, Value(std::string_view(t.file))));
    Control& screen = open(
        control()({StateHolder({{"previous_state", std::string_view(c.from)}, StateList(list)})}));
    // The holder has an assumed state but no bound one, so it can be driven. The result counts the
    // holders reached, and the matching transition is logged before any step.
    EXPECT_EQ(set_driven_state(rt, screen, std::string_view(c.to)), 1u);
    EXPECT_EQ(files_played(), c.want);
    close(screen);
  }
}

TEST_F(StateHolderRuntime, AssumedPreviousStatePlaysOnCreation) {
  struct Case {
    const char* what;
    Value can_leave;
    std::vector<std::string> want_files;
    Value button_size;
  };
  // The matchmaking leave button: assumed "hidden", its state from the model.
  const Case cases[] = {
      {"showing at creation plays hidden to visible", true, {"/button.act"}, Vec2{0, 1}},
      {"staying hidden plays nothing", false, {}, Vec2{0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clear_transition_log(rt);
    model("view").set("canLeaveQueue", c.can_leave);
    Control& screen = open(control()({
        view_model("view", "view"),
        StateHolder({{"state", bind("if view.canLeaveQueue then \"visible\" else \"hidden\"")},
                     {"previous_state", "hidden"},
                     StateList({
                         {"visible", entry({{"button_size", Vec2{1, 1}}})},
                         {"hidden", entry({{"button_size", Vec2{0, 1}}})},
                         transition(Value(), Value(), "/button.act"),
                     })}),
    }));
    // With the flag true, the holder goes from its assumed "hidden" to "visible" as it is created,
    // and the any-to-any transition plays. With it false, the first state equals the assumed one,
    // so there is no change to play. No time passes in either case, so button_size reads {0, 1} in
    // both and only the log tells them apart.
    EXPECT_EQ(files_played(), c.want_files);
    EXPECT_EQ(var(screen, "button_size"), c.button_size);
    if (!c.want_files.empty()) {
      EXPECT_EQ(transition_log(rt)[0].from, "hidden");
      EXPECT_EQ(transition_log(rt)[0].time, rt.time());
    }
    close(screen);
  }
}

TEST_F(StateHolderRuntime, FollowsItsBindingAndPlaysEachChange) {
  add_animation("/t.act", "duration 1");
  model("m").set("s", "a");
  Control& screen =
      open(control()({view_model("m", "m"), ab_holder({{"state", bind("m.s")}},
                                                      transition(Value(), Value(), "/t.act"))}));
  // The holder has no assumed state, so entering "a" at creation is not a change and plays
  // nothing, even though the transition matches any pair.
  EXPECT_TRUE(transition_log(rt).empty());
  model("m").set("s", "b");
  rt.step(0.25);
  EXPECT_EQ(current_state(screen), "b");
  // The change arrived in this frame: the transition starts now, not a frame ago.
  EXPECT_TRUE(near(var(screen, "x"), 0));
  // The second frame is the first to add time to the transition: 0.25 of a duration of 1 gives x =
  // 10 * 0.25 = 2.5.
  rt.step(0.25);
  EXPECT_TRUE(near(var(screen, "x"), 2.5));
  ASSERT_EQ(transition_log(rt).size(), 1u);
  EXPECT_EQ(transition_log(rt)[0].time, 0.25);
}

TEST_F(StateHolderRuntime, AnInterruptedTransitionTurnsBackFromWhereItStood) {
  add_animation("/t.act", "duration 1");
  Control& screen = open(control()({ab_holder({{"previous_state", "a"}, {"state", "b"}},
                                              transition(Value(), Value(), "/t.act"))}));
  rt.step(0.5);
  ASSERT_TRUE(near(var(screen, "x"), 5));
  // The new transition starts from the value x has now, not from the 10 of state "b", so nothing
  // jumps. It takes its full duration again: x goes 5, then 5 + (0 - 5) * 0.5 = 2.5, then 0.
  set_driven_state(rt, screen, "a");
  EXPECT_TRUE(near(var(screen, "x"), 5));
  rt.step(0.5);
  EXPECT_TRUE(near(var(screen, "x"), 2.5));
  rt.step(0.5);
  EXPECT_EQ(var(screen, "x"), Value(0));
  EXPECT_EQ(files_played(), (std::vector<std::string>{"/t.act", "/t.act"}));
}

TEST_F(StateHolderRuntime, SpeedFactorAndLooping) {
  struct Case {
    const char* what;
    const char* manifest;
    Value speed;
    double at;
    Value want_x;
    bool still_playing;
  };
  // Progress is time * speed / duration, and a loop keeps what is left after its whole runs. Speed
  // 2 at 0.25 is halfway, so x is 5; a loop of 1 at 1.25 is a quarter into its second run, so x is
  // 2.5; at 3.0 it stands at the start of a run, so x is 0. Taking whole runs of 0.75 from 1e20
  // leaves 0.25, a third of a run, which gives 10 / 3.
  const Case cases[] = {
      {"speed 2 plays twice as fast", "duration 1", 2, 0.25, 5, true},
      {"speed 2 ends at half the duration", "duration 1", 2, 0.5, 10, false},
      {"a bad speed plays at 1", "duration 1", "fast", 0.25, 2.5, true},
      {"a loop starts again", "duration 1\nloop", Value(), 1.25, 2.5, true},
      {"a loop never ends", "duration 1\nloop", Value(), 3.0, 0, true},
      // More runs than an integer holds, and a playback past the largest time.
      // The clock runs on across the cases: the last two reach the largest time.
      {"a loop over a frame of 1e20 s", "duration 0.75\nloop", Value(), 1e20, 10.0 / 3, true},
      {"a fast loop past the largest time", "duration 1\nloop", 4, 1e308, 0, true},
      {"a frame of 1e308 s ends a transition", "duration 1", Value(), 1e308, 10, false},
      {"a loop over a frame of 1e308 s", "duration 1\nloop", Value(), 1e308, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one path, so each puts its own manifest in place of the last. This must come
    // before the screen opens, since the transition starts at creation.
    add_animation("/t.act", c.manifest);
    Control& screen = open(control()({ab_holder({{"previous_state", "a"}, {"state", "b"}},
                                                transition(Value(), Value(), "/t.act", c.speed))}));
    // The whole time passes in one frame, so a loop has to skip its finished runs by arithmetic.
    // Two frames of 1e308 add up to 2e308, more than a double holds (about 1.8e308), which is why
    // the last cases depend on those before them.
    rt.step(c.at);
    EXPECT_TRUE(near(var(screen, "x"), c.want_x));
    EXPECT_EQ(in_transition(screen), c.still_playing);
    EXPECT_EQ(current_state(screen), "b");
    close(screen);
  }
  EXPECT_EQ(data.diagnostics().size(), 1u);  // the bad speed, once
}

TEST_F(StateHolderRuntime, TheClockHoldsAtTheLargestTime) {
  add_animation("/t.act", "duration 1\nloop");
  Control& screen = open(control()({ab_holder({{"previous_state", "a"}, {"state", "b"}},
                                              transition(Value(), Value(), "/t.act"))}));
  // The first step reaches 1e308, and the second would overflow to infinity. The clock stops at
  // the largest finite value instead, which keeps differences between times finite: infinity minus
  // infinity is no number.
  rt.step(1e308);
  rt.step(1e308);
  EXPECT_EQ(rt.time(), std::numeric_limits<double>::max());
  EXPECT_TRUE(in_transition(screen));
  EXPECT_TRUE(var(screen, "x").is_number());
}

TEST_F(StateHolderRuntime, WithoutAManifestTheDefaultPlays) {
  Control& screen = open(control()({ab_holder({{"previous_state", "a"}, {"state", "b"}},
                                              transition("a", "b", "/no/such.act"))}));
  // The file is neither added nor found under the root the fixture sets, so the default duration
  // applies, and half of it gives x = 5.
  rt.step(AnimationManifest::kDefaultDuration / 2);
  EXPECT_TRUE(near(var(screen, "x"), 5));
  rt.step(AnimationManifest::kDefaultDuration / 2);
  EXPECT_EQ(var(screen, "x"), Value(10));
  EXPECT_FALSE(in_transition(screen));
  // A transition without a manifest is an ordinary case and adds no diagnostic.
  EXPECT_EQ(data.diagnostics().size(), 0u);
}

TEST_F(StateHolderRuntime, SoundsOfTheManifestPlayOnTheFrameClock) {
  add_animation("/t.act", "duration 1\nsound 0 open\nsound 0.5 whoosh\nsound 1 done");
  Control& screen = open(control()({ab_holder({{"previous_state", "a"}, {"state", "b"}},
                                              transition(Value(), Value(), "/t.act"))}));
  // The sound at 0 plays as the transition starts at creation, before any step.
  EXPECT_EQ(port.sounds, std::vector<std::string>{"open"});
  rt.step(0.4);
  EXPECT_EQ(port.sounds.size(), 1u);
  // The clock now stands exactly at 0.5, and a sound is due once its time is reached, not only
  // once it is passed.
  rt.step(0.1);
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"open", "whoosh"}));
  // Interrupted before its end, the rest of the run is not heard.
  set_driven_state(rt, screen, "a");
  rt.step(0.2);
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"open", "whoosh", "open"}));
  // This one frame passes both remaining sounds of the second run, and they play in the order of
  // their times. The "done" heard here is the second run's, as the first was cut off at 0.5.
  rt.step(2);
  EXPECT_EQ(port.sounds, (std::vector<std::string>{"open", "whoosh", "open", "whoosh", "done"}));
}

TEST_F(StateHolderRuntime, VariablesTheCurrentEntryDoesNotSetReadAbsentAndAreTracked) {
  Control& screen = open(control()({
      StateHolder(
          {{"state", "a"},
           StateList({{"a", entry({{"label", "hi"}, {"x", 1}})}, {"b", entry({{"x", 2}})}})}),
      control()({{"name", "child"}}),
  }));
  Control& child = *screen.children()[0];
  std::vector<Value> seen;
  // The child has no holder of its own, so the variable comes from its parent's. The watch returns
  // the present value and calls back only on a change, so the list stays empty until the state
  // changes.
  const Value first =
      rt.watch(child, state_var("label"), [&](const Value& v) { seen.push_back(v); });
  EXPECT_EQ(first, Value("hi"));
  set_driven_state(rt, screen, "b");
  rt.step(0);
  ASSERT_EQ(seen.size(), 1u);
  // The entry of "b" doesn't set the label, and the value from "a" is not kept: watchers are told
  // that it is absent.
  EXPECT_TRUE(seen[0].is_absent());
  set_driven_state(rt, screen, "a");
  rt.step(0);
  EXPECT_EQ(seen.back(), Value("hi"));
}

// A component that reads a state variable when it is made finds the holder of its own control,
// wherever the holder is declared.
TEST_F(StateHolderRuntime, AVisibilitySwitchDeclaredBeforeItsHolderFollowsIt) {
  Control& screen = open(control()({
      Visibility({{"visible", state_var("f")}}),
      ab_holder({{"state", "b"}}),
  }));
  // Checked before any step, so the switch must have read f from the holder declared after it
  // while the control was being created. f is true in "b" and false in "a".
  EXPECT_TRUE(screen.visible());
  set_driven_state(rt, screen, "a");
  rt.step(0);
  EXPECT_FALSE(screen.visible());
  set_driven_state(rt, screen, "b");
  rt.step(0);
  EXPECT_TRUE(screen.visible());
}

TEST_F(StateHolderRuntime, TheNearestHolderDeclaringAVariableWinsWithinTheInstance) {
  const Node inner = control()({
      {"name", "inner"},
      StateHolder({{"state", "s"}, StateList({{"s", entry({{"color", "inner"}})}})}),
      control()({{"name", "leaf"}}),
  });
  Control& screen = open(control()({
      {"name", "outer"},
      StateHolder({{"state", "s"}, StateList({{"s", entry({{"color", "outer"}, {"size", 3}})}})}),
      inner,
  }));
  // A holder is a part of its control and takes no place among the children, so the first child is
  // the inner control. From the leaf, color stops at the inner holder; size isn't declared there,
  // so the search goes on to the outer one and finds 3.
  const Control& leaf = *screen.children()[0]->children()[0];
  EXPECT_EQ(var(leaf, "color"), Value("inner"));
  EXPECT_EQ(var(leaf, "size"), Value(3));
  // Another prototype instance under it sees none of the outer holder's variables.
  auto nested = rt.instantiate(control()({{"name", "cell"}}), "test.cell",
                               screen.children()[0].get(), "TestState");
  Control& cell = rt.adopt(*screen.children()[0], std::move(nested));
  EXPECT_TRUE(var(cell, "size").is_absent());
}

TEST_F(StateHolderRuntime, SeveralHoldersOnOneControl) {
  model("m").set("alive", true);
  Control& screen = open(control()({
      view_model("m", "m"),
      StateHolder(
          {{"state", "enemy"},
           StateList({{"enemy", entry({{"tint", "red"}})}, {"ally", entry({{"tint", "blue"}})}})}),
      StateHolder({{"state", bind("if m.alive then \"alive\" else \"dead\"")},
                   StateList({{"alive", entry({{"icon", "heart"}, {"tint", "ignored"}})},
                              {"dead", entry({{"icon", "skull"}})}})}),
  }));
  // The names come in the order in which the holders are declared.
  EXPECT_EQ(state_names(screen), (std::vector<std::string>{"enemy", "alive"}));
  // The first holder declaring a variable answers for it.
  EXPECT_EQ(var(screen, "tint"), Value("red"));
  EXPECT_EQ(var(screen, "icon"), Value("heart"));
  // Driving reaches only the holder that no binding sets.
  EXPECT_EQ(set_driven_state(rt, screen, "ally"), 1u);
  model("m").set("alive", false);
  rt.step(0);
  EXPECT_EQ(state_names(screen), (std::vector<std::string>{"ally", "dead"}));
  EXPECT_EQ(var(screen, "tint"), Value("blue"));
  EXPECT_EQ(var(screen, "icon"), Value("skull"));
  // The number picks a holder by that same order, counted from 0. There are two holders, so 2 is
  // past the end and gives no value rather than an error.
  EXPECT_EQ(current_state(screen, 1), "dead");
  EXPECT_FALSE(current_state(screen, 2).has_value());
}

TEST_F(StateHolderRuntime, FragmentsAddVariablesAndLiveVariablesFollowTheirData) {
  model("m").set("title", "Downloading");
  // A record without a key inside the entry adds its fields to the entry's own variables, so
  // icon_color reads as if it were declared beside title.
  Control& screen = open(control()({
      view_model("m", "m"),
      StateHolder({{"state", "a"},
                   StateList({{"a", entry({{"title", bind("m.title")},
                                           Record{{"icon_color", "gold"}}})}})}),
  }));
  EXPECT_EQ(var(screen, "icon_color"), Value("gold"));
  EXPECT_EQ(var(screen, "title"), Value("Downloading"));
  // The state stays "a" throughout: a bound variable follows its data by itself, without a change
  // of state.
  model("m").set("title", "Done");
  rt.step(0);
  EXPECT_EQ(var(screen, "title"), Value("Done"));
}

TEST_F(StateHolderRuntime, ReplayPlaysFromTheAssumedStateAgain) {
  add_animation("/t.act", "duration 1");
  Control& screen = open(control()({control()(
      {{"name", "notice"},
       ab_holder({{"previous_state", "a"}, {"state", "b"}}, transition("a", "b", "/t.act"))})}));
  // Twice the duration, so the first run is over before the replay.
  rt.step(2);
  Control& notice = *screen.children()[0];
  ASSERT_EQ(var(notice, "x"), Value(10));
  // The call is made on the screen but reaches the holder of the child below it. x returns to the
  // start value of "a" at once, while current_state keeps naming "b", the state being played
  // towards.
  replay_states(rt, screen);
  EXPECT_EQ(var(notice, "x"), Value(0));
  EXPECT_EQ(current_state(notice), "b");
  rt.step(0.5);
  EXPECT_TRUE(near(var(notice, "x"), 5));
  EXPECT_EQ(files_played(), (std::vector<std::string>{"/t.act", "/t.act"}));
}

TEST_F(StateHolderRuntime, ScreensOpenedAgainStillTrackTheirVariables) {
  const Node tree = control()({
      StateHolder({StateList({{"a", entry({{"x", 1}})}, {"b", entry({{"x", 2}})}})}),
      control()({{"name", "child"}}),
  });
  // Each round creates new controls from the same tree, and the allocator may give them the memory
  // of those just destroyed. Tracking left over from a closed screen would show up here as a
  // change that is missed.
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE(round);
    Control& screen = open(tree);
    set_driven_state(rt, screen, "a");
    Value seen;
    // The value the watch returns is dropped on purpose: seen is set only by the callback, so
    // reading 2 below proves that the change was reported.
    rt.watch(*screen.children()[0], state_var("x"), [&](const Value& v) { seen = v; });
    set_driven_state(rt, screen, "b");
    rt.step(0);
    EXPECT_EQ(seen, Value(2));
    close(screen);
  }
}

TEST_F(StateHolderRuntime, FaultyDeclarationsAreReported) {
  struct Case {
    const char* what;
    Node holder;
    const char* message;
  };
  const Case cases[] = {
      {"a state without an entry",
       StateHolder({{"state", "gone"}, StateList({{"a", entry({{"x", 1}})}})}),
       "no state entry \"gone\""},
      {"a part that is no state list", kind_root("StateHolder")({Value(3)}),
       "a state holder holds state lists"},
      {"a state that is no name", StateHolder({{"state", bind("m.rec")}}),
       "must give a state name"},
  };
  // A record is neither a text, a number nor a flag, so it can't name a state. It is set before
  // the loop because the bindings are read when a screen opens.
  model("m").set("rec", Record{{"k", 1}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case so that the count of exactly one covers this holder alone.
    data.diagnostics().clear();
    Control& screen = open(control()({view_model("m", "m"), c.holder}));
    const auto all = data.diagnostics().all();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_NE(all[0].message.find(c.message), std::string::npos) << all[0].message;
    // A faulty declaration doesn't stop the screen from opening; the holder merely has no entry
    // that could give x.
    EXPECT_TRUE(var(screen, "x").is_absent());
    close(screen);
  }
}

}  // namespace
}  // namespace ui
