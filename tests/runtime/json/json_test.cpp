/*
 * Checks how JSON text becomes values and how a parsed fixture fills a `ClientData`. The parsing
 * tests go through `parse_json` alone: round trips, the special `$` objects, limits on nesting and
 * number size, and the wording of errors. The fixture tests pass its result on to
 * `load_client_fixture` and read the data back through the client's own lookups. Failures arrive
 * as `JsonError`, and the tests match a fragment of its message, so the place and wording given
 * there are part of what is held fixed.
 */
#include "runtime/json/json.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "runtime/values/enums/bindings.hpp"
#include "runtime/values/record.hpp"

namespace ui {
namespace {

// The texts are in the exact form the writer produces: no spaces, and keys in the order read, with
// "b" before "a". A text written in another form would fail here even if it parsed to the same
// value.
TEST(Json, ValuesRoundTrip) {
  const char* texts[] = {
      "null",
      "true",
      "12",
      "-0.5",
      "\"a\\\"b\"",
      "[1,2,3]",
      "{\"b\":1,\"a\":[true,{\"x\":\"y\"}]}",
      "{\"$enum\":\"Rarity.epic\"}",
      "{\"$tr\":\"key\",\"context\":\"menu\"}",
      "{\"$prototype\":\"client_ext.ui.empty\"}",
      "{\"$vec2\":[1,2.5]}",
      "{\"$color\":\"0xFF8000FF\"}",
  };
  for (const char* t : texts) EXPECT_EQ(to_json(parse_json(t)), t);
}

TEST(Json, SpecialObjectsMakeTheKindsJsonLacks) {
  EXPECT_EQ(parse_json(R"({"$enum": "TeamIdConstantsUI.NONE"})"), Value(TeamIdConstantsUI.NONE));
  // Three components are enough for a colour; the alpha is then 1.
  EXPECT_EQ(parse_json(R"({"$color": [1, 0, 0]})"), Value(Color(1, 0, 0, 1)));
  // A null field compares equal to a field that is not there, so the record equals one holding
  // only `b`.
  EXPECT_EQ(parse_json(R"({"a": null, "b": 1})"), Value(Record{{"b", 1}}));
}

TEST(Json, ErrorsNameTheSourceAndPosition) {
  using namespace std::literals;
  // Syntax errors give line:column counted from 1, while errors about a value's meaning give its
  // path, as "at x[0]". For input that ends early the place is one past the end: "[1, 2" has five
  // characters and fails at 1:6.
  const struct {
    // A view with its own length, since a `const char*` would end at the first NUL and the cases
    // with one inside would lose what they test.
    std::string_view text;
    const char* fragment;
  } cases[] = {
      {"{\n  \"a\": 1,\n  \"b\": }", "fixture.json:3:8: malformed JSON"},
      // The parser would end the input at a NUL byte and take what came before it.
      {"{\"open\": \"a\"}\n\0garbage"sv, "fixture.json:2:1: a NUL byte"},
      {"{\"open\": \"a\0b\"}"sv, "fixture.json:1:12: a NUL byte"},
      {"\0"sv, "fixture.json:1:1: a NUL byte"},
      {"[1, 2", "fixture.json:1:6: malformed JSON"},
      {"", "fixture.json:1:1: malformed JSON"},
      {R"({"x": {"$enum": "Nope.A"}})", "at x: unknown enumeration"},
      {R"({"x": {"$enum": "Rarity.mythic"}})", "no member \"mythic\""},
      {R"({"x": [{"$weird": 1}]})", "at x[0]: unknown special value \"$weird\""},
      {R"({"$color": "red"})", "0xRRGGBBAA"},
      {"{\n  \"a\": 1e400}", "fixture.json:2:8: the number 1e400 is too large"},
      {"[-12345678901234567890e300]", "fixture.json:1:2: the number -12345678901234567890e300"},
  };
  for (const auto& c : cases) {
    try {
      parse_json(c.text, "fixture.json");
      ADD_FAILURE() << std::string(c.text);
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
}

TEST(Json, NestingPastTheLimitIsRefusedAtItsPlaceBeforeParsing) {
  const auto nested = [](int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
  };
  EXPECT_TRUE(parse_json(nested(256), "deep.json").is_record());
  // Brackets inside texts are no nesting.
  EXPECT_EQ(parse_json("[\"" + nested(400) + "\"]").record().positional().size(), 1u);
  for (int levels : {257, 100000}) {
    try {
      parse_json("{\"a\":\n" + nested(levels), "deep.json");
      ADD_FAILURE() << levels;
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find("deep.json:2:256: the data nests deeper than 256"),
                std::string::npos)
          << e.what();
    }
  }
}

TEST(Json, NumbersTooSmallForADoubleReadAsZero) {
  // Only overflow is an error. 1e-400 underflows to zero, a zero mantissa stays zero whatever its
  // exponent, and 1.7e308 is still just below the largest double.
  EXPECT_EQ(parse_json("[1e-400, 0.000e999, 1.7e308]"), Value(list(0.0, 0.0, 1.7e308)));
}

// Equality ignores how an empty record was written; code that cares must ask `written_as_object`.
TEST(Json, AnEmptyObjectIsToldFromAnEmptyList) {
  EXPECT_TRUE(parse_json("{}").record().written_as_object());
  EXPECT_FALSE(parse_json("[]").record().written_as_object());
  EXPECT_EQ(parse_json("{}"), parse_json("[]"));
}

TEST(Json, MissingFilesAreNamed) {
  try {
    load_json_file("/nonexistent/data.json");
    FAIL();
  } catch (const JsonError& e) {
    EXPECT_NE(std::string(e.what()).find("/nonexistent/data.json"), std::string::npos);
  }
}

TEST(Json, ClientFixturesFillEverything) {
  const char* doc = R"({
    "view_models": {"matchmaking_view": {"active": true, "time": 4.9}},
    "flow_data": {"GameOptionsModel": {"dev_mode": true}},
    "worlds": {
      "Flow": {"singles": {"FlowSingleComponent": {"active_states": {"HUD": true}}}},
      "BattleWorld": {
        "entities": [{"PlayerComponent": {"hp": 1}, "SelfComponent": {}}, {"PlayerComponent": {"hp": 2}}],
        "events": {"UIKillFeedEvent": [{"alive_enemies": 3}]}
      }
    },
    "translations": {"play": "Play"},
    "translation_contexts": {"menu": {"back": "Back"}},
    "language": "de",
    "grouping_separator": " "
  })";
  ClientData client;
  load_client_fixture(parse_json(doc), client, "doc");
  EXPECT_EQ(client.find_view_model("matchmaking_view")->get("time"), Value(4.9));
  EXPECT_EQ(client.find_flow_data("GameOptionsModel")->get("dev_mode"), Value(true));
  // The path is dotted: `active_states` is a record inside the component, and `HUD` a field of
  // that record.
  EXPECT_EQ(client.world("Flow").single("FlowSingleComponent").get("active_states.HUD"),
            Value(true));
  World& battle = client.world("BattleWorld");
  const std::vector<std::string> self{"SelfComponent"};
  // Just one of the two player entities has `SelfComponent`, so the filtered group has one member
  // and the plain group two.
  EXPECT_EQ(battle.group("PlayerComponent", self, true).size(), 1u);
  EXPECT_EQ(battle.group("PlayerComponent").size(), 2u);
  EXPECT_EQ(battle.events("UIKillFeedEvent").root().size(), 1u);
  EXPECT_EQ(client.translations().find("play"), "Play");
  // "back" is found with its context "menu", the section it was listed under in
  // `translation_contexts`.
  EXPECT_EQ(client.translations().find("back", "menu"), "Back");
  EXPECT_EQ(client.language(), "de");
  EXPECT_EQ(client.grouping_separator(), " ");
}

TEST(Json, BadFixturesAreErrorsNamingThePlace) {
  const struct {
    const char* doc;
    const char* fragment;
  } cases[] = {
      {R"({"viewmodels": {}})", "unknown section \"viewmodels\""},
      {R"({"worlds": {"Moon": {}}})", "at worlds.Moon: no world \"Moon\""},
      {R"({"worlds": {"Flow": {"things": {}}}})", "at worlds.Flow.things: unknown part"},
      {R"({"worlds": {"Flow": {"entities": {"a": 1}}}})", "expected a list of entities"},
      {R"({"translations": {"a": 1}})", "at translations.a: a translation is a text"},
      {R"({"language": 5})", "the language is a text"},
      {R"([1])", "expected an object"},
  };
  for (const auto& c : cases) {
    // A new client for each case, so that nothing loaded by one can affect the next.
    ClientData client;
    try {
      // Only the loader is told the name "f.json", so the prefix checked below shows that the
      // loader itself puts the source into its errors.
      load_client_fixture(parse_json(c.doc), client, "f.json");
      ADD_FAILURE() << c.doc;
    } catch (const JsonError& e) {
      EXPECT_NE(std::string(e.what()).find("f.json: "), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace ui
