/*
 * Drives DBForEach through changes of its list and checks which cells exist, in what order, with
 * what `item` and `key`, and whether they are the same controls as before. The fixture's screen()
 * builds a repeater over `view.rows`, rows() replaces that list and steps the runtime, and cells()
 * and cell_ids() read the result back. Control identity is judged by instance id: a test records
 * the ids, changes the data and compares. Data changes made directly on the view model need a step
 * before the assertions that depend on them. The later tests cover reuse of replayed states and
 * particle effects.
 */
#include <gtest/gtest.h>

#include "client_ext/ui/stdlib/effects.hpp"
#include "runtime/effects/particles.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/enums.hpp"
#include "tests/runtime/bindings/fixture.hpp"

namespace ui::test {
namespace {

// `order` lets a test sort by a field that differs from the position in the list; `id` serves as
// the identity that cells are kept by.
Value row(std::string id, double order) {
  return Value(Record{{"id", Value(std::move(id))}, {"order", order}});
}

class Repeater : public BindingsRuntime {
 protected:
  // `vm` refers into the base class's `data`, which is constructed before this member and
  // destroyed after it.
  Repeater() : vm(data.view_model("list_view")) {}

  // A screen whose control "list" repeats kCell over `view.rows` with the given extra props.
  Screen screen(const Record& extra = {}) {
    Record props{{"expression", expr("view.rows")}, {"prototype_key", kCell}};
    // Entries of `extra` have to win over the two defaults, since tests pass their own
    // `prototype_key` or `expression` through here.
    props.merge(extra);
    return open(control()(
        {DBJavaScriptContext({{"name", "view"}, {"model_name", "list_view"}}),
         control()({{"name", "list"}, control()({{"name", "declared"}}), DBForEach(props)})}));
  }
  // Evaluates `text` at each cell, in child order. The plain control "declared" shares the same
  // parent, so children that are not prototype roots are skipped.
  std::vector<Value> cells(const Control& list, const std::string& text) {
    std::vector<Value> out;
    for (const auto& c : list.children())
      if (c->is_prototype_root()) out.push_back(value(*c, text));
    return out;
  }
  // Same filter as cells(), so index k in both results means the same cell.
  std::vector<InstanceId> cell_ids(const Control& list) {
    std::vector<InstanceId> out;
    for (const auto& c : list.children())
      if (c->is_prototype_root()) out.push_back(c->id());
    return out;
  }
  // Replaces the whole list at once; the step lets the repeater take up the change without
  // advancing time, so callers can assert right after.
  void rows(std::initializer_list<Value> r) {
    List l;
    for (const Value& v : r) l.append(v);
    vm.set("rows", Value(std::move(l)));
    rt.step(0);
  }

