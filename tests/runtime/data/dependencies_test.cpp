/*
 * Checks that a DependencyIndex knows which tree places each binding read, and marks a binding
 * dirty when one of those places changes. A binding gets an id from add(), is evaluated with a
 * recorder from record(id), and from then on is subscribed to what that evaluation read. Tree
 * writes mark readers dirty, take_dirty() hands the marks over and clears them, and evaluating
 * again replaces the recorded reads. The tests compare reads and dirty lists exactly, and use
 * trie_size() and tree_count() to see that nothing is kept for bindings that went. The later ones
 * run whole frames of writing, taking and evaluating against one tree.
 */
#include "runtime/data/dependencies.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/expr/expr.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/record.hpp"

namespace ui {
namespace {

// Shared start data for the tests built on Bound. The expected reads and values depend on its
// shape: two modes, selected naming one of the controls, and HUD switched on.
const char* kView = R"({
  "title": "T",
  "modes": [{"name": "a", "on": true}, {"name": "b"}],
  "controls": {"minimap": {"x": 1}, "radar": {"x": 2}},
  "selected": "minimap",
  "flags": {"HUD": true}
})";

// One tree named "view", visible to expressions under the same name, with an index over it. The
// tree's name is also the prefix in recorded reads, as in "view:title".
struct Bound {
  Bound() : tree("view", parse_json(kView)) { scope.set("view", tree.root()); }

  // Evaluates at once, so the binding comes back clean and already subscribed; a test can write
  // straight away and look at the mark.
  BindingId bind(const std::string& text) {
    const BindingId id = index.add();
    exprs.resize(id + 1);
    exprs[id] = compile(text);
    eval(id);
    return id;
  }
  Value eval(BindingId id) {
    // Evaluating with this recorder both replaces the reads of the binding and cleans it. The
    // recorder ends on return, after the result has been computed.
    auto rec = index.record(id);
    return evaluate(*exprs[id], scope, env, &rec);
  }

  DataTree tree;
  NameScope scope;
  EvalEnv env;
  DependencyIndex index;
  std::vector<ExprPtr> exprs;
};

