/*
 * Exercises the runtime that turns declaration trees into live controls: how entries are read,
 * which names a control sees, when watches are told, and what ends with a control. Small
 * behaviours, registered under a component name, supply the contexts, logs and watches that the
 * cases need. A typical watch case writes a view model, opens a tree, watches a binding, writes
 * again and calls step, which is when callbacks run. Controls are held by unique_ptr: instantiate
 * hands one out, adopt takes it into a parent, release_children gives it back, and destroy ends
 * it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/instance/ui_runtime.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"
#include "tests/runtime/instance/recording_port.hpp"
#include "tests/runtime/instance/view_in_scope.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

// A context component for these tests: every field becomes a name on its control; text fields
// starting with "=" are aliases (bindings evaluated in the scope outside the entry); `expose`
// makes the control's contexts visible across boundaries.
struct TestContext final : Behavior {
  bool declares_names() const override { return true; }
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    for (const auto& [k, v] : c.component(i).fields.named()) {
      if (k == "expose") {
        c.set_exposes_contexts(holds(v));
        continue;
      }
      ContextEntry e;
      e.name = k;
      // A binding value is what makes an alias here; any other value, text included, is stored as
      // it is.
      if (v.is_binding()) {
        e.kind = ContextEntry::Kind::Alias;
        // Only the pointer is stored, so the entry relies on the compiled binding being kept alive
        // elsewhere.
        e.alias = rt.compile(v).get();
      } else {
        e.kind = ContextEntry::Kind::Plain;
        e.plain = Datum(v);
      }
      c.add_context(std::move(e));
    }
  }
};

// Counts attach/ready/detach calls in order.
struct Probe final : Behavior {
  // Borrowed from the fixture, which outlives the controls of a test body. Being a pointer, it
  // lets the const methods below append to the log.
  std::vector<std::string>* log;
  explicit Probe(std::vector<std::string>* l) : log(l) {}
  void attach(UiRuntime&, Control& c, std::size_t) const override {
    log->push_back("attach " + c.name());
  }
  void ready(UiRuntime&, Control& c, std::size_t) const override {
    log->push_back("ready " + c.name());
  }
  void detach(UiRuntime&, Control& c, std::size_t) const override {
    log->push_back("detach " + c.name());
  }
  // Writes the control, the trigger and the component's own field n, as in "trigger outer
  // Trigger.CLICK absent" when n was not given.
  void trigger(UiRuntime&, Control& c, std::size_t i, const Value& t) const override {
    log->push_back("trigger " + c.name() + " " + dump_scalar(t) + " " +
                   dump_scalar(c.component(i).field("n")));
  }
};

Node ctx(const Record& fields) {
  return kind_root("TestContext")(fields);
}
Node probe(const Record& fields = {}) {
  return kind_root("TestProbe")(fields);
}

class Runtime : public ::testing::Test {
 protected:
  // The names registered here must match those given to kind_root in ctx and probe, or their
  // components would find no behaviour.
  Runtime() : rt(data, port) {
    rt.behaviors().add("TestContext", std::make_unique<TestContext>());
    rt.behaviors().add("TestProbe", std::make_unique<Probe>(&log));
  }
  // The null parent makes the result a root, and the caller owns it. Controls nested in the tree
  // answer the same owner state, TestState.
  std::unique_ptr<Control> open(const Node& tree, std::string key = "test.screen") {
    return rt.instantiate(tree, std::move(key), nullptr, "TestState");
  }
  // Evaluates once, on the spot, and leaves no watch behind.
  Value value(const Control& c, std::string text) { return rt.eval(c, bind(std::move(text))); }

  // Declared before the runtime, as is the port, because the runtime is constructed from both and
  // must be destroyed before them.
  ClientData data;
  testing::RecordingPort port;
  UiRuntime rt;
  std::vector<std::string> log;
};

TEST_F(Runtime, NestedListsAreReadInOrderAndEmptyOnesAddNothing) {
  const Node a = control()({{"name", "a"}});
  const Node b = control()({{"name", "b"}});
  const Node c = control()({{"name", "c"}});
  // The control a and the first probe sit in the innermost list, beside an empty record and b.
  // Flattened in reading order, the root gets children a, b, c and components with n = 1 and n =
  // 2; children and components are numbered apart from each other.
  const Value deep = list(list(Value(list(Value(a), Value(probe({{"n", 1}}))))), Record{}, b);
  const Node root = control()({{"name", "root"}, deep, c, probe({{"n", 2}})});
  auto screen = open(root);
  ASSERT_EQ(screen->children().size(), 3u);
  EXPECT_EQ(screen->children()[0]->name(), "a");
  EXPECT_EQ(screen->children()[1]->name(), "b");
  EXPECT_EQ(screen->children()[2]->name(), "c");
  ASSERT_EQ(screen->component_count(), 2u);
  EXPECT_EQ(screen->component(0).field("n"), Value(1));
  EXPECT_EQ(screen->component(1).field("n"), Value(2));
}

TEST_F(Runtime, OneNodeTwiceGivesTwoInstances) {
  const Node fill = control()({{"name", "bg_fill"}});
  auto screen = open(control()({fill, fill}));
  ASSERT_EQ(screen->children().size(), 2u);
  EXPECT_NE(screen->children()[0]->id(), screen->children()[1]->id());
  // Compares addresses, not contents: both instances refer to one shared declaration, while their
  // ids differ.
  EXPECT_EQ(&screen->children()[0]->decl(), &screen->children()[1]->decl());
}

TEST_F(Runtime, FragmentsAddFieldsAndOtherPositionalEntriesArePartsOfTheComponent) {
  const Node comp = kind_root("TestPart")({{"a", 1}, Record{{"b", 2}, {"a", 3}}, Value("part")});
  auto screen = open(control()({comp}));
  const ComponentTemplate& t = screen->component(0);
  EXPECT_EQ(t.field("a"), Value(3));  // the fragment, coming later, wins
  EXPECT_EQ(t.field("b"), Value(2));
  // The two records have been absorbed as fields, so the text is the only entry left over as a
  // part.
  ASSERT_EQ(t.parts.size(), 1u);
  EXPECT_EQ(t.parts[0], Value("part"));
}

TEST_F(Runtime, UnreadableDeclarationsAreClearErrors) {
  // A bare number and a state list are refused as entries of a control, and so is a control node
  // built straight from kind_root.
  EXPECT_THROW(open(control()({Value(3)})), DeclarationError);
  EXPECT_THROW(open(control()({kind_root("StateList", NodeCategory::StateList)})),
               DeclarationError);
  EXPECT_THROW(open(kind_root("control", NodeCategory::Control)({{"name", "bare"}})),
               DeclarationError);
  // False is treated more mildly than the number above: it is skipped with one diagnostic and the
  // control beside it is still built, hence one child.
  const std::size_t before = data.diagnostics().size();
  auto screen = open(control()({Value(false), control()}));
  EXPECT_EQ(screen->children().size(), 1u);
  EXPECT_EQ(data.diagnostics().size(), before + 1);
}

TEST_F(Runtime, ComponentsAttachBeforeChildrenAndAreReadyAfterThemAndDetachInReverse) {
  auto screen =
      open(control()({{"name", "outer"}, probe(), control()({{"name", "inner"}, probe()})}));
  // Attach runs from the outside in and ready from the inside out, so by the time a control is
  // ready its children are ready too.
  EXPECT_EQ(log, (std::vector<std::string>{"attach outer", "attach inner", "ready inner",
                                           "ready outer"}));
  log.clear();
  // Raised on the outer control, the trigger reaches the components of that control alone; the
  // inner probe logs nothing.
  rt.raise(*screen, Trigger.CLICK);
  EXPECT_EQ(log, (std::vector<std::string>{"trigger outer Trigger.CLICK absent"}));
  log.clear();
  rt.destroy(std::move(screen));
  EXPECT_EQ(log, (std::vector<std::string>{"detach inner", "detach outer"}));
}

TEST_F(Runtime, ABehaviourAddedLaterServesTheNextInstancesOfATemplateAlreadyMade) {
  // Both openings use this one tree, so whatever was prepared for the first must not fix the fact
  // that TestLate had no behaviour then.
  const Node tree = control()({{"name", "late"}, kind_root("TestLate")({{"n", 3}})});
  auto first = open(tree);
  // A component without a behaviour is no error; it simply does not answer the trigger.
  rt.raise(*first, Trigger.CLICK);
  EXPECT_TRUE(log.empty());
  rt.destroy(std::move(first));
  struct Late final : Behavior {
    std::vector<std::string>* log;
    explicit Late(std::vector<std::string>* l) : log(l) {}
    void attach(UiRuntime&, Control& c, std::size_t i) const override {
      log->push_back("attach " + c.name() + " " + dump_scalar(c.component(i).field("n")));
    }
  };
  rt.behaviors().add("TestLate", std::make_unique<Late>(&log));
  auto second = open(tree);
  EXPECT_EQ(log, (std::vector<std::string>{"attach late 3"}));
}

TEST_F(Runtime, EveryComponentSeesEveryContextOfItsControlWhereverItStands) {
  // A reader declared before the context, and a context added by a later call.
  struct Reader final : Behavior {
    std::vector<Value>* seen;
    explicit Reader(std::vector<Value>* s) : seen(s) {}
    void attach(UiRuntime& rt, Control& c, std::size_t) const override {
      seen->push_back(rt.eval(c, bind("x")));
    }
  };
  std::vector<Value> seen;
  rt.behaviors().add("TestReader", std::make_unique<Reader>(&seen));
  // The second call appends the context after the reader. If names were added strictly in the
  // order of declaration, the reader would find x absent while attaching instead of 7.
  auto screen = open(control()({kind_root("TestReader")()})({ctx({{"x", 7}})}));
  EXPECT_EQ(seen, (std::vector<Value>{Value(7)}));
}

TEST_F(Runtime, NearestDeclarationWinsForTheInnerSubtreeOnly) {
  // The name x is 1 outside and 2 on inner, and y exists only outside. The control that declares
  // the nearer x sees it itself, and still reads y = 5 from above; its sibling keeps x = 1.
  auto screen =
      open(control()({ctx({{"x", 1}, {"y", 5}}), control()({{"name", "inner"}, ctx({{"x", 2}})}),
                      control()({{"name", "other"}})}));
  EXPECT_EQ(value(*screen->child("inner"), "x"), Value(2));
  EXPECT_EQ(value(*screen->child("inner"), "y"), Value(5));
  EXPECT_EQ(value(*screen->child("other"), "x"), Value(1));
  EXPECT_TRUE(value(*screen->child("other"), "nothing").is_absent());
}

TEST_F(Runtime, BoundariesHideContextsUnlessExposed) {
  // Three contexts lie above the cell made below: world on the root, hud on the exposing control,
  // near on the holder. Only the one with hud is exposed.
  auto screen = open(control()(
      {ctx({{"world", 1}}), control()({{"name", "exposing"},
                                       ctx({{"hud", 2}, {"expose", true}}),
                                       control()({{"name", "holder"}, ctx({{"near", 3}})})})}));
  Control& holder = *screen->child("exposing")->child("holder");
  // The cell is instantiated on its own, with its own key, so a boundary lies between it and the
  // holder. The item entry is handed to the cell itself and is therefore on the inner side.
  auto cell = rt.instantiate(control()({{"name", "cell"}}), "test.cell", &holder, "TestState",
                             {ContextEntry{"item", ContextEntry::Kind::Plain, 0, nullptr, nullptr,
                                           Datum(Value("the item"))}});
  // Naming the holder as parent above does not yet hand the cell over; adopt takes ownership, and
  // the returned reference is used from here on because the pointer is empty.
  Control& c = rt.adopt(holder, std::move(cell));
  EXPECT_EQ(value(c, "hud"), Value(2));
  EXPECT_EQ(value(c, "item"), Value("the item"));
  const std::size_t before = data.diagnostics().size();
  EXPECT_TRUE(value(c, "near").is_absent());
  EXPECT_TRUE(value(c, "world").is_absent());
  const auto diags = data.diagnostics().all();
  ASSERT_GT(diags.size(), before);
  // A hidden name reads as absent but is also reported. One report is due for near, although its
  // control is the direct parent, and one for world; other diagnostics are not counted.
  int unexposed = 0;
  for (std::size_t i = before; i < diags.size(); ++i)
    if (diags[i].message.find("not exposed") != std::string::npos) ++unexposed;
  EXPECT_EQ(unexposed, 2) << diags.back().message;
  EXPECT_EQ(c.owner_state(), "TestState");
}

TEST_F(Runtime, RootsKeepTheirKeyAndOwnerStateAfterTheNamesAndOtherInstancesGo) {
  // Keys and states handed over in strings that are gone before the instances are read; one
  // key under two flow states, and the same pair again from another runtime.
  const Node tree = control()({{"name", "cell"}});
  std::vector<std::unique_ptr<Control>> cells;
  for (const char* state : {"First", "Second", "First"}) {
    // Put together at run time and overwritten with # signs after use, so a root that kept only a
    // view of the caller's text would no longer answer its key.
    std::string key = std::string("test.") + "shared_cell";
    cells.push_back(rt.instantiate(tree, key, nullptr, std::string(state)));
    key.assign(key.size(), '#');
  }
  ClientData other_data;
  testing::RecordingPort other_port;
  auto other_rt = std::make_unique<UiRuntime>(other_data, other_port);
  auto other = other_rt->instantiate(tree, "test.shared_cell", nullptr, "Second");
  // The two cells that shared the pair "test.shared_cell" and "First" go, and the one in the
  // middle, with the same key under another state, must keep both its names.
  rt.destroy(std::move(cells[0]));
  rt.destroy(std::move(cells[2]));
  EXPECT_EQ(cells[1]->prototype_key(), "test.shared_cell");
  EXPECT_EQ(cells[1]->owner_state(), "Second");
  other_rt->destroy(std::move(other));
  // The other runtime used exactly the key and state of the surviving cell. Its end must not take
  // those names away from this runtime.
  other_rt.reset();
  EXPECT_EQ(cells[1]->prototype_key(), "test.shared_cell");
  EXPECT_EQ(cells[1]->owner_state(), "Second");
  // The same key with a third state: the new root answers TestState and the older one still
  // answers Second, so the state belongs to the instance and not to the key.
  auto again = open(tree, "test.shared_cell");
  EXPECT_EQ(again->owner_state(), "TestState");
  EXPECT_EQ(cells[1]->owner_state(), "Second");
  // A plain control below a root is no root: it answers its root's owner state, no key.
  auto nested = open(control()({control()({{"name", "inner"}})}), "test.outer");
  EXPECT_FALSE(nested->child("inner")->is_prototype_root());
  EXPECT_EQ(nested->child("inner")->prototype_key(), "");
  EXPECT_EQ(nested->child("inner")->owner_state(), "TestState");
  rt.destroy(std::move(cells[1]));
}

TEST_F(Runtime, HandedOverNamesOutliveTheTextsTheyWereMadeFrom) {
  const Node tree = control()({{"name", "cell"}});
  std::vector<std::unique_ptr<Control>> cells;
  for (int i = 0; i < 2; ++i) {
    std::vector<ContextEntry> passed;
    for (const char* base : {"item", "key"}) {
      std::string name = std::string(base) + "_" + std::to_string(i);
      ContextEntry e;
      e.name = name;
      e.plain = Datum(Value(name + " value"));
      passed.push_back(std::move(e));
      // Spoils the text the entry's name came from. The lookup of item_0 below works only if the
      // name no longer depends on that buffer.
      name.assign(name.size(), '#');
    }
    cells.push_back(rt.instantiate(tree, "test.cell", nullptr, "TestState", std::move(passed)));
  }
  EXPECT_EQ(value(*cells[0], "item_0"), Value("item_0 value"));
  EXPECT_EQ(value(*cells[0], "key_0"), Value("key_0 value"));
  EXPECT_EQ(value(*cells[1], "key_1"), Value("key_1 value"));
  // Each cell got its own pair of names from one tree, so the names of the first must not show up
  // in the second.
  EXPECT_TRUE(value(*cells[1], "key_0").is_absent());
  // Entries keep the order in which they were handed over: item before key.
  EXPECT_EQ(cells[1]->contexts()[0].name, "item_1");
  for (auto& c : cells) rt.destroy(std::move(c));
}

TEST_F(Runtime, ExposedContextsCrossSeveralBoundaries) {
  // Exposed once, at the top. The mid control declares nothing and needs no expose of its own for
  // the leaf, two boundaries down, to read 7.
  auto screen = open(control()({ctx({{"hud", 7}, {"expose", true}})}));
  auto mid = rt.instantiate(control()({{"name", "mid"}}), "test.mid", screen.get(), "S");
  Control& m = rt.adopt(*screen, std::move(mid));
  auto leaf = rt.instantiate(control()({{"name", "leaf"}}), "test.leaf", &m, "S");
  Control& l = rt.adopt(m, std::move(leaf));
  EXPECT_EQ(value(l, "hud"), Value(7));
}

TEST_F(Runtime, SelfNamedAliasReadsTheOuterNameAndCyclesYieldAbsent) {
  const Record item{{"award", Value(Record{{"id", 42}})}};
  // On inner, item is an alias of item.award. It is evaluated outside its own entry, so the item
  // it reads is the outer record, and item.id becomes the id of the award, 42. The names a and b
  // refer to each other, which must end in an absent value and a diagnostic instead of endless
  // recursion.
  auto screen = open(control()(
      {ctx({{"item", Value(item)}}), control()({{"name", "inner"},
                                                ctx({{"item", bind("item.award")}}),
                                                ctx({{"a", bind("b")}, {"b", bind("a")}})})}));
  Control& inner = *screen->child("inner");
  EXPECT_EQ(value(inner, "item.id"), Value(42));
  EXPECT_TRUE(value(inner, "a").is_absent());
  const auto diags = data.diagnostics().all();
  ASSERT_FALSE(diags.empty());
  EXPECT_NE(diags.back().message.find("cycle"), std::string::npos);
}

TEST_F(Runtime, WatchesReevaluateOnlyWhenWhatTheyReadChanges) {
  DataTree& vm = data.view_model("matchmaking_view");
  vm.set("active", true);
  vm.set("time", 3);
  testing::add_view_in_scope(rt);
  auto screen = open(control()({testing::view_in_scope("view", "matchmaking_view"),
                                control()({{"name", "a"}}), control()({{"name", "b"}})}));
  std::vector<Value> a_seen, b_seen;
  // The first value never goes to the callback; it is what watch returns, as the 3 + 1 = 4 of the
  // second watch shows. That is why a_seen can stay empty to the end.
  rt.watch(*screen->child("a"), bind("view.active"), [&](const Value& v) { a_seen.push_back(v); });
  EXPECT_EQ(rt.watch(*screen->child("b"), bind("view.time + 1"),
                     [&](const Value& v) { b_seen.push_back(v); }),
            Value(4));
  const auto before = rt.evaluations();
  rt.step(0.1);
  EXPECT_EQ(rt.evaluations(), before);  // nothing changed: nothing evaluated
  vm.set("time", 9);
  rt.step(0.1);
  // One evaluation, not two: only the expression of b read time.
  EXPECT_EQ(rt.evaluations(), before + 1);
  EXPECT_TRUE(a_seen.empty());
  EXPECT_EQ(b_seen, (std::vector<Value>{Value(10)}));
  // The watch ends with its control, so the write of 11 adds nothing to b_seen.
  rt.remove(*screen->child("b"));
  vm.set("time", 11);
  rt.step(0.1);
  EXPECT_EQ(b_seen.size(), 1u);
}

TEST_F(Runtime, AWatchTellsOnlyChangesOfItsValueWhicheverBranchItTakes) {
  // A change read only by the branch not taken reaches the watch, which then gives the value it
  // gave: no callback. Index and key expressions follow the element they read now.
  DataTree& vm = data.view_model("matchmaking_view");
  vm.set("on", true);
  vm.set("alive", true);
  vm.set("sel", 0);
  vm.set("modes", parse_json(R"([{"name": "a"}, {"name": "b"}])"));
  testing::add_view_in_scope(rt);
  auto screen = open(control()({testing::view_in_scope("view", "matchmaking_view")}));
  std::vector<Value> branch_seen, item_seen;
  rt.watch(*screen, bind("view.on && view.alive"),
           [&](const Value& v) { branch_seen.push_back(v); });
  rt.watch(*screen, bind("view.modes[view.sel].name"),
           [&](const Value& v) { item_seen.push_back(v); });
  // Each write gets its own step. Both watches start with a value that is not told: true, and "a".
  // With on at false the two writes to alive leave the result at false, so five writes to on and
  // alive give three calls. Then sel moves the second watch to element 1; the new name of element
  // 0 is no longer read, and that of element 1 is.
  const struct {
    const char* path;
    Value value;
  } writes[] = {
      {"on", Value(false)},         {"alive", Value(false)},      {"alive", Value(true)},
      {"on", Value(true)},          {"alive", Value(false)},      {"sel", Value(1)},
      {"modes.0.name", Value("A")}, {"modes.1.name", Value("B")},
  };
  for (const auto& w : writes) {
    vm.set(w.path, w.value);
    rt.step(0.1);
  }
  EXPECT_EQ(branch_seen, (std::vector<Value>{Value(false), Value(true), Value(false)}));
  EXPECT_EQ(item_seen, (std::vector<Value>{Value("b"), Value("B")}));
}

TEST_F(Runtime, ANearerContextAddedLaterIsWhatAWatchThenReadsAndFollows) {
  DataTree& outer = data.view_model("matchmaking_view");
  DataTree& nearer = data.view_model("other_view");
  outer.set("time", 1);
  nearer.set("time", 20);
  testing::add_view_in_scope(rt);
  auto screen = open(
      control()({testing::view_in_scope("view", "matchmaking_view"), control()({{"name", "a"}})}));
  Control& a = *screen->child("a");
  std::vector<Value> seen;
  rt.watch(a, bind("view.time + 1"), [&](const Value& v) { seen.push_back(v); });
  ContextEntry e;
  e.name = "view";
  e.kind = ContextEntry::Kind::View;
  // Points at the root of the other model without owning it.
  e.plain.view = &nearer.root();
  a.add_context(std::move(e));
  // Told by the data it read, it reads the nearer view; from then on that view's changes reach
  // it.
  outer.set("time", 2);
  // The old dependency wakes the watch, which looks up view afresh and finds the nearer model with
  // 20, so it gives 21 and not 2 + 1 = 3. The later write of 30 gives 31.
  rt.step(0.1);
  nearer.set("time", 30);
  rt.step(0.1);
  EXPECT_EQ(seen, (std::vector<Value>{Value(21), Value(31)}));
}

TEST_F(Runtime, OneBindingOfATemplateIsCompiledAnewByEachRuntimeThatWatchesIt) {
  // The same binding value in several runtimes, one of them gone before the others use it.
  const Value shared = bind("view.time + 1");
  // Returns the first value followed by what the callback was told. For time 1 that is 1 + 1 = 2,
  // then 10 + 1 = 11 after the write.
  auto watch_in = [&](ClientData& d, UiRuntime& r, int time) {
    d.view_model("matchmaking_view").set("time", time);
    auto screen = r.instantiate(control()({testing::view_in_scope("view", "matchmaking_view")}),
                                "test.screen", nullptr, "TestState");
    std::vector<Value> seen;
    const Value first = r.watch(*screen, shared, [&](const Value& v) { seen.push_back(v); });
    d.view_model("matchmaking_view").set("time", time * 10);
    r.step(0.1);
    // Ends the watch before the function returns, because its callback refers to the local vector.
    r.destroy(std::move(screen));
    seen.insert(seen.begin(), first);
    return seen;
  };
  {
    // The block ends this runtime, and with it whatever it compiled from the shared binding,
    // before the next one uses that binding. Data and port come first so that they outlive it.
    ClientData gone_data;
    testing::RecordingPort gone_port;
    UiRuntime gone(gone_data, gone_port);
    testing::add_view_in_scope(gone);
    EXPECT_EQ(watch_in(gone_data, gone, 1), (std::vector<Value>{Value(2), Value(11)}));
  }
  testing::add_view_in_scope(rt);
  EXPECT_EQ(watch_in(data, rt, 2), (std::vector<Value>{Value(3), Value(21)}));
  ClientData other_data;
  testing::RecordingPort other_port;
  UiRuntime other(other_data, other_port);
  testing::add_view_in_scope(other);
  EXPECT_EQ(watch_in(other_data, other, 3), (std::vector<Value>{Value(4), Value(31)}));
  // Back to the first runtime after another has used the binding: its own compiled form must still
  // serve, giving 4 + 1 and 40 + 1.
  EXPECT_EQ(watch_in(data, rt, 4), (std::vector<Value>{Value(5), Value(41)}));
}

// What plain-function watches were told: control name, component index and value.
std::vector<std::tuple<std::string, std::size_t, Value>>& notified() {
  // A plain function has no captures to carry a log, so the log is static. It keeps its entries
  // from one test to the next, and each user has to clear it first.
  static std::vector<std::tuple<std::string, std::size_t, Value>> seen;
  return seen;
}

TEST_F(Runtime, EveryWatchOfAControlFiresUntilTheControlGoesWhateverItsCallbackForm) {
  DataTree& vm = data.view_model("matchmaking_view");
  vm.set("active", true);
  vm.set("time", 3);
  testing::add_view_in_scope(rt);
  auto screen = open(control()({testing::view_in_scope("view", "matchmaking_view"),
                                control()({{"name", "a"}}), control()({{"name", "b"}})}));
  Control& a = *screen->child("a");
  Control& b = *screen->child("b");
  notified().clear();
  // Captures nothing: the control and the index arrive as arguments. The index is handed back just
  // as it was given to watch; 3, 5 and 1 are used here although a and b have no components at all.
  const UiRuntime::Notify note = [](UiRuntime&, Control& c, std::size_t i, const Value& v) {
    notified().emplace_back(c.name(), i, v);
  };
  std::vector<Value> fn_seen;
  EXPECT_EQ(rt.watch(a, bind("view.time * 2"), 3, note), Value(6));
  rt.watch(a, bind("view.time"), [&](const Value& v) { fn_seen.push_back(v); });
  EXPECT_EQ(rt.watch(a, bind("view.active"), 5, note), Value(true));
  rt.watch(b, bind("view.time + 1"), 1, note);
  EXPECT_EQ(rt.watch(a, Value(7), 2, note), Value(7));  // not live: never told
  vm.set("time", 4);
  vm.set("active", false);
  rt.step(0.1);
  using Seen = std::tuple<std::string, std::size_t, Value>;
  // Time 4 gives 4 * 2 = 8 and 4 + 1 = 5; active comes last because it was written last, although
  // its watch was made before that of b.
  EXPECT_EQ(notified(), (std::vector<Seen>{Seen{"a", 3, Value(8)}, Seen{"b", 1, Value(5)},
                                           Seen{"a", 5, Value(false)}}));
  EXPECT_EQ(fn_seen, (std::vector<Value>{Value(4)}));
  // Every watch of `a` ends with it; `b`'s goes on.
  rt.remove(a);
  notified().clear();
  vm.set("time", 5);
  vm.set("active", true);
  rt.step(0.1);
  EXPECT_EQ(notified(), (std::vector<Seen>{Seen{"b", 1, Value(6)}}));
  EXPECT_EQ(fn_seen.size(), 1u);
  // The watches of a are gone from the dependencies too, not merely silent; what remains is the
  // one of b.
  EXPECT_EQ(rt.deps().binding_count(), 1u);
}

TEST_F(Runtime, CallbacksAndComputationsOfWatchesMadeAfterOthersEndedReachTheirOwnWatches) {
  DataTree& vm = data.view_model("matchmaking_view");
  vm.set("time", 1);
  testing::add_view_in_scope(rt);
  auto screen = open(
      control()({testing::view_in_scope("view", "matchmaking_view"), control()({{"name", "a"}}),
                 control()({{"name", "b"}}), control()({{"name", "c"}})}));
  std::vector<std::string> seen;
  auto tell = [&](std::string who) {
    // The name is copied, since the parameter is gone when the callback runs; the log is captured
    // by reference and must outlive the watches.
    return [&, who](const Value& v) { seen.push_back(who + dump_scalar(v)); };
  };
  rt.watch(*screen->child("a"), bind("view.time"), tell("a"));
  rt.watch(*screen->child("b"), bind("view.time + 10"), tell("b"));
  rt.watch(*screen->child("c"), bind("view.time + 20"), tell("c"));
  // Ends the first and the last watch and leaves the one of b between them, so that reused places
  // lie beside a live watch. A mix-up would show as a wrong letter or a wrong sum.
  rt.remove(*screen->child("a"));
  rt.remove(*screen->child("c"));
  // The places they left are taken again, by a callback and by a computation.
  rt.watch(*screen->child("b"), bind("view.time + 30"), tell("d"));
  // The computation must pass the recorder on to eval: that is how its read of time becomes
  // something the watch depends on. The first result is 1 * 100.
  EXPECT_EQ(rt.watch_with(
                *screen,
                [&](ReadRecorder* rec) {
                  return Value(rt.eval(*screen, bind("view.time"), rec).number() * 100);
                },
                tell("e")),
            Value(100));
  vm.set("time", 2);
  rt.step(0.1);
  // The order of telling is not under test here, only which callback gets which value.
  std::sort(seen.begin(), seen.end());
  // With time at 2: 2 + 10 for b, 2 + 30 for d and 2 * 100 for e.
  EXPECT_EQ(seen, (std::vector<std::string>{"b12", "d32", "e200"}));
  // Ends both watches of b, the old one and the one made later. The computed watch belongs to the
  // screen and goes on, giving 300.
  rt.remove(*screen->child("b"));
  seen.clear();
  vm.set("time", 3);
  rt.step(0.1);
  EXPECT_EQ(seen, (std::vector<std::string>{"e300"}));
}

TEST_F(Runtime, ACallbackThatMakesManyWatchesLeavesEveryWatchToldOnceAChange) {
  // Enough new watches to move the table and grow the callbacks' store while the callback runs.
  constexpr int kMade = 3000;
  DataTree& vm = data.view_model("matchmaking_view");
  vm.set("first", 0);
  vm.set("second", 0);
  vm.set("later", 0);
  testing::add_view_in_scope(rt);
  auto screen = open(
      control()({testing::view_in_scope("view", "matchmaking_view"), control()({{"name", "a"}}),
                 control()({{"name", "b"}}), control()({{"name", "many"}})}));
  // Captures too long to sit inside a function object: each callback holds a block of its own.
  const std::string tag(64, 'a');
  std::vector<std::string> seen;
  // Sized in advance and never grown, so the callbacks can count by index through a reference.
  std::vector<int> told(kMade, 0);
  rt.watch(*screen->child("a"), bind("view.first"), [&, tag](const Value& v) {
    // Only the value 1 makes watches; the later change to 2 must not add another set.
    if (v == Value(1))
      for (int k = 0; k < kMade; ++k)
        rt.watch(*screen->child("many"), bind("view.later"),
                 [&told, k, pad = std::string(48, 'k')](const Value&) { told[k] += 1; });
    seen.push_back(tag.substr(0, 1) + dump_scalar(v));
  });
  rt.watch(*screen->child("b"), bind("view.second"),
           [&, tag = std::string(64, 'b')](const Value& v) {
             seen.push_back(tag.substr(0, 1) + dump_scalar(v));
           });
  vm.set("first", 1);
  vm.set("second", 1);
  // The change of first makes all the new watches before b is told, so the callback of b has to
  // survive the growth and still run in the same step.
  rt.step(0.1);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1"}));
  EXPECT_EQ(std::count(told.begin(), told.end(), 0), kMade);  // made with their first value
  // Every counter must end at exactly 1: a watch lost in the growth would leave 0, one entered
  // twice would leave 2. The callbacks of a and b must also still hold their long captures.
  vm.set("later", 1);
  vm.set("first", 2);
  vm.set("second", 2);
  rt.step(0.1);
  EXPECT_EQ(std::count(told.begin(), told.end(), 1), kMade);
  EXPECT_EQ(seen, (std::vector<std::string>{"a1", "b1", "a2", "b2"}));
}

TEST_F(Runtime, ACallbackThatEndsItsOwnWatchAndOthersRunsToItsEndAndTheEndedAreNotToldAgain) {
  DataTree& vm = data.view_model("matchmaking_view");
  for (const char* k : {"zero", "first", "second", "third", "later"}) vm.set(k, 0);
  testing::add_view_in_scope(rt);
  auto screen = open(
      control()({testing::view_in_scope("view", "matchmaking_view"), control()({{"name", "a"}}),
                 control()({{"name", "b"}}), control()({{"name", "c"}}), control()({{"name", "d"}}),
                 control()({{"name", "keep"}})}));
  std::vector<std::string> seen;
  auto tell = [&](std::string who) {
    return [&, who](const Value& v) { seen.push_back(who + dump_scalar(v)); };
  };
  // Told in the order their data changes: z, then a, which ends z (told before it), b (not yet
  // told) and itself, then makes watches that may take the places just left; then d.
  rt.watch(*screen->child("c"), bind("view.zero"), tell("z"));
  rt.watch(*screen->child("a"), bind("view.first"),
           [&, who = std::string(64, 'a')](const Value& v) {
             // The three removals cover a watch already told in this step, one still waiting and
             // the one now running.
             rt.remove(*screen->child("c"));
             rt.remove(*screen->child("b"));
             rt.remove(*screen->child("a"));
             for (int k = 0; k < 3; ++k)
               rt.watch(*screen->child("keep"), bind("view.later"),
                        tell("n" + std::to_string(k) + std::string(40, '.')));
             // Its own captures are still there to read.
             seen.push_back(who.substr(0, 1) + std::to_string(who.size()) + dump_scalar(v));
           });
  rt.watch(*screen->child("b"), bind("view.second"), tell("b"));
  rt.watch(*screen->child("d"), bind("view.third"), tell("d"));
  // The order of these writes sets the order of telling that the case depends on; later is left
  // alone, so the new watches have nothing to tell yet.
  for (const char* k : {"zero", "first", "second", "third"}) vm.set(k, 1);
  rt.step(0.1);
  // There is no entry for b: its data had changed, but its watch ended before its turn came.
  EXPECT_EQ(seen, (std::vector<std::string>{"z1", "a641", "d1"}));
  seen.clear();
  // Now later changes as well, last of all, so the three new watches follow d. Nothing may come
  // from zero, first or second, whose watches have ended.
  for (const char* k : {"zero", "first", "second", "third", "later"}) vm.set(k, 2);
  rt.step(0.1);
  const std::string dots(40, '.');
  EXPECT_EQ(seen, (std::vector<std::string>{"d2", "n0" + dots + "2", "n1" + dots + "2",
                                            "n2" + dots + "2"}));
  // One for d and the three on keep.
  EXPECT_EQ(rt.deps().binding_count(), 4u);
}

TEST_F(Runtime, AFieldWatchedByEveryInstanceOfATemplateIsFollowedInEachAsAWatchOfItWouldBe) {
  // A behaviour watching its "on" field: what it was told first, then on every change.
  struct Follower final : Behavior {
    void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
      // The first value is returned, not told to the callback, and the result is empty when the
      // component has no such field.
      const std::optional<Value> now =
          rt.watch_field(c, i, "on", [](UiRuntime&, Control& c, std::size_t i, const Value& v) {
            notified().emplace_back(c.name(), i, v);
          });
      // The text "none" marks a field that is not there, to tell it apart from the broken binding,
      // which does return a value: an empty one.
      notified().emplace_back(c.name(), i, now ? *now : Value("none"));
    }
  };
  rt.behaviors().add("TestFollower", std::make_unique<Follower>());
  DataTree& vm = data.view_model("matchmaking_view");
  vm.set("time", 3);
  testing::add_view_in_scope(rt);
  auto follower = [](const char* name, Record fields) -> Value {
    // The probe takes index 0, so the follower stands at 1. A watch that lost track of its
    // component would report the wrong index.
    return control()({{"name", std::string(name)}, probe(), kind_root("TestFollower")(fields)});
  };
  const Node tree =
      control()({testing::view_in_scope("view", "matchmaking_view"),
                 follower("bound", {{"on", bind("view.time * 2")}}), follower("plain", {{"on", 5}}),
                 follower("absent", {}), follower("broken", {{"on", bind("view.time +")}})});
  using Seen = std::tuple<std::string, std::size_t, Value>;
  // All rounds open the same tree, so anything kept with the template after the first must serve
  // the later instances in the same way.
  for (int round = 0; round < 3; ++round) {
    notified().clear();
    const std::size_t diagnostics = data.diagnostics().size();
    // The round before left another time behind, and the first value expected below is always 3 *
    // 2 = 6.
    vm.set("time", 3);
    auto screen = open(tree);
    EXPECT_EQ(notified(),
              (std::vector<Seen>{Seen{"bound", 1, Value(6)}, Seen{"plain", 1, Value(5)},
                                 Seen{"absent", 1, Value("none")}, Seen{"broken", 1, Value()}}))
        << "round " << round;
    // Each instance reports the binding that does not compile, as its own watch would.
    EXPECT_GT(data.diagnostics().size(), diagnostics);
    notified().clear();
    vm.set("time", 4 + round);
    rt.step(0.1);
    // Round 0 writes 4 and gives 8, round 1 gives 10, round 2 gives 12. The plain, absent and
    // broken fields have nothing to follow, and no instance of an earlier round may answer.
    EXPECT_EQ(notified(), (std::vector<Seen>{Seen{"bound", 1, Value(8 + 2 * round)}}));
    rt.destroy(std::move(screen));
  }
  // Each destroyed screen must take its watches along; one left over per round would add up here.
  EXPECT_EQ(rt.deps().binding_count(), 0u);
}

TEST_F(Runtime, ChildrenTakenOutTogetherComeBackInTheOrderAskedAndOthersStay) {
  DataTree& vm = data.view_model("matchmaking_view");
  vm.set("time", 3);
  testing::add_view_in_scope(rt);
  Record kids;
  for (const char* n : {"a", "b", "c", "d", "e"})
    kids.append(control()({{"name", std::string(n)}}));
  auto screen = open(control()({testing::view_in_scope("view", "matchmaking_view"), Value(kids)}));
  Control* a = screen->child("a");
  Control* c = screen->child("c");
  Control* e = screen->child("e");
  int seen = 0;
  rt.watch(*c, bind("view.time"), [&](const Value&) { ++seen; });
  // Asked for out of tree order on purpose: the result follows the request, e, a, c, while the
  // children left behind keep their own order.
  auto out = rt.release_children(*screen, {e, a, c});
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].get(), e);
  EXPECT_EQ(out[1].get(), a);
  EXPECT_EQ(out[2].get(), c);
  ASSERT_EQ(screen->children().size(), 2u);
  EXPECT_EQ(screen->children()[0]->name(), "b");
  EXPECT_EQ(screen->children()[1]->name(), "d");
  // Released, a child keeps its watches until it is adopted again or destroyed.
  vm.set("time", 4);
  rt.step(0.1);
  EXPECT_EQ(seen, 1);
  // Goes back in at the front, so the children are now c, b, d. The raw pointer c stays valid,
  // because ownership moved and the control itself did not.
  rt.adopt(*screen, std::move(out[2]), 0);
  // Again not in child order, and c has to be found at its new place.
  rt.remove_children(*screen, {screen->child("d"), c});
  ASSERT_EQ(screen->children().size(), 1u);
  EXPECT_EQ(screen->children()[0]->name(), "b");
  vm.set("time", 5);
  rt.step(0.1);
  EXPECT_EQ(seen, 1);  // removed with its subtree's watches
  // Released children belong to the caller. The third pointer was moved into adopt and is empty,
  // so these two are what is left to end.
  rt.destroy(std::move(out[0]));
  rt.destroy(std::move(out[1]));
}

TEST_F(Runtime, StateVariablesResolveAgainstTheNearestHolderDeclaringThem) {
  // One object plays both parts: the source that variables are looked up in and the component
  // state that keeps it alive.
  struct Vars final : StateVarSource, ComponentState {
    DataTree tree{"vars"};
    bool declares(std::string_view v) const override { return tree.root().find(v) != nullptr; }
    // Passes the recorder on, so that a watch reading a variable depends on this tree and is told
    // when it changes.
    Datum read(std::string_view v, ReadRecorder* rec) const override {
      return tree.root().member(v, rec);
    }
  };
  struct Holder final : Behavior {
    void attach(UiRuntime&, Control& c, std::size_t i) const override {
      auto vars = std::make_unique<Vars>();
      for (const auto& [k, v] : c.component(i).fields.named()) vars->tree.set(k, v);
      // Registered before the move below, which leaves the local pointer empty. The reference
      // stays good because only ownership moves, and the control then holds the object as the
      // state of this component.
      c.add_state_source(*vars);
      c.set_state(i, std::move(vars));
    }
  };
  rt.behaviors().add("TestHolder", std::make_unique<Holder>());
  auto screen = open(
      control()({kind_root("TestHolder")({{"text_color", 1}, {"icon_color", 2}}),
                 control()({{"name", "label"}, kind_root("TestHolder")({{"icon_color", 3}})})}));
  // The label declares only icon_color, so it reads its own 3 there, while text_color is found one
  // holder further up as 1. A name that no holder declares is absent.
  Control& label = *screen->child("label");
  EXPECT_EQ(rt.eval(label, state_var("icon_color")), Value(3));
  EXPECT_EQ(rt.eval(label, state_var("text_color")), Value(1));
  EXPECT_TRUE(rt.eval(label, state_var("unknown")).is_absent());
  std::vector<Value> seen;
  rt.watch(label, state_var("text_color"), [&](const Value& v) { seen.push_back(v); });
  // Component 0 of the screen is the outer holder. Its tree is changed directly, and the watch
  // made on the label has to notice.
  screen->state_as<Vars>(0)->tree.set("text_color", 5);
  // No time needs to pass for a change to be told.
  rt.step(0);
  EXPECT_EQ(seen, (std::vector<Value>{Value(5)}));
}

TEST_F(Runtime, CompileErrorsBecomeDiagnosticsNotCrashes) {
  auto screen = open(control()());
  // The text ends where an operand is due. Evaluation goes on with an absent value, and the error
  // is left in the diagnostics.
  EXPECT_TRUE(value(*screen, "1 +").is_absent());
  EXPECT_FALSE(data.diagnostics().all().empty());
}

}  // namespace
}  // namespace ui
