/*
 * Checks how nodes are built by calling other nodes, and the small helpers that builders lean on.
 * A call takes a record of named and positional entries and gives a new node: names are
 * overridden, positional entries are appended, and the node that was called stays as it was. The
 * later tests cover choosing between values, mapping over a record, colours, the three notions of
 * truth and the text form of a tree. Absent values run through many of them, since an absent entry
 * leaves no trace in a record while false is kept.
 */
#include "runtime/values/node.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <type_traits>

#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/utils.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/record.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

// The single-brace form must not compile: a lone text is no entry.
static_assert(!std::is_constructible_v<Entry, const char*>);
// The array type is that of a five-letter literal with its closing zero, such as "first". With a
// value beside it, as in the next assertion, the same literal becomes the name of an entry.
static_assert(!std::is_constructible_v<Entry, const char (&)[6]>);
static_assert(std::is_constructible_v<Entry, const char (&)[6], int>);
// No implicit truth from a value.
static_assert(!std::is_convertible_v<Value, bool>);

// A bare node kind with no entries of its own, so the positional counts in the tests start from
// zero.
const Node& leaf() {
  return kind_root("TestLeaf");
}

TEST(NodeCall, LaterNameWinsAndChildrenOfAllCallsStayInOrder) {
  const Node a = leaf()({{"n", 1}});
  const Node b = leaf()({{"n", 2}});
  const Node c = control()({{"name", "first"}, a})({{"name", "second"}, b});
  EXPECT_EQ(c.get("name"), Value("second"));
  ASSERT_EQ(c.positional().size(), 3u);
  // control() brings its component as the first positional entry, so children given by callers
  // start at index 1.
  EXPECT_EQ(c.positional()[0], Value(control_component()));
  EXPECT_EQ(c.positional()[1], Value(a));
  EXPECT_EQ(c.positional()[2], Value(b));
}

// Two nodes are made from one base with one and two children. If a call appended to the base's own
// list, the base would grow past 1 and y would also hold x's child.
TEST(NodeCall, BaseNodeIsSharedAndNeverChanged) {
  const Node base = control()({{"name", "base"}});
  const Node x = base({leaf()({{"n", 1}})});
  const Node y = base({leaf()({{"n", 2}}), leaf()});
  EXPECT_EQ(base.positional().size(), 1u);
  EXPECT_EQ(x.positional().size(), 2u);
  EXPECT_EQ(y.positional().size(), 3u);
  EXPECT_EQ(x.get("name"), Value("base"));
  EXPECT_FALSE(x.same(y));
}

TEST(NodeCall, AbsentEntriesCloseUpAndNumberKeysAppend) {
  const Value gap;
  // The gap takes no place, so 3 moves up to index 1. The key 7 is not used as a position either:
  // its value simply goes after the last one.
  const Node n = leaf()({Value(1), gap, Value(3), {Index{7}, Value("seven")}});
  ASSERT_EQ(n.positional().size(), 3u);
  EXPECT_EQ(n.positional()[1], Value(3));
  EXPECT_EQ(n.positional()[2], Value("seven"));

  // The same holds across calls: with one entry already there, the value under key 7 lands at
  // index 1 and leaves no hole.
  const Node only7 = leaf()({Value(1)})({{Index{7}, Value("x")}});
  ASSERT_EQ(only7.positional().size(), 2u);
  EXPECT_EQ(only7.positional()[1], Value("x"));
}

TEST(NodeCall, AbsentNamedValueRemovesNothingAndFalseIsKept) {
  // The absent "a" in the second call does not override the 1 from the first. False is a value
  // like any other, both under a name and as a positional entry.
  const Node n = leaf()({{"a", 1}, {"b", false}})({{"a", Value()}, Value(false)});
  EXPECT_EQ(n.get("a"), Value(1));
  EXPECT_EQ(n.get("b"), Value(false));
  ASSERT_EQ(n.positional().size(), 1u);
  EXPECT_EQ(n.positional()[0], Value(false));
}

TEST(NodeCall, ZeroIsANumberNotANullText) {
  // A literal 0 also converts to a null pointer in C++, so it could be taken for a text pointer;
  // both spellings of zero must arrive as numbers.
  const Node n = leaf()({{"hfixed", 0}, {"vfixed", 0.0}});
  EXPECT_TRUE(n.get("hfixed").is_number());
  EXPECT_EQ(n.get("vfixed").number(), 0.0);
}

