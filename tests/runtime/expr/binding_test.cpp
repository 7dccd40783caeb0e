// Live bindings kept current through `evaluate_binding`: whether a binding's reads are known
// from its text (and then left unrecorded) or recorded each time, every change it depends on
// makes it dirty, and what it then gives is what a fresh evaluation gives.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/data/dependencies.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/record.hpp"

namespace ui {
namespace {

const char* kView = R"({
  "on": true, "alive": true, "n": 4, "m": 1, "sel": 1, "key": "minimap",
  "items": [{"name": "a"}, {"name": "b"}, {"name": "c"}],
  "controls": {"minimap": {"x": 1}, "radar": {"x": 2}},
  "deep": {"x": {"y": 3}}
})";

struct Live {
  Live() : tree("view", parse_json(kView)) {
    scope.set("view", tree.root());
    env.diagnostics = &diagnostics;
  }

  BindingId bind(const std::string& text) {
    const BindingId id = index.add(false);
    exprs.resize(id + 1);
    last.resize(id + 1);
    exprs[id] = compile(text);
    last[id] = evaluate_binding(*exprs[id], scope, env, index, id);
    return id;
  }
  // Evaluates the dirty bindings, as the runtime settles its live values; returns how many.
  std::size_t settle() {
    const std::vector<BindingId> dirty = index.take_dirty();
    for (BindingId id : dirty) last[id] = evaluate_binding(*exprs[id], scope, env, index, id);
    return dirty.size();
  }
  Value fresh(BindingId id) { return evaluate(*exprs[id], scope, env); }

  DataTree tree;
  NameScope scope;
  Diagnostics diagnostics;
  EvalEnv env;
  DependencyIndex index;
  std::vector<ExprPtr> exprs;
  std::vector<Value> last;
};

TEST(LiveBindings, EveryChangeABindingDependsOnReachesIt) {
  // Branches, indices and keys from data, list sizes, missing and reshaped paths: after each
  // write, the dirty bindings are evaluated and every binding must hold its fresh value.
  const char* texts[] = {
      "view.on && view.alive",
      "if view.on then view.deep.x.y else view.n + 1",
      "view.items[view.sel].name",
      "view.controls[view.key].x",
      "view.items.length > 2",
      "view.missing.deeper || view.m",
      "view.deep.x.y * 2",
      "format(\"{:.0f} of {}\", [view.n, view.m])",
      "present(view.deep.x) && !view.controls.radar",
      "min(view.n, view.m, view.deep.x.y)",
  };
  const struct {
    const char* path;
    const char* value;  // JSON; empty: erase the path
  } writes[] = {
      {"on", "false"},
      {"alive", "false"},
      {"deep.x.y", "7"},
      {"n", "9"},
      {"on", "true"},
      {"alive", "true"},
      {"sel", "2"},
      {"items.2.name", "\"C\""},
      {"items.1.name", "\"B\""},
      {"key", "\"radar\""},
      {"controls.radar.x", "5"},
      {"controls.minimap.x", "6"},
      {"items.3", R"({"name": "d"})"},
      {"items.0", ""},
      {"missing.deeper", "1"},
      {"missing", ""},
      {"m", "0"},
      {"deep.x", "5"},
      {"deep.x", R"({"y": 8})"},
      {"deep", ""},
      {"deep", R"({"x": {"y": 2}})"},
      {"controls.radar", ""},
      {"items", "[]"},
      {"sel", "0"},
      {"items.0", R"({"name": "z"})"},
  };
  Live live;
  std::vector<BindingId> ids;
  for (const char* t : texts) ids.push_back(live.bind(t));
  for (const auto& w : writes) {
    SCOPED_TRACE(std::string("after ") + w.path + " = " + w.value);
    if (*w.value)
      live.tree.set(w.path, parse_json(w.value));
    else
      live.tree.erase(w.path);
    live.settle();
    for (std::size_t k = 0; k < ids.size(); ++k)
      EXPECT_EQ(live.last[ids[k]], live.fresh(ids[k])) << texts[k];
  }
}

