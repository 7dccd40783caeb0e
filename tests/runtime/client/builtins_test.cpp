// The client stub's built-in functions as data names them: a HUD element placed, sized and tinted
// by the layout lookups of a `hud` component read from JSON, the calls they log, and their
// answers for ids that the layout lacks.
#include "runtime/client/builtins.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"

namespace ui {
namespace {

constexpr const char* kHud = R"({
  "get_size": {"$callable": "hud.get_size"},
  "get_diam": {"$callable": "hud.get_diam"},
  "get_color": {"$callable": "hud.get_color"},
  "get_position": {"$callable": "hud.get_position"},
  "layout_descr": {"controls": {
    "jump": {"x_anchor": {"$enum": "PositionAnchor.TRAILING"},
             "y_anchor": {"$enum": "PositionAnchor.TRAILING"},
             "size": [100, 100], "color": [1, 1, 1, 0.5], "position": [1, 1]},
    "joypad": {"diam": 220}}},
  "layout_state": {"controls": {
    "jump": {"position": [40, 30], "size": [80, 60]}}}
})";

// A control placed by the layout of one id, as the battle widgets are.
Node placed(const std::string& id) {
  const std::string args = "(hud.layout_descr, hud.layout_state, \"" + id + "\")";
  return control()({
      {"name", id},
      Size({{"fixed_vec", bind("hud.get_size" + args)}}),
      Colorize({{"color", bind("hud.get_color" + args)}}),
      Position({{"position", bind("hud.layout_state.controls." + id + ".position")},
                {"x_anchor", bind("hud.layout_descr.controls." + id + ".x_anchor")},
                {"y_anchor", bind("hud.layout_descr.controls." + id + ".y_anchor")}}),
  });
}

class Builtins : public ::testing::Test {
 protected:
  Builtins() {
    s.set("worlds.BattleWorld.HudConfigSingleComponent", parse_json(kHud));
    s.client().open(control()({
                        {"name", "root"},
                        Anchor({{"fill", 0}}),
                        DBComponentGroup({{"name", "hud"},
                                          {"world_name", "BattleWorld"},
                                          {"component_type", "HudConfigSingleComponent"}}),
                        placed("jump"),
                        placed("unknown"),
                    }),
                    "tests.builtins", "Battle");
    s.frame(0);
    s.take_output();
  }
  Value rect(const std::string& query) { return s.describe(s.get(query)).get("rect"); }
  std::string tint(const std::string& query) {
    const Control& c = s.get(query);
    return to_json(s.runtime().eval(c, c.find_component("Colorize")->field("color")));
  }
  Session s;
};

TEST_F(Builtins, LayoutLookupsPlaceSizeAndTintAnElement) {
  // The player's layout holds the size; the description the anchors and the tint. Trailing on
  // both axes: the bottom-right corner stands 40 and 30 points inside the screen's.
  EXPECT_EQ(rect("jump"), Value(list(1280 - 40 - 80, 720 - 30 - 60, 80, 60)));
  EXPECT_EQ(tint("jump"), R"({"$color":"0xFFFFFF80"})");

  std::vector<std::string> calls;
  for (const CallRecord& c : s.data().calls().take()) {
    ASSERT_EQ(c.args.size(), 3u) << c.name;
    // The description first, then the player's layout, then the id.
    EXPECT_TRUE(present(c.args[0].get("controls").get("joypad"))) << c.name;
    EXPECT_TRUE(present(c.args[1].get("controls").get("jump").get("position"))) << c.name;
    calls.push_back(c.name + " " + to_json(c.args[2]) + " -> " + to_json(c.result));
  }
  // Layout may read a value more than once; what matters is each call's arguments and answer.
  std::sort(calls.begin(), calls.end());
  calls.erase(std::unique(calls.begin(), calls.end()), calls.end());
  EXPECT_EQ(calls, (std::vector<std::string>{
                       R"(hud.get_color "jump" -> {"$color":"0xFFFFFF80"})",
                       R"(hud.get_size "jump" -> {"$vec2":[80,60]})",
                       R"(hud.get_size "unknown" -> null)",
                   }));
}

TEST_F(Builtins, AnIdTheLayoutLacksGetsNoPlaceAndNoFault) {
  // No size, no position and no anchors: the element stays at the top-left corner, empty.
  EXPECT_EQ(to_json(rect("unknown")), "[0,0,0,0]");
  EXPECT_EQ(tint("unknown"), "null");
  for (const Value& line : s.take_output()) ADD_FAILURE() << to_json(line);
}

