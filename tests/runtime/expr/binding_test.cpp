// Live bindings kept current through `evaluate_binding`: whether a binding's reads are known
// from its text (and then left unrecorded) or recorded each time, every change it depends on
// makes it dirty, and what it then gives is what a fresh evaluation gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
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

// What a planned binding's paths can stand on: a tree the scope holds, members of a document
// outer to the scope, a value the scope stores and a view of a leaf (neither of the last two
// being an end that a plan can hand over).
struct Planned {
  Planned()
      : tree("view", parse_json(kView)),
        doc("doc", parse_json(R"({"open": true, "count": 2, "panel": {"w": 4}})")),
        members(doc.root()),
        scope(&members) {
    tree.set("pos", Value(Vec2{1, 2}));
    scope.set("view", tree.root()).set("limit", Value(3)).set("leaf", *tree.find("on"));
  }
  DataTree& named(const std::string& name) { return name == "doc" ? doc : tree; }

  DataTree tree;
  DataTree doc;
  NodeScope members;
  NameScope scope;
};

const char* kPlannedTexts[] = {
    "view.n * 2 + view.m",                         // leaves of a tree the scope holds
    "if open then view.n else count",              // branches, one in the outer document
    "if view.on then view.n / view.m else count",  // a fault when m is 0
    "view.deep.x",                                 // a container's end, given as a record
    "present(view.deep.x) && view.deep.x.y > 2",   // a container tested, then walked
    "panel.w - view.n",                            // a container of the outer document
    "view.n + view.n",                             // the same path twice
    "view.n < limit",                              // a stored value
    "if leaf then 1 else 2",                       // a view of a leaf stands as a view
    "view.missing || view.on",                     // a missing member
    "view.pos.x * view.n",                         // past a leaf
};

TEST(PlannedBindings, AfterEachChangeTheyStandAsAFreshBindingWould) {
  // Kept through `evaluate_binding`, each binding is dirty after a change exactly when one made
  // afresh just before it is, then gives what an evaluation from scratch gives, with the same
  // diagnostics, and depends on what a binding made afresh now depends on.
  const struct {
    const char* tree;
    const char* path;
    const char* value;  // JSON; empty: erase the path
  } writes[] = {
      {"view", "n", "5"},
      {"view", "m", "0"},
      {"doc", "open", "false"},
      {"doc", "count", "7"},
      {"view", "on", "false"},
      {"view", "deep.x.y", "1"},
      {"view", "m", "3"},
      {"doc", "open", "true"},
      {"view", "deep.x", "5"},  // a leaf where a container was: every plan is stale
      {"view", "n", "6"},
      {"view", "deep.x", R"({"y": 9})"},
      {"doc", "panel.w", "1"},
      {"view", "missing", "true"},
      {"view", "on", "true"},
      {"view", "missing", ""},
      {"doc", "panel", ""},
      {"view", "n", "2"},
      {"doc", "panel", R"({"w": 2})"},
  };
  Planned d;
  Diagnostics kept_diagnostics, fresh_diagnostics, made_diagnostics;
  EvalEnv kept_env, fresh_env, made_env;
  kept_env.diagnostics = &kept_diagnostics;
  fresh_env.diagnostics = &fresh_diagnostics;
  made_env.diagnostics = &made_diagnostics;
  DependencyIndex kept, made;
  std::vector<ExprPtr> exprs;
  std::vector<BindingId> kept_ids, made_ids;
  std::vector<Value> values;
  for (const char* t : kPlannedTexts) {
    exprs.push_back(compile(t));
    kept_ids.push_back(kept.add(false));
    values.push_back(evaluate_binding(*exprs.back(), d.scope, kept_env, kept, kept_ids.back()));
    made_ids.push_back(made.add(false));
  }
  auto make_afresh = [&] {
    for (std::size_t k = 0; k < exprs.size(); ++k) {
      made.remove(made_ids[k]);
      made_ids[k] = made.add(false);
      evaluate_binding(*exprs[k], d.scope, made_env, made, made_ids[k]);
    }
  };
  make_afresh();
  for (const auto& w : writes) {
    SCOPED_TRACE(std::string("after ") + w.tree + ":" + w.path + " = " + w.value);
    if (*w.value)
      d.named(w.tree).set(w.path, parse_json(w.value));
    else
      d.named(w.tree).erase(w.path);
    for (std::size_t k = 0; k < exprs.size(); ++k)
      EXPECT_EQ(kept.is_dirty(kept_ids[k]), made.is_dirty(made_ids[k])) << kPlannedTexts[k];
    for (BindingId id : kept.take_dirty()) {
      const std::size_t k = static_cast<std::size_t>(
          std::find(kept_ids.begin(), kept_ids.end(), id) - kept_ids.begin());
      const std::size_t reported = kept_diagnostics.size();
      const std::size_t fresh_reported = fresh_diagnostics.size();
      values[k] = evaluate_binding(*exprs[k], d.scope, kept_env, kept, id);
      EXPECT_EQ(values[k], evaluate(*exprs[k], d.scope, fresh_env)) << kPlannedTexts[k];
      EXPECT_EQ(kept_diagnostics.size() - reported, fresh_diagnostics.size() - fresh_reported)
          << kPlannedTexts[k];
    }
    make_afresh();
    for (std::size_t k = 0; k < exprs.size(); ++k) {
      EXPECT_EQ(values[k], evaluate(*exprs[k], d.scope, EvalEnv())) << kPlannedTexts[k];
      EXPECT_EQ(kept.reads(kept_ids[k]), made.reads(made_ids[k])) << kPlannedTexts[k];
    }
  }
}

