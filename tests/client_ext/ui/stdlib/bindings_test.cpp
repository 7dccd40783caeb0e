/*
 * Checks the DB* builders, which turn a record of props into one component node that declares a
 * data binding. Refusals are gathered in one parameterised table that calls a builder through a
 * std::function and searches the error text for the builder and prop at fault. Accepted inputs are
 * checked by reading props back from the node, often as the exact set of names, so that an added
 * or dropped prop shows up too. The shared base records hold valid props, and `with` copies one
 * and changes a single entry per call.
 */
#include "client_ext/ui/stdlib/bindings.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"

namespace ui {
namespace {

using Builder = std::function<Node(const Record&)>;

// Gathers the names into a sorted set, so a comparison checks exactly which props exist, whatever
// order they were declared in.
std::set<std::string> named_keys(const Node& n) {
  std::set<std::string> keys;
  for (const auto& [k, v] : n.data().named()) keys.insert(k);
  return keys;
}

// Minimal valid props for each builder, so that a case can vary one prop at a time.
Record for_each_base() {
  return {{"expression", expr("battle.players")},
          {"prototype_key", "client_ext.ui.battle.avatar_markers.marker"}};
}

// DBContext has no fixed list of props: each named entry is a context value. False, 0 and empty
// text are therefore data here and must not be read as "not given", as false is for some props of
// other builders.
TEST(DBContext, WholeRecordIsTheContextFalseAndZeroIncluded) {
  const Node c = DBContext({{"popup_visible", false},
                            {"selected_tab", 0},
                            {"title", ""},
                            {"view", bind("item")},
                            {"expose_to_children", true}});
  EXPECT_EQ(c.kind().name, "DBContext");
  EXPECT_FALSE(c.is_control());
  EXPECT_EQ(c.get("popup_visible"), Value(false));
  EXPECT_EQ(c.get("selected_tab"), Value(0));
  EXPECT_EQ(c.get("title"), Value(""));
  EXPECT_EQ(c.get("view"), bind("item"));
  EXPECT_EQ(c.get("expose_to_children"), Value(true));
  EXPECT_TRUE(c.positional().empty());
}

TEST(DBContext, EmptyContextCompletedBySecondCallHoldsTheSecondCallsValues) {
  const Node empty = DBContext();
  // Calling a node with more props returns a new node. The original is looked at before and after
  // the call, so a version that filled it in place would fail the last check.
  EXPECT_TRUE(empty.data().empty());
  const Node done = empty({{"show_hint", false}, {"open", 1}});
  EXPECT_EQ(named_keys(done), (std::set<std::string>{"show_hint", "open"}));
  EXPECT_EQ(done.get("show_hint"), Value(false));
  EXPECT_TRUE(empty.data().empty()) << dump(empty);
}

TEST(DBContext, SecondCallReplacesAValueAndKeepsTheRest) {
  const Node base = DBContext({{"open", 0}, {"matchmaking", bind("matchmaking")}});
  // The second record is merged over the first by name: `open` goes from 0 to 1, `matchmaking`
  // stays, `expose_to_children` is added. The base keeps its 0, so one base can be completed in
  // several ways.
  const Node n = base({{"open", 1}, {"expose_to_children", true}});
  EXPECT_EQ(n.get("open"), Value(1));
  EXPECT_EQ(n.get("matchmaking"), bind("matchmaking"));
  EXPECT_EQ(n.get("expose_to_children"), Value(true));
  EXPECT_EQ(base.get("open"), Value(0));
}

TEST(DBContext, ContextsOfOneControlStayInDeclarationOrder) {
  const Node outer = DBContext({{"item", bind("view.selected_award")}});
  const Node inner = DBContext({{"view", bind("item")}});
  const Node c = control()({outer, inner});
  // Index 0 is taken by what control() itself contributes, so the two contexts land at 1 and 2.
  // Their order carries meaning, as inner reads `item`, the name that outer declares.
  ASSERT_EQ(c.positional().size(), 3u);
  EXPECT_EQ(c.positional()[1], Value(outer));
  EXPECT_EQ(c.positional()[2], Value(inner));
}

// One refused input. The label also becomes the test's name suffix, so it must be unique and hold
// nothing but letters, digits and underscores, or GoogleTest rejects the suite.
struct BadInput {
  std::string label;
  Builder build;
  Record props;
  std::vector<std::string> message_parts;  // the error must name these
  friend void PrintTo(const BadInput& c, std::ostream* os) { *os << c.label; }
};

class BindingsBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(BindingsBadInput, IsRefusedWithAMessageNamingBuilderAndProp) {
  const BadInput& c = GetParam();
  // The node is kept in a variable so that a wrongly accepted input can be printed. An exception
  // of another type is not caught here and GoogleTest reports it as a failure, so the type is
  // checked as well as the text.
  try {
    const Node n = c.build(c.props);
    FAIL() << "accepted: " << dump(n);
  } catch (const std::invalid_argument& e) {
    const std::string message = e.what();
    for (const std::string& part : c.message_parts)
      EXPECT_NE(message.find(part), std::string::npos) << message << "\nlacks: " << part;
    // The error must point at the place where the builder was called, which for this table is one
    // of the lambdas below.
    EXPECT_NE(message.find("bindings_test.cpp"), std::string::npos) << message;
  }
}

// Takes the record by value, so the shared bases stay unchanged and calls can be nested to alter
// several props. A key that the record already has gets the new value.
Record with(Record r, std::string_view key, Value v) {
  r.set(key, std::move(v));
  return r;
}

// These wrappers give the builders one common signature for the table. They also make the call
// come from this file, which the check on the error's file name relies on.
const Builder kContext = [](const Record& r) { return DBContext(r); };
const Builder kExpose = [](const Record& r) { return DBExpose(r); };
const Builder kGroup = [](const Record& r) { return DBComponentGroup(r); };
const Builder kFlowData = [](const Record& r) { return DBFlowData(r); };
const Builder kViewModel = [](const Record& r) { return DBJavaScriptContext(r); };
const Builder kForEach = [](const Record& r) { return DBForEach(r); };
const Builder kFactory = [](const Record& r) { return DBChildFactory(r); };
const Builder kSetValue = [](const Record& r) { return DBSetValue(r); };

// Accepted as it stands, so a case made from it with one changed prop can fail for no reason but
// that prop.
const Record kGroupBase{
    {"name", "hud"}, {"component_type", "HudConfigSingleComponent"}, {"world_name", "BattleWorld"}};
// Declares a toggle: the target names the property and the value is its current state compared
// with false. Both sides are expression objects, not text.
const Record kSetValueBase{{"property_expression", expr("@popup_visible")},
                           {"value_expression", expr("popup_visible == false")}};

// Several rows look alike but guard different rules. Text and a binding are both refused where
// DBForEach wants an expression object. A flag must be a real boolean, so 1 and "yes" fail. For
// `preload_controls_count`, -1 breaks the lower limit and 2.5 is not whole, while HUGE_VAL is
// infinity, which equals its own floor and is not negative, so it needs a check for being finite.
// A path must be a list even for a single field, so the text "order" fails where list("order") is
// accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, BindingsBadInput,
    ::testing::Values(
        BadInput{"context_positional_entry",
                 kContext,
                 {{"open", 1}, Value(2)},
                 {"DBContext", "no name"}},
        BadInput{
            "context_name_with_space", kContext, {{"my value", 1}}, {"DBContext", "\"my value\""}},
        BadInput{"context_name_leading_digit", kContext, {{"1st", 1}}, {"DBContext", "\"1st\""}},
        BadInput{"context_name_is_a_word", kContext, {{"then", 1}}, {"DBContext", "\"then\""}},
        BadInput{"context_expose_not_flag",
                 kContext,
                 {{"expose_to_children", 1}},
                 {"DBContext", "expose_to_children", "a flag"}},
        BadInput{"expose_without_name",
                 kExpose,
                 {{"component_type", "UiMarkerComponent"}},
                 {"DBExpose", "`name` is missing"}},
        BadInput{"expose_without_type",
                 kExpose,
                 {{"name", "marker"}},
                 {"DBExpose", "`component_type` is missing"}},
        BadInput{"group_unknown_world",
                 kGroup,
                 with(kGroupBase, "world_name", "Battle"),
                 {"DBComponentGroup", "world_name", "\"Battle\""}},
        BadInput{"group_without_world",
                 kGroup,
                 {{"name", "hud"}, {"component_type", "HudConfigSingleComponent"}},
                 {"DBComponentGroup", "`world_name` is missing"}},
        BadInput{"group_filter_as_lone_text",
                 kGroup,
                 with(kGroupBase, "required_components", "SelfComponent"),
                 {"DBComponentGroup", "required_components", "list"}},
        BadInput{"group_filter_with_empty_name",
                 kGroup,
                 with(kGroupBase, "required_components", list("SelfComponent", "")),
                 {"DBComponentGroup", "required_components"}},
        BadInput{"group_indices_not_flag",
                 kGroup,
                 with(kGroupBase, "numeric_indices", 1),
                 {"DBComponentGroup", "numeric_indices"}},
        BadInput{"group_bound_name",
                 kGroup,
                 with(kGroupBase, "name", bind("hud")),
                 {"DBComponentGroup", "`name`", "binding"}},
        BadInput{"flow_data_without_type",
                 kFlowData,
                 {{"name", "options"}},
                 {"DBFlowData", "`data_type` is missing"}},
        BadInput{"flow_data_empty_type",
                 kFlowData,
                 {{"name", "options"}, {"data_type", ""}},
                 {"DBFlowData", "data_type"}},
        BadInput{"view_model_without_model",
                 kViewModel,
                 {{"name", "matchmaking"}},
                 {"DBJavaScriptContext", "`model_name` is missing"}},
        BadInput{"view_model_without_name",
                 kViewModel,
                 {{"model_name", "matchmaking_view"}},
                 {"DBJavaScriptContext", "`name` is missing"}},
        BadInput{"for_each_expression_as_text",
                 kForEach,
                 with(for_each_base(), "expression", "battle.players"),
                 {"DBForEach", "expression", "expression object", "\"battle.players\""}},
        BadInput{"for_each_expression_as_binding",
                 kForEach,
                 with(for_each_base(), "expression", bind("battle.players")),
                 {"DBForEach", "expression", "binding"}},
        BadInput{"for_each_without_prototype",
                 kForEach,
                 {{"expression", expr("items")}},
                 {"DBForEach", "`prototype_key` is missing"}},
        BadInput{"for_each_empty_prototype",
                 kForEach,
                 with(for_each_base(), "prototype_key", ""),
                 {"DBForEach", "prototype_key"}},
        BadInput{"for_each_flattened_path",
                 kForEach,
                 with(for_each_base(), "sorting_key_reflection_path", "order"),
                 {"DBForEach", "sorting_key_reflection_path", "list"}},
        BadInput{"for_each_identity_path_of_numbers",
                 kForEach,
                 with(for_each_base(), "key_reflection_path", list(1, 2)),
                 {"DBForEach", "key_reflection_path"}},
        BadInput{"for_each_item_param_not_a_name",
                 kForEach,
                 with(for_each_base(), "item_context_param", "my section"),
                 {"DBForEach", "item_context_param"}},
        BadInput{"for_each_negative_preload",
                 kForEach,
                 with(for_each_base(), "preload_controls_count", -1),
                 {"DBForEach", "preload_controls_count"}},
        BadInput{"for_each_fractional_preload",
                 kForEach,
                 with(for_each_base(), "preload_controls_count", 2.5),
                 {"DBForEach", "preload_controls_count"}},
        BadInput{"for_each_endless_preload",
                 kForEach,
                 with(for_each_base(), "preload_controls_count", HUGE_VAL),
                 {"DBForEach", "preload_controls_count"}},
        BadInput{"for_each_recycle_not_flag",
                 kForEach,
                 with(for_each_base(), "recycle_controls", "yes"),
                 {"DBForEach", "recycle_controls"}},
        BadInput{"factory_without_expression",
                 kFactory,
                 {},
                 {"DBChildFactory", "`prototype_expression` is missing"}},
        BadInput{"factory_expression_as_text",
                 kFactory,
                 {{"prototype_expression", "client_ext.ui.empty"}},
                 {"DBChildFactory", "prototype_expression"}},
        BadInput{"set_value_target_as_text",
                 kSetValue,
                 with(kSetValueBase, "property_expression", "@popup_visible"),
                 {"DBSetValue", "property_expression"}},
        BadInput{"set_value_without_value",
                 kSetValue,
                 {{"property_expression", expr("@popup_visible")}},
                 {"DBSetValue", "`value_expression` is missing"}},
        BadInput{"set_value_literal_value",
                 kSetValue,
                 with(kSetValueBase, "value_expression", false),
                 {"DBSetValue", "value_expression", "expression object"}},
        BadInput{"set_value_foreign_enum_trigger",
                 kSetValue,
                 with(kSetValueBase, "trigger", EventTarget.OWNER),
                 {"DBSetValue", "trigger"}},
        BadInput{"set_value_empty_named_trigger",
                 kSetValue,
                 with(kSetValueBase, "trigger", ""),
                 {"DBSetValue", "trigger"}}),
    [](const auto& info) { return info.param.label; });

TEST(DBForEach, EveryPropIsHandedOnOnlyWhenPresent) {
  // With just the required props the node holds just those names. DBForEach adds no defaults, so
  // an omitted option stays absent on the node.
  const Node bare = DBForEach(for_each_base());
  EXPECT_EQ(named_keys(bare), (std::set<std::string>{"expression", "prototype_key"})) << dump(bare);

  // False, 0 and an empty list are present and stand as given.
  const Node n = DBForEach({{"name", "cells"},
                            {"expression", expr("view.sections")},
                            {"prototype_key", bind("item.prototype")},
                            {"sorting_key_reflection_path", list("order")},
                            {"item_context_param", "section"},
                            {"key_context_param", "section_key"},
                            {"recycle_controls", false},
                            {"preload_controls_count", 0},
                            {"key_reflection_path", list()}});
  EXPECT_EQ(n.kind().name, "DBForEach");
  EXPECT_EQ(n.get("recycle_controls"), Value(false));
  EXPECT_EQ(n.get("preload_controls_count"), Value(0));
  EXPECT_EQ(n.get("key_reflection_path"), Value(list()));
  // The prototype may be chosen live, so a binding is accepted here as well as text. `expression`
  // is stricter and refuses a binding.
  EXPECT_EQ(n.get("prototype_key"), bind("item.prototype"));
  EXPECT_EQ(n.get("item_context_param"), Value("section"));
  // Nine props went in and nine must come out. A builder that tested values for truth instead of
  // presence would lose the false and the 0 and end up with fewer.
  EXPECT_EQ(named_keys(n).size(), 9u) << dump(n);
}

TEST(DBForEach, FieldPathsStayListsInTheirOrder) {
  const Node n = DBForEach(
      with(with(for_each_base(), "sorting_key_reflection_path", list("award", "start_time_ms")),
           "key_reflection_path", list("id")));
  // The list's order is the path itself, from the outer field to the inner one: first `award`,
  // then `start_time_ms` inside it. Reordering or joining the names would point at another field.
  const Value& sort = n.get("sorting_key_reflection_path");
  // A fatal check, because the lines after it open the value as a record and index into it.
  ASSERT_TRUE(sort.is_record()) << dump(n);
  ASSERT_EQ(sort.record().positional().size(), 2u);
  EXPECT_EQ(sort.record().positional()[0], Value("award"));
  EXPECT_EQ(sort.record().positional()[1], Value("start_time_ms"));
  EXPECT_EQ(n.get("key_reflection_path"), Value(list("id")));
}

// The text is compared character by character, so the builder may not evaluate, reformat or
// shorten an expression, even one holding a conditional and an empty list.
TEST(DBForEach, ExpressionTextIsKeptVerbatim) {
  const std::string text = "if falsy(view.items) then [] else view.items";
  const Node n = DBForEach(with(for_each_base(), "expression", expr(text)));
  ASSERT_TRUE(n.get("expression").is_expr_object());
  EXPECT_EQ(n.get("expression").expression().text, text);
}

// DBForEach copies the props it knows and drops the others without an error, unlike DBContext,
// where an unfamiliar name is simply another context value.
TEST(DBForEach, PropsItDoesNotReadAreLeftOut) {
  const Node n = DBForEach(with(with(for_each_base(), "visible", false), "item", bind("x")));
  EXPECT_EQ(named_keys(n), (std::set<std::string>{"expression", "prototype_key"}));
}

// Pairs the trigger a caller passes with the one the node must store. The two differ just where
// the default steps in.
struct TriggerCase {
  std::string label;
  Value given;
  Value expected;
  friend void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.label; }
};

