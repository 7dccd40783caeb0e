// Repeated evaluations remember where a path ended; these check that what they remember is never
// used once the data or the scope moved on.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "runtime/data/data_tree.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/values/record.hpp"

namespace ui {
namespace {

// Turns recorded reads into text, the node's path and then the tail, parted by a bar. A read of
// `m.a.b` that ends on its node gives "a.b|": the path leaves out the tree's name, and the tail is
// empty.
class Reads final : public ReadRecorder {
 public:
  void read(const DataNode& node, std::string_view tail) override {
    log.push_back(join_path(node.path()) + "|" + std::string(tail));
  }
  std::vector<std::string> log;
};

// Takes a new `EvalEnv` for each call, so between two calls only the expression, the scope and the
// data can carry anything over.
Value eval(const ExprPtr& e, const Scope& scope, ReadRecorder* rec = nullptr) {
  return evaluate(*e, scope, EvalEnv{}, rec);
}

// One compiled expression is used throughout, since a fresh one would have nothing to remember.
// The first two evaluations fill and use the memory; each later one follows a change of the tree.
TEST(ExprPathMemo, FollowsChangesOfTheTree) {
  DataTree t{"m", Value(Record{{"a", Value(Record{{"b", Value(Record{{"c", 1}})}})}})};
  NameScope s;
  s.set("m", t.root());
  const ExprPtr e = compile("m.a.b.c");
  EXPECT_EQ(eval(e, s), Value(1));
  EXPECT_EQ(eval(e, s), Value(1));
  t.set("a.b.c", Value(2));
  EXPECT_EQ(eval(e, s), Value(2));
  // Takes away the map that held the leaf, so the result must turn absent rather than stay at 2.
  t.erase("a.b");
  EXPECT_TRUE(eval(e, s).is_absent());
  t.set("a.b", Value(7));  // a leaf where a map was: a member of it is a fault, not the old node
  EXPECT_TRUE(eval(e, s).is_absent());
  t.set("a.b", Value(Record{{"c", 3}}));
  EXPECT_EQ(eval(e, s), Value(3));
}

// `std::optional` keeps its value inside itself, so each round builds the tree and the scope at
// the same addresses. A memory checked by address alone would answer 1 in round 2, where 2 is
// wanted.
TEST(ExprPathMemo, TreeAndScopeRemadeInTheSamePlace) {
  const ExprPtr e = compile("m.x + 0");
  std::optional<DataTree> tree;
  std::optional<NameScope> scope;
  for (int round = 1; round <= 4; ++round) {
    tree.emplace("m", Value(Record{{"x", round}}));
    scope.emplace();
    scope->set("m", tree->root());
    EXPECT_EQ(eval(e, *scope), Value(round));
    EXPECT_EQ(eval(e, *scope), Value(round));
    // The scope goes first because it was bound to the root of the tree.
    scope.reset();
    tree.reset();
  }
}

TEST(ExprPathMemo, RebindingTheNameIsSeen) {
  DataTree one{"one", Value(Record{{"v", 1}})};
  DataTree two{"two", Value(Record{{"v", 2}})};
  NameScope s;
  const ExprPtr e = compile("d.v");
  s.set("d", one.root());
  EXPECT_EQ(eval(e, s), Value(1));
  s.set("d", two.root());
  EXPECT_EQ(eval(e, s), Value(2));
  // The last binding is a plain record and no tree node, so the value must come from the record
  // and not from a node found earlier.
  s.set("d", Value(Record{{"v", 3}}));
  EXPECT_EQ(eval(e, s), Value(3));
}

// Both scopes stay alive and unchanged while the turns alternate, so only telling the scopes apart
// gives the right value.
TEST(ExprPathMemo, ScopesTakingTurnsGetTheirOwnData) {
  DataTree a{"a", Value(Record{{"v", 1}})};
  DataTree b{"b", Value(Record{{"v", 2}})};
  NameScope sa, sb;
  sa.set("d", a.root());
  sb.set("d", b.root());
  const ExprPtr e = compile("d.v");
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(eval(e, sa), Value(1));
    EXPECT_EQ(eval(e, sb), Value(2));
  }
}

// A name found in the outer scope can change there without the inner scope knowing.
TEST(ExprPathMemo, OuterScopeChangesAreSeen) {
  DataTree one{"one", Value(Record{{"v", 1}})};
  DataTree two{"two", Value(Record{{"v", 2}})};
  NameScope outer;
  NameScope inner(&outer);
  // Gives the inner scope a name of its own, so that it is not empty while `d` is still answered
  // by the outer one.
  inner.set("unrelated", Value(0));
  const ExprPtr e = compile("d.v");
  outer.set("d", one.root());
  EXPECT_EQ(eval(e, inner), Value(1));
  outer.set("d", two.root());
  EXPECT_EQ(eval(e, inner), Value(2));
}

// The second pass can use what the first remembered, and must log the same reads: a caller that
// tracks dependencies would otherwise lose them. Evaluating `m.box` as a datum logs nothing in
// either pass.
TEST(ExprPathMemo, RememberedReadsAreStillRecorded) {
  DataTree t{"m", Value(Record{{"a", Value(Record{{"b", 5}})}, {"box", Value(Record{})}})};
  NameScope s;
  s.set("m", t.root());
  const ExprPtr leaf = compile("m.a.b");
  const ExprPtr box = compile("m.box");
  for (int i = 0; i < 2; ++i) {
    Reads r;
    EXPECT_EQ(eval(leaf, s, &r), Value(5));
    EXPECT_EQ(r.log, std::vector<std::string>{"a.b|"});
    Reads none;
    evaluate_datum(*box, s, EvalEnv{}, &none);
    EXPECT_TRUE(none.log.empty());
  }
}

TEST(ExprPathMemo, SharedExpressionAcrossThreads) {
  const ExprPtr e = compile("d.inner.v * 1");
  std::vector<std::thread> threads;
  // One slot per thread, so the counts need no lock; they are read only after the joins.
  std::vector<int> wrong(6, 0);
  for (int i = 0; i < 6; ++i)
    threads.emplace_back([&, i] {
      DataTree t{"d", Value(Record{{"inner", Value(Record{{"v", i}})}})};
      NameScope s;
      s.set("d", t.root());
      for (int k = 0; k < 2000; ++k) {
        if (k % 100 == 0) t.set("inner.v", Value(i + k));
        // Integer division rounds down to the last write: with i = 3 and k = 250 it is 3 + 200 =
        // 203. Below 100 the write at k = 0 left plain i.
        const int want = k < 100 ? i : i + k / 100 * 100;
        if (eval(e, s) != Value(want)) ++wrong[i];
      }
    });
  for (auto& t : threads) t.join();
  EXPECT_EQ(wrong, std::vector<int>(6, 0));
}

}  // namespace
}  // namespace ui