TEST(LiveBindings, ABranchTakenInTurnWithAnotherMakesAndDropsNothing) {
  Live live;
  const BindingId id = live.bind("view.on && view.alive");
  const std::size_t places = live.index.trie_size();
  EXPECT_EQ(live.index.reads(id), (std::vector<std::string>{"view:alive", "view:on"}));
  for (bool on : {false, true, false, true}) {
    live.tree.set("on", Value(on));
    EXPECT_EQ(live.settle(), 1u);
    EXPECT_EQ(live.last[id], Value(on));
    EXPECT_EQ(live.index.trie_size(), places);
  }
}

TEST(LiveBindings, AChangeOnlyAnUntakenBranchReadGivesTheSameValue) {
  Live live;
  const BindingId id = live.bind("if view.on then view.n else view.m");
  live.tree.set("on", Value(false));
  live.settle();
  ASSERT_EQ(live.last[id], Value(1));
  // The untaken branch's data: the binding is evaluated again, and gives what it gave.
  live.tree.set("n", Value(40));
  EXPECT_EQ(live.settle(), 1u);
  EXPECT_EQ(live.last[id], Value(1));
  live.tree.set("m", Value(2));
  live.settle();
  EXPECT_EQ(live.last[id], Value(2));
  live.tree.set("on", Value(true));
  live.settle();
  EXPECT_EQ(live.last[id], Value(40));
}

TEST(LiveBindings, AFaultyBindingDependsOnlyOnWhatItRead) {
  // Were it to depend on its untaken branch, each change there would report the fault again.
  Live live;
  const BindingId id = live.bind("if view.on then view.n / 0 else view.m");
  ASSERT_EQ(live.diagnostics.all().size(), 1u);
  EXPECT_EQ(live.index.reads(id), (std::vector<std::string>{"view:n", "view:on"}));
  live.tree.set("m", Value(5));
  EXPECT_EQ(live.settle(), 0u);
  live.tree.set("n", Value(6));
  EXPECT_EQ(live.settle(), 1u);
  EXPECT_EQ(live.diagnostics.all().size(), 2u);
  // Clear of its fault, it depends on both branches again.
  live.tree.set("on", Value(false));
  live.settle();
  EXPECT_EQ(live.last[id], Value(5));
  EXPECT_EQ(live.diagnostics.all().size(), 2u);
  EXPECT_EQ(live.index.reads(id), (std::vector<std::string>{"view:m", "view:n", "view:on"}));
}

TEST(LiveBindings, ANameBoundAnewIsFollowedToItsNewData) {
  Live live;
  DataTree other("other", parse_json(R"({"n": 10})"));
  const BindingId id = live.bind("view.n + 1");
  live.scope.set("view", other.root());
  // Told by the old data, it reads the new; from then on the new data's changes reach it.
  live.tree.set("n", Value(5));
  live.settle();
  EXPECT_EQ(live.last[id], Value(11));
  other.set("n", Value(20));
  EXPECT_EQ(live.settle(), 1u);
  EXPECT_EQ(live.last[id], Value(21));
}

TEST(LiveBindings, ComputedIndicesAndKeysAreRecordedAsRead) {
  // Their reads are not known from the text: only the element read now is depended on.
  Live live;
  const BindingId item = live.bind("view.items[view.sel].name");
  const BindingId control = live.bind("view.controls[view.key].x");
  EXPECT_EQ(live.index.reads(item), (std::vector<std::string>{"view:items.1.name", "view:sel"}));
  live.tree.set("items.0.name", Value("A"));
  live.tree.set("controls.radar.x", Value(9));
  EXPECT_EQ(live.settle(), 0u);
  live.tree.set("sel", Value(0));
  live.tree.set("key", Value("radar"));
  EXPECT_EQ(live.settle(), 2u);
  EXPECT_EQ(live.last[item], Value("A"));
  EXPECT_EQ(live.last[control], Value(9));
  EXPECT_EQ(live.index.reads(control),
            (std::vector<std::string>{"view:controls.radar.x", "view:key"}));
}

}  // namespace
}  // namespace ui
