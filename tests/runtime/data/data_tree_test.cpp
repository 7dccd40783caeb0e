/*
 * Pins down how a DataTree stores nested data, merges writes into it and tells others what
 * changed. Most tests build a tree from JSON, attach a listener or watcher, write through set,
 * push or erase, and compare the announced paths with an exact, ordered list. Announcements are as
 * narrow as the change: a merged container names the leaves that differ, and a "#size" entry is
 * added when the number of entries changes. Subscriptions are handles, so a listener hears changes
 * for as long as its handle is held.
 */
#include "runtime/data/data_tree.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runtime/json/json.hpp"
#include "runtime/values/record.hpp"

namespace ui {
namespace {

// Records the paths a tree announces.
struct Announced {
  // The listener captures this, so the object must stay where it was built for as long as the
  // subscription lives.
  explicit Announced(const DataTree& t)
      : sub(t.subscribe([this](const DataTree&, std::span<const std::string> p) {
          // An empty path means the root itself; it gets a visible name so that the expected lists
          // can tell it from a missing entry.
          paths.push_back(p.empty() ? "<root>" : join_path(p));
        })) {}
  std::vector<std::string> paths;
  // Declared after paths, so it is destroyed first and the listener ends before the vector it
  // fills.
  DataTree::Subscription sub;
};

TEST(DataTree, PathsSplitAndJoin) {
  EXPECT_EQ(parse_path(""), Path{});
  EXPECT_EQ(parse_path("a.b.0"), (Path{"a", "b", "0"}));
  EXPECT_EQ(join_path(Path{"a", "0", "c"}), "a.0.c");
}

TEST(DataTree, ReadsMapsListsAndLeaves) {
  DataTree t("view", parse_json(R"({"title": "X", "modes": [{"id": 1}, {"id": 2}], "flags": {}})"));
  EXPECT_EQ(t.get("title"), Value("X"));
  EXPECT_EQ(t.get("modes.1.id"), Value(2));
  EXPECT_EQ(t.get("modes.2.id"), Value());
  // A step below a leaf reads as absent, just like an index past the end; reading never throws
  // here, while writing to such a path does.
  EXPECT_EQ(t.get("title.deeper"), Value());
  EXPECT_TRUE(t.find("modes")->is_list());
  EXPECT_EQ(t.find("modes")->size(), 2u);
  EXPECT_EQ(t.find("modes.1")->path(), (Path{"modes", "1"}));
  EXPECT_EQ(t.get("modes"), parse_json(R"([{"id": 1}, {"id": 2}])"));
}

TEST(DataTree, LargeMapsAreFoundByKey) {
  Record r;
  for (int i = 0; i < 500; ++i) r.set("field_" + std::to_string(i), i);
  DataTree t("big", Value(r));
  EXPECT_EQ(t.get("field_377"), Value(377));
  t.set("field_1000", Value(1));
  EXPECT_EQ(t.get("field_1000"), Value(1));
  // Removing the first field must not disturb the lookup of the others, so the last one is read
  // again afterwards.
  t.erase("field_0");
  EXPECT_EQ(t.get("field_0"), Value());
  EXPECT_EQ(t.get("field_499"), Value(499));
}

TEST(DataTree, ContainersGrownOneEntryAtATimeFindEveryEntry) {
  DataTree t("grown", Value(Record{{"map", Value(Record{})}, {"list", Value(List{})}}));
  for (int i = 0; i < 40; ++i) {
    t.set("map.k" + std::to_string(i), Value(i));
    t.push("list", Value(i * 2));
  }
  // Looks at both ends and at the entries around the sixteenth, after growing the map and the list
  // one entry at a time.
  for (int i : {0, 15, 16, 17, 39}) {
    EXPECT_EQ(t.get("map.k" + std::to_string(i)), Value(i)) << i;
    EXPECT_EQ(t.get("list." + std::to_string(i)), Value(i * 2)) << i;
  }
  // One entry goes and another comes, so k40 takes its place in a map that has a gap in its
  // numbering; both it and its older neighbour k39 must still be found.
  t.erase("map.k3");
  t.set("map.k40", Value(40));
  EXPECT_EQ(t.get("map.k3"), Value());
  EXPECT_EQ(t.get("map.k40"), Value(40));
  EXPECT_EQ(t.get("map.k39"), Value(39));
  EXPECT_EQ(t.root().find("map")->find("k40")->path(), (Path{"map", "k40"}));
  EXPECT_EQ(t.root().find("list")->at(39)->path(), (Path{"list", "39"}));
}

// One row of the table: a fresh tree is built from start, one write is made at path, and announced
// lists the paths heard, in order.
struct Change {
  const char* start;  // JSON
  const char* path;
  const char* value;  // JSON; "erase" removes, "push:<json>" appends
  std::vector<std::string> announced;
};

// Equal values announce nothing, and a merge names just the differing parts: {"x": 1, "y": 2}
// overwritten by {"x": 1, "y": 3} gives m.y alone. A path made several steps deep names its
// topmost new node, so writing b.c.d gives b and #size. Erasing the last list element names that
// element, but erasing the first names the whole list, because the later elements move to other
// positions.
TEST(DataTree, ChangesAnnounceExactlyWhatChanged) {
  const Change cases[] = {
      {R"({"a": 1})", "a", "2", {"a"}},
      {R"({"a": 1})", "a", "1", {}},
      {R"({"a": 1})", "b", "true", {"b", "#size"}},
      {R"({"a": 1})", "b.c.d", "5", {"b", "#size"}},
      {R"({"m": {"x": 1, "y": 2}})", "m", R"({"x": 1, "y": 3})", {"m.y"}},
      {R"({"m": {"x": 1, "y": 2}})", "m", R"({"x": 1})", {"m.y", "m.#size"}},
      {R"({"m": {"x": 1}})", "m", R"({"x": 1, "z": 0})", {"m.z", "m.#size"}},
      {R"({"m": {"x": 1}})", "m", "7", {"m"}},
      {R"({"l": [1, 2, 3]})", "l", "[1, 5, 3]", {"l.1"}},
      {R"({"l": [1, 2, 3]})", "l", "[1, 2]", {"l.2", "l.#size"}},
      {R"({"l": [1]})", "l", "[1, 2]", {"l.1", "l.#size"}},
      {R"({"l": [1, 2]})", "l.2", "3", {"l.2", "l.#size"}},
      {R"({"l": [1, 2]})", "l", "push:9", {"l.2", "l.#size"}},
      {R"({"l": [1, 2, 3]})", "l.2", "erase", {"l.2", "l.#size"}},
      {R"({"l": [1, 2, 3]})", "l.0", "erase", {"l"}},
      {R"({"m": {"x": 1}})", "m.x", "erase", {"m.x", "m.#size"}},
      {R"({"m": {"x": 1}})", "m.nothing", "erase", {}},
      {R"({"m": {"x": 1}})", "", "erase", {"<root>"}},
      {R"({"m": {"x": {"deep": [1, {"k": "v"}]}}})",
       "m",
       R"({"x": {"deep": [1, {"k": "w"}]}})",
       {"m.x.deep.1.k"}},
  };
  for (const Change& c : cases) {
    SCOPED_TRACE(std::string(c.start) + " / " + c.path + " <- " + c.value);
    DataTree t("t", parse_json(c.start));
    Announced seen(t);
    const std::string v = c.value;
    if (v == "erase") {
      t.erase(c.path);
    } else if (v.starts_with("push:")) {
      // The marker "push:" is five characters long; the JSON to append follows it.
      t.push(c.path, parse_json(v.substr(5)));
    } else {
      t.set(c.path, parse_json(v));
    }
    EXPECT_EQ(seen.paths, c.announced);
  }
}

TEST(DataTree, MergingKeepsTheNodesWhosePathsSurvive) {
  DataTree t("t", parse_json(R"({"items": [{"name": "a"}, {"name": "b"}], "sel": {"id": 1}})"));
  // These addresses are kept across the write below. Comparing them afterwards shows that a merge
  // updates existing nodes in place instead of building new ones.
  const DataNode* first = t.find("items.0");
  const DataNode* sel = t.find("sel");
  t.set("", parse_json(
                R"({"items": [{"name": "A"}, {"name": "b"}, {"name": "c"}], "sel": {"id": 2}})"));
  EXPECT_EQ(t.find("items.0"), first);
  EXPECT_EQ(t.find("sel"), sel);
  EXPECT_EQ(t.get("items.0.name"), Value("A"));
  EXPECT_EQ(t.find("items")->size(), 3u);
}

TEST(DataTree, BadWritesAreErrorsNamingThePath) {
  DataTree t("view", parse_json(R"({"title": "X", "list": [1]})"));
  try {
    t.set("title.sub", Value(1));
    // Reached only when the write above did not throw.
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("\"title.sub\""), std::string::npos) << e.what();
    // The message also has to say what stands in the way: title holds text, which cannot have
    // entries.
    EXPECT_NE(std::string(e.what()).find("text"), std::string::npos) << e.what();
  }
  // The list has one element, so position 1 would append but 5 would leave a gap, and x is no
  // position.
  EXPECT_THROW(t.set("list.5", Value(1)), std::invalid_argument);
  EXPECT_THROW(t.set("list.x", Value(1)), std::invalid_argument);
  EXPECT_THROW(t.push("title", Value(1)), std::invalid_argument);
}

// A new path as deep as data may nest is made, and read back; one step deeper is refused
// before anything is made, so that nothing walking the tree by recursion meets a deeper one.
TEST(DataTree, NewPathsAreMadeUpToTheNestingLimit) {
  DataTree t("view");
  Announced heard(t);
  // Parentheses pick the vector constructor that repeats one step, giving kMaxDataDepth copies of
  // "a".
  Path deepest(kMaxDataDepth, "a");
  EXPECT_TRUE(t.set(deepest, Value(1)));
  // The whole chain is new, so its top node stands for everything made below it.
  EXPECT_EQ(heard.paths, (std::vector<std::string>{"a", "#size"}));
  const DataNode* leaf = t.find(deepest);
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->value(), Value(1));
  EXPECT_EQ(leaf->path().size(), kMaxDataDepth);
  Path deeper(kMaxDataDepth + 1, "b");
  try {
    t.set(deeper, Value(1));
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("at most 256 levels"), std::string::npos) << e.what();
  }
  // The refused write must leave no part of its path behind, not even the first step.
  EXPECT_EQ(t.find(Path{"b"}), nullptr);
  // A whole value that deep is built without recursion, and merged over what is there.
  Value nested(7);
  // Wraps 7 one record at a time. With kMaxDataDepth - 1 wrappings set under "a", the 7 ends up at
  // exactly the deepest path allowed, where the 1 stood before.
  for (std::size_t i = 0; i < kMaxDataDepth - 1; ++i) {
    Record r;
    r.set("a", nested);
    nested = Value(std::move(r));
  }
  EXPECT_TRUE(t.set(Path{"a"}, nested));
  EXPECT_EQ(t.find(deepest)->value(), Value(7));
}