TEST(Control, PropsHaveNoEffect) {
  EXPECT_EQ(control(), control({}));
  EXPECT_EQ(control(), control({{"name", "ignored"}, {"x", 1}}));
  EXPECT_TRUE(control().is_control());
  EXPECT_EQ(control().positional().size(), 1u);
}

// fif takes the second choice for false and for absent, fifnn for absent alone, so the false row
// is where they differ. A binding or a state variable counts as holding whatever it may later
// yield, because the choice is made at the call and not when the binding is read.
TEST(Utils, FifAndFifnnChooseOnceAtLoad) {
  struct Case {
    const char* what;
    Value cond;
    bool fif_first;
    bool fifnn_first;
  };
  const Case cases[] = {
      {"zero holds", Value(0), true, true},
      {"empty text holds", Value(""), true, true},
      {"false", Value(false), false, true},
      {"absent", Value(), false, false},
      {"live binding", bind("maybe.false"), true, true},
      {"state variable", state_var("text_color"), true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(fif(c.cond, "first", "second"),
              Value(std::string_view(c.fif_first ? "first" : "second")))
        << c.what;
    EXPECT_EQ(fifnn(c.cond, "first", "second"),
              Value(std::string_view(c.fifnn_first ? "first" : "second")))
        << c.what;
  }
  // With no second choice given, a failed condition yields an absent value.
  EXPECT_TRUE(fifnn(Value(), "first").is_absent());
  EXPECT_TRUE(fif(Value(false), "first").is_absent());
  // A choice of nothing vanishes from the record it stands in.
  const Node n = leaf()({fif(Value(false), Value(1)), Value(2)});
  ASSERT_EQ(n.positional().size(), 1u);
  EXPECT_EQ(n.positional()[0], Value(2));
}

// The function sees the values only; names and positions carry over to the new record.
TEST(Utils, MapCoversNamedAndPositionalEntries) {
  const Record r{{"a", 1}, Value(2)};
  const Record m = map([](const Value& v) { return Value(v.number() * 10); }, r);
  EXPECT_EQ(m.get("a"), Value(10));
  ASSERT_EQ(m.positional().size(), 1u);
  EXPECT_EQ(m.positional()[0], Value(20));
}

// The packed number is read as red, green, blue, alpha from the top byte down. An alpha of 0.5 is
// 127.5 of 255 and rounds up to 0x80.
TEST(Values, ColoursFromFractionsAndFromRgbaNumbers) {
  EXPECT_EQ(Color::rgba(0xFBF44CFF).to_rgba(), 0xFBF44CFFu);
  EXPECT_FLOAT_EQ(Color::rgba(0xFF000080).a, 0x80 / 255.0f);
  EXPECT_EQ(Color(1, 1, 1, 0.5).to_rgba(), 0xFFFFFF80u);
}

TEST(Values, TruthRules) {
  struct Case {
    const char* what;
    Value v;
    bool holds, present, truthy;
  };
  // `holds` fails for absent and false, `present` for absent alone. `truthy` is the strictest: it
  // also turns down zero, NaN, an empty text and an empty prototype key, yet accepts an empty
  // record.
  const Case cases[] = {
      {"absent", Value(), false, false, false},
      {"false", Value(false), false, true, false},
      {"true", Value(true), true, true, true},
      {"zero", Value(0), true, true, false},
      {"nan", Value(std::nan("")), true, true, false},
      {"empty text", Value(""), true, true, false},
      {"text", Value("x"), true, true, true},
      {"empty prototype", Value::proto_ref(""), true, true, false},
      {"prototype", Value::proto_ref("client_ext.ui.empty"), true, true, true},
      {"empty record", Value(Record{}), true, true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(holds(c.v), c.holds) << c.what;
    EXPECT_EQ(present(c.v), c.present) << c.what;
    EXPECT_EQ(truthy(c.v), c.truthy) << c.what;
  }
}

// The whole text is compared, so the indentation, the quotes and the order, names before children,
// are all part of the expected form.
TEST(Dump, ReadableAndStable) {
  const Node n = control()({{"name", "x"}, kind_root("TestLeaf")({{"visible", false}})});
  EXPECT_EQ(dump(n),
            "control\n"
            "  name: \"x\"\n"
            "  - Control\n"
            "  - TestLeaf\n"
            "      visible: false\n");
}

}  // namespace
}  // namespace ui
