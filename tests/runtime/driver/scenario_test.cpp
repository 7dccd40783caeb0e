/*
 * Runs scenarios written as JSON text and checks what they print. read_scenario() turns the parsed
 * document into a Scenario, run_scenario() plays it in a Session, and each output line reaches a
 * callback that stores it as JSON text for an exact or partial comparison. Errors come in two
 * kinds: a document refused while reading is Malformed, while a screen that cannot be opened or a
 * step that cannot be done is Failed. The tests check that both kinds name the place, such as
 * `open[0]` or `steps[1]`, counted from 0.
 */
#include "runtime/driver/scenario.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/json/json.hpp"
#include "tests/runtime/driver/fixtures.hpp"

namespace ui {
namespace {

// Each call has a session of its own, so no data or open screen carries over between runs. A
// ScenarioError passes through to the caller, and the lines collected so far are lost with `out`.
std::vector<std::string> run(std::string_view json) {
  const Scenario sc = read_scenario(parse_json(json, "scenario"));
  Session session;
  std::vector<std::string> out;
  // Lines are turned into text inside the callback, so `out` keeps no reference to a Value that
  // belongs to the run.
  run_scenario(sc, session, [&](const Value& line) { out.push_back(to_json(line)); });
  return out;
}

TEST(DriverScenario, DataIsInPlaceBeforeTheScreenOpens) {
  // The first two steps show the title and the nick with no step before them that sets data or
  // advances time, so the translation and the model must already be there when the screen is
  // built.
  const std::vector<std::string> out = run(R"({
    "device": {"width": 1920, "height": 1080, "safe_area": [10, 0, 10, 0], "platform": "android"},
    "translations": {"driver_title": "Hi"},
    "view_models": {"login_view": {"nick": "ab"}},
    "worlds": {"BattleWorld": {"HudConfigSingleComponent": {"scale": 1},
                               "entities": [{"HealthComponent": {"hp": 3}}],
                               "transforms": {"ring": {"position": [1, 2, 3]}}}},
    "open": "tests.driver.screen",
    "steps": [
      {"show": "title"},
      {"show": "nick"},
      {"type": "xyz", "into": "nick"},
      {"show": "nick"}
    ]
  })");
  // Typing replaces the text: "ab" becomes "xyz", not "abxyz", and three characters are within the
  // field's limit of 5. The write names the model and the path inside it, `login_view` and `nick`,
  // although the field is bound through the context name as `form.nick`. The left safe-area inset
  // of 10 does not move the field, whose x stays 0.
  EXPECT_EQ(out,
            (std::vector<std::string>{
                R"({"show":{"name":"title","visible":true,"text":"Hi","rect":[0,0,16,20]}})",
                R"({"show":{"name":"nick","visible":true,"text":"ab","rect":[0,100,200,40]}})",
                R"({"model_write":{"model":"login_view","path":"nick","value":"xyz"}})",
                R"({"show":{"name":"nick","visible":true,"text":"xyz","rect":[0,100,200,40]}})",
            }));
}

TEST(DriverScenario, OpenListInjectsIntoMountpoints) {
  // The mountpoint "content" is the name given to the flow view holder, while "content_holder" is
  // the control that the last step shows.
  const std::vector<std::string> out = run(R"({
    "translations": {"driver_title": "Hi"},
    "open": [{"key": "tests.driver.screen", "state": "Lobby"},
             {"key": "tests.driver.panel", "state": "Panel", "mountpoint": "content"}],
    "steps": [{"key": "Esc"}, {"show": "content_holder"}]
  })");
  // Exactly two lines also means that Esc stopped at the panel: the screen below has a back
  // handler too, and its "back" event would have been a third. The check must be an ASSERT, as the
  // lines below index into `out`.
  ASSERT_EQ(out.size(), 2u);
  // The state comes from the panel's own entry in "open", not from the "Lobby" of the screen that
  // holds it.
  EXPECT_EQ(out[0], R"({"flow_event":{"name":"panel_back","target":"owner","state":"Panel"}})");
  EXPECT_NE(out[1].find(R"("name":"panel")"), std::string::npos) << out[1];
}

