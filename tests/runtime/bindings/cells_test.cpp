// What a repeater cell reads through its `item` while the data under it goes away: the cell's
// own bindings may run in a frame before the repeater has dropped or moved the cell, and must
// then see missing data, never freed memory or another element's data.

#include <gtest/gtest.h>

#include <functional>

#include "runtime/registry/registry.hpp"
#include "tests/runtime/bindings/fixture.hpp"

namespace ui::test {
namespace {

constexpr std::string_view kTickCell = "tests.bindings.tick_cell";
constexpr std::string_view kPartsCell = "tests.bindings.parts_cell";

// A cell that also reads a view model of its own, so that its bindings can be made to run
// before the repeater's.
Node tick_cell() {
  return control()(
      {{"name", "tick_cell"}, DBJavaScriptContext({{"name", "view"}, {"model_name", "ticks"}})});
}
// A cell repeating the parts of its item.
Node parts_cell() {
  return control()({{"name", "parts_cell"},
                    DBForEach({{"expression", expr("item.parts")}, {"prototype_key", kTickCell}})});
}

const PrototypeRegistration tick_registration{kTickCell, &tick_cell};
const PrototypeRegistration parts_registration{kPartsCell, &parts_cell};

class CellData : public BindingsRuntime {
 protected:
  CellData() : ticks(data.view_model("ticks")), battle(data.world("BattleWorld")) {
    ticks.set("tick", 0);
  }

  EntityId unit(double hp, Value parts = Value(List{})) {
    const EntityId id = battle.create_entity();
    battle.add_component(id, "UnitComponent",
                         Value(Record{{"hp", hp}, {"parts", std::move(parts)}}));
    return id;
  }
  Screen units_screen(std::string_view cell_key) {
    return open(
        control()({DBComponentGroup({{"name", "units"},
                                     {"component_type", "UnitComponent"},
                                     {"world_name", "BattleWorld"}}),
                   DBForEach({{"expression", expr("units")}, {"prototype_key", cell_key}})}));
  }

  // Watches `item.hp` together with the tick on a cell, keeping what the cell's `item.hp` is each
  // time the watch runs.
  void follow(Control& cell, std::vector<Value>& seen) {
    rt.watch(cell, bind("item.hp + view.tick"),
             [this, &cell, &seen](const Value&) { seen.push_back(value(cell, "item.hp")); });
  }
  // Something the cells read changes first, so their bindings are due before the repeater's.
  void tick() { ticks.set("tick", ticks.get("tick").number() + 1); }

  DataTree& ticks;
  World& battle;
};

struct Leaving {
  const char* name;
  std::function<void(World&, EntityId)> leave;
};

const Leaving kLeavings[] = {
    {"destroyed", [](World& w, EntityId id) { w.destroy_entity(id); }},
    {"component removed", [](World& w, EntityId id) { w.remove_component(id, "UnitComponent"); }},
    // A newcomer in the same frame may be given the memory the gone component had.
    {"destroyed, another made",
     [](World& w, EntityId id) {
       w.destroy_entity(id);
       const EntityId other = w.create_entity();
       w.add_component(other, "UnitComponent", Value(Record{{"hp", 99}}));
     }},
};

TEST_F(CellData, AGroupCellWhoseEntityLeavesReadsNothingBeforeTheRepeaterDropsIt) {
  for (const Leaving& l : kLeavings) {
    const EntityId a = unit(10);
    unit(20);
    auto s = units_screen(kTickCell);
    ASSERT_EQ(values(*s, "item.hp"), (std::vector<Value>{Value(10), Value(20)})) << l.name;
    std::vector<Value> seen;
    follow(*s->children()[0], seen);
    tick();
    l.leave(battle, a);
    rt.step(0);
    EXPECT_EQ(seen, std::vector<Value>{Value()}) << l.name;
    EXPECT_EQ(values(*s, "item.hp")[0], Value(20)) << l.name;
    s.reset();
    for (EntityId id : battle.entities()) battle.destroy_entity(id);
  }
}

TEST_F(CellData, ACellNestedInAGroupCellReadsNothingOnceTheEntityIsGone) {
  for (const Leaving& l : kLeavings) {
    const EntityId a = unit(10, Value(list(Value(Record{{"hp", 1}}), Value(Record{{"hp", 2}}))));
    auto s = units_screen(kPartsCell);
    Control& parts = *s->children()[0];
    ASSERT_EQ(values(parts, "item.hp"), (std::vector<Value>{Value(1), Value(2)})) << l.name;
    std::vector<Value> first, second;
    follow(*parts.children()[0], first);
    follow(*parts.children()[1], second);
    tick();
    l.leave(battle, a);
    rt.step(0);
    EXPECT_EQ(first, std::vector<Value>{Value()}) << l.name;
    EXPECT_EQ(second, std::vector<Value>{Value()}) << l.name;
    const std::size_t left = l.name == std::string_view("destroyed, another made") ? 1 : 0;
    EXPECT_EQ(s->children().size(), left) << l.name;
    s.reset();
    for (EntityId id : battle.entities()) battle.destroy_entity(id);
  }
}

TEST_F(CellData, AGroupCellFollowsItsEntityWhenAnEarlierOneLeaves) {
  const EntityId a = unit(10);
  const EntityId b = unit(20);
  auto s = units_screen(kTickCell);
  const InstanceId b_cell = s->children()[1]->id();
  battle.destroy_entity(a);
  rt.step(0);
  ASSERT_EQ(ids(*s), std::vector<InstanceId>{b_cell});
  battle.component(b, "UnitComponent").set("hp", 25);
  rt.step(0);
  EXPECT_EQ(values(*s, "item.hp"), std::vector<Value>{Value(25)});
  EXPECT_EQ(values(*s, "key"), std::vector<Value>{Value(0)});
}

// The same race over a view model's list: elements erased from the end or the middle, and the
// whole list replaced.
TEST_F(CellData, AListCellWhoseElementGoesReadsTheListAsItIsNow) {
  DataTree& vm = data.view_model("list_view");
  struct Case {
    const char* name;
    std::function<void()> change;
  } cases[] = {
      {"last erased", [&] { vm.erase("rows.2"); }},
      {"middle erased", [&] { vm.erase("rows.1"); }},
      {"list replaced",
       [&] {
         vm.set("rows", Value(list(Value(Record{{"hp", 7}}))));
       }},
      {"list emptied", [&] { vm.set("rows", Value(List{})); }},
  };
  for (const Case& c : cases) {
    vm.set("rows", Value(list(Value(Record{{"hp", 1}}), Value(Record{{"hp", 2}}),
                              Value(Record{{"hp", 3}}))));
    auto s = open(
        control()({DBJavaScriptContext({{"name", "view"}, {"model_name", "list_view"}}),
                   DBForEach({{"expression", expr("view.rows")}, {"prototype_key", kTickCell}})}));
    ASSERT_EQ(s->children().size(), 3u) << c.name;
    std::vector<Value> seen;
    follow(*s->children()[2], seen);
    tick();
    c.change();
    rt.step(0);
    EXPECT_EQ(seen, std::vector<Value>{Value()}) << c.name;
    EXPECT_EQ(s->children().size(), vm.find("rows")->size()) << c.name;
  }
}

}  // namespace
}  // namespace ui::test