TEST_F(Builtins, AChangeOfTheLayoutMovesAndResizesAtOnce) {
  s.set("worlds.BattleWorld.HudConfigSingleComponent.layout_state.controls.jump.position",
        parse_json("[10, 20]"));
  s.set("worlds.BattleWorld.HudConfigSingleComponent.layout_state.controls.jump.size",
        parse_json("[50, 50]"));
  EXPECT_EQ(rect("jump"), Value(list(1280 - 10 - 50, 720 - 20 - 50, 50, 50)));
  // Without a size of its own in the player's layout, the description's holds.
  s.set("worlds.BattleWorld.HudConfigSingleComponent.layout_state.controls.jump.size", Value());
  EXPECT_EQ(rect("jump"), Value(list(1280 - 10 - 100, 720 - 20 - 100, 100, 100)));
  s.set("worlds.BattleWorld.HudConfigSingleComponent.layout_descr.controls.jump.color",
        parse_json("[1, 0, 0, 1]"));
  EXPECT_EQ(tint("jump"), R"({"$color":"0xFF0000FF"})");
}

TEST(BuiltinFunctions, AnswerByTheFieldsOfTheEntry) {
  const Value descr = parse_json(R"({"controls": {"joypad": {"diam": 220, "color": "red"},
                                                   "jump": {"size": {"$vec2": [3, 4]}}}})");
  const Value state = parse_json(R"({"controls": {"jump": {"position": [5, 6]}}})");
  const auto call = [&](std::string_view name, const std::vector<Value>& args) {
    const std::optional<Value> fn = builtin_function(name);
    if (!fn) throw std::logic_error("no built-in " + std::string(name));
    return to_json(fn->callable().fn(args));
  };
  EXPECT_EQ(call("hud.get_diam", {descr, state, Value("joypad")}), "220");
  EXPECT_EQ(call("hud.get_size", {descr, state, Value("jump")}), R"({"$vec2":[3,4]})");
  EXPECT_EQ(call("hud.get_position", {descr, state, Value("jump")}), R"({"$vec2":[5,6]})");
  // A field of the wrong kind, a missing id, missing data: nothing.
  EXPECT_EQ(call("hud.get_color", {descr, state, Value("joypad")}), "null");
  EXPECT_EQ(call("hud.get_size", {descr, state, Value("ping")}), "null");
  EXPECT_EQ(call("hud.get_size", {descr, Value(), Value("jump")}), R"({"$vec2":[3,4]})");
  EXPECT_EQ(call("hud.get_size", {descr, state, Value()}), "null");
  EXPECT_EQ(call("equipment.armor_str", {Value(37.6), Value(100)}), R"("38")");
  EXPECT_EQ(call("equipment.armor_str", {Value(), Value(100)}), "null");
}

// A call the function cannot answer is a fault the evaluator reports, not a silent absent.
TEST(BuiltinFunctions, WrongCallsAreFaultsNamingTheArgument) {
  const Value descr = parse_json(R"({"controls": {}})");
  const struct {
    const char* name;
    std::vector<Value> args;
    const char* fault;
  } cases[] = {
      {"hud.get_size", {descr, descr}, "takes 3 arguments"},
      {"hud.get_diam", {descr, descr, Value("a"), Value("b")}, "takes 3 arguments"},
      {"hud.get_color", {Value(3), descr, Value("a")}, "argument 1 is a layout description, not 3"},
      {"hud.get_position", {descr, descr, Value(7)}, "argument 3 is a layout id text, not 7"},
      {"battle.is_tutorial", {}, "takes 1 argument (the battle client state), got 0"},
      {"battle.before_battle", {Value(3)}, "argument 1 is a phase name text, not 3"},
      {"equipment.armor_str", {Value(1)}, "takes 2 arguments"},
      {"equipment.armor_str", {Value("x"), Value(1)}, "argument 1 is a finite number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      builtin_function(c.name)->callable().fn(c.args);
      ADD_FAILURE() << "answered";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
    }
  }
}