TEST(DriverScenario, InjectStepTakesEitherForm) {
  // The mountpoint stands either beside the key or inside the object with it. Mixing the two forms
  // is refused, as one of the malformed cases below shows.
  for (std::string_view step :
       {R"({"inject": "tests.driver.panel", "mountpoint": "content"})",
        R"({"inject": {"key": "tests.driver.panel", "mountpoint": "content"}})"}) {
    // The step is spliced in before a "show" of the panel, which can only succeed if the injection
    // has put the panel in the tree. The inject step itself prints nothing, hence one line.
    const std::vector<std::string> out = run(
        R"({"translations": {"driver_title": "Hi"}, "open": "tests.driver.screen", "steps": [)" +
        std::string(step) + R"(, {"show": "panel"}]})");
    ASSERT_EQ(out.size(), 1u) << step;
    // rfind() with position 0 can match only at the very start, so this is a "starts with" check.
    EXPECT_EQ(out[0].rfind(R"({"show":{"name":"panel")", 0), 0u) << out[0];
  }
}

TEST(DriverScenario, AFailedStepIsNamedAfterTheLinesBeforeIt) {
  // "Lobby" has an empty parent and is listed before "Play", which names it as its parent. The
  // screen opens in "Play", so the button's event, aimed at the parent, is reported with the state
  // "Lobby".
  const Scenario sc = read_scenario(parse_json(R"({
    "flow_states": {"Lobby": "", "Play": "Lobby"},
    "translations": {"driver_title": "Hi"},
    "open": [{"key": "tests.driver.screen", "state": "Play"}],
    "steps": [{"click": "play_button"}, {"click": "no_such_button"}, {"show": "/"}]
  })"));
  // The run is written out here because run() would lose the lines printed before the error, and
  // those are what this test checks.
  Session session;
  std::vector<std::string> out;
  try {
    run_scenario(sc, session, [&](const Value& line) { out.push_back(to_json(line)); });
    // FAIL() records the failure and returns from the test; it throws nothing that the handler
    // below could catch.
    FAIL() << "the missing button went unnoticed";
  } catch (const ScenarioError& e) {
    EXPECT_EQ(e.kind(), ScenarioError::Kind::Failed);
    EXPECT_NE(std::string(e.what()).find("steps[1] (click)"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("no_such_button"), std::string::npos) << e.what();
  }
  // The count also shows that the run ended at the failed step, since a "show" that ran after it
  // would have added a line.
  ASSERT_EQ(out.size(), 3u);  // the first click's action, sound and flow event
  EXPECT_EQ(out[2], R"({"flow_event":{"name":"play","data":7,"target":"parent","state":"Lobby"}})");
}

TEST(DriverScenario, AnUnknownPrototypeFailsTheOpen) {
  try {
    // The key is well formed, so reading accepts the document, and the error arises only when the
    // screen is opened: hence Failed and not Malformed. "steps" may be left out.
    run(R"({"open": "client_ext.ui.no_such_screen"})");
    FAIL();
  } catch (const ScenarioError& e) {
    EXPECT_EQ(e.kind(), ScenarioError::Kind::Failed);
    EXPECT_NE(std::string(e.what()).find("open[0]"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("client_ext.ui.no_such_screen"), std::string::npos)
        << e.what();
  }
}

TEST(DriverScenario, AScopeReachesTheScreenWithoutChangingItsTree) {
  // Both parts are cut inside the "open" entry, whose closing brace is still missing. The bare run
  // adds just that brace, and the scoped run puts a "scope" field before it, so the two documents
  // differ in nothing else.
  const std::string open = R"("open": [{"key": "tests.fixtures.scoped_screen")";
  const std::string steps = R"(], "steps": [{"show": "rows"}, {"show": "mode"}]})";
  // Keeps the lines that begin with {"show" and drops whatever else the run printed, so the
  // indexes below count shows only. The list is taken by value because erase_if changes it.
  const auto shows = [](std::vector<std::string> lines) {
    std::erase_if(lines, [](const std::string& l) { return l.rfind(R"({"show")", 0) != 0; });
    return lines;
  };
  const std::vector<std::string> bare = shows(run("{" + open + "}" + steps));
  const std::vector<std::string> scoped = shows(
      run("{" + open + R"(, "scope": {"rows": ["a"], "mode": "hosted", "view": {}}})" + steps));
  ASSERT_EQ(bare.size(), 2u);
  ASSERT_EQ(scoped.size(), 2u);
  // Without a scope there are no rows, so the list has its width of 300 but a height of 0.
  EXPECT_EQ(bare[0], R"({"show":{"name":"rows","visible":true,"rect":[0,40,300,0]}})");
  // One entry in "rows" gives one row, and its text "hosted" comes from the scope's "mode", so
  // both names reached the screen.
  EXPECT_NE(scoped[0].find(R"("name":"row_mode","visible":true,"text":"hosted")"),
            std::string::npos)
      << scoped[0];
  // The root's own `mode` is nearer than the scope's, and the scope adds no control above it.
  EXPECT_EQ(scoped[1], bare[1]);
}

// One document that must be refused. `message` is looked for anywhere in the error, so a row may
// pin the place, the reason or both.
struct MalformedCase {
  std::string json;
  std::string message;  // part of the error text
};

TEST(DriverScenario, MalformedDocumentsAreRefusedNamingWhere) {
  // The key "k" need not be registered, since nothing is opened. Some rows put a valid element
  // first to prove the index: after {"frame": 1}, the bad step is `steps[1]`. Others sit just
  // outside a limit, such as finger 10 where 9 is the last, or height 0.5 where 1 is the least.
  // Width 3e9 is beyond a 32-bit int and height 1e308 beyond any integer type, yet both get the
  // ordinary range message. In "flow_states" the order of the fields counts: "Play" before its
  // parent "Lobby" is refused.
  const MalformedCase cases[] = {
      {R"("just a text")", "the scenario: expected an object"},
      {R"({"steps": []})", "needs \"open\""},
      {R"({"open": "", "steps": []})", "open: a prototype key must be a non-empty text"},
      {R"({"open": "k", "stepz": []})", "unknown field \"stepz\""},
      {R"({"open": [{"key": "k", "mountpoint": "m"}]})",
       "open[0]: the first screen opens at the top"},
      {R"({"open": [{"state": "S"}]})", "open[0]: needs \"key\""},
      {R"({"open": [{"key": "k", "scope": 3}]})",
       "open[0]: \"scope\" is an object of context names to values"},
      {R"({"open": ["k", {"key": "p", "mountpoint": "m", "scope": []}]})",
       "open[1]: \"scope\" is an object"},
      {R"({"open": [{"key": "k", "scope": {"view.id": 1}}]})",
       "open[0].scope: \"view.id\" is no context name"},
      {R"({"open": [{"key": "k", "scope": {"": 1}}]})", "open[0].scope: \"\" is no context name"},
      {R"({"open": "k", "steps": {"click": "x"}})", "steps: expected a list"},
      {R"({"open": "k", "steps": [{"frame": 1}, {"wait": 1}]})", "steps[1]: names no action"},
      {R"({"open": "k", "steps": [{"click": "a", "press": "b"}]})",
       "steps[0]: has both \"click\" and \"press\""},
      {R"({"open": "k", "steps": [{"click": "a", "value": 1}]})",
       "steps[0] (click): unknown field \"value\""},
      {R"({"open": "k", "steps": [{"frame": -0.5}]})",
       "steps[0] (frame): time does not run backwards"},
      {R"({"open": "k", "steps": [{"frame": "1s"}]})",
       "steps[0] (frame): the time to advance must be a number"},
      {R"({"open": "k", "steps": [{"type": "abc"}]})", "steps[0] (type): needs \"into\""},
      {R"({"open": "k", "steps": [{"type": 5, "into": "f"}]})",
       "steps[0] (type): the typed text must be a text"},
      {R"({"open": "k", "steps": [{"type": "a", "into": "f", "confirm": 1}]})",
       "\"confirm\" is true or false"},
      {R"({"open": "k", "steps": [{"set": "view_models.v.x"}, {"set": 3}]})",
       "steps[1] (set): a data path"},
      {R"({"open": "k", "steps": [{"world_event": "BattleWorld"}]})",
       "steps[0] (world_event): expected an object"},
      {R"({"open": "k", "steps": [{"world_event": {"world": "BattleWorld"}}]})", "needs \"type\""},
      {R"({"open": "k", "steps": [{"inject": "p"}]})", "steps[0] (inject): needs \"mountpoint\""},
      {R"({"open": "k", "steps": [{"inject": {"key": "p", "mountpoint": "m"}, "state": "S"}]})",
       "inside the object"},
      {R"({"open": "k", "steps": [{"show": ""}]})", "steps[0] (show): a control"},
      {R"({"open": "k", "steps": [{"click": {"at": [1]}}]})",
       "steps[0] (click): \"at\" must be a list of two numbers"},
      {R"({"open": "k", "steps": [{"press": {"on": [1, 2]}}]})",
       "steps[0] (press): unknown field \"on\""},
      {R"({"open": "k", "steps": [{"drag": "list"}]})", "steps[0] (drag): needs one of \"to\""},
      {R"({"open": "k", "steps": [{"drag": "list", "to": "a", "by": [0, 1]}]})",
       "needs one of \"to\""},
      {R"({"open": "k", "steps": [{"drag": "list", "by": [0, 1], "steps": 0}]})",
       "\"steps\" is a whole number"},
      {R"({"open": "k", "steps": [{"drag": {"at": [0, 0]}, "by": [0, 1], "seconds": -1}]})",
       "time does not run backwards"},
      {R"({"open": "k", "steps": [{"wheel": "list"}]})", "steps[0] (wheel): \"by\" must be a list"},
      {R"({"open": "k", "steps": [{"press": "a", "finger": 10}]})",
       "steps[0] (press): \"finger\" is a whole number from 0 to 9"},
      {R"({"open": "k", "steps": [{"release": "a", "finger": 1.5}]})",
       "\"finger\" is a whole number"},
      {R"({"open": "k", "steps": [{"wheel": "a", "by": [0, 1], "finger": 1}]})",
       "steps[0] (wheel): unknown field \"finger\""},
      {R"({"open": "k", "device": {"safe_area": [1, 2, 3]}})",
       "device.safe_area: expected [left, top, right, bottom]"},
      {R"({"open": "k", "device": {"width": 0}})", "device: width must be from 1 to 16384 points"},
      {R"({"open": "k", "device": {"width": 3e9}})", "device: width must be from 1 to 16384"},
      {R"({"open": "k", "device": {"height": 1e308}})", "device: height must be from 1 to 16384"},
      {R"({"open": "k", "device": {"height": 0.5}})", "device: height must be from 1 to 16384"},
      {R"({"open": "k", "device": {"safe_area": [0, -1, 0, 0]}})",
       "device.safe_area: insets are at least 0"},
      {R"({"open": "k", "steps": {}})", "steps: expected a list"},
      {R"({"open": "k", "device": {"dpi": 2}})", "device: unknown field \"dpi\""},
      {R"({"open": "k", "worlds": {"Moon": {}}})", "worlds.Moon: no such world"},
      {R"({"open": "k", "worlds": {"BattleWorld": {"entities": {"A": {}}}}})",
       "worlds.BattleWorld.entities: expected a list"},
      {R"({"open": "k", "worlds": {"BattleWorld": {"Hud": 3}}})",
       "worlds.BattleWorld.Hud: expected an object"},
      {R"({"open": "k", "worlds": {"BattleWorld": {"transforms": {"a": [1, 2, 3]}}}})",
       "worlds.BattleWorld.transforms.a: expected an object"},
      {R"({"open": "k", "worlds": {"BackgroundFxWorld": {"camera": {"fov": 180}}}})",
       "worlds.BackgroundFxWorld.camera: "},
      {R"({"open": "k", "view_models": {"v": 3}})", "view_models.v: expected an object"},
      {R"({"open": "k", "translations": {"t": 3}})", "translations.t: a translation is a text"},
      {R"({"open": "k", "flow_states": {"Play": "Lobby", "Lobby": ""}})",
       "flow_states.Play: the parent \"Lobby\" must be listed before"},
      {R"({"open": "k", "flow_states": {"Play": true}})",
       "flow_states.Play: the parent state is a text"},
  };
  for (const MalformedCase& c : cases) {
    try {
      // Only the reading is run, with no Session, so each mistake has to be found before a screen
      // opens or a step is played. Every text in the table is valid JSON; what is wrong is its
      // meaning as a scenario.
      read_scenario(parse_json(c.json, "scenario"));
      // ADD_FAILURE() does not return, unlike FAIL(), so one accepted document does not hide the
      // results of the rows after it.
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const ScenarioError& e) {
      EXPECT_EQ(e.kind(), ScenarioError::Kind::Malformed) << c.json;
      // The failure text gives the document, the actual error and the wanted part, because the
      // rows carry no label of their own.
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.json << "\n  gave: " << e.what() << "\n  want: " << c.message;
    }
  }
}

}  // namespace
}  // namespace ui