TEST(DataTree, SubscriptionsEndWithTheirHandle) {
  DataTree t("t");
  int calls = 0;
  {
    auto s = t.subscribe([&](const DataTree&, std::span<const std::string>) { ++calls; });
    t.set("a", Value(1));
    t.set("a", Value(2));
  }
  const int heard = calls;
  // The exact count is left open, because the first write makes a new entry and so announces its
  // size change as well.
  EXPECT_GT(heard, 0);
  t.set("a", Value(3));
  EXPECT_EQ(calls, heard);
  // A handle may outlive its tree.
  DataTree::Subscription late;
  {
    DataTree gone("gone");
    late = gone.subscribe([](const DataTree&, std::span<const std::string>) {});
  }
  late.reset();
}

TEST(DataTree, ListenersMaySubscribeAndUnsubscribeWhileTold) {
  DataTree t("t", Value(Record{{"a", 0}}));
  std::vector<std::string> heard;
  // Declared before the listeners are made, because the first one captures these handles by
  // reference and resets or assigns them while it runs.
  DataTree::Subscription first, second, third, late;
  // The first ends itself and the second; a listener added meanwhile hears the next change.
  first = t.subscribe([&](const DataTree&, std::span<const std::string>) {
    heard.push_back("first");
    second.reset();
    first.reset();
    late = t.subscribe(
        [&](const DataTree&, std::span<const std::string>) { heard.push_back("late"); });
  });
  second = t.subscribe(
      [&](const DataTree&, std::span<const std::string>) { heard.push_back("second"); });
  third =
      t.subscribe([&](const DataTree&, std::span<const std::string>) { heard.push_back("third"); });
  // When first runs, second has not been told yet, so ending it must take effect within this same
  // change, while late has to wait for the next one.
  t.set("a", Value(1));
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
  heard.clear();
  t.set("a", Value(2));
  EXPECT_EQ(heard, (std::vector<std::string>{"third", "late"}));
}