// A scope that counts the names evaluation asks it for; planning asks through `peek_fixed`,
// which it does not count.
class CountingScope final : public Scope {
 public:
  explicit CountingScope(const Scope& to) : to_(to) {}
  std::optional<Datum> lookup(std::string_view name, ReadRecorder* rec) const override {
    ++asked;
    return to_.lookup(name, rec);
  }
  bool peek(std::string_view name, ReadRecorder* rec, const DataView*& view,
            const Value*& value) const override {
    ++asked;
    return to_.peek(name, rec, view, value);
  }
  bool peek_hashed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                   const Value*& value) const override {
    ++asked;
    return to_.peek_hashed(name, rec, view, value);
  }
  bool peek_fixed(const HashedName& name, ReadRecorder* rec, const DataView*& view,
                  const Value*& value) const override {
    return to_.peek_fixed(name, rec, view, value);
  }
  mutable int asked = 0;

 private:
  const Scope& to_;
};

TEST(PlannedBindings, APlanOfWhereEachPathEndsLooksNoNameUp) {
  // Such a plan is one read of each path's end; a stored value, a view of a leaf, a missing
  // member or a walk past a leaf is not such a read, and its binding is evaluated the usual way.
  const bool asks[] = {false, false, false, false, false, false, false, true, true, true, true};
  static_assert(std::size(asks) == std::size(kPlannedTexts));
  Planned d;
  CountingScope scope(d.scope);
  DependencyIndex index;
  for (std::size_t k = 0; k < std::size(kPlannedTexts); ++k) {
    SCOPED_TRACE(kPlannedTexts[k]);
    const ExprPtr e = compile(kPlannedTexts[k]);
    const BindingId id = index.add(false);
    evaluate_binding(*e, scope, EvalEnv(), index, id);
    d.tree.set("n", Value(static_cast<double>(k + 10)));
    scope.asked = 0;
    EXPECT_EQ(evaluate_binding(*e, scope, EvalEnv(), index, id), evaluate(*e, d.scope, EvalEnv()));
    EXPECT_EQ(scope.asked > 0, asks[k]);
  }
}

}  // namespace
}  // namespace ui
