/*
 * Checks that a Value keeps its kind and payload through copies, moves and assignments, and that
 * its accessors throw when asked for another kind. One list with a sample of each kind feeds the
 * copy and assignment tests, so kinds stored inline and kinds with a shared payload go through the
 * same steps. The later tests look at what sharing brings with it: assigning from inside the
 * payload being replaced, and copies that refer to the same object.
 */
#include "runtime/values/value.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {
namespace {

// One value of every kind: inline payloads and shared ones.
std::vector<Value> every_kind() {
  // A kind added to Value needs a sample here, or the tests that loop over this list will pass it
  // by.
  return {
      Value(),
      Value(false),
      Value(2.5),
      Value("text"),
      Value(Record{{"a", 1}, Value("b")}),
      Value(kind_root("Anchor")(Record{{"x", 1}})),
      bind("hud.visible"),
      expr("open"),
      state_var("pressed"),
      Value::callable("f", [](std::span<const Value>) { return Value(1); }),
      Value::tr_key("key", "ctx"),
      rgba(0x11223344),
      Value(Vec2{1, 2}),
      Value(Trigger.CLICK),
      Value::proto_ref("client_ext.ui.empty"),
  };
}

TEST(ValueCopies, CopiesAndMovesKeepKindAndPayload) {
  for (const Value& v : every_kind()) {
    const Value copy = v;
    EXPECT_EQ(copy.kind(), v.kind());
    EXPECT_EQ(copy, v) << dump_scalar(v);
    // The move is made from a second copy, so `v` stays whole for the comparison.
    Value moved_from = v;
    const Value moved = std::move(moved_from);
    EXPECT_EQ(moved, v) << dump_scalar(v);
  }
}

// Assigning every kind over every other kind, by copy and by move: the payload that was held is
// let go and the new one taken whole.
TEST(ValueCopies, AssignmentsAcrossKinds) {
  const std::vector<Value> kinds = every_kind();
  for (const Value& from : kinds)
    for (const Value& to : kinds) {
      // The target is built anew for each pair, so every assignment starts from a live payload of
      // the `to` kind. Pairs of the same kind are included.
      Value a = to;
      a = from;
      EXPECT_EQ(a, from) << dump_scalar(to) << " <- " << dump_scalar(from);
      Value b = to;
      Value source = from;
      b = std::move(source);
      EXPECT_EQ(b, from) << dump_scalar(to) << " <- " << dump_scalar(from);
    }
}

// The source may be part of what the target holds: it must be taken before the old payload goes.
TEST(ValueCopies, AssignmentFromInsideItsOwnPayload) {
  Value v(Record{{"n", 7}, {"t", "inner text"}, {"r", Value(Record{{"deep", true}})}});
  // w shares v's record, so the record outlives the assignment to v. When w is assigned in turn it
  // is the last holder, and the inner text must survive the release of the record it came from.
  Value w = v;
  v = v.record().get("n");
  EXPECT_EQ(v, Value(7));
  w = w.record().get("t");
  EXPECT_EQ(w, Value("inner text"));
  Value x(Record{{"r", Value(Record{{"deep", true}})}});
  x = x.record().get("r");
  EXPECT_EQ(x.get("deep"), Value(true));
  Value self(Record{{"a", 1}});
  const Value& alias = self;
  // Assignment to itself: letting go of the old payload first would leave nothing to take.
  self = alias;
  EXPECT_EQ(self.get("a"), Value(1));
}

TEST(ValueCopies, SharedPayloadsAreSharedNotCopied) {
  const Value text("a text long enough not to fit in any small buffer of a string");
  const Value copy = text;
  // Compares addresses, not contents: equal texts in two places would fail here.
  EXPECT_EQ(&copy.text(), &text.text());
  const Value record(Record{{"a", 1}});
  const Value record_copy = record;
  EXPECT_EQ(&record_copy.record(), &record.record());
}

// Nothing is converted on the way: true does not pass as a number, nor 1 as a flag.
TEST(ValueCopies, AccessorsRefuseOtherKinds) {
  EXPECT_THROW((void)Value(1).flag(), std::logic_error);
  EXPECT_THROW((void)Value(true).number(), std::logic_error);
  EXPECT_THROW((void)Value(1).text(), std::logic_error);
  EXPECT_THROW((void)Value("x").record(), std::logic_error);
  EXPECT_THROW((void)Value().node(), std::logic_error);
  EXPECT_THROW((void)Value("x").expression(), std::logic_error);
  EXPECT_THROW((void)Value(Vec2{}).color(), std::logic_error);
  EXPECT_THROW((void)rgba(0).vec2(), std::logic_error);
  EXPECT_THROW((void)Value(1).enum_value(), std::logic_error);
  // text() is not for plain texts alone: a state variable and a prototype reference give their
  // names through it.
  EXPECT_EQ(state_var("s").text(), "s");
  EXPECT_EQ(Value::proto_ref("k").text(), "k");
}

}  // namespace
}  // namespace ui