TEST(DataTree, ViewsAnswerLengthsAndElements) {
  DataTree t("t", parse_json(R"({"l": [10, {"x": 1}], "m": {"k": "v"}})"));
  const DataNode& l = *t.find("l");
  EXPECT_EQ(l.member("length", nullptr).value, Value(2));
  EXPECT_EQ(l.member("hasAny", nullptr).value, Value(true));
  std::string fault;
  // Element 0 is a leaf and comes back as a plain value; element 1 is a map and comes back as a
  // view. Only the position past the end fills in the fault.
  EXPECT_EQ(l.element(Value(0), nullptr, fault).value, Value(10));
  EXPECT_TRUE(l.element(Value(1), nullptr, fault).is_view());
  EXPECT_TRUE(fault.empty());
  EXPECT_EQ(l.element(Value(2), nullptr, fault).value, Value());
  EXPECT_FALSE(fault.empty());
  std::vector<std::string> keys;
  t.find("m")->each([&](const Value& k, const Datum&) { keys.push_back(k.text()); }, nullptr);
  EXPECT_EQ(keys, std::vector<std::string>{"k"});
}

// Records what a watcher is told: the path, and the path of the node handed with it ("-": none).
struct Watched final : DataTree::Watcher {
  // The tree is given this object itself, so a Watched must not be moved or copied while
  // subscribed. The heard reference is bound before watch() is called.
  explicit Watched(const DataTree& t, std::vector<std::string>& into) : heard(into) {
    sub = t.watch(*this);
  }
  void changed(const DataTree&, std::span<const std::string> path, const DataNode* leaf) override {
    heard.push_back(join_path(path) + " " + (leaf ? join_path(leaf->path()) : "-"));
  }
  std::vector<std::string>& heard;
  DataTree::Subscription sub;
};

