/*
 * Drives a UI session the way a script would, through pointer, key, typing, data and frame steps,
 * and checks the JSON lines those steps leave in the session's output. The fixture opens one
 * screen in state "Play" and drains the output, so a test starts with an empty queue. Since
 * take_output() hands over what has gathered since the last call, tests also use it to discard the
 * lines of set-up steps. Pointer input that reaches no control gives a diagnostic line or nothing,
 * while an unknown name, a bad path or an argument out of range throws DriverError. The last two
 * suites build their own sessions.
 */
#include "runtime/driver/session.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/json/json.hpp"
#include "tests/fixtures/scroll_list.hpp"
#include "tests/runtime/driver/fixtures.hpp"

namespace ui {
namespace {

using testing::kDriverPanel;
using testing::kDriverScreen;

// Empties the output, so a second call straight after gives nothing. Comparing the JSON text
// rather than the values makes key order part of each check.
std::vector<std::string> lines(Session& s) {
  std::vector<std::string> out;
  for (const Value& line : s.take_output()) out.push_back(to_json(line));
  return out;
}

// Only the lines of one kind, for tests that do not care about diagnostics.
std::vector<std::string> lines_of(Session& s, std::string_view kind) {
  std::vector<std::string> out;
  // Lines of other kinds leave the queue here as well and are lost, so a test that needs two kinds
  // has to take the output once and sort it itself.
  for (const Value& line : s.take_output())
    if (present(line.get(kind))) out.push_back(to_json(line));
  return out;
}

class DriverSession : public ::testing::Test {
 protected:
  DriverSession() {
    session.data().set_translation("driver_title", "Welcome");
    session.client().flow().add_state("Lobby");
    // The parent makes the event targets tell apart: the play button's event with target "parent"
    // is reported with state "Lobby", while an "owner" event of the same screen reports "Play".
    session.client().flow().add_state("Play", "Lobby");
    session.open(kDriverScreen, "Play");
    // Drops whatever opening the screen reported, so the exact comparisons in the tests see their
    // own steps alone.
    session.take_output();
  }
  Session session;
};

struct FindCase {
  std::string query;
  std::string path;  // "" when nothing matches
};

// A name path may begin at any depth: "hidden_box/play" matches the tail of
// "screen/hidden_box/play". A leading slash ties it to the top, which is why "/screen/play"
// matches and "/play" does not.
TEST_F(DriverSession, FindsByTagThenByNamePathPreferringShownControls) {
  const FindCase cases[] = {
      {"play_button", "screen/play"},
      // The hidden "play" comes first in the tree; a script means the one on screen.
      {"play", "screen/play"},
      {"hidden_box/play", "screen/hidden_box/play"},
      {"/screen/play", "screen/play"},
      {"screen/title", "screen/title"},
      // Anchored at the top: no top-level control is named "play".
      {"/play", ""},
      // Segments are whole names.
      {"creen/play", ""},
      {"box/play", ""},
      {"nothing", ""},
      {"", ""},
  };
  for (const FindCase& c : cases) {
    // find() gives null when nothing matches, folded into "" below so that one comparison covers
    // both outcomes; get() throws for the same query.
    const Control* found = session.find(c.query);
    EXPECT_EQ(found ? found->path() : "", c.path) << "query " << c.query;
  }
  EXPECT_THROW(session.get("nothing"), DriverError);
}

// The order follows the phases of the pointer: the world action goes out on the press, the sound
// and then the flow event on the release. The next test splits the click to show this.
TEST_F(DriverSession, ClickReportsWhatTheControlSentInOrder) {
  session.click("play_button");
  EXPECT_EQ(lines(session),
            (std::vector<std::string>{
                R"({"world_action":{"world":"BattleWorld","action":"jump","digital":1}})",
                R"({"sound":"click"})",
                R"({"flow_event":{"name":"play","data":7,"target":"parent","state":"Lobby"}})",
            }));
}

TEST_F(DriverSession, PressAndReleaseAreTheHalvesOfAClick) {
  session.press("play_button");
  EXPECT_EQ(lines(session),
            std::vector<std::string>{
                R"({"world_action":{"world":"BattleWorld","action":"jump","digital":1}})"});
  session.release("play_button");
  EXPECT_EQ(lines(session),
            (std::vector<std::string>{
                R"({"sound":"click"})",
                R"({"flow_event":{"name":"play","data":7,"target":"parent","state":"Lobby"}})",
            }));
}

TEST_F(DriverSession, PointerStepsTapAsAFingerWould) {
  struct Case {
    const char* what;
    std::function<void(Session&)> act;
    std::vector<std::string> kinds;  // the kinds of line it gives, in order
  };
  // The cases run in turn on one session, so each must leave the finger up. The "release without a
  // press" gives its diagnostic because the clicks before it have already lifted finger 0.
  const Case cases[] = {
      {"a tap at a point on the button",
       [](Session& s) {
         // The play button's rectangle is [0,0,100,40], as the show test below reports, so (10,10)
         // lies on it and (300,300) does not.
         s.click(Vec2{10, 10});
       },
       {"world_action", "sound", "flow_event"}},
      {"a tap beside it reaches nothing and says nothing",
       [](Session& s) {
         s.click(Vec2{300, 300});
       },
       {}},
      {"a release without a press", [](Session& s) { s.release("play_button"); }, {"diagnostic"}},
      {"a drag off the button lets it go without a click",
       [](Session& s) {
         // The press at (10,10) has sent the world action by the time the finger moves. At x = 300
         // it is off the 100-wide button, so letting go there sends neither sound nor flow event.
         s.drag({10, 10}, {300, 10});
       },
       {"world_action"}},
  };
  for (const Case& c : cases) {
    c.act(session);
    std::vector<std::string> kinds;
    // A line's kind is its first named key, such as "sound" in {"sound":"click"}; this relies on a
    // line having at least one named entry.
    for (const Value& line : session.take_output())
      kinds.push_back(line.record().named().begin()->first);
    EXPECT_EQ(kinds, c.kinds) << c.what;
  }
}

TEST_F(DriverSession, TwoFingersHoldTwoButtonsAtOnce) {
  // show() returns the report and also adds a "show" line to the output, which is why the count of
  // kinds at the end leaves those lines out.
  const auto toggle_state = [&] { return to_json(session.show("toggle").get("states")); };
  session.press("toggle", 1);
  // Without a finger number the press uses finger 0, so it does not disturb finger 1 on the
  // toggle.
  session.press("play_button");
  EXPECT_EQ(toggle_state(), R"(["pressed","off"])");
  // Lifting finger 0 clicks the play button and leaves the toggle held by finger 1.
  session.release("play_button");
  EXPECT_EQ(toggle_state(), R"(["pressed","off"])");
  session.release("toggle");  // finger 0 is up already
  EXPECT_EQ(toggle_state(), R"(["pressed","off"])");
  session.release("toggle", 1);
  EXPECT_EQ(toggle_state(), R"(["normal","off"])");
  // The four kinds left are the play button's press (world_action), its release (sound,
  // flow_event) and the second lifting of finger 0 (diagnostic). The toggle's own press and
  // release add no line.
  std::vector<std::string> kinds;
  for (const Value& line : session.take_output())
    if (!present(line.get("show"))) kinds.push_back(line.record().named().begin()->first);
  EXPECT_EQ(kinds, (std::vector<std::string>{"world_action", "sound", "flow_event", "diagnostic"}));
  // Finger numbers have an upper limit: 10 is beyond it and throws, where lifting a finger that is
  // already up only gives a diagnostic.
  EXPECT_THROW(session.press("toggle", 10), DriverError);
}

TEST_F(DriverSession, PointerInputOnAHiddenControlReachesNothing) {
  // The path still finds the hidden control, so nothing is thrown. The click ends in a single
  // diagnostic that carries the control's full path.
  session.click("hidden_box/play");
  const std::vector<std::string> out = lines(session);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_NE(out[0].find(R"({"diagnostic":)"), std::string::npos) << out[0];
  EXPECT_NE(out[0].find("screen/hidden_box/play"), std::string::npos) << out[0];
}

TEST_F(DriverSession, KeysReachTheFocusedHandler) {
  session.key("Esc");
  EXPECT_EQ(lines_of(session, "flow_event"),
            std::vector<std::string>{
                R"({"flow_event":{"name":"back","target":"owner","state":"Play"}})"});
  // A panel in the mountpoint takes the focus; its own handler answers, in its own state.
  session.inject(kDriverPanel, "content", "Panel");
  session.take_output();
  // The whole list is compared, so the screen's own "back" event must not appear beside the
  // panel's.
  session.key("Back");
  EXPECT_EQ(lines_of(session, "flow_event"),
            std::vector<std::string>{
                R"({"flow_event":{"name":"panel_back","target":"owner","state":"Panel"}})"});
  EXPECT_THROW(session.key("NoSuchKey"), DriverError);
}

TEST_F(DriverSession, InjectWithoutAStateUsesTheStateAroundTheMountpoint) {
  // "content" is the mountpoint's name and "content_holder" the control that takes the panel, so
  // the two are checked apart. With no state given, the panel belongs to "Play", the state the
  // fixture opened the screen in.
  const Control& panel = session.inject(kDriverPanel, "content");
  EXPECT_EQ(panel.owner_state(), "Play");
  EXPECT_EQ(panel.parent()->name(), "content_holder");
  EXPECT_THROW(session.inject(kDriverPanel, "no_such_mountpoint"), DriverError);
}

TEST_F(DriverSession, ShowReportsTheSubtreeLeavingOutWhatIsAbsent) {
  session.inject(kDriverPanel, "content");
  session.take_output();
  // Comparing the full text checks the omissions too: content_holder has no "tag" or "text" key,
  // and the leaf panel_title has no "children".
  session.show("content_holder");
  EXPECT_EQ(lines_of(session, "show"),
            std::vector<std::string>{
                R"({"show":{"name":"content_holder","visible":true,"rect":[0,0,40,20],"children":[)"
                R"({"name":"panel","visible":true,"rect":[0,0,40,20],"children":[)"
                R"({"name":"panel_title","visible":true,"text":"Panel","rect":[0,0,40,20]}]}]}})"});
  // Hidden controls stay in the report but without a "rect", and the child is listed as not
  // visible either.
  session.show("hidden_box");
  EXPECT_EQ(
      lines_of(session, "show"),
      std::vector<std::string>{
          R"({"show":{"name":"hidden_box","visible":false,"children":[{"name":"play","visible":false}]}})"});
  // The preference for shown controls holds here as well: "play" reports the button on screen, not
  // the one in hidden_box.
  session.show("play");
  EXPECT_EQ(
      lines_of(session, "show"),
      std::vector<std::string>{
          R"({"show":{"name":"play","tag":"play_button","visible":true,"rect":[0,0,100,40]}})"});
}

TEST_F(DriverSession, ShowReportsEveryStateHolderAsPointerInputDrivesIt) {
  // The button state switch drives the first holder only; the bound one follows its data.
  const std::pair<std::string, std::string> steps[] = {
      {"", R"(["normal","off"])"},
      {"press", R"(["pressed","off"])"},
      {"release", R"(["normal","off"])"},
  };
  // The steps build on each other in one session: the empty action reads the untouched state, and
  // "release" needs the "press" before it.
  for (const auto& [action, states] : steps) {
    if (action == "press") session.press("toggle");
    if (action == "release") session.release("toggle");
    EXPECT_EQ(to_json(session.show("toggle").get("states")), states) << "after " << action;
  }
}

TEST_F(DriverSession, ShownTextFollowsTheTranslationTable) {
  EXPECT_EQ(session.describe(session.get("title")).get("text"), Value("Welcome"));
  // No frame runs between this write and the next read, so set() alone has to bring the shown text
  // up to date.
  session.set("translations.driver_title", Value("Hello"));
  EXPECT_EQ(session.describe(session.get("title")).get("text"), Value("Hello"));
}

TEST_F(DriverSession, WholeScreenListsEveryOpenScreen) {
  session.open("client_ext.ui.invisible", "Other");
  // A lone slash asks for the whole screen: the report's "children" lists the open screens in the
  // order they were opened, the fixture's first.
  const Value all = session.show("/");
  // ASSERT and not EXPECT, because the lines after it call record() on this value and index its
  // entries, which needs them to exist.
  ASSERT_TRUE(all.get("children").is_record());
  const auto& screens = all.get("children").record().positional();
  ASSERT_EQ(screens.size(), 2u);
  EXPECT_EQ(screens[0].get("name"), Value("screen"));
  EXPECT_EQ(to_json(screens[1]), R"({"name":"invisible","visible":false})");
}

TEST_F(DriverSession, TypingWritesTheBoundModelFieldCutToTheMaximumLength) {
  session.data().view_model("login_view").set("nick", Value(""));
  session.take_output();
  // The limit counts characters, not bytes: "Tänze" is five characters but six bytes in UTF-8, so
  // a cut at five bytes would have left "Tänz". Confirming sends the field's flow event after the
  // model write.
  session.type("nick", "Tänzerin", /*confirm=*/true);
  EXPECT_EQ(lines(session),
            (std::vector<std::string>{
                R"({"model_write":{"model":"login_view","path":"nick","value":"Tänze"}})",
                R"({"flow_event":{"name":"nick_done","target":"default","state":"Play"}})",
            }));
  EXPECT_EQ(session.data().view_model("login_view").get("nick"), Value("Tänze"));
  EXPECT_THROW(session.type("title", "x"), DriverError);
}

TEST_F(DriverSession, TypingIntoAControlReachesTheOneTextFieldInsideIt) {
  session.type("squad_edit", "Wolves");
  EXPECT_EQ(session.data().view_model("login_view").get("squad"), Value("Wolves"));
  // A try block instead of EXPECT_THROW, because the message is checked as well: it must say how
  // many text fields were found. ADD_FAILURE is reached only if nothing is thrown.
  try {
    session.type("screen", "x");
    ADD_FAILURE() << "typing into a control holding two text fields";
  } catch (const DriverError& e) {
    EXPECT_NE(std::string(e.what()).find("holds 2 text fields"), std::string::npos) << e.what();
  }
}

struct SetCase {
  std::string path;
  Value value;
  std::string tree;  // which tree to read back: "vm", "flow_data", "single", "entity", "flow"
  std::string field;
};

TEST_F(DriverSession, SetWritesWhereThePathLeads) {
  ClientData& data = session.data();
  World& battle = data.world("BattleWorld");
  // "entities.0" in the paths below leads to this entity. Until one exists such a path is refused,
  // as the next test shows.
  const EntityId first = battle.create_entity();
  battle.add_component(first, "HealthComponent", Value(Record{{"hp", 10}}));
  // The first segment picks the kind of data. After a world's name, "entities" and "transforms"
  // lead to their own trees, while another name, such as HudConfigSingleComponent, is taken as a
  // single component.
  const SetCase cases[] = {
      {"view_models.matchmaking_view.search.active", true, "vm", "search.active"},
      {"flow_data.GameOptionsModel.sound", 0.5, "flow_data", "sound"},
      {"worlds.BattleWorld.HudConfigSingleComponent.scale", 2, "single", "scale"},
      {"worlds.BattleWorld.entities.0.HealthComponent.hp", 3, "entity", "hp"},
      {"flow.active_states.Battle", true, "flow", "active_states.Battle"},
      {"worlds.BattleWorld.transforms.ring.yaw", 90, "transforms", "ring.yaw"},
  };
  for (const SetCase& c : cases) {
    session.set(c.path, c.value);
    // Stays absent if no branch matches, so a case with a misspelled tree name fails the
    // comparison instead of passing unread.
    Value got;
    if (c.tree == "vm") got = data.view_model("matchmaking_view").get(c.field);
    if (c.tree == "flow_data") got = data.flow_data("GameOptionsModel").get(c.field);
    if (c.tree == "single") got = battle.single("HudConfigSingleComponent").get(c.field);
    if (c.tree == "entity") got = battle.component(first, "HealthComponent").get(c.field);
    // "flow" paths are a short form: "flow.active_states.Battle" ends in the FlowSingleComponent
    // of the world "Flow".
    if (c.tree == "flow") got = data.world("Flow").single("FlowSingleComponent").get(c.field);
    if (c.tree == "transforms") got = battle.transforms().get(c.field);
    EXPECT_EQ(got, c.value) << c.path;
  }
  // An absent value removes the field.
  session.set("view_models.matchmaking_view.search.active", Value());
  EXPECT_TRUE(data.view_model("matchmaking_view").get("search.active").is_absent());
  // Removing a transform makes its handles stale.
  session.set("worlds.BattleWorld.transforms.ring", Value());
  EXPECT_EQ(battle.transforms().root().find("ring"), nullptr);
}

TEST_F(DriverSession, SetRefusesPathsThatLeadNowhere) {
  // In order: an unknown root, a root with no field, an empty segment, an unknown world, a world
  // and its transforms without a field, an entity index with no entity, an index that is not a
  // number, and a translation that is not text.
  const std::pair<std::string, Value> cases[] = {
      {"nowhere.x", 1},
      {"view_models", 1},
      {"view_models..x", 1},
      {"worlds.Moon.Hud.x", 1},
      {"worlds.BattleWorld", 1},
      {"worlds.BattleWorld.transforms", 1},
      {"worlds.BattleWorld.entities.0.C.x", 1},  // no entity yet
      {"worlds.BattleWorld.entities.first.C.x", 1},
      {"translations.driver_title", 5},
  };
  for (const auto& [path, value] : cases)
    EXPECT_THROW(session.set(path, value), DriverError) << path;
}

TEST_F(DriverSession, FramesMoveTimeForwardOnly) {
  session.frame(0.25);
  // A step of zero is allowed and leaves the clock at 0.25; only a negative one is refused.
  session.frame(0);
  EXPECT_DOUBLE_EQ(session.runtime().time(), 0.25);
  EXPECT_THROW(session.frame(-1), DriverError);
}

TEST_F(DriverSession, WorldEventsArePosted) {
  session.world_event("BattleWorld", "UIKillFeedEvent", Value(Record{{"killer", "A"}}));
  // Read with no frame in between. Events of one type are kept as a list, so a single post gives a
  // list of one.
  const Value events =
      session.data().world("BattleWorld").events("UIKillFeedEvent").root().to_value();
  EXPECT_EQ(to_json(events), R"([{"killer":"A"}])");
  EXPECT_THROW(session.world_event("Moon", "X", Value()), DriverError);
}

TEST(DriverSessionDevice, RefusesAScreenWithoutRoom) {
  Session s;
  // A zero dimension and a negative entry in the third field are each enough to be refused, even
  // when the other values are usable.
  EXPECT_THROW(s.set_device(Device{0, 720, {}, "ios"}), DriverError);
  EXPECT_THROW(s.set_device(Device{1280, 720, {0, -1, 0, 0}, "ios"}), DriverError);
  s.set_device(Device{2436, 1125, {44, 0, 44, 21}, "ios"});
  EXPECT_EQ(s.device().platform, "ios");
}

// `uiproto run` writes each line as it is made; the show line must be the one its report value
// gives, whatever its texts hold and wherever scrolling leaves the rectangles.
TEST(DriverSessionLines, WrittenShowLinesAreTheReportsLines) {
  // Two entries give their length because a string_view made from a plain literal stops at the
  // first zero byte: "x\0y" would shrink to "x".
  const std::string_view titles[] = {"say \"hi\" \\ there",
                                     "tab\there\nnew line\r",
                                     std::string_view("\x01\x1f\x7f\0z", 5),
                                     "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80",
                                     "bad \xFF\xC3 bytes",
                                     "",
                                     "-1e300",
                                     std::string_view("x\0y", 3)};
  List items;
  for (std::size_t i = 0; i < std::size(titles); ++i)
    items.append(Value(Record{{"id", "row_" + std::to_string(i)}, {"title", Value(titles[i])}}));
  const Value list(std::move(items));
  // Both sessions go through the same steps, so a difference between their lines can come only
  // from how the line is written. The uneven wheel distance and frame times leave fractions in the
  // rectangles.
  const auto scrolled = [&](Session& s) {
    s.set("view_models.scroll_list_view.items", list);
    s.open(fixtures::kScrollList);
    s.frame(0.1);
    s.wheel(*s.centre_of(s.get("list"), "the list"), Vec2{0, 77.777});
    s.frame(0.37);
    s.take_output();
  };
  Session kept, written;
  scrolled(kept);
  scrolled(written);
  // Hides the helper lines() for the rest of this test.
  std::vector<std::string> lines;
  // The sink copies the text into a string, since a string_view owns nothing and the line need not
  // outlive the call.
  written.write_lines_to([&](std::string_view line) { lines.emplace_back(line); });
  for (std::string_view query : {"/", "row_3", "list"}) {
    // The reference goes the long way round: `kept` builds the report as a value and to_json()
    // turns it into text. show_line() must give exactly the same bytes.
    const std::string expected = to_json(Record{{"show", kept.show(query)}});
    lines.clear();
    written.show_line(query);
    EXPECT_EQ(lines, std::vector<std::string>{expected}) << query;
  }
  // Nothing open: the report has no entries.
  Session none;
  none.write_lines_to([&](std::string_view line) { lines.emplace_back(line); });
  lines.clear();
  none.show_line("/");
  EXPECT_EQ(lines, std::vector<std::string>{to_json(Record{{"show", Session().show("/")}})});
  // The comparison above would pass if both ways were wrong alike, so the text itself is checked.
  // Quotes and control bytes are escaped, 0x7f and valid UTF-8 stay as they are, and each of the
  // two invalid bytes becomes U+FFFD, the bytes EF BF BD.
  const std::string all = to_json(kept.show("/"));
  for (std::string_view escaped :
       {R"("text":"say \"hi\" \\ there")", R"("text":"tab\there\nnew line\r")",
        "\"text\":\"\\u0001\\u001f\x7f\\u0000z\"",
        "\"text\":\"caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80\"",
        "\"text\":\"bad \xEF\xBF\xBD\xEF\xBF\xBD bytes\"", R"("text":"-1e300")",
        R"("text":"x\u0000y")", R"("rect":[4,-73.78,192,42])"})
    EXPECT_NE(all.find(escaped), std::string::npos) << escaped << "\n" << all;
}

}  // namespace
}  // namespace ui