// Reads come back sorted by path and without repeats, whatever the order of evaluation. A read
// that fails stops at the first missing place: view.missing.deeper records missing, and
// modes[5].name records modes.5, because that is where something would have to appear for the
// result to change. Taking a length records the size alone, not the elements.
TEST(Dependencies, AnEvaluationRecordsExactlyWhatItRead) {
  const struct {
    const char* text;
    std::vector<std::string> reads;
  } cases[] = {
      {"view.title", {"view:title"}},
      {"view.missing.deeper", {"view:missing"}},
      {"view.modes.length > 0", {"view:modes.#size"}},
      {"view.modes[1].name", {"view:modes.1.name"}},
      {"view.modes[5].name", {"view:modes.5"}},
      {"view.controls[view.selected].x", {"view:controls.minimap.x", "view:selected"}},
      {"truthy(view.controls)", {"view:controls"}},
      {"if view.flags.HUD then view.title else view.selected", {"view:flags.HUD", "view:title"}},
      {"view.title == view.title", {"view:title"}},
      {"format(\"{}\", view.modes)", {"view:modes.#size", "view:modes.0", "view:modes.1"}},
      {"1 + 2", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A fresh tree and index for each row, so no recorded read can come from an earlier
    // expression.
    Bound b;
    const BindingId id = b.bind(c.text);
    EXPECT_EQ(b.index.reads(id), c.reads);
    EXPECT_FALSE(b.index.is_dirty(id));
  }
}

TEST(Dependencies, AChangeDirtiesOnlyTheBindingsThatReadIt) {
  const struct {
    const char* text;
    const char* path;
    const char* value;  // JSON
    // Whether the write must reach the binding. Replacing modes with a one-element list dirties
    // the reader of modes[1].name because its position vanishes, while renaming modes[0] leaves it
    // clean.
    bool dirty;
  } cases[] = {
      {"view.title", "title", "\"U\"", true},
      {"view.title", "title", "\"T\"", false},  // the same value is no change
      {"view.title", "selected", "\"radar\"", false},
      {"view.modes.length", "modes.0.name", "\"z\"", false},
      {"view.modes.length", "modes.2", R"({"name": "c"})", true},
      {"view.modes[1].name", "modes.0.name", "\"z\"", false},
      {"view.modes[1].name", "modes.1", R"({"name": "B"})", true},
      {"view.modes[1].name", "modes", R"([{"name": "b"}])", true},
      {"view.controls[view.selected].x", "controls.radar.x", "5", false},
      {"view.controls[view.selected].x", "controls.minimap.x", "5", true},
      {"view.controls[view.selected].x", "selected", "\"radar\"", true},
      {"view.missing.deeper", "missing.deeper", "1", true},
      {"view.missing.deeper", "other", "1", false},
      {"truthy(view.controls)", "controls.radar.x", "9", true},
      {"view.flags.Home", "flags.Home", "true", true},
      {"view.flags.Home", "flags.HUD", "false", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " after " + c.path + " = " + c.value);
    Bound b;
    const BindingId id = b.bind(c.text);
    // The binding was evaluated by bind(), so it is clean here and any mark seen next comes from
    // this write.
    b.tree.set(c.path, parse_json(c.value));
    EXPECT_EQ(b.index.is_dirty(id), c.dirty);
  }
}

TEST(Dependencies, ReplacingOrRemovingAContainerDirtiesItsReaders) {
  Bound b;
  const BindingId inner = b.bind("view.controls.minimap.x");
  const BindingId other = b.bind("view.title");
  b.tree.erase("controls");
  EXPECT_TRUE(b.index.is_dirty(inner));
  EXPECT_FALSE(b.index.is_dirty(other));
  // This evaluation finds nothing, but it still subscribes to the place where the read stopped;
  // that is how putting controls back reaches the binding below.
  EXPECT_EQ(b.eval(inner), Value());
  b.tree.set("controls", parse_json(R"({"minimap": {"x": 7}})"));
  EXPECT_TRUE(b.index.is_dirty(inner));
  EXPECT_EQ(b.eval(inner), Value(7));
}

TEST(Dependencies, TheNextEvaluationReplacesTheReads) {
  Bound b;
  const BindingId id = b.bind("if view.flags.HUD then view.title else view.selected");
  b.tree.set("flags.HUD", Value(false));
  ASSERT_TRUE(b.index.is_dirty(id));
  // With the flag off the other branch is taken, so title drops out of the reads and selected
  // comes in.
  EXPECT_EQ(b.eval(id), Value("minimap"));
  EXPECT_EQ(b.index.reads(id), (std::vector<std::string>{"view:flags.HUD", "view:selected"}));
  b.tree.set("title", Value("no longer read"));
  EXPECT_FALSE(b.index.is_dirty(id));
  b.tree.set("selected", Value("radar"));
  EXPECT_TRUE(b.index.is_dirty(id));
}

TEST(Dependencies, AnEvaluationThatReadsOtherNodesIsRecordedAgain) {
  // Each binding is evaluated, the writes are made, and it is evaluated again: what it reads
  // then is what it is subscribed to, whether its reads matched the last ones or not.
  const struct {
    // Some rows keep the same reads and others end elsewhere. In the last one minimap becomes the
    // leaf 3, so the read of x stops at controls.minimap and is recorded there.
    const char* text;
    std::vector<std::pair<const char*, Value>> writes;
    std::vector<std::string> reads;
  } cases[] = {
      {"view.title", {{"title", Value("U")}}, {"view:title"}},
      {"view.controls[view.selected].x",
       {{"selected", Value("radar")}},
       {"view:controls.radar.x", "view:selected"}},
      {"if view.flags.HUD then view.title else view.selected",
       {{"flags.HUD", Value(false)}},
       {"view:flags.HUD", "view:selected"}},
      {"view.missing.deeper", {{"missing.deeper", Value(1)}}, {"view:missing.deeper"}},
      {"view.controls.minimap.x", {{"controls.minimap", Value(3)}}, {"view:controls.minimap"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Bound b;
    const BindingId id = b.bind(c.text);
    // Covers the case where an evaluation reads the same places as the last one, before the writes
    // make the reads differ.
    b.eval(id);  // the same reads again
    for (const auto& [path, v] : c.writes) b.tree.set(path, v);
    b.eval(id);
    EXPECT_EQ(b.index.reads(id), c.reads);
  }
}

TEST(Dependencies, ANodeReadAgainAfterTheListShiftedIsFoundAtItsNewPlace) {
  // The element named b starts at position 1, which is also the value of i. Once the first element
  // is erased and i is set to 0, the same element is read through position 0, and its recorded
  // place must follow.
  DataTree tree("view", parse_json(R"({"i": 1, "modes": [{"n": "a"}, {"n": "b"}, {"n": "c"}]})"));
  NameScope scope;
  scope.set("view", tree.root());
  DependencyIndex index;
  const ExprPtr e = compile("view.modes[view.i].n");
  const BindingId id = index.add();
  auto eval = [&] {
    auto rec = index.record(id);
    return evaluate(*e, scope, EvalEnv{}, &rec);
  };
  EXPECT_EQ(eval(), Value("b"));
  // The same node, read through another position once the list has moved up.
  tree.erase("modes.0");
  tree.set("i", 0);
  EXPECT_EQ(eval(), Value("b"));
  EXPECT_EQ(index.reads(id), (std::vector<std::string>{"view:i", "view:modes.0.n"}));
  // Empties the marks, so the check below can be met only by the write at the new position.
  index.take_dirty();
  tree.set("modes.0.n", Value("B"));
  EXPECT_TRUE(index.is_dirty(id));
}

TEST(Dependencies, PlacesNobodyReadsAnyMoreAreFreed) {
  Bound b;
  // The flag is on at first, so the reads go through controls.radar.x; switching it off and
  // evaluating again must give those places up.
  const BindingId branch = b.bind("if view.flags.HUD then view.controls.radar.x else view.title");
  b.tree.set("flags.HUD", Value(false));
  b.eval(branch);
  // The root, flags, flags.HUD and title: the branch no longer taken left nothing.
  EXPECT_EQ(b.index.trie_size(), 4u);
  std::vector<BindingId> cells;
  for (int i = 0; i < 100; ++i) {
    // The view already holds two modes, so the element pushed in round i lands at position i + 2,
    // which the new binding reads.
    b.tree.push("modes", Value(Record{{"name", "m" + std::to_string(i)}}));
    cells.push_back(b.bind("view.modes[" + std::to_string(i + 2) + "].name"));
  }
  EXPECT_GT(b.index.trie_size(), 100u);
  for (BindingId id : cells) b.index.remove(id);
  // Back to the four places of the first binding, so the hundred removed cells left nothing
  // behind.
  EXPECT_EQ(b.index.trie_size(), 4u);
  b.index.remove(branch);
  EXPECT_EQ(b.index.trie_size(), 0u);
  // Without readers the index no longer follows the tree at all; the next binding has to start
  // that again.
  EXPECT_EQ(b.index.tree_count(), 0u);
  // Read again, the tree is watched again.
  const BindingId again = b.bind("view.title");
  b.tree.set("title", Value("again"));
  EXPECT_TRUE(b.index.is_dirty(again));
}

TEST(Dependencies, APlaceReadUnderManyOthersIsFoundAfterItsNeighboursGo) {
  Bound b;
  // Added to the two modes already there, this makes 42 elements, one for each binding made below.
  for (int i = 0; i < 40; ++i) b.tree.push("modes", Value(Record{{"name", "m"}}));
  std::vector<BindingId> cells;
  for (int i = 0; i < 42; ++i)
    cells.push_back(b.bind("view.modes[" + std::to_string(i) + "].name"));
  // Every other cell goes, from the front and the back, so that places move among the rest.
  for (int i = 0; i < 42; i += 2) b.index.remove(cells[static_cast<std::size_t>(i)]);
  // Starts the loop without marks, so each list taken there belongs to the single write just
  // before it.
  b.index.take_dirty();
  for (int i = 0; i < 42; ++i) {
    SCOPED_TRACE(i);
    b.tree.set("modes." + std::to_string(i) + ".name", Value("changed"));
    const std::vector<BindingId> dirty = b.index.take_dirty();
    // Bindings at even positions were removed, so writing to their elements must dirty nobody; an
    // odd position must give its own reader and no other.
    if (i % 2 == 0)
      EXPECT_TRUE(dirty.empty());
    else
      EXPECT_EQ(dirty, std::vector<BindingId>{cells[static_cast<std::size_t>(i)]});
  }
  for (int i = 1; i < 42; i += 2) b.index.remove(cells[static_cast<std::size_t>(i)]);
  EXPECT_EQ(b.index.trie_size(), 0u);
}

TEST(Dependencies, ManyPlacesUnderOneAreFoundWhileTheyComeAndGoInAnyOrder) {
  Bound b;
  constexpr int kCells = 3000;
  List modes;
  // The elements all hold the same name, so a reader found for the wrong position would show up in
  // its id, not in its value.
  for (int i = 0; i < kCells; ++i) modes.append(Value(Record{{"name", "m"}}));
  b.tree.set("modes", Value(std::move(modes)));
  std::vector<BindingId> cells;
  for (int i = 0; i < kCells; ++i)
    cells.push_back(b.bind("view.modes[" + std::to_string(i) + "].name"));
  std::vector<bool> live(kCells, true);
  // Removed in a scrambled order, so that places leave runs of the index everywhere; the table
  // grows, then shrinks as most of them go.
  int next = 0;
  for (int round = 1; round <= 4; ++round) {
    for (int k = 0; k < kCells / 5; ++k) {
      // 1237 has no factor in common with 3000, so stepping by it visits 1237, 2474, 711 and so on
      // without repeating until the whole range is covered. Each round removes 600 bindings, 2400
      // over four rounds, leaving 600 for the end.
      next = (next + 1237) % kCells;
      while (!live[next]) next = (next + 1) % kCells;
      live[next] = false;
      b.index.remove(cells[next]);
    }
    SCOPED_TRACE(round);
    for (int i = 0; i < kCells; i += 7) {
      // The round number is part of the value, so each round really changes the element; writing
      // an equal value would mark nothing.
      b.tree.set("modes." + std::to_string(i) + ".name", Value("r" + std::to_string(round)));
      const std::vector<BindingId> dirty = b.index.take_dirty();
      if (live[i])
        EXPECT_EQ(dirty, std::vector<BindingId>{cells[i]}) << i;
      else
        EXPECT_TRUE(dirty.empty()) << i;
    }
    // Evaluates the sampled live cells again, as a frame would, so the next round starts with
    // their reads recorded.
    for (int i = 0; i < kCells; i += 7)
      if (live[i]) b.eval(cells[i]);
  }
  for (int i = 0; i < kCells; ++i)
    if (live[i]) b.index.remove(cells[i]);
  EXPECT_EQ(b.index.trie_size(), 0u);
}

TEST(Dependencies, DirtyBindingsAreTakenOnceInOrder) {
  Bound b;
  const BindingId a = b.bind("view.title");
  const BindingId s = b.bind("view.selected");
  EXPECT_TRUE(b.index.take_dirty().empty());
  b.tree.set("selected", Value("x"));
  b.tree.set("title", Value("y"));
  b.tree.set("selected", Value("z"));
  // Order follows the first mark, not the id: selected was written first, and its second write
  // neither adds it twice nor moves it behind title.
  EXPECT_EQ(b.index.take_dirty(), (std::vector<BindingId>{s, a}));
  EXPECT_TRUE(b.index.take_dirty().empty());
  b.index.remove(a);
  b.tree.set("title", Value("gone"));
  // The removed binding had read title, so its subscription must have gone with it.
  EXPECT_TRUE(b.index.take_dirty().empty());
  const BindingId reused = b.index.add();
  EXPECT_TRUE(b.index.is_dirty(reused));  // new bindings start dirty
}

// A model of `n` fields "f0", "f1", ... holding their numbers, named "m" in a scope.
struct Fields {
  // The model is filled before its root goes into the scope. Tests unpack this struct by position,
  // so adding or reordering members means changing those bindings too.
  explicit Fields(int n) : model("model", numbered(n)) { scope.set("m", model.root()); }
  static Value numbered(int n) {
    Record fields;
    for (int i = 0; i < n; ++i) fields.set("f" + std::to_string(i), i);
    return Value(std::move(fields));
  }
  DataTree model;
  NameScope scope;
  EvalEnv env;
  DependencyIndex index;
};

TEST(Dependencies, OneFieldChangeAmongManyReadersDirtiesOnlyItsReaders) {
  Fields f(10000);
  // Binds references to the four members in the order they are declared; the names here have no
  // link to the member names.
  auto& [model, scope, env, index] = f;
  std::vector<BindingId> ids;
  for (int i = 0; i < 10000; ++i) {
    const BindingId id = index.add();
    // The recorder lives for one pass of the loop, so each binding's reads are settled before the
    // next one is made.
    auto rec = index.record(id);
    evaluate(*compile("m.f" + std::to_string(i) + " > 5"), scope, env, &rec);
    ids.push_back(id);
  }
  EXPECT_EQ(index.dirty_count(), 0u);
  // The field held 4242, so -1 is a real change, and binding 4242 is its only reader among the ten
  // thousand.
  model.set("f4242", Value(-1));
  EXPECT_EQ(index.take_dirty(), std::vector<BindingId>{ids[4242]});
  // A frame without changes finds nothing to do.
  EXPECT_TRUE(index.take_dirty().empty());
}

TEST(Dependencies, IdsStayPackedSoThatTablesShrinkWhenBindingsGo) {
  DependencyIndex index;
  std::vector<BindingId> ids;
  for (int i = 0; i < 5; ++i) ids.push_back(index.add());
  EXPECT_EQ(index.id_limit(), 5u);
  // Ids 0 to 4 are in use. Freeing 3 and 1 leaves the limit at 5, because 4 is still taken; the
  // next add gives 1. Removing 4 then frees the end together with 3, so the limit drops to 3, and
  // the add after that gives 3 again.
  index.remove(ids[3]);
  index.remove(ids[1]);
  EXPECT_EQ(index.add(), ids[1]);  // the lowest free id first
  index.remove(ids[4]);
  EXPECT_EQ(index.id_limit(), 3u);  // the free ids at the end are given back
  EXPECT_EQ(index.add(), ids[3]);
  for (BindingId id : {ids[0], ids[1], ids[2], ids[3]}) index.remove(id);
  EXPECT_EQ(index.id_limit(), 0u);
  EXPECT_EQ(index.binding_count(), 0u);
  // With everything given back, numbering starts from zero again.
  EXPECT_EQ(index.add(), 0u);
}

TEST(Dependencies, BindingsCleanedOrRemovedWhileDirtyLeaveTheOthersInOrder) {
  Bound b;
  const BindingId title = b.bind("view.title");
  const BindingId selected = b.bind("view.selected");
  const BindingId flag = b.bind("view.flags.HUD");
  b.tree.set("flags.HUD", Value(false));
  b.tree.set("title", Value("x"));
  b.tree.set("selected", Value("y"));
  // The marks were made in the order flag, title, selected. Removing title and evaluating flag
  // must take both out of the line and leave selected in it.
  EXPECT_EQ(b.index.dirty_count(), 3u);
  b.index.remove(title);
  b.eval(flag);  // cleaned by its evaluation
  EXPECT_EQ(b.index.dirty_count(), 1u);
  const BindingId fresh = b.index.add();  // takes the removed id, dirty until evaluated
  EXPECT_EQ(fresh, title);
  // The reused id is lower than that of selected but was marked later, so it comes second. Its old
  // mark, made before the removal, must not count for the new binding.
  EXPECT_EQ(b.index.take_dirty(), (std::vector<BindingId>{selected, fresh}));
  EXPECT_EQ(b.index.dirty_count(), 0u);
  EXPECT_TRUE(b.index.take_dirty().empty());
}

TEST(Dependencies, ATreeMayGoBeforeTheIndex) {
  DependencyIndex index;
  const BindingId id = index.add();
  {
    DataTree t("short lived", parse_json(R"({"a": 1})"));
    NameScope scope;
    scope.set("t", t.root());
    // Destroyed before the scope and the tree, since locals go in reverse order, so the reads are
    // settled while the tree still exists.
    auto rec = index.record(id);
    evaluate(*compile("t.a"), scope, EvalEnv{}, &rec);
  }
  // The end of a tree is not a change: its readers stay clean, and removing one of them afterwards
  // must still work.
  EXPECT_FALSE(index.is_dirty(id));
  index.remove(id);
}

TEST(Dependencies, ATreeMadeWhereAFreedOneStoodIsStillTracked) {
  DependencyIndex index;
  std::uintptr_t freed = 0;  // an address only: the tree is gone when it is compared
  {
    auto old = std::make_unique<DataTree>("entity component", parse_json(R"({"hp": 1})"));
    freed = reinterpret_cast<std::uintptr_t>(old.get());
    const BindingId id = index.add();
    NameScope scope;
    scope.set("c", old->root());
    auto rec = index.record(id);
    evaluate(*compile("c.hp"), scope, EvalEnv{}, &rec);
    // Settles the reads now, because the binding is removed in this same block while the recorder
    // is still alive.
    rec.commit();
    index.remove(id);
  }
  // Keep allocating until the allocator hands out the freed address again.
  std::vector<std::unique_ptr<DataTree>> trees;
  DataTree* reborn = nullptr;
  for (int i = 0; i < 64 && !reborn; ++i) {
    // The trees that miss the address are kept alive, so the allocator cannot hand out their
    // memory again and has to try other places.
    trees.push_back(std::make_unique<DataTree>("entity component", parse_json(R"({"hp": 5})")));
    if (reinterpret_cast<std::uintptr_t>(trees.back().get()) == freed) reborn = trees.back().get();
  }
  // Reuse of an address is up to the allocator, so its absence skips the test instead of failing
  // it.
  if (!reborn) GTEST_SKIP() << "the allocator did not reuse the address";
  const BindingId id = index.add();
  NameScope scope;
  scope.set("c", reborn->root());
  {
    auto rec = index.record(id);
    EXPECT_EQ(evaluate(*compile("c.hp"), scope, EvalEnv{}, &rec), Value(5));
  }
  EXPECT_FALSE(index.is_dirty(id));
  // Differs from the 5 read above. If the index still took this address for the tree that went,
  // the write would pass its reader by.
  reborn->set("hp", 7);
  EXPECT_TRUE(index.is_dirty(id)) << "a change of the new tree reaches its readers";
}

TEST(Dependencies, ABranchIntoAnotherTreeIsFollowedEachTimeItIsTakenAgain) {
  Bound b;
  DataTree other("other", Value(Record{{"y", 1}}));
  b.scope.set("other", other.root());
  // The flag is on, so the right side is evaluated and both trees are read; with the flag off the
  // && stops early and other is left alone.
  const BindingId id = b.bind("view.flags.HUD && other.y > 0");
  // The flag is already on, so this write changes nothing.
  b.tree.set("flags.HUD", Value(true));
  b.index.take_dirty();
  b.eval(id);
  EXPECT_EQ(b.index.tree_count(), 2u);
  for (int round = 0; round < 3; ++round) {
    // Not taken: a change of `other` concerns it no more.
    b.tree.set("flags.HUD", Value(false));
    ASSERT_EQ(b.index.take_dirty(), std::vector<BindingId>{id});
    b.eval(id);
    EXPECT_EQ(b.index.reads(id), std::vector<std::string>{"view:flags.HUD"});
    // The values written here are 2, 3 and 4, and those in the taken branch 0, -1 and -2, so each
    // write in the three rounds is a real change.
    other.set("y", Value(round + 2));
    EXPECT_FALSE(b.index.is_dirty(id));
    // Taken again: it does.
    b.tree.set("flags.HUD", Value(true));
    b.index.take_dirty();
    b.eval(id);
    other.set("y", Value(-round));
    EXPECT_TRUE(b.index.is_dirty(id));
    b.index.take_dirty();
    b.eval(id);
  }
  // Left unread by a re-evaluation, then its reader removed: nothing stays.
  b.tree.set("flags.HUD", Value(false));
  b.index.take_dirty();
  b.eval(id);
  b.index.remove(id);
  EXPECT_EQ(b.index.trie_size(), 0u);
  EXPECT_EQ(b.index.tree_count(), 0u);
  // A tree that went while left unread is followed afresh when read again.
  {
    DataTree gone("gone", Value(Record{{"z", 1}}));
    b.scope.set("gone", gone.root());
    // The flag is off at this point, so the first evaluation does not reach gone; it is read after
    // the flag goes on and left again after it goes off.
    const BindingId g = b.bind("view.flags.HUD && gone.z");
    b.tree.set("flags.HUD", Value(true));
    b.index.take_dirty();
    b.eval(g);
    b.tree.set("flags.HUD", Value(false));
    b.index.take_dirty();
    b.eval(g);
    b.index.remove(g);
  }
  DataTree fresh("fresh", Value(Record{{"z", 1}}));
  // The name gone now leads to a different tree with the same contents. The new binding must
  // subscribe to this tree and not rely on anything remembered about the one that ended.
  b.scope.set("gone", fresh.root());
  b.tree.set("flags.HUD", Value(true));
  const BindingId f = b.bind("view.flags.HUD && gone.z");
  fresh.set("z", Value(2));
  EXPECT_TRUE(b.index.is_dirty(f));
}

TEST(Dependencies, ManyOrFewDirtyBindingsAreTakenInOrderWithoutTheCleanedOnes) {
  // Either side of the count up to which the marks are copied out rather than handed over.
  for (const int n : {3, 64, 65, 300}) {
    SCOPED_TRACE(n);
    Fields f(n);
    auto& [model, scope, env, index] = f;
    std::vector<BindingId> ids;
    std::vector<ExprPtr> exprs;
    for (int i = 0; i < n; ++i) {
      ids.push_back(index.add());
      exprs.push_back(compile("m.f" + std::to_string(i)));
      auto rec = index.record(ids.back());
      evaluate(*exprs.back(), scope, env, &rec);
    }
    std::vector<BindingId> buffer{99, 98};  // a caller's buffer is replaced, not added to
    // The second round shows that taking the marks left the index ready to collect new ones.
    for (int round = 0; round < 2; ++round) {
      std::vector<BindingId> expected;
      // Written from the highest field down, so the expected order is the reverse of the id order.
      // For n = 3 that gives ids[2], then ids[1]; field 0 is left out because it is cleaned below.
      for (int i = n - 1; i >= 0; --i) {
        // Gives 1000 + i in the first round and 2000 + i in the second, so the value differs from
        // what the field held before.
        model.set("f" + std::to_string(i), Value(1000 * (round + 1) + i));
        if (i % 3 != 0) expected.push_back(ids[i]);
      }
      // Cleaned by an evaluation, or ended, while dirty.
      for (int i = 0; i < n; i += 3) {
        // Of the multiples of three, the even ones are evaluated while dirty and the odd ones are
        // removed and added again. Neither kind may turn up in the marks taken afterwards.
        if (i % 2 == 0) {
          auto rec = index.record(ids[i]);
          evaluate(*exprs[i], scope, env, &rec);
        } else {
          index.remove(ids[i]);
          // The id just freed is the only free one, so the same number comes back. Its mark from
          // before the removal must not.
          ids[i] = index.add(false);
          auto rec = index.record(ids[i]);
          evaluate(*exprs[i], scope, env, &rec);
        }
      }
      index.take_dirty(buffer);
      EXPECT_EQ(buffer, expected);
      EXPECT_EQ(index.dirty_count(), 0u);
      for (BindingId id : expected) EXPECT_FALSE(index.is_dirty(id));
    }
  }
}

// Frames over one tree, each binding named by its text: bindings come and go, a value is written
// (or, without one, removed), and the frame takes what is dirty, in order, and evaluates it as
// the runtime does.
struct Frames {
  // The default data offers a leaf at one, two and three steps and one inside a list, so that
  // writes of each depth can be tried.
  explicit Frames(const char* json = R"({"a": 1, "m": {"b": 2, "n": {"c": 3}}, "l": [{"x": 1}]})")
      : tree("view", parse_json(json)) {
    scope.set("view", tree.root());
  }
  // The text is the key for the binding, so two live bindings need different texts; "view.m.n.c >
  // 7" serves as a second reader of the same leaf for that reason.
  void bind(const std::string& text) {
    const BindingId id = index.add();
    // Grows when needed and never shrinks, since a reused id may lie below expressions that are
    // still in use.
    if (exprs.size() <= id) exprs.resize(id + 1);
    exprs[id] = compile(text);
    ids[text] = id;
    evaluate_binding(*exprs[id], scope, env, index, id);
  }
  void unbind(const std::string& text) {
    // at() throws for a text that is not bound, so a misspelt step fails loudly instead of
    // removing another binding.
    index.remove(ids.at(text));
    ids.erase(text);
  }
  void write(const std::string& path, const char* json) {
    if (json)
      tree.set(path, parse_json(json));
    else
      tree.erase(path);
  }
  // Returns the texts of the dirty bindings in the order the index gave them. Evaluating each one
  // on the way cleans it and records its reads again, so the next frame reports only later
  // changes.
  std::vector<std::string> frame() {
    std::vector<std::string> dirty;
    for (BindingId id : index.take_dirty()) {
      // Finds the text by its id; an id belongs to one live binding, so at most one text is added.
      for (const auto& [text, bound] : ids)
        if (bound == id) dirty.push_back(text);
      evaluate_binding(*exprs[id], scope, env, index, id);
    }
    return dirty;
  }

  DataTree tree;
  NameScope scope;
  EvalEnv env;
  DependencyIndex index;
  std::vector<ExprPtr> exprs;
  std::map<std::string, BindingId> ids;
};

// A write through another spelling of a list position ("00" for "0") would change the element
// without reaching its readers, or reach them only when the leaf's place was remembered from an
// earlier write: it is refused either way.
TEST(Dependencies, AListPositionHasOneSpellingSoThatNoWriteGoesPastTheElementsReaders) {
  // The cast gives both entries of the braced list the same type, which deducing the list
  // requires; a bare nullptr has a type of its own.
  for (const char* before : {"l.0.x", static_cast<const char*>(nullptr)}) {
    SCOPED_TRACE(before ? before : "no write before");
    Frames f;
    f.bind("view.l[0].x");
    if (before) {
      f.write(before, "2");
      EXPECT_EQ(f.frame(), std::vector<std::string>{"view.l[0].x"});
    }
    EXPECT_THROW(f.write("l.00.x", "3"), std::invalid_argument);
    // Reading with the other spelling finds nothing either, so reads and writes agree on what
    // names an element.
    EXPECT_EQ(f.tree.find("l.00"), nullptr);
    EXPECT_EQ(f.frame(), std::vector<std::string>{});
    // The refused write must leave the element alone: 2 when it was written before, otherwise the
    // 1 it started with.
    EXPECT_EQ(f.tree.get("l.0.x"), Value(before ? 2 : 1));
  }
}

TEST(Dependencies, ALeafWrittenAgainAndAgainReachesExactlyItsReaders) {
  // Each step ends a binding and binds another first (when it names them), then writes, then
  // takes a frame.
  struct Step {
    const char* path;
    const char* value;  // JSON; none: the node is removed
    // The bindings the write must dirty, in order. A reader of a container above the leaf comes
    // before the reader of the leaf, as with truthy(view.m) and view.m.n.c.
    std::vector<std::string> dirty;
    // Both default to null, so a row names them only when its step binds or unbinds something.
    const char* bind = nullptr;
    const char* unbind = nullptr;
  };
  // Repeated writes to one leaf are mixed with events that could make a remembered place stale:
  // new or removed readers, replaced containers, and nodes removed and made again. For example,
  // setting m.n to 5 turns a map into a leaf and dirties the reader of m.n.c; writing {"c": 1}
  // back makes a new c, which the next write must reach again.
  const struct {
    const char* name;
    std::vector<std::string> binds;
    std::vector<Step> steps;
  } cases[] = {
      {"one step",
       {"view.a", "view.m.b"},
       {{"a", "5", {"view.a"}},
        {"a", "6", {"view.a"}},
        {"a", "6", {}},
        {"m.b", "7", {"view.m.b"}},
        {"a", "7", {"view.a"}}}},
      {"two and three steps",
       {"view.m.n.c", "view.m.b"},
       {{"m.n.c", "4", {"view.m.n.c"}},
        {"m.n.c", "5", {"view.m.n.c"}},
        {"m.b", "1", {"view.m.b"}},
        {"m.n.c", "5", {}},
        {"m.n.c", "6", {"view.m.n.c"}},
        {"l.0.x", "2", {}}}},
      {"a list element's leaf",
       {"view.l[0].x", "view.l.length"},
       {{"l.0.x", "2", {"view.l[0].x"}},
        {"l.0.x", "3", {"view.l[0].x"}},
        {"l.1", R"({"x": 1})", {"view.l.length"}},
        {"l.0.x", "4", {"view.l[0].x"}}}},
      {"a reader of a prefix, before and after the leaf is written",
       {"view.m.n.c"},
       {{"m.n.c", "4", {"view.m.n.c"}},
        {"m.n.c", "5", {"view.m.n.c"}},
        {"m.n.c", "6", {"truthy(view.m)", "view.m.n.c"}, "truthy(view.m)"},
        {"m.n.c", "7", {"truthy(view.m)", "view.m.n.c"}},
        {"m.b", "8", {"truthy(view.m)"}},
        {"m.n.c", "8", {"view.m.n.c"}, nullptr, "truthy(view.m)"},
        {"m.n.c", "9", {"view.m.n.c"}}}},
      {"a reader under the leaf's place",
       {"view.m.n.c"},
       {{"m.n", "1", {"view.m.n.c"}}, {"m.n", "2", {"view.m.n.c"}}}},
      {"a container replaced, merged or made a leaf",
       {"view.m.n.c", "view.m.b", "view.a"},
       {{"m.n.c", "4", {"view.m.n.c"}},
        {"m", R"({"b": 2, "n": {"c": 9}})", {"view.m.n.c"}},
        {"m.n.c", "10", {"view.m.n.c"}},
        {"m.n", "5", {"view.m.n.c"}},
        {"m.n", R"({"c": 1})", {"view.m.n.c"}},
        {"m.n.c", "2", {"view.m.n.c"}},
        {"m.n.c", "3", {"view.m.n.c"}}}},
      {"a node removed and made again",
       {"view.m.n.c", "view.a"},
       {{"m.n.c", "4", {"view.m.n.c"}},
        {"m.n.c", nullptr, {"view.m.n.c"}},
        {"m.n.c", "5", {"view.m.n.c"}},
        {"m.n.c", "6", {"view.m.n.c"}},
        {"m.n", nullptr, {"view.m.n.c"}},
        {"m.n.c", "7", {"view.m.n.c"}},
        {"a", "2", {"view.a"}}}},
      {"a node removed and another made, mostly where it stood",
       {"view.m.n.c", "view.x"},
       {{"m.n.c", "4", {"view.m.n.c"}},
        {"m.n.c", nullptr, {"view.m.n.c"}},
        {"x", "1", {"view.x"}},
        {"x", "2", {"view.x"}},
        {"m.n.c", "5", {"view.m.n.c"}}}},
      {"places freed, then the same leaf written",
       {"view.m.n.c", "view.a"},
       {{"m.n.c", "4", {"view.m.n.c"}},
        {"m.n.c", "5", {}, nullptr, "view.m.n.c"},
        {"m.n.c", "6", {"view.m.n.c"}, "view.m.n.c"},
        // Its places made again for another path.
        {"m.n.c", "7", {}, "view.l[0].x", "view.m.n.c"},
        {"l.0.x", "2", {"view.l[0].x"}},
        {"m.n.c", "8", {"view.m.n.c"}, "view.m.n.c"},
        {"a", "3", {}, nullptr, "view.a"},
        {"m.n.c", "9", {"view.m.n.c"}},
        {"m.n.c", "10", {"view.m.n.c", "view.m.n.c > 7"}, "view.m.n.c > 7"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The steps of a case share this one setup, so each step works on the values and bindings its
    // predecessors left. Writing 5 to m.n.c twice with a write to m.b in between therefore dirties
    // nothing the second time.
    Frames f;
    for (const std::string& text : c.binds) f.bind(text);
    for (const Step& step : c.steps) {
      SCOPED_TRACE(std::string(step.path) + " = " + (step.value ? step.value : "(removed)"));
      // Unbinding comes first, so the new binding can take over the id and the places just freed.
      if (step.unbind) f.unbind(step.unbind);
      if (step.bind) f.bind(step.bind);
      f.frame();  // a binding just made is evaluated at once
      f.write(step.path, step.value);
      EXPECT_EQ(f.frame(), step.dirty);
    }
  }
}

TEST(Dependencies, TwoIndexesOnOneTreeEachHearItsOwnReaders) {
  Frames f;
  // Has its own ids and marks, separate from the index inside Frames, though both follow the same
  // tree.
  DependencyIndex other;
  std::vector<ExprPtr> other_exprs;
  // Does for the second index what Frames::bind does for the first, and returns the id, because
  // the marks of this index are compared by id.
  auto bind_other = [&](const char* text) {
    const BindingId id = other.add();
    if (other_exprs.size() <= id) other_exprs.resize(id + 1);
    other_exprs[id] = compile(text);
    evaluate_binding(*other_exprs[id], f.scope, f.env, other, id);
    return id;
  };
  f.bind("view.m.n.c");
  const BindingId leaf = bind_other("view.m.n.c");
  // Reads a neighbouring field that is never written here, so it must not appear in any list taken
  // below.
  const BindingId b = bind_other("view.m.b");
  for (const char* value : {"4", "5"}) {
    // Both indexes have to hear each write: taking the marks of one must not use up those of the
    // other. The second index is not evaluated again between the two writes and is still told of
    // both.
    f.write("m.n.c", value);
    EXPECT_EQ(f.frame(), std::vector<std::string>{"view.m.n.c"});
    EXPECT_EQ(other.take_dirty(), std::vector<BindingId>{leaf});
  }
  // The other index frees its places; the first still hears the leaf, and the other is told
  // again once it reads it again.
  other.remove(leaf);
  other.remove(b);
  f.write("m.n.c", "6");
  EXPECT_EQ(f.frame(), std::vector<std::string>{"view.m.n.c"});
  EXPECT_TRUE(other.take_dirty().empty());
  // Nothing is left in the second index, while the tree goes on telling the first one.
  EXPECT_EQ(other.trie_size(), 0u);
  const BindingId again = bind_other("view.m.n.c");
  f.write("m.n.c", "7");
  EXPECT_EQ(f.frame(), std::vector<std::string>{"view.m.n.c"});
  // Reading the leaf once more is enough to be told again, although this index had let go of the
  // tree in the meantime.
  EXPECT_EQ(other.take_dirty(), std::vector<BindingId>{again});
}

}  // namespace
}  // namespace ui