// The rows run in order on one tree, so each starts from what the earlier ones left. Writing m
// with b = 5 and c = 4 announces m.b alone, since c became 4 two rows before. A node is handed
// over only when a leaf stays a leaf: m.n going from a map to 1 gives none, but from 1 to 2 it
// does.
TEST(DataTree, AWatcherIsHandedTheLeafWhoseValueChangedInPlace) {
  const struct {
    const char* path;
    const char* value;  // JSON; none: removed
    std::vector<std::string> heard;
  } cases[] = {
      {"a", "2", {"a a"}},
      {"a", "2", {}},
      {"m.n.c", "4", {"m.n.c m.n.c"}},
      {"l.0", "7", {"l.0 l.0"}},
      {"m", R"({"b": 5, "n": {"c": 4}})", {"m.b m.b"}},
      {"m.n", "1", {"m.n -"}},
      {"m.n", "2", {"m.n m.n"}},
      {"m.n", R"({"c": 1})", {"m.n -"}},
      {"z", "1", {"z -", "#size -"}},
      {"m.b", nullptr, {"m.b -", "m.#size -"}},
      {"a", R"({"x": 1})", {"a -"}},
  };
  DataTree t("t", parse_json(R"({"a": 1, "m": {"b": 2, "n": {"c": 3}}, "l": [6]})"));
  std::vector<std::string> heard;
  Watched w(t, heard);
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.path) + " = " + (c.value ? c.value : "(removed)"));
    heard.clear();
    if (c.value)
      t.set(c.path, parse_json(c.value));
    else
      t.erase(c.path);
    EXPECT_EQ(heard, c.heard);
  }
}

TEST(DataTree, WatchersAndListenersAreToldInTheOrderTheySubscribed) {
  DataTree t("t", Value(Record{{"a", 0}}));
  std::vector<std::string> heard;
  auto first =
      t.subscribe([&](const DataTree&, std::span<const std::string>) { heard.push_back("first"); });
  // Built in place inside the optional because its address is registered with the tree; resetting
  // the optional later ends the watch in the middle of the order.
  std::optional<Watched> second(std::in_place, t, heard);
  auto third =
      t.subscribe([&](const DataTree&, std::span<const std::string>) { heard.push_back("third"); });
  t.set("a", Value(1));
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "a a", "third"}));
  heard.clear();
  second.reset();
  t.set("a", Value(2));
  EXPECT_EQ(heard, (std::vector<std::string>{"first", "third"}));
}

}  // namespace
}  // namespace ui