class DBSetValueTrigger : public ::testing::TestWithParam<TriggerCase> {};

// The absent case also goes through `with`, which sets `trigger` to an absent Value. The builder
// has to treat that like a record without the name.
TEST_P(DBSetValueTrigger, DefaultsToClickOnlyWhenAbsentOrFalse) {
  const TriggerCase& c = GetParam();
  const Node n = DBSetValue(with(kSetValueBase, "trigger", c.given));
  EXPECT_EQ(n.get("trigger"), c.expected) << dump(n);
}

// Absent and false both become CLICK, while a given enum member stays as it is. Text is accepted
// as the name of a custom trigger, but empty text does not fall back to CLICK: the table of bad
// inputs expects it to throw.
INSTANTIATE_TEST_SUITE_P(
    Cases, DBSetValueTrigger,
    ::testing::Values(TriggerCase{"absent", Value(), Value(Trigger.CLICK)},
                      TriggerCase{"false", Value(false), Value(Trigger.CLICK)},
                      TriggerCase{"press", Value(Trigger.PRESS), Value(Trigger.PRESS)},
                      TriggerCase{"release", Value(Trigger.RELEASE), Value(Trigger.RELEASE)},
                      TriggerCase{"named", Value("OnBackEvent"), Value("OnBackEvent")}),
    [](const auto& info) { return info.param.label; });