  DataTree& vm;
};

TEST_F(Repeater, OneCellPerElementAfterTheDeclaredChildrenWithItemAndKey) {
  struct Case {
    const char* name;
    Record extra;
    const char* item_expr;
    const char* key_expr;
  } cases[] = {
      {"default names", {}, "item.id", "key"},
      {"renamed",
       {{"item_context_param", "section"}, {"key_context_param", "section_key"}},
       "section.id",
       "section_key"},
  };
  for (const Case& c : cases) {
    // The orders run 2, 1, but no sorting path is given, so the cells are expected in list order:
    // "a", then "b".
    vm.set("rows", Value(list(row("a", 2), row("b", 1))));
    auto s = screen(c.extra);
    Control& list = *s->child("list");
    // One declared child plus two cells; the declared one comes first.
    ASSERT_EQ(list.children().size(), 3u) << c.name;
    EXPECT_EQ(list.children()[0]->name(), "declared");
    EXPECT_EQ(cells(list, c.item_expr), (std::vector<Value>{Value("a"), Value("b")})) << c.name;
    EXPECT_EQ(cells(list, c.key_expr), (std::vector<Value>{Value(0), Value(1)})) << c.name;
    EXPECT_EQ(list.children()[1]->prototype_key(), kCell);
  }
}

TEST_F(Repeater, EmptyOrMissingListHasNoCells) {
  // Covers both an empty list and a value that is absent altogether.
  for (const Value& v : {Value(List{}), Value()}) {
    vm.set("rows", v);
    auto s = screen();
    EXPECT_TRUE(cell_ids(*s->child("list")).empty()) << dump_scalar(v);
  }
}

TEST_F(Repeater, SortsByTheFieldPathAndKeepsCellsByIdentity) {
  vm.set("rows", Value(list(row("a", 3), row("b", 1), row("c", 2))));
  auto s = screen({{"sorting_key_reflection_path", Value(list(Value("order")))},
                   {"key_reflection_path", Value(list(Value("id")))}});
  Control& list = *s->child("list");
  // Orders 3, 1, 2 for a, b, c sort to b, c, a, so `before` holds the ids of b, c and a at indices
  // 0, 1 and 2.
  EXPECT_EQ(cells(list, "item.id"), (std::vector<Value>{Value("b"), Value("c"), Value("a")}));
  const auto before = cell_ids(list);
  // "a" moves to the front and "c" leaves; the survivors keep their controls.
  rows({row("a", 0), row("b", 1)});
  EXPECT_EQ(cells(list, "item.id"), (std::vector<Value>{Value("a"), Value("b")}));
  // The new order is a, b: a's control was at index 2 and b's at index 0.
  EXPECT_EQ(cell_ids(list), (std::vector<InstanceId>{before[2], before[0]}));
}

TEST_F(Repeater, RecyclingReusesControlsWhenTheListLosesAndRegainsElements) {
  for (bool recycle : {true, false}) {
    vm.set("rows", Value(list(row("a", 0), row("b", 1))));
    auto s = screen({{"recycle_controls", recycle}});
    Control& list = *s->child("list");
    const auto first = cell_ids(list);
    rows({});
    EXPECT_TRUE(cell_ids(list).empty());
    // With recycling, both removed cells wait as spares; without it none are retained.
    EXPECT_EQ(spare_cells(list), recycle ? 2u : 0u);
    rows({row("c", 0), row("d", 1)});
    const auto again = cell_ids(list);
    ASSERT_EQ(again.size(), 2u);
    // Tests membership rather than position, because which spare serves which new element is not
    // fixed here.
    for (InstanceId id : again)
      EXPECT_EQ(std::count(first.begin(), first.end(), id), recycle ? 1 : 0)
          << "recycle " << recycle;
    EXPECT_EQ(cells(list, "item.id"), (std::vector<Value>{Value("c"), Value("d")}));
  }
}

TEST_F(Repeater, ARecycledCellTakingAnotherElementStartsFromItsDeclaredValues) {
  vm.set("rows", Value(list(row("a", 0), row("b", 1))));
  auto s = screen({{"prototype_key", kCounterCell},
                   {"recycle_controls", true},
                   {"key_reflection_path", list("id")}});
  Control& list = *s->child("list");
  // Looks the cell up afresh on each call, since the children change between steps; `at` throws if
  // there is no k-th cell.
  const auto cell = [&](std::size_t k) -> Control& {
    std::vector<Control*> roots;
    for (const auto& c : list.children())
      if (c->is_prototype_root()) roots.push_back(c.get());
    return *roots.at(k);
  };
  // Cell "a" gets one click and a press, so count 1 and label "written". Cell "b" gets two clicks,
  // so count 2, and its label remains bound to the item's id.
  rt.raise(cell(0), Trigger.CLICK);
  rt.raise(cell(0), Trigger.PRESS);
  rt.raise(cell(1), Trigger.CLICK);
  rt.raise(cell(1), Trigger.CLICK);
  rt.step(0);
  // Cells that keep their element keep what was written, wherever the element moves.
  rows({row("b", 0), row("a", 1)});
  EXPECT_EQ(cells(list, "count"), (std::vector<Value>{Value(2), Value(1)}));
  EXPECT_EQ(cells(list, "label"), (std::vector<Value>{Value("b"), Value("written")}));
  // Emptied and refilled: the spares serve other elements, which see only declared values.
  rows({});
  // Without both spares here, the checks below would look at newly made cells and prove nothing
  // about reuse.
  ASSERT_EQ(spare_cells(list), 2u);
  rows({row("c", 0), row("d", 1)});
  EXPECT_EQ(spare_cells(list), 0u);
  EXPECT_EQ(cells(list, "count"), (std::vector<Value>{Value(0), Value(0)}));
  EXPECT_EQ(cells(list, "label"), (std::vector<Value>{Value("c"), Value("d")}));
  // A reused cell must still respond to clicks, and count from the declared 0 rather than from the
  // value left by its earlier element.
  rt.raise(cell(1), Trigger.CLICK);
  rt.step(0);
  EXPECT_EQ(cells(list, "count"), (std::vector<Value>{Value(0), Value(1)}));
}

TEST_F(Repeater, PreloadedControlsAreMadeAheadAndUsedFirst) {
  vm.set("rows", Value(List{}));
  auto s = screen({{"preload_controls_count", 3}});
  Control& list = *s->child("list");
  EXPECT_EQ(spare_cells(list), 3u);
  EXPECT_TRUE(cell_ids(list).empty());
  // A control made after the preloading gives an upper bound: a cell with a smaller id must
  // already have existed. The comparison relies on ids rising in order of creation.
  const InstanceId made_by_then = open(control()())->id();
  rows({row("a", 0)});
  ASSERT_EQ(cell_ids(list).size(), 1u);
  EXPECT_LT(cell_ids(list)[0], made_by_then) << "the cell is a preloaded control";
  // One of the three preloaded controls now shows "a", which leaves two.
  EXPECT_EQ(spare_cells(list), 2u);
}

TEST_F(Repeater, ElementChangesReachCellBindingsWithoutMakingNewCells) {
  vm.set("rows", Value(list(row("a", 0), row("b", 1), row("c", 2))));
  auto s = screen({{"key_reflection_path", Value(list(Value("id")))}});
  Control& list = *s->child("list");
  const auto before = cell_ids(list);
  std::vector<Value> seen, keys;
  // Child 0 is "declared", so child 3 is the cell of "c". The watches do not report the value
  // present when they are set, so `seen` and `keys` start empty.
  rt.watch(*list.children()[3], bind("item.order"), [&](const Value& v) { seen.push_back(v); });
  rt.watch(*list.children()[3], bind("key"), [&](const Value& v) { keys.push_back(v); });
  vm.set("rows.2.order", 7);
  rt.step(0);
  EXPECT_EQ(seen, std::vector<Value>{Value(7)});
  EXPECT_EQ(cell_ids(list), before);
  // Removing from the middle shifts the elements; each kept cell follows its own element.
  vm.erase("rows.1");
  rt.step(0);
  // Erasing "b" moves "c" from index 2 to index 1. Its control stays, matched by `id`, and its key
  // becomes 1.
  EXPECT_EQ(cells(list, "item.id"), (std::vector<Value>{Value("a"), Value("c")}));
  EXPECT_EQ(cell_ids(list), (std::vector<InstanceId>{before[0], before[2]}));
  // Checks just the last value, so a repeated notification of the same order would pass.
  EXPECT_EQ(seen.back(), Value(7));
  EXPECT_EQ(cells(list, "key"), (std::vector<Value>{Value(0), Value(1)}));
  // A kept cell's bindings hear of its new key, and of the one after it.
  EXPECT_EQ(keys, std::vector<Value>{Value(1)});
  // With "a" gone too, "c" moves to index 0, so its watch hears 0 after the earlier 1.
  vm.erase("rows.0");
  rt.step(0);
  EXPECT_EQ(keys, (std::vector<Value>{Value(1), Value(0)}));
}

// Elements worked out by the expression rather than read from a tree: numbers, and records.
// A change of one element reaches its cell, which is kept.
TEST_F(Repeater, ComputedElementsReachTheirCellsWhenTheyChange) {
  struct Case {
    const char* expression;
    const char* shown;
    const char* field;
    Value first, second;
  } cases[] = {
      {"[view.rows[0].order, view.rows[1].order]", "item", "rows.1.order", Value(1), Value(5)},
      {"[view.rows[0], view.rows[1]]", "item.id", "rows.1.id", Value("b"), Value("z")},
  };
  for (const Case& c : cases) {
    vm.set("rows", Value(list(row("a", 0), row("b", 1))));
    auto s = screen({{"expression", expr(c.expression)}});
    Control& list = *s->child("list");
    ASSERT_EQ(cells(list, c.shown).size(), 2u) << c.expression;
    EXPECT_EQ(cells(list, c.shown)[1], c.first) << c.expression;
    const auto before = cell_ids(list);
    std::vector<Value> seen;
    // Child 2 is the second cell, whose element the changed field feeds; child 0 is the declared
    // control.
    rt.watch(*list.children()[2], bind(c.shown), [&](const Value& v) { seen.push_back(v); });
    vm.set(c.field, c.second);
    rt.step(0);
    EXPECT_EQ(seen, std::vector<Value>{c.second}) << c.expression;
    EXPECT_EQ(cell_ids(list), before) << c.expression;
  }
}

TEST_F(Repeater, RepeatsTheEntitiesOfAWorldGroup) {
  World& battle = data.world("BattleWorld");
  const EntityId a = battle.create_entity();
  battle.add_component(a, "CapturePointMarkerComponent", Value(Record{{"name", "A"}}));
  auto s = open(
      control()({DBComponentGroup({{"name", "capture_points"},
                                   {"component_type", "CapturePointMarkerComponent"},
                                   {"world_name", "BattleWorld"}}),
                 DBForEach({{"expression", expr("capture_points")}, {"prototype_key", kCell}})}));
  // This repeater's control has no declared children, so values() over all children reads just the
  // cells.
  EXPECT_EQ(values(*s, "item.name"), std::vector<Value>{Value("A")});
  const InstanceId first = s->children()[0]->id();
  const EntityId b = battle.create_entity();
  battle.add_component(b, "CapturePointMarkerComponent", Value(Record{{"name", "B"}}));
  rt.step(0);
  EXPECT_EQ(values(*s, "item.name"), (std::vector<Value>{Value("A"), Value("B")}));
  // A second entity joining the group must not remake the first one's cell.
  EXPECT_EQ(s->children()[0]->id(), first);
  battle.destroy_entity(a);
  rt.step(0);
  EXPECT_EQ(values(*s, "item.name"), std::vector<Value>{Value("B")});
  // With the first entity destroyed, the remaining one moves from key 1 to key 0.
  EXPECT_EQ(values(*s, "key"), std::vector<Value>{Value(0)});
}

TEST_F(Repeater, ABoundPrototypeKeyRemakesTheCellsAndAnUnknownKeyMakesNone) {
  vm.set("rows", Value(list(row("a", 0))));
  vm.set("cell", kCell);
  // The prototype key is itself a binding here, so changing `view.cell` has to replace the cell
  // even though the list stays the same.
  auto s = open(control()(
      {DBJavaScriptContext({{"name", "view"}, {"model_name", "list_view"}}),
       DBForEach({{"expression", expr("view.rows")}, {"prototype_key", bind("view.cell")}})}));
  ASSERT_EQ(s->children().size(), 1u);
  EXPECT_EQ(s->children()[0]->prototype_key(), kCell);
  vm.set("cell", kOtherCell);
  rt.step(0);
  ASSERT_EQ(s->children().size(), 1u);
  EXPECT_EQ(s->children()[0]->prototype_key(), kOtherCell);
  // Taken before the bad key is set, so that just the diagnostics it causes are counted: exactly
  // one is expected, naming the key.
  const std::size_t before = data.diagnostics().size();
  vm.set("cell", "tests.bindings.nowhere");
  rt.step(0);
  EXPECT_TRUE(s->children().empty());
  EXPECT_EQ(diagnostics_with(before, "tests.bindings.nowhere"), 1) << diagnostics_text();
}

TEST_F(Repeater, DestroyingTheScreenEndsSpareCellsToo) {
  vm.set("rows", Value(list(row("a", 0))));
  auto s = screen({{"preload_controls_count", 2}, {"recycle_controls", true}});
  s.reset();
  // Changes the list that the destroyed cells were bound to; a watch left behind by a live or
  // spare cell would give settle() work to do.
  vm.set("rows", Value(list(row("b", 0))));
  EXPECT_EQ(rt.settle(), 0u) << "no watch of a destroyed cell is left";
}

TEST_F(Repeater, AReusedCellReplaysItsNamedHolderAndStartsItsParticlesAgain) {
  vm.set("rows", Value(list(row("a", 0))));
  auto s = screen({{"prototype_key", kReplayedCell},
                   {"recycle_controls", true},
                   {"key_reflection_path", Value(list(Value("id")))}});
  Control& list = *s->child("list");
  // New cells follow the declared child, so the last child is the cell under test, or the last one
  // when there are several.
  auto cell = [&]() -> Control& { return *list.children().back(); };
  // Counts over the whole runtime's log, not per cell, so the numbers add up across every cell
  // made in this test.
  auto plays = [&](std::string_view from, std::string_view to) {
    std::size_t n = 0;
    for (const TransitionRecord& t : transition_log(rt))
      if (t.from == from && t.to == to) ++n;
    return n;
  };
  auto sparks = [&] { return effects::particle_status(*cell().child("sparks"))->starts; };
  EXPECT_EQ(plays("hidden", "shown"), 1u) << "a new cell plays from its assumed state";
  EXPECT_EQ(plays("bold", "plain"), 1u);
  EXPECT_EQ(sparks(), 1);
  const InstanceId first = cell().id();

  // The element goes and another comes: the same control takes it and plays as new.
  rows({});
  rows({row("b", 0)});
  ASSERT_EQ(cell().id(), first);
  EXPECT_EQ(plays("hidden", "shown"), 2u);
  EXPECT_EQ(plays("bold", "plain"), 1u) << "only the named holder replays";
  EXPECT_EQ(sparks(), 2);
  // The holder that did not replay still has its state: "look" is at "plain" while "animation"
  // ended at "shown" again.
  EXPECT_EQ(state_names(cell()), (std::vector<std::string>{"plain", "shown"}));

  // A cell kept for its element (which moved) does not replay; a new element gets a new cell.
  rows({row("c", 0), row("b", 1)});
  EXPECT_EQ(cell().id(), first);
  // The third play belongs to the new cell made for "c". The cell of "b" is still `first`, and its
  // particle starts stay at 2.
  EXPECT_EQ(plays("hidden", "shown"), 3u);
  EXPECT_EQ(sparks(), 2);
}

TEST_F(Repeater, ParticleEffectsPlayWhileTheirFlagHoldsAndStartOverWhenItReturns) {
  vm.set("on", true);
  auto s = open(control()({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "list_view"}}),
      control()({{"name", "fx"},
                 ParticleEffect({{"effect", "/tests/sparks.pfx"}, {"playing", bind("view.on")}})}),
  }));
  const Control& fx = *s->child("fx");
  EXPECT_EQ(effects::particle_status(fx)->effect, "/tests/sparks.pfx");
  EXPECT_TRUE(effects::particle_status(fx)->playing);
  EXPECT_EQ(effects::particle_status(fx)->starts, 1);
  vm.set("on", false);
  // Advances the clock by half a second while the effect is off; the restart below happens in a
  // step of 0, so its start time is 0.5.
  rt.step(0.5);
  EXPECT_FALSE(effects::particle_status(fx)->playing);
  vm.set("on", true);
  rt.step(0);
  EXPECT_EQ(effects::particle_status(fx)->starts, 2);
  EXPECT_DOUBLE_EQ(effects::particle_status(fx)->started_at, 0.5);
}

}  // namespace
}  // namespace ui::test
