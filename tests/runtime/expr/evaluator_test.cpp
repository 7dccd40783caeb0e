/*
 * Evaluates expression texts against data and checks the value and whether a diagnostic was left.
 * Most tests are tables of rows: run_cases builds a new Sandbox for each row, which parses the
 * row's JSON into a tree, opens a scope on its root, compiles and evaluates the text and compares
 * the result as JSON. Tests that need callables, references, a parent size or changing data set up
 * a scope and an EvalEnv by hand. The tests near the end compare scopes over a document with
 * tables of names, and check that lookups follow later changes to the data.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/data/data_tree.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/json/json.hpp"
#include "runtime/registry/registry.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "runtime/values/record.hpp"

namespace ui {
namespace {

// Evaluates texts against a JSON document whose top-level names are the scope's names.
struct Sandbox {
  // The scope is built from the tree's root, so tree has to stay declared before scope: members
  // are initialised in declaration order, not in the order of this list.
  explicit Sandbox(const char* data)
      : tree("data", parse_json(data, "case data")), scope(tree.root()) {
    translations.set("common_error", "Error");
    translations.set("timer_s", "{} s");
    translations.set("prepare_battle", "Preparing");
    translations.set("search_players", "Searching");
    // A translation that is itself a malformed pattern. It can be found out only during
    // evaluation, so it must end in a diagnostic and not in a CompileError.
    translations.set("bad_pattern", "{:.0q} left");
    translations.set("chest_roll_progress_{}_{}", "roll {} of {}");
    // The environment points at this object's own members, so a copied or moved Sandbox would
    // still report into the old one. Build it in place.
    env.translations = &translations;
    env.diagnostics = &diagnostics;
  }
  // Compiles anew on every call and lets a CompileError escape, which fails the calling test.
  Value eval(const std::string& text, ExprUse use = ExprUse::Value) {
    return evaluate(*compile(text, use), scope, env);
  }
  // An absent value is written as null, so rows cannot tell absent from a JSON null by the result
  // alone.
  std::string json(const std::string& text) { return to_json(eval(text)); }

  DataTree tree;
  NodeScope scope;
  Translations translations;
  Diagnostics diagnostics;
  EvalEnv env;
};

struct Case {
  const char* text;
  const char* data;
  const char* want;    // the result as JSON; null is absent
  // Left out, it demands silence: a row with three fields fails if its evaluation reports anything
  // at all.
  bool fault = false;  // a diagnostic is expected
};

// Joins the diagnostics into one text for failure messages, so an unexpected one can be read
// straight from the test output.
std::string describe(const Diagnostics& d) {
  std::string s;
  for (const Diagnostic& x : d.all()) s += "\n  " + x.source + ": " + x.message;
  return s;
}

void run_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    // A new sandbox for each row keeps diagnostics of one row from counting in the next.
    Sandbox box(c.data);
    SCOPED_TRACE(std::string(c.text) + "  with  " + c.data);
    EXPECT_EQ(box.json(c.text), c.want);
    // Must follow the evaluation above, which is what fills the diagnostics. Only their presence
    // is compared, so a row does not fix how many there are or what they say.
    EXPECT_EQ(box.diagnostics.size() > 0, c.fault) << describe(box.diagnostics);
  }
}

// The expected numbers tell groupings apart: "10 - 4 - 3" is 3 from the left but would be 9 from
// the right, and "-value + 1" with 3 is -2, where negating the whole sum would give -4. An absent
// operand makes the result absent without a diagnostic, also in min.
TEST(ExprEval, PrecedenceAndOperators) {
  run_cases({
      {"1 - item.armor / item.max_armor", R"({"item": {"armor": 30, "max_armor": 120}})", "0.75"},
      {"1.0 - weapon.hologram_launcher_cooldown_progress",
       R"({"weapon": {"hologram_launcher_cooldown_progress": 0.25}})", "0.75"},
      {"safe_ring.ui_ring_radius * 2", R"({"safe_ring": {"ui_ring_radius": 21.5}})", "43"},
      {"progress + extra_progress", R"({"progress": 0.5, "extra_progress": 0.25})", "0.75"},
      {"progress + extra_progress", R"({"progress": 0.5})", "null"},
      {"ceil(section.modes.length / 2)", R"({"section": {"modes": [1, 2, 3, 4, 5]}})", "3"},
      {"2 + 3 * 4 - 6 / 2", "{}", "11"},
      {"(2 + 3) * 4", "{}", "20"},
      {"10 - 4 - 3", "{}", "3"},
      {"-value + 1", R"({"value": 3})", "-2"},
      {"key % 3 == 0", R"({"key": 6})", "true"},
      {"key % 3 == 0", R"({"key": 4})", "false"},
      {"!item.unlocked", R"({"item": {"unlocked": true}})", "false"},
      {"!item.unlocked", "{}", "true"},
      {"clamp((p - 0.1) * 7.5, 0, 1) * 10", R"({"p": 0.05})", "0"},
      {"clamp((p - 0.1) * 7.5, 0, 1) * 10", R"({"p": 0.5})", "10"},
      {"min(from, to) / maximum", R"({"from": 300, "to": 200, "maximum": 400})", "0.5"},
      {"max(to, bonus) / maximum", R"({"to": 300, "bonus": 350, "maximum": 700})", "0.5"},
      {"max(a, b, c)", R"({"a": 1, "b": 7, "c": 3})", "7"},
      {"min(a, b)", R"({"a": 1})", "null"},
  });
  // Here the clamp passes its input through: (0.2333 - 0.1) * 7.5 is 0.99975, times 10 is 9.9975.
  // Binary fractions make the result inexact, hence the tolerance.
  Sandbox box(R"({"p": 0.2333})");
  EXPECT_NEAR(box.eval("clamp((p - 0.1) * 7.5, 0, 1) * 10").number(), 9.9975, 1e-9);
}

// The operators return a flag and not the deciding operand: "x" && 2 is true, not 2. Several rows
// leave out a field that is compared with false, such as show_cancel_button, and still expect
// true, because absent equals false. The pair with 0.995 and 0.99 fixes that > is strict.
TEST(ExprEval, LogicShortCircuitsAndYieldsFlags) {
  run_cases({
      {"hud.aim_button_visibility == HudAimButtonVisibility.VISIBLE && "
       "battle_tutorial.controls.aim",
       R"({"hud": {"aim_button_visibility": {"$enum": "HudAimButtonVisibility.VISIBLE"}},
           "battle_tutorial": {"controls": {"aim": true}}})",
       "true"},
      {"hud.aim_button_visibility == HudAimButtonVisibility.VISIBLE && "
       "battle_tutorial.controls.aim",
       R"({"hud": {"aim_button_visibility": {"$enum": "HudAimButtonVisibility.HIDDEN"}},
           "battle_tutorial": {"controls": {"aim": true}}})",
       "false"},
      {"funnel.abilityBattleLessonEnabled && ability.ability_progress > 0.99",
       R"({"funnel": {"abilityBattleLessonEnabled": true}, "ability": {"ability_progress": 0.995}})",
       "true"},
      {"funnel.abilityBattleLessonEnabled && ability.ability_progress > 0.99",
       R"({"funnel": {"abilityBattleLessonEnabled": true}, "ability": {"ability_progress": 0.99}})",
       "false"},
      {"hud.show_fire_button && (hud.show_cancel_button == false) && battle_tutorial.controls.fire",
       R"({"hud": {"show_fire_button": true}, "battle_tutorial": {"controls": {"fire": true}}})",
       "true"},
      {"hud.show_fire_button && (hud.show_cancel_button == false) && battle_tutorial.controls.fire",
       R"({"hud": {"show_fire_button": true, "show_cancel_button": true},
           "battle_tutorial": {"controls": {"fire": true}}})",
       "false"},
      {"(item.is_observable_by_player || (item.is_player && item.is_active && item.is_dead == "
       "false))",
       R"({"item": {"is_player": true, "is_active": true}})", "true"},
      {"(item.is_observable_by_player || (item.is_player && item.is_active && item.is_dead == "
       "false))",
       R"({"item": {"is_player": true, "is_active": true, "is_dead": true}})", "false"},
      {"matchmaking.active && flow.has_active_children.Home && falsy(flow.active_states.Squads)",
       R"({"matchmaking": {"active": true}, "flow": {"has_active_children": {"Home": true}, "active_states": {}}})",
       "true"},
      {"matchmaking.active && flow.has_active_children.Home && falsy(flow.active_states.Squads)",
       R"({"matchmaking": {"active": true}, "flow": {"has_active_children": {"Home": true},
           "active_states": {"Squads": true}}})",
       "false"},
      {"truthy(flow.active_states.HUD)", R"({"flow": {"active_states": {"HUD": false}}})", "false"},
      {"present(item.id)", R"({"item": {"id": 0}})", "true"},
      {"present(item.id)", R"({"item": {"id": false}})", "true"},
      {"present(item.id)", R"({"item": {}})", "false"},
      {"present(item.id) && item.id == open", R"({"item": {}})", "false"},
      {"funnel.lessons.play_battle_1", R"({"funnel": {"lessons": {"play_battle_1": true}}})",
       "true"},
      {"battle_tutorial.controls.jump && battle.controlling_flying_avatar == false",
       R"({"battle_tutorial": {"controls": {"jump": true}}, "battle": {}})", "true"},
      {"a || b", R"({"a": 0, "b": "x"})", "true"},
      {"a && b", R"({"a": "x", "b": 2})", "true"},
  });
}

// Division by zero in the right operand would leave a diagnostic if it ran.
TEST(ExprEval, OnlyTheNeededOperandRuns) {
  // The tr rows work the same way: missing_key is not among the sandbox's translations, so
  // translating it would be reported. A silent row shows that the other branch did not run.
  run_cases({
      {"false && 1 / 0 > 0", "{}", "false"},
      {"true || 1 / 0 > 0", "{}", "true"},
      {"if open then 1 else 1 / 0", R"({"open": true})", "1"},
      {"if matchmaking.preparingBattle then tr(\"prepare_battle\") else tr(\"missing_key\")",
       R"({"matchmaking": {"preparingBattle": true}})", "\"Preparing\""},
      {"if matchmaking.preparingBattle then tr(\"missing_key\") else tr(\"search_players\")",
       R"({"matchmaking": {}})", "\"Searching\""},
  });
}

// The condition is judged by truth, not by being a flag: 1 takes the first branch, 0 and absent
// take the second. The chosen branch's value keeps its kind, so a streak of 7 comes back as a
// number although the other branch is text.
TEST(ExprEval, Conditionals) {
  run_cases({
      {"if open then 0 else 1", R"({"open": true})", "0"},
      {"if open then 0 else 1", R"({"open": 0})", "1"},
      {"if open then 0 else 1", "{}", "1"},
      {"if show_hint then \"active\" else \"hidden\"", R"({"show_hint": 1})", "\"active\""},
      {"if truthy(view.title) then view.title else tr(\"common_error\")",
       R"({"view": {"title": ""}})", "\"Error\""},
      {"if truthy(view.title) then view.title else tr(\"common_error\")", R"({"view": {}})",
       "\"Error\""},
      {"if truthy(view.title) then view.title else tr(\"common_error\")",
       R"({"view": {"title": "X"}})", "\"X\""},
      {"if kss[0].current_streak_lvl > 99 then \"99+\" else kss[0].current_streak_lvl",
       R"({"kss": [{"current_streak_lvl": 120}]})", "\"99+\""},
      {"if kss[0].current_streak_lvl > 99 then \"99+\" else kss[0].current_streak_lvl",
       R"({"kss": [{"current_streak_lvl": 7}]})", "7"},
  });
}

TEST(ExprEval, ElseIfChainsNeedNoParentheses) {
  // The inner chain is in parentheses because it sits in a then branch and has its own else parts;
  // the outer chain needs none. With inSquad true and hasEnoughMembers absent, falsy() holds and
  // the inner chain stops at "squad_disabled".
  const char* play =
      "if matchmaking.active then \"leave\" else if squad.inSquad then (if "
      "falsy(squad.hasEnoughMembers) "
      "then \"squad_disabled\" else if squad.isMeReady then \"squad_ready\" else "
      "\"squad_not_ready\") "
      "else if view.inTraining then \"training\" else \"play\"";
  // A missing squad context is not declared at all here: the chain still reads "play".
  run_cases({
      {play, R"({"matchmaking": {"active": true}})", "\"leave\""},
      {play, R"({"matchmaking": {}, "squad": {"inSquad": true}})", "\"squad_disabled\""},
      {play,
       R"({"matchmaking": {}, "squad": {"inSquad": true, "hasEnoughMembers": true, "isMeReady": true}})",
       "\"squad_ready\""},
      {play, R"({"matchmaking": {}, "squad": {"inSquad": true, "hasEnoughMembers": true}})",
       "\"squad_not_ready\""},
      {play, R"({"matchmaking": {}, "view": {"inTraining": true}})", "\"training\""},
      {play, R"({"matchmaking": {}, "view": {}})", "\"play\""},
  });
  // The last branch hands the input through unchanged. The text "epic" equals neither enum member
  // and stays text, while the enum Rarity.epic stays an enum and is not turned into its name.
  const char* rarity =
      "if rarity == Rarity.common then \"common\" else if rarity == Rarity.count then \"unknown\" "
      "else rarity";
  run_cases({
      {rarity, R"({"rarity": {"$enum": "Rarity.common"}})", "\"common\""},
      {rarity, R"({"rarity": {"$enum": "Rarity.count"}})", "\"unknown\""},
      {rarity, R"({"rarity": "epic"})", "\"epic\""},
      {rarity, R"({"rarity": {"$enum": "Rarity.epic"}})", R"({"$enum":"Rarity.epic"})"},
  });
}

TEST(ExprEval, Equality) {
  // Kinds are not converted: 1 is not true and "1" is not 1, though 2 equals 2.0 and a number can
  // equal an enum constant, as -1 does here. Lists and maps written in the text compare by
  // content, as does a document list against a written one. Two maps of the document are equal
  // only when they are the same place: view.a and view.b both hold {"x": 1} and still differ.
  run_cases({
      // Missing data counts as false, and only there does absent meet a flag.
      {"popup_visible == false", "{}", "true"},
      {"popup_visible != true", "{}", "true"},
      {"popup_visible == true", "{}", "false"},
      {"popup_visible != false", "{}", "false"},
      {"missing == 0", "{}", "false"},
      {"missing == \"\"", "{}", "false"},
      {"missing == other_missing", "{}", "true"},
      {"model.state != \"\"", R"({"model": {"state": ""}})", "false"},
      {"model.state != \"\"", R"({"model": {}})", "true"},
      {"item.state == \"invisible\"", R"({"item": {"state": "invisible"}})", "true"},
      {"item.state == \"invisible\"", R"({"item": {"state": "Invisible"}})", "false"},
      {"section_key == view.selectedSection",
       R"({"section_key": 2, "view": {"selectedSection": 2.0}})", "true"},
      {"view.selectedSection != section_key",
       R"({"section_key": 2, "view": {"selectedSection": 3}})", "true"},
      {"item.owner_team_id != TeamIdConstantsUI.NONE", R"({"item": {"owner_team_id": -1}})",
       "false"},
      {"item.hint == BombMarkerHintType.PICK_UP",
       R"({"item": {"hint": {"$enum": "BombMarkerHintType.DEFEND"}}})", "false"},
      {"Rarity.common == BattleTutorialLesson.MOVE_TO_POINT", "{}", "false"},
      {"1 == true", "{}", "false"},
      {"\"1\" == 1", "{}", "false"},
      {"[1, 2] == [1, 2]", "{}", "true"},
      {"{a: 1} == {a: 2}", "{}", "false"},
      {"view.list == [1, 2]", R"({"view": {"list": [1, 2]}})", "true"},
      {"view.a == view.a", R"({"view": {"a": {"x": 1}}})", "true"},
      {"view.a == view.b", R"({"view": {"a": {"x": 1}, "b": {"x": 1}}})", "false"},
  });
}

TEST(ExprEval, OrderingWantsNumbers) {
  // Texts, flags and absent values give false without a diagnostic, so !(a < b) does not imply a
  // >= b. An enum member takes part through its number.
  run_cases({
      {"kss[0].max_streak_lvl > 1", R"({"kss": []})", "false"},
      {"kss[0].max_streak_lvl > 1", R"({"kss": [{"max_streak_lvl": 2}]})", "true"},
      {"view.gameModes.length > 0", R"({"view": {"gameModes": []}})", "false"},
      {"view.gameModes.length > 0", R"({"view": {}})", "false"},
      {"view.gameModes.length > 0", R"({"view": {"gameModes": ["a"]}})", "true"},
      {"\"b\" > \"a\"", "{}", "false"},
      {"x >= 0", R"({"x": 0})", "true"},
      {"x <= 0", R"({"x": 0.5})", "false"},
      {"x < 1", R"({"x": true})", "false"},
      {"BattleTutorialLesson.ABILITY_DAMAGE > 3", "{}", "true"},
  });
}

TEST(ExprEval, PathsIndicesAndLengths) {
  // Rows worth knowing: a number used as a key finds its text form, so 12 reads "12"; an enum used
  // as a list index counts by its number; a map's own "length" entry is read like any other key;
  // hasAny tells whether a list has elements; and keywords such as if and then are allowed as
  // member names after a dot. A key that a map lacks is absent and not a fault.
  run_cases({
      {"content.total[0].rarity",
       R"({"content": {"total": [{"rarity": "rare"}, {"rarity": "epic"}]}})", "\"rare\""},
      {"content.total[1].rarity",
       R"({"content": {"total": [{"rarity": "rare"}, {"rarity": "epic"}]}})", "\"epic\""},
      {"hud.layout_state.controls[item.layout_id].position",
       R"({"hud": {"layout_state": {"controls": {"minimap": {"position": {"$vec2": [10, 20]}}}}},
           "item": {"layout_id": "minimap"}})",
       R"({"$vec2":[10,20]})"},
      {"hud.layout_state.controls[item.layout_id].position",
       R"({"hud": {"layout_state": {"controls": {"minimap": {"position": 1}}}}, "item": {"layout_id": "radar"}})",
       "null"},
      {"hud.layout_descr.controls.minimap.x_anchor",
       R"({"hud": {"layout_descr": {"controls": {"minimap": {"x_anchor": 0.5}}}}})", "0.5"},
      {"voice_chat.participant_muted[item.id]",
       R"({"voice_chat": {"participant_muted": {"u7": true}}, "item": {"id": "u7"}})", "true"},
      {"falsy(voice_chat.participant_muted[item.id])",
       R"({"voice_chat": {"participant_muted": {"u7": true}}, "item": {"id": "u8"}})", "true"},
      {"scores[item.id]", R"({"scores": {"12": 5}, "item": {"id": 12}})", "5"},
      {"lessons_states[BattleTutorialLesson.SHOOTING_HIP_AUTO] == BattleTutorialLessonState.DONE",
       R"({"lessons_states": [0, 1, 2]})", "true"},
      {"lessons_states[BattleTutorialLesson.MOVE_TO_POINT] == BattleTutorialLessonState.DONE",
       R"({"lessons_states": [0, 1, 2]})", "false"},
      {"awards.length", R"({"awards": {"length": 3, "items": []}})", "3"},
      {"awards.total.hasAny", R"({"awards": {"total": []}})", "false"},
      {"awards.total.hasAny", R"({"awards": {"total": [1]}})", "true"},
      {"[4, 5, 6].length", "{}", "3"},
      {"[4, 5, 6][2]", "{}", "6"},
      {"{a: 1, b: 2}.b", "{}", "2"},
      {"{\"a b\": 1}[\"a b\"]", "{}", "1"},
      {"view.if.then", R"({"view": {"if": {"then": 4}}})", "4"},
      {"player.allies", "{}", "null"},
      {"missing[0].x", "{}", "null"},
      {"list[missing]", R"({"list": [1]})", "null"},
  });
}

TEST(ExprEval, FaultsYieldAbsentWithADiagnostic) {
  // A fault is data of the wrong kind or an argument out of range, such as clamp with its lower
  // bound 5 above its upper bound 2. The result is absent, as for missing data, so the diagnostic
  // is the only difference. An index past the end is a fault for a list with elements, while
  // indexing an empty list is not.
  run_cases({
      {"1 / 0", "{}", "null", true},
      {"x / y", R"({"x": 1, "y": 0})", "null", true},
      {"x % y", R"({"x": 1, "y": 0})", "null", true},
      {"x + 1", R"({"x": "3"})", "null", true},
      {"-x", R"({"x": "3"})", "null", true},
      {"list[5]", R"({"list": [1, 2]})", "null", true},
      {"list[-1]", R"({"list": [1, 2]})", "null", true},
      {"list[0.5]", R"({"list": [1, 2]})", "null", true},
      {"list[\"a\"]", R"({"list": [1, 2]})", "null", true},
      {"x.y", R"({"x": 3})", "null", true},
      {"x[0]", R"({"x": 3})", "null", true},
      {"item.x(1)", R"({"item": {"x": 3}})", "null", true},
      {"int(x)", R"({"x": "4"})", "null", true},
      {"clamp(1, 5, 2)", "{}", "null", true},
      {"truncate(5, 1)", "{}", "null", true},
      {"[1, 2][7]", "{}", "null", true},
      // Missing data is no fault.
      {"x + 1", "{}", "null"},
      {"item.missing(1)", R"({"item": {}})", "null"},
      {"list[0]", R"({"list": []})", "null"},
  });
}

TEST(ExprEval, UndeclaredNamesAreReported) {
  // A table of names knows what was declared, unlike the document scope of the Sandbox, where an
  // unknown name is plain missing data.
  NameScope scope;
  scope.set("open", Value(true));
  Diagnostics diagnostics;
  EvalEnv env;
  env.diagnostics = &diagnostics;
  // The unknown squad is reported and then read as absent, so the condition is false and the else
  // branch gives 2: evaluation goes on after the report.
  EXPECT_EQ(evaluate(*compile("if squad.inSquad then 1 else 2"), scope, env), Value(2));
  // An assertion that stops the test, since the lines below read the first element.
  ASSERT_EQ(diagnostics.size(), 1u);
  EXPECT_NE(diagnostics.all()[0].message.find("\"squad\""), std::string::npos);
  EXPECT_NE(diagnostics.all()[0].source.find("if squad.inSquad"), std::string::npos);
}

TEST(ExprEval, NumberFunctions) {
  // int drops the fraction towards zero, so -4.9 gives -4, while floor(-4.1) gives -5; -0.5 must
  // print as 0 and not as -0. In binary 0.57 * 100 is slightly below 57 and 0.28 * 100 slightly
  // above 28, so floor and ceil forgive a tiny error. The forgiveness has to stay narrow:
  // 0.9999999999 * 100 still floors to 99, and 0.0000000001 * 100 still rounds up to 1.
  run_cases({
      {"int(matchmaking.time)", R"({"matchmaking": {"time": 4.9}})", "4"},
      {"int(matchmaking.time)", R"({"matchmaking": {"time": -0.5}})", "0"},
      {"int(x)", R"({"x": -4.9})", "-4"},
      {"floor(x)", R"({"x": -4.1})", "-5"},
      {"ceil(x)", R"({"x": 4.1})", "5"},
      // Products whole in decimals that binary arithmetic puts a hair off the whole number.
      {"floor(p * 100)", R"({"p": 0.57})", "57"},
      {"floor(p * 100)", R"({"p": -0.57})", "-57"},
      {"ceil(p * 100)", R"({"p": 0.28})", "28"},
      {"floor(p * 100)", R"({"p": 0.999})", "99"},
      {"floor(p * 100)", R"({"p": 0.9999999999})", "99"},
      {"ceil(p * 100)", R"({"p": 0.0000000001})", "1"},
      {"abs(value)", R"({"value": -3})", "3"},
      {"int(missing)", "{}", "null"},
      {"int(Rarity.rare)", "{}", "2"},
  });
}

TEST(ExprEval, Format) {
  // Formatting rounds where floor does not: 0.996 * 100 shows "100%" directly but "99%" through
  // floor. Ties go away from zero, so 2.25 with one decimal is "2.3", where printf would commonly
  // give "2.2". A trailing n groups thousands, doubled braces print one brace, and an argument
  // that is no list counts as a single one. Too few arguments leave an empty place and a
  // diagnostic. A malformed pattern read from data is shown unchanged with a diagnostic, whereas a
  // literal one already fails to compile.
  run_cases({
      {"format(\"{:.2f}\", [view.leftProgress * 100])", R"({"view": {"leftProgress": 0.1234}})",
       "\"12.34\""},
      {"format(\"{:.2f}%\", [probability * 100])", R"({"probability": 0.125})", "\"12.50%\""},
      {"format(\"{:.0f}\", [view.time])", R"({"view": {"time": 4.6}})", "\"5\""},
      {"format(\"{:.0f}\", [floor(tutorial.learn_cooldown_sec)])",
       R"({"tutorial": {"learn_cooldown_sec": 4.9}})", "\"4\""},
      {"format(\"{:.0f}%\", [floor(progress_delta * 100)])", R"({"progress_delta": 0.996})",
       "\"99%\""},
      {"format(\"{:.0f}%\", [floor(progress_delta * 100)])", R"({"progress_delta": 1})",
       "\"100%\""},
      {"format(\"{:.0f}%\", [customView.progress * 100])", R"({"customView": {"progress": 0.996}})",
       "\"100%\""},
      {"format(\"{:.0fn}\", [abs(value)])", R"({"value": -1234})", "\"1,234\""},
      {"format(\"{:+.0fn}\", [refillAmount])", R"({"refillAmount": 0})", "\"+0\""},
      {"format(\"{:+.0fn}\", [refillAmount])", R"({"refillAmount": 1234})", "\"+1,234\""},
      {"format(\"{:+.0f}\", [score])", R"({"score": -25})", "\"-25\""},
      {"format(\"{:.0fn} - {:.0fn}\", [from, to])", R"({"from": 100, "to": 500})", "\"100 - 500\""},
      {"format(\"news_{}\", [key])", R"({"key": 0})", "\"news_0\""},
      {"format(\"{}_{}\", [name, holderName])", R"({"name": "skin", "holderName": "bob"})",
       "\"skin_bob\""},
      {"format(\"{:n}\", [int(count)])", R"({"count": 12345.7})", "\"12,345\""},
      {"format(\"{:.1f}\", [item.deactivation_cd_s])", R"({"item": {"deactivation_cd_s": 2.25}})",
       "\"2.3\""},
      {"format(\"x{}\", 3)", "{}", "\"x3\""},
      {"format(\"{} {}\", list)", R"({"list": ["a", "b"]})", "\"a b\""},
      {"format(\"{}\", [flag])", R"({"flag": false})", "\"false\""},
      {"format(\"{}\", [Rarity.epic])", "{}", "\"epic\""},
      // An absent argument keeps its place and shows nothing.
      {"format(\"[{}] {}\", [clan_tag, nick])", R"({"nick": "bob"})", "\"[] bob\""},
      {"format(\"{{{}}}\", [1])", "{}", "\"{1}\""},
      {"format(\"{} / {}\", [1])", "{}", "\"1 / \"", true},
      {"format(\"{:.0f}\", [\"x\"])", "{}", "\"x\"", true},
      {"format(pattern, [1])", R"({"pattern": "{:.0q}"})", "\"{:.0q}\"", true},
      {"format(pattern, [1.5])", R"({"pattern": "{:.1f} s"})", "\"1.5 s\""},
  });
}

TEST(ExprEval, TranslationAndTranslatedPatterns) {
  // format_tr translates the key first and then fills the result: 9.6 is formatted to "10", which
  // goes into "{} s". For tr, an absent or empty key gives empty text silently, an unknown key
  // gives itself with a diagnostic, and a value that cannot be a key, such as 5, gives empty text
  // with a diagnostic. A value that is already a translation key is resolved too.
  run_cases({
      {"format_tr(\"timer_s\", [format(\"{:.0f}\", [view.waitTimer])])",
       R"({"view": {"waitTimer": 9.6}})", "\"10 s\""},
      {"format_tr(\"chest_roll_progress_{}_{}\", [1, 3])", "{}", "\"roll 1 of 3\""},
      // An unknown key is shown as itself (then formatted, since such keys carry placeholders).
      {"format_tr(\"lvl_{}\", [4])", "{}", "\"lvl_4\"", true},
      {"format_tr(\"bad_pattern\", [4])", "{}", "\"{:.0q} left\"", true},
      {"tr(\"common_error\")", "{}", "\"Error\""},
      {"tr(battle.game_mode_title)", R"({"battle": {"game_mode_title": "common_error"}})",
       "\"Error\""},
      {"tr(\"no_such_key\")", "{}", "\"no_such_key\"", true},
      {"tr(item.title)", R"({"item": {}})", "\"\""},
      {"tr(\"\")", "{}", "\"\""},
      {"tr(title)", R"({"title": {"$tr": "common_error"}})", "\"Error\""},
      {"tr(5)", "{}", "\"\"", true},
  });
}

TEST(ExprEval, TranslationContexts) {
  Sandbox box("{}");
  // The key is stored under the context "menu" only. Asking without a context does not fall back
  // to it, so the second call returns the key itself and leaves the one diagnostic counted below.
  box.translations.set("back", "Back (menu)", "menu");
  EXPECT_EQ(box.eval("tr(\"back\", \"menu\")"), Value("Back (menu)"));
  EXPECT_EQ(box.eval("tr(\"back\")"), Value("back"));
  EXPECT_EQ(box.diagnostics.size(), 1u);
}

TEST(ExprEval, TruncateCountsCodePoints) {
  // Cutting by bytes would split letters: Cyrillic ones take two bytes in UTF-8 and the emoji
  // takes four, yet each counts as one here. The limit loses its fraction, so 2.7 keeps two, and a
  // negative limit acts like 0. An absent text stays absent and does not become empty.
  run_cases({
      {"truncate(playerName, 12)", R"({"playerName": "Александр Великий"})", "\"Александр Ве\""},
      {"truncate(playerName, 3)", R"({"playerName": "ab"})", "\"ab\""},
      {"truncate(playerName, 2)", R"({"playerName": "a😀b"})", "\"a😀\""},
      {"truncate(playerName, 0)", R"({"playerName": "abc"})", "\"\""},
      {"truncate(playerName, -2)", R"({"playerName": "abc"})", "\"\""},
      {"truncate(playerName, 2.7)", R"({"playerName": "abc"})", "\"ab\""},
      {"truncate(missing, 2)", "{}", "null"},
  });
}

TEST(ExprEval, InternedNamesOfSettingValues) {
  // Gives flags, numbers, enum members and texts one common text form, so 60, 60.0 and "60" all
  // become "60". Maps and lists have no such form and are faults. An absent value stays absent, so
  // it does not match any option key by accident.
  run_cases({
      {"interned_name(v)", R"({"v": true})", "\"true\""},
      {"interned_name(v)", R"({"v": false})", "\"false\""},
      {"interned_name(v)", R"({"v": 60})", "\"60\""},
      {"interned_name(v)", R"({"v": 60.0})", "\"60\""},
      {"interned_name(v)", R"({"v": 0.5})", "\"0.5\""},
      {"interned_name(v)", R"({"v": -2})", "\"-2\""},
      {"interned_name(v)", R"({"v": "high"})", "\"high\""},
      {"interned_name(v)", R"({"v": ""})", "\"\""},
      {"interned_name(DevicePlatform.IOS)", "{}", "\"IOS\""},
      {"interned_name(missing)", "{}", "null"},
      {"interned_name(v)", R"({"v": {"a": 1}})", "null", true},
      {"interned_name(v)", R"({"v": [1, 2]})", "null", true},
      // What a switch compares: a flag and its option key, a number and a key read from a map.
      {"interned_name(v) == \"true\"", R"({"v": true})", "true"},
      {"interned_name(v) == interned_name(k)", R"({"v": 60, "k": "60"})", "true"},
      {"interned_name(v) == interned_name(k)", R"({"k": "60"})", "false"},
  });
}

// The smallest prototype that will do: a bare control node, since the tests look at the reference
// and not at what it builds.
Node test_prototype() {
  return Node(node_kind("control", NodeCategory::Control));
}
// Built during static initialisation, as the tests are registered, so the name is known before
// they run. Nothing refers to the object afterwards; the string must match the one in the rows
// below.
const PrototypeRegistration reg{"test.expr.some_screen", &test_prototype};

TEST(ExprEval, PrototypeReferences) {
  // An empty or absent name is a valid "no prototype" and stays silent, while a name that is not
  // registered gives the same empty reference with a diagnostic. The empty reference is false in
  // conditions, so a text can test it with truthy. A reference already present in the data passes
  // through as it is.
  run_cases({
      {"prototype(battle.game_mode_view_module)", R"({"battle": {"game_mode_view_module": ""}})",
       R"({"$prototype":""})"},
      {"prototype(battle.game_mode_view_module)", R"({"battle": {}})", R"({"$prototype":""})"},
      {"prototype(\"test.expr.some_screen\")", "{}", R"({"$prototype":"test.expr.some_screen"})"},
      {"prototype(\"test.expr.nothing_here\")", "{}", R"({"$prototype":""})", true},
      {"truthy(prototype(\"\"))", "{}", "false"},
      {"truthy(prototype(\"test.expr.some_screen\"))", "{}", "true"},
      {"prototype(ref)", R"({"ref": {"$prototype": "test.expr.some_screen"}})",
       R"({"$prototype":"test.expr.some_screen"})"},
  });
}

TEST(ExprEval, TruthOfEveryKind) {
  // False are 0, empty text, false and absent. The text "0" is true, and so are an empty map and
  // an empty list: to ask whether a list has elements a text needs hasAny or length, not truthy.
  run_cases({
      {"truthy(x)", R"({"x": 0})", "false"},
      {"truthy(x)", R"({"x": ""})", "false"},
      {"truthy(x)", R"({"x": false})", "false"},
      {"truthy(x)", "{}", "false"},
      {"truthy(x)", R"({"x": 0.1})", "true"},
      {"truthy(x)", R"({"x": "0"})", "true"},
      {"truthy(rank)", R"({"rank": {}})", "true"},
      {"truthy(list)", R"({"list": []})", "true"},
      {"falsy(value)", R"({"value": true})", "false"},
      {"true", "{}", "true"},
  });
}

TEST(ExprEval, CallableFields) {
  NameScope scope;
  Record hud{
      {"layout", Value("L")},
      {"get_size", Value::callable("get_size",
                                   [](std::span<const Value> a) -> Value {
                                     // Arguments arrive evaluated and in order, so a[0] is the
                                     // layout and a[1] the kind of size. A wrong call would give
                                     // an absent value and fail the comparisons below.
                                     if (a.size() != 2 || !a[1].is_text()) return Value();
                                     return Value(Vec2{a[1].text() == "service" ? 64.0 : 32.0, 10});
                                   })},
      {"fails", Value::callable("fails", [](std::span<const Value>) -> Value {
         // Stands for any callable that fails: the exception must not leave evaluate.
         throw std::runtime_error("layout missing");
       })}};
  scope.set("hud", Value(hud));
  Record item{{"armor", 30},
              {"max_armor", 120},
              {"armor_str", Value::callable("armor_str", [](std::span<const Value> a) -> Value {
                 // Converted to int first, because std::to_string on a double writes six decimals
                 // and would give "30.000000/120.000000".
                 return Value(std::to_string(static_cast<int>(a[0].number())) + "/" +
                              std::to_string(static_cast<int>(a[1].number())));
               })}};
  scope.set("item", Value(item));
  Diagnostics d;
  EvalEnv env;
  env.diagnostics = &d;
  EXPECT_EQ(evaluate(*compile("hud.get_size(hud.layout, \"service\")"), scope, env),
            Value(Vec2{64, 10}));
  // A member can be read straight from a call's result; "joypad" takes the other branch of the
  // callable, hence 32.
  EXPECT_EQ(evaluate(*compile("hud.get_size(hud.layout, \"joypad\").x"), scope, env), Value(32));
  EXPECT_EQ(evaluate(*compile("item.armor_str(item.armor, item.max_armor)"), scope, env),
            Value("30/120"));
  // Checked before the failing call, so that the diagnostic counted afterwards can come from that
  // call alone.
  EXPECT_EQ(d.size(), 0u);
  // The exception becomes an absent result and a diagnostic that carries the exception's own
  // message.
  EXPECT_EQ(evaluate(*compile("hud.fails()"), scope, env), Value());
  ASSERT_EQ(d.size(), 1u);
  EXPECT_NE(d.all()[0].message.find("layout missing"), std::string::npos);
}

TEST(ExprEval, WritableReferencesAndTargets) {
  Sandbox box(R"({"skip_property": "ignored", "view": {"items": {"a": 1}}, "item": {"id": "a"}})");
  const ExprPtr e = compile("@popup_visible", ExprUse::Target);
  ASSERT_TRUE(e->reference());
  EXPECT_EQ(*e->reference(), "popup_visible");
  // Evaluating a target gives a value that holds the name and does not read data under it: this
  // document has no popup_visible at all.
  const Value ref = evaluate(*e, box.scope, box.env);
  EXPECT_EQ(reference_name(ref), "popup_visible");
  // A reference travels through data like any value.
  NameScope scope;
  // The reference is now bound to another name, and reading that name must give back
  // popup_visible, not skip_property. That is how a property can be handed on to be written
  // elsewhere.
  scope.set("skip_property", ref);
  EXPECT_EQ(reference_name(evaluate(*compile("skip_property"), scope, box.env)), "popup_visible");
  // Ordinary text is not mistaken for a reference, even though a reference is also known by a
  // name.
  EXPECT_EQ(reference_name(box.eval("\"set\"")), std::nullopt);

  // Resolves where the path leads and not what is there: the index is evaluated against the data,
  // so item.id with the value "a" gives the root view and the keys "items" and "a".
  const auto target =
      resolve_path(*compile("view.items[item.id]", ExprUse::Path), box.scope, box.env);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->root, "view");
  ASSERT_EQ(target->keys.size(), 2u);
  EXPECT_EQ(target->keys[0], Value("items"));
  EXPECT_EQ(target->keys[1], Value("a"));
  // An absent index yields no target at all, so a write cannot land on a shortened path such as
  // view.items.
  EXPECT_FALSE(
      resolve_path(*compile("view.items[item.missing]", ExprUse::Path), box.scope, box.env));
}

TEST(ExprEval, ValueExpressionsToggleAgainstWhatTheyWrote) {
  DataTree screen("screen", parse_json(R"({"popup_visible": false, "open": true})"));
  NodeScope scope(screen.root());
  EvalEnv env;
  const ExprPtr flip = compile("popup_visible == false");
  const ExprPtr toggle = compile("if open then 0 else 1");
  // Each result is written back before the next round reads it: false == false gives true, then
  // true == false gives false, then true again.
  for (bool expected : {true, false, true}) {
    screen.set("popup_visible", evaluate(*flip, scope, env));
    EXPECT_EQ(screen.get("popup_visible"), Value(expected));
  }
  // The same for a toggle written with numbers. Starting from true it writes 0, which counts as
  // false, so the next round writes 1 and the one after it 0.
  for (double expected : {0.0, 1.0, 0.0}) {
    screen.set("open", evaluate(*toggle, scope, env));
    EXPECT_EQ(screen.get("open"), Value(expected));
  }
}

TEST(ExprEval, SizeExpressionsReadTheParent) {
  NameScope scope;
  EvalEnv env;
  env.parent_size = 320;
  // The parent's size comes from the environment and not from the scope, which is empty here.
  EXPECT_EQ(evaluate(*compile("parent()", ExprUse::Size), scope, env), Value(320));
  EXPECT_EQ(evaluate(*compile("parent() / 2", ExprUse::Size), scope, env), Value(160));
  Diagnostics d;
  EvalEnv bare;
  bare.diagnostics = &d;
  // Without a parent size the result is absent and reported, and not taken as 0, which would
  // silently give a collapsed layout.
  EXPECT_EQ(evaluate(*compile("parent()", ExprUse::Size), scope, bare), Value());
  EXPECT_EQ(d.size(), 1u);
}

TEST(ExprEval, GroupingSeparatorIsASetting) {
  Sandbox box(R"({"amount": 1234567})");
  // Only the separator changes; the digits are still grouped in threes from the right, so 1234567
  // becomes "1 234 567".
  box.env.grouping_separator = " ";
  EXPECT_EQ(box.eval("format(\"{:.0fn}\", [amount])"), Value("1 234 567"));
}

TEST(ExprEval, DisplayText) {
  Translations t;
  t.set("hello", "Hi");
  EvalEnv env;
  env.translations = &t;
  // Whole numbers are shown without a decimal point, an absent value as empty text, a translation
  // key as its translation and an enum member by its name.
  EXPECT_EQ(display_text(Value(12.0), env), "12");
  EXPECT_EQ(display_text(Value(12.5), env), "12.5");
  EXPECT_EQ(display_text(Value(), env), "");
  EXPECT_EQ(display_text(Value(true), env), "true");
  EXPECT_EQ(display_text(Value::tr_key("hello"), env), "Hi");
  EXPECT_EQ(display_text(Value(Rarity.legendary), env), "legendary");
}

TEST(ExprEval, DisplayTextReportsAMissingKeyOnceHoweverOftenShown) {
  Translations t;
  Diagnostics d;
  EvalEnv env;
  env.translations = &t;
  env.diagnostics = &d;
  // Six misses, but two diagnostics: repeats of the same message are dropped, so a label drawn
  // every frame does not flood the log. The context is part of the message, so the same key with
  // "menu" is reported separately.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(display_text(Value::tr_key("absent"), env), "absent");
    EXPECT_EQ(display_text(Value::tr_key("absent", "menu"), env), "absent");
  }
  const std::vector<Diagnostic> all = d.all();
  ASSERT_EQ(all.size(), 2u);
  // The exact wording is compared here, unlike in the tests above that look for a fragment, so
  // rewording the message means changing these two lines.
  EXPECT_EQ(all[0].message, "no translation for the key \"absent\"");
  EXPECT_EQ(all[1].message, "no translation for the key \"absent\" in context \"menu\"");
}

// Reads as "path|tail" texts, sorted and without repeats (what a dependency index keeps).
class ReadLog final : public ReadRecorder {
 public:
  void read(const DataNode& node, std::string_view tail) override {
    // The bar keeps the node's path apart from the tail, so a read of "a" with the tail "b"
    // differs from a read of "a.b" with no tail.
    reads.push_back(join_path(node.path()) + "|" + std::string(tail));
  }
  // Works on a copy, so reads keeps the order in which they came. Sorting has to come first, as
  // std::unique removes only neighbours that are equal.
  std::vector<std::string> sorted() const {
    auto r = reads;
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
  }
  std::vector<std::string> reads;
};

// A table of names is stepped through without asking the scope by name; the document's own
// scope is asked name by name. Both must give the same value, diagnostics and reads (for names
// the data declares: a document takes an unknown name for missing data, a table reports it).
TEST(ExprEval, NameTablesAndDocumentScopesAgree) {
  // Maps of 100 and 20 entries join the small ones, so that lookups are compared over different
  // map sizes. The keys run from k0 to k99 and from k0 to k19, which makes big.k100 and mid.k20
  // the first names that do not exist.
  std::string big = "{";
  for (int i = 0; i < 100; ++i)
    big += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  big += "}";
  std::string mid = "{";
  for (int i = 0; i < 20; ++i)
    mid += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
  mid += "}";
  DataTree tree("data", parse_json(R"({
    "hud": {"show": true, "mode": "aim", "count": 3, "zero": 0, "empty": "", "none": null},
    "item": {"armor": 30, "max_armor": 120, "tags": ["a", "b"], "deep": {"deeper": {"x": 1}}},
    "list": [10, 20, 30],
    "no_items": [],
    "big": )" + big + R"(,
    "mid": )" + mid + "}"));
  NodeScope by_lookup(tree.root());
  NameScope by_table;
  // Binds each top-level node of the same tree, so both scopes lead to the same data and the
  // recorded paths can be compared. find is dereferenced at once, so every name listed here must
  // be present in the document above.
  for (const char* name : {"hud", "item", "list", "no_items", "big", "mid"})
    by_table.set(name, *tree.root().find(name));
  // Every text starts from a name bound above. They cover plain reads, absent members, nulls,
  // faults such as division by zero, lengths and indices. A new root name has to be added both to
  // the document and to the table.
  const char* cases[] = {
      "hud.show",
      "hud.show && item.armor < item.max_armor",
      "hud.missing",
      "hud.missing.further",
      "hud.none",
      "hud.mode == \"aim\"",
      "hud.count + 1",
      "hud.mode + 1",
      "item.armor / hud.zero",
      "1 - item.armor / item.max_armor",
      "if hud.empty then 1 else 2",
      "!hud.zero || hud.missing",
      "item.tags.length",
      "item.tags.hasAny && no_items.hasAny",
      "item.tags[1]",
      "list[2] - list[0]",
      "list[5]",
      "no_items[0]",
      "item.deep.deeper.x",
      "item.deep.deeper",
      "item.deep == item.deep",
      "item.deep.deeper.x.y",
      "hud.mode.length",
      "big.k0 + big.k57 + big.k99",
      "big.k100",
      "mid.k19 * 2",
      "mid.k20",
      "format(\"{:.0f}%\", [item.armor * 100 / item.max_armor])",
      "truthy(hud.count) && falsy(hud.zero)",
      "min(item.armor, list[1])",
  };
  for (const char* text : cases) {
    const ExprPtr e = compile(text);
    // Each evaluation gets its own environment, diagnostics and log; shared ones would hide a
    // report or a read that just one side makes.
    Diagnostics d1, d2;
    EvalEnv env1, env2;
    env1.diagnostics = &d1;
    env2.diagnostics = &d2;
    ReadLog r1, r2;
    const Value a = evaluate(*e, by_table, env1, &r1);
    const Value b = evaluate(*e, by_lookup, env2, &r2);
    // Compared as JSON, so that whole subtrees such as item.deep.deeper are compared by content
    // and absent results count as equal.
    EXPECT_EQ(to_json(a), to_json(b)) << text;
    EXPECT_EQ(d1.size(), d2.size()) << text;
    // Order and repeats are ignored: the two ways may visit nodes differently, but must depend on
    // the same places.
    EXPECT_EQ(r1.sorted(), r2.sorted()) << text;
  }
}

// Keys are found by their hashes, which must follow the maps as they change.
TEST(ExprEval, NamedLookupsFollowMapsAsTheyChange) {
  // One small, one medium and one large map, in case lookup works differently by size. With size 3
  // the last key is k2.
  for (const int size : {3, 20, 100}) {
    DataTree tree("m");
    for (int i = 0; i < size; ++i) tree.set("k" + std::to_string(i), Value(i));
    NameScope scope;
    scope.set("m", tree.root());
    EvalEnv env;
    // Both expressions are compiled once and evaluated again after each change, so anything
    // remembered from an earlier evaluation would show up as a stale value.
    const ExprPtr last = compile("m.k" + std::to_string(size - 1));
    const ExprPtr added = compile("m.added");
    EXPECT_EQ(evaluate(*last, scope, env), Value(size - 1)) << size;
    EXPECT_EQ(evaluate(*added, scope, env), Value()) << size;
    // One key goes and another comes, so the map has as many entries as before and its size alone
    // cannot reveal the change.
    tree.erase("k" + std::to_string(size - 1));
    tree.set("added", Value("yes"));
    EXPECT_EQ(evaluate(*last, scope, env), Value()) << size;
    EXPECT_EQ(evaluate(*added, scope, env), Value("yes")) << size;
    // The erased key returns with a new value and must be found again, now in a map that also
    // holds added.
    tree.set("k" + std::to_string(size - 1), Value(-1));
    EXPECT_EQ(evaluate(*last, scope, env), Value(-1)) << size;
  }
}

// A nearer table hides a name of an outer one; names it lacks come from the outer one.
TEST(ExprEval, NameTablesNestAndRebindNames) {
  DataTree outer_data("o", Value(Record{{"v", 1}}));
  DataTree inner_data("i", Value(Record{{"v", 2}}));
  NameScope outer;
  outer.set("a", outer_data.root()).set("b", outer_data.root());
  // Linked by pointer to the outer table, which is declared first and so is destroyed after this
  // one.
  NameScope inner(&outer);
  inner.set("a", inner_data.root());
  EvalEnv env;
  // a comes from the inner table and b, which it lacks, from the outer: 2 * 10 + 1 is 21. Taking
  // both from the outer table would give 11.
  EXPECT_EQ(evaluate(*compile("a.v * 10 + b.v"), inner, env), Value(21));
  // Setting a name again replaces its binding, here a node by a plain record and below the record
  // by a node. Both kinds must read alike, and the inner binding goes on hiding the outer one.
  inner.set("a", Value(Record{{"v", 5}}));
  EXPECT_EQ(evaluate(*compile("a.v"), inner, env), Value(5));
  inner.set("a", outer_data.root());
  EXPECT_EQ(evaluate(*compile("a.v"), inner, env), Value(1));
}

}  // namespace
}  // namespace ui