TEST(DBSetValue, ToggleDeclarationKeepsTargetAndValueExpressionsUnevaluated) {
  const Node n = DBSetValue(kSetValueBase);
  EXPECT_EQ(n.kind().name, "DBSetValue");
  // `trigger` is on the node although the base record has none, since the builder writes its
  // default out.
  EXPECT_EQ(named_keys(n),
            (std::set<std::string>{"trigger", "property_expression", "value_expression"}));
  ASSERT_TRUE(n.get("property_expression").is_expr_object());
  EXPECT_EQ(n.get("property_expression").expression().text, "@popup_visible");
  ASSERT_TRUE(n.get("value_expression").is_expr_object());
  EXPECT_EQ(n.get("value_expression").expression().text, "popup_visible == false");
}

// The target accepts a binding or an expression object. Plain text is refused even when it reads
// like a reference, as the "@popup_visible" row among the bad inputs shows.
TEST(DBSetValue, TargetMayBeALiveBindingYieldingAWritableReference) {
  const Node n = DBSetValue(
      {{"property_expression", bind("skip_property")}, {"value_expression", expr("skip_value")}});
  EXPECT_EQ(n.get("property_expression"), bind("skip_property"));
}

// `numeric_indices` follows presence, so false is stored instead of being dropped. The filter must
// arrive as a list of names; one bare name is refused.
TEST(DBComponentGroup, FilterStaysAListAndFalseIndicesArePresent) {
  const Node n = DBComponentGroup({{"name", "player"},
                                   {"component_type", "PlayerComponent"},
                                   {"world_name", "BattleWorld"},
                                   {"required_components", list("SelfComponent", "AliveComponent")},
                                   {"numeric_indices", false}});
  EXPECT_EQ(n.get("required_components"), Value(list("SelfComponent", "AliveComponent")));
  EXPECT_EQ(n.get("numeric_indices"), Value(false));

  // Without the optional props the node holds the three required names and no defaults for the
  // filter or the indices.
  const Node single = DBComponentGroup(kGroupBase);
  EXPECT_EQ(named_keys(single), (std::set<std::string>{"name", "component_type", "world_name"}));
}

