// Planned bindings (`evaluate_binding`) across changes of what their names and paths resolve to:
// every change that may resolve a planned path elsewhere ends the plan, so that the binding
// follows the data it reads now; making scopes and trees, and changing ones no plan looked at,
// leaves every plan standing.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/data/dependencies.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/json/json.hpp"

namespace ui {
namespace {

struct Planned {
  Planned()
      : a("a", parse_json(R"({"n": 1, "items": [{"x": 1}, {"x": 2}], "leaf": 3})")),
        b("b", parse_json(R"({"n": 10})")),
        doc_tree("doc", parse_json(R"({"view": {"n": 100}})")),
        inner(&outer),
        doc(doc_tree.root(), &outer) {
    outer.set("view", a.root());
    outer.set("item", *a.find("items.1"));
  }

  // A binding of `text` evaluated in `scope`, planned.
  BindingId bind(const std::string& text, const Scope& in) {
    expr = compile(text);
    scope = &in;
    id = index.add(false);
    last = evaluate_binding(*expr, *scope, env, index, id);
    return id;
  }
  void settle() {
    for (BindingId d : index.take_dirty()) last = evaluate_binding(*expr, *scope, env, index, d);
  }
  Value fresh() const { return evaluate(*expr, *scope, env); }

  DataTree a, b, doc_tree;
  NameScope outer;
  NameScope inner;  // holds nothing until a case binds a name in it
  NodeScope doc;    // `doc_tree`'s members, then `outer`'s names
  EvalEnv env;
  DependencyIndex index;
  ExprPtr expr;
  const Scope* scope = nullptr;
  BindingId id = 0;
  Value last;
};

TEST(PlannedBindings, AChangeOfWhatAPlannedPathResolvesToIsFollowed) {
  // Each case: a binding planned in `scope`, a change that makes one of its paths resolve
  // elsewhere, a write to the data it read before (its next evaluation), then a write to the
  // data its path resolves to now, which must make it dirty and give `want`.
  const struct {
    const char* name;
    const char* text;
    std::function<const Scope&(Planned&)> scope;
    std::function<void(Planned&)> change, told, next;
    Value want;
  } cases[] = {
      {"a name of the scope bound anew", "view.n + 1",
       [](Planned& p) -> const Scope& { return p.outer; },
       [](Planned& p) { p.outer.set("view", p.b.root()); },
       [](Planned& p) { p.a.set("n", Value(2)); }, [](Planned& p) { p.b.set("n", Value(20)); },
       Value(21)},
      {"a nearer scope binding the name an outer one answered", "view.n + 1",
       [](Planned& p) -> const Scope& { return p.inner; },
       [](Planned& p) { p.inner.set("view", p.b.root()); },
       [](Planned& p) { p.a.set("n", Value(2)); }, [](Planned& p) { p.b.set("n", Value(20)); },
       Value(21)},
      {"a list element named by the scope moving up", "item.x * 10",
       [](Planned& p) -> const Scope& { return p.outer; }, [](Planned& p) { p.a.erase("items.0"); },
       nullptr, [](Planned& p) { p.a.set("items.0.x", Value(7)); }, Value(70)},
      {"a document's member going, the outer scope's name answering", "view.n + 1",
       [](Planned& p) -> const Scope& { return p.doc; },
       [](Planned& p) { p.doc_tree.erase("view"); }, nullptr,
       [](Planned& p) { p.a.set("n", Value(5)); }, Value(6)},
      {"a member the path lacked being made", "view.deep.x",
       [](Planned& p) -> const Scope& { return p.outer; },
       [](Planned& p) { p.a.set("deep", parse_json(R"({"x": 4})")); }, nullptr,
       [](Planned& p) { p.a.set("deep.x", Value(8)); }, Value(8)},
      {"the leaf the path ends on becoming a map", "view.leaf",
       [](Planned& p) -> const Scope& { return p.outer; },
       [](Planned& p) { p.a.set("leaf", parse_json(R"({"x": 4})")); }, nullptr,
       [](Planned& p) { p.a.set("leaf.x", Value(8)); }, parse_json(R"({"x": 8})")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Planned p;
    const BindingId id = p.bind(c.text, c.scope(p));
    ASSERT_TRUE(p.index.planned(id));
    c.change(p);
    p.settle();
    if (c.told) {
      c.told(p);
      p.settle();
    }
    EXPECT_EQ(p.last, p.fresh());
    c.next(p);
    EXPECT_TRUE(p.index.is_dirty(id));
    p.settle();
    EXPECT_EQ(p.last, c.want);
  }
}

TEST(PlannedBindings, ScopesAndTreesThatNoPlanLookedAtChangeWithoutEndingPlans) {
  Planned p;
  const BindingId id = p.bind("view.n + 1", p.outer);
  const std::uint64_t epoch = resolution_epoch();
  // Made, bound and reshaped: none of them is what the plan resolved.
  NameScope fresh(&p.outer);
  fresh.set("view", p.b.root());
  DataTree other("other", parse_json(R"({"list": [1, 2]})"));
  other.erase("list.0");
  p.b.set("m", parse_json(R"({"k": 1})"));
  p.inner.set("unrelated", Value(1));
  EXPECT_EQ(resolution_epoch(), epoch);
  EXPECT_TRUE(p.index.planned(id));
  p.a.set("n", Value(4));
  p.settle();
  EXPECT_EQ(p.last, Value(5));
  // The tree the plan read changing shape, or the scope it looked in bound anew, ends it.
  p.a.set("added", parse_json(R"({"k": 1})"));
  EXPECT_NE(resolution_epoch(), epoch);
  EXPECT_FALSE(p.index.planned(id));
  p.a.set("n", Value(6));
  p.settle();
  ASSERT_TRUE(p.index.planned(id));
  const std::uint64_t replanned = resolution_epoch();
  p.outer.set("other", Value(1));
  EXPECT_NE(resolution_epoch(), replanned);
  EXPECT_FALSE(p.index.planned(id));
}

}  // namespace
}  // namespace ui