TEST(BuiltinFunctions, ClientStateTestsByPhase) {
  struct Row {
    Value state;
    bool tutorial, before_countdown, before_battle;
  } rows[] = {
      {Value("tutorial"), true, false, false},  {Value("waiting"), false, true, true},
      {Value("countdown"), false, false, true}, {Value("battle"), false, false, false},
      {Value("finished"), false, false, false}, {Value(), false, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(to_json(r.state));
    const auto test = [&](std::string_view name) {
      return builtin_function(name)->callable().fn(std::vector<Value>{r.state}) == Value(true);
    };
    EXPECT_EQ(test("battle.is_tutorial"), r.tutorial);
    EXPECT_EQ(test("battle.before_countdown"), r.before_countdown);
    EXPECT_EQ(test("battle.before_battle"), r.before_battle);
  }
}

// The score component's methods, called through the component as the end-of-round overlay
// calls them: each answer follows its map, and a change of a score is heard at once.
class ScoreMethods : public ::testing::Test {
 protected:
  ScoreMethods() {
    s.set("worlds.BattleWorld.ScoreSingleComponent", parse_json(R"({
      "get_round_score_int": {"$callable": "scores.get_round_score_int"},
      "get_team_score_int": {"$callable": "scores.get_team_score_int"},
      "round_scores": {"blue": 2, "red": 1.9},
      "team_scores": {"blue": 140, "red": 95, "7": 12}})"));
    const auto label = [](std::string_view name, const std::string& expression) {
      return text({{"text", bind("format(\"{}\", [" + expression + "])")}})({
          {"name", name},
          Size({{"fixed", 10}}),
      });
    };
    s.client().open(control()({
                        {"name", "root"},
                        DBComponentGroup({{"name", "scores"},
                                          {"world_name", "BattleWorld"},
                                          {"component_type", "ScoreSingleComponent"}}),
                        label("blue_round", R"(scores.get_round_score_int("blue"))"),
                        label("red_round", R"(scores.get_round_score_int("red"))"),
                        label("blue_team", R"(scores.get_team_score_int("blue"))"),
                        label("numbered", "scores.get_team_score_int(7)"),
                        label("missing", R"(scores.get_team_score_int("green"))"),
                    }),
                    "tests.scores", "Battle");
    s.frame(0);
    s.take_output();
  }
  std::string shown(std::string_view name) {
    const Value t = s.describe(s.get(name)).get("text");
    return t.is_text() ? std::string(t.text()) : "(none)";
  }
  Session s;
};

TEST_F(ScoreMethods, AnswerFromTheirComponentsMapsAsWholeNumbers) {
  EXPECT_EQ(shown("blue_round"), "2");
  EXPECT_EQ(shown("red_round"), "1");  // truncated, never rounded up
  EXPECT_EQ(shown("blue_team"), "140");
  EXPECT_EQ(shown("numbered"), "12");  // a whole-number team id stands for its text
  EXPECT_EQ(shown("missing"), "");     // an absent score formats as nothing
  // The log holds the call's own arguments and answer.
  bool logged = false;
  for (const CallRecord& c : s.data().calls().take())
    if (c.name == "scores.get_round_score_int" && c.args.size() == 1 && c.args[0] == Value("red")) {
      EXPECT_EQ(c.result, Value(1));
      logged = true;
    }
  EXPECT_TRUE(logged);
}

TEST_F(ScoreMethods, AChangeOfAMapIsShownAtOnce) {
  s.set("worlds.BattleWorld.ScoreSingleComponent.round_scores.red", Value(3));
  s.set("worlds.BattleWorld.ScoreSingleComponent.team_scores",
        parse_json(R"({"blue": 150, "green": 4})"));
  s.frame(0);
  EXPECT_EQ(shown("red_round"), "3");
  EXPECT_EQ(shown("blue_round"), "2");
  EXPECT_EQ(shown("blue_team"), "150");
  EXPECT_EQ(shown("missing"), "4");
  EXPECT_EQ(shown("numbered"), "");
}

TEST(BuiltinFunctions, ScoreLookupsTakeTheMapBeforeTheTeam) {
  const Value scores = parse_json(R"({"blue": 2.7, "red": "x", "8": -1.5})");
  const auto call = [&](const std::vector<Value>& args) {
    return to_json(builtin_function("scores.get_round_score_int")->callable().fn(args));
  };
  EXPECT_EQ(call({scores, Value("blue")}), "2");
  EXPECT_EQ(call({scores, Value(8)}), "-1");
  // A score that is no number, a team of no id kind, a missing map or team: nothing.
  EXPECT_EQ(call({scores, Value("red")}), "null");
  EXPECT_EQ(call({scores, Value(true)}), "null");
  EXPECT_EQ(call({Value(), Value("blue")}), "null");
  EXPECT_EQ(call({scores}), "null");
  EXPECT_EQ(builtin_function("scores.get_team_score_int")->callable().holder_fields,
            (std::vector<std::string>{"team_scores"}));
}

TEST(BuiltinFunctions, DataNamesOnlyTheTable) {
  const Value v = parse_json(R"({"f": {"$callable": "hud.get_size"}})");
  ASSERT_TRUE(v.get("f").is_callable());
  EXPECT_EQ(to_json(v), R"({"f":{"$callable":"hud.get_size"}})");
  for (const char* bad : {R"({"$callable": "system"})", R"({"$callable": 3})"}) {
    try {
      parse_json(bad, "fixture.json");
      ADD_FAILURE() << bad << " was taken";
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find("fixture.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("built-in function"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace ui