// The world name is checked against a fixed set, so a near miss such as "Battle" is refused when
// the node is built.
TEST(DBComponentGroup, AcceptsEachOfTheThreeWorlds) {
  for (std::string_view world : {"BattleWorld", "Flow", "BackgroundFxWorld"})
    EXPECT_EQ(DBComponentGroup(with(kGroupBase, "world_name", world)).get("world_name"),
              Value(world));
}

TEST(DBJavaScriptContext, WholeRecordIsHandedOn) {
  const Node n = DBJavaScriptContext({{"model_name", "dialog_close_view"}, {"name", "close_view"}});
  EXPECT_EQ(n.kind().name, "DBJavaScriptContext");
  // Both names are required, as the refusal table shows, and comparing the exact set proves that
  // nothing is added to them.
  EXPECT_EQ(named_keys(n), (std::set<std::string>{"model_name", "name"}));
  EXPECT_EQ(n.get("model_name"), Value("dialog_close_view"));
}

// Holds a finished node, so the builders run while the table is being filled. One that throws ends
// the test before the first comparison.
struct KindCase {
  std::string kind;
  Node node;
};

TEST(Bindings, EachBuilderYieldsOneComponentOfItsOwnKind) {
  const std::vector<KindCase> cases{
      {"DBContext", DBContext({{"x", 1}})},
      {"DBExpose", DBExpose({{"name", "marker"}, {"component_type", "UiMarkerComponent"}})},
      {"DBComponentGroup", DBComponentGroup(kGroupBase)},
      {"DBFlowData", DBFlowData({{"name", "options"}, {"data_type", "GameOptionsModel"}})},
      {"DBJavaScriptContext",
       DBJavaScriptContext({{"name", "matchmaking"}, {"model_name", "matchmaking_view"}})},
      {"DBForEach", DBForEach(for_each_base())},
      {"DBChildFactory", DBChildFactory({{"prototype_expression", expr("prototype(item.key)")}})},
      {"DBSetValue", DBSetValue(kSetValueBase)},
  };
  for (const KindCase& c : cases) {
    EXPECT_EQ(c.node.kind().name, c.kind);
    EXPECT_EQ(c.node.kind().category, NodeCategory::Component) << c.kind;
    // The props belong in the named part. A stray positional value would mean that a builder had
    // passed on something without a name.
    EXPECT_TRUE(c.node.positional().empty()) << dump(c.node);
  }
}

TEST(Bindings, DeclarationTraceStartsAtTheCaller) {
  // The expected line is worked out from this one, so the builder call has to stay on the very
  // next line.
  const int call_line = __LINE__ + 1;
  const Node n = DBForEach(for_each_base());
  // Nodes carry a trace in debug mode alone. Elsewhere the test still checks that the trace is
  // empty, then leaves before indexing into it.
  if (!is_debug()) {
    EXPECT_TRUE(n.trace().empty());
    return;
  }
  // Frame 0 is the place inside the builder where the node is made, and frame 1 is the code that
  // called the builder. The size is a fatal check because both frames are indexed next.
  ASSERT_EQ(n.trace().size(), 2u) << format_trace(n.trace());
  EXPECT_STREQ(n.trace()[0].file, "src/client_ext/ui/stdlib/bindings.cpp");
  EXPECT_STREQ(n.trace()[1].file, "tests/client_ext/ui/stdlib/bindings_test.cpp");
  // The cast matches the unsigned type of the stored line and avoids comparing signed with
  // unsigned.
  EXPECT_EQ(n.trace()[1].line, static_cast<std::uint32_t>(call_line));
}

}  // namespace
}  // namespace ui
