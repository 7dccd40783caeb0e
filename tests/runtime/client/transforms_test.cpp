/*
 * Checks how a transform is read out of client data, whether a field holds the transform itself or
 * a handle naming one in a world's transforms table. Each read reports a status that separates a
 * good transform, an absent field, a handle whose target is missing and a malformed value, with a
 * fault text for the last two. Reads can be recorded in a dependency index, so that a later change
 * to the target marks the reader dirty. Handles also have a JSON form, which fixtures use to link
 * component fields to the table.
 */
#include "runtime/client/transforms.hpp"

#include <gtest/gtest.h>

#include <string>

#include "runtime/data/dependencies.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/dump.hpp"

namespace ui {
namespace {

using Status = TransformRead::Status;

// Wraps a bare value as a Datum so that tests needn't build a component around it. With the
// default null recorder the read leaves no dependencies.
TransformRead read(ClientData& data, const Value& field, ReadRecorder* rec = nullptr) {
  return read_transform(data, Datum(field), rec);
}

TEST(Transforms, ValuesAndHandlesReadTheSamePlace) {
  ClientData data;
  const Value t = parse_json(R"({"position": [1, 2, 3], "yaw": 45})");
  data.world("BattleWorld").transforms().set("p1", t);
  // The literal and the handle share one expectation, so a reader needn't know which of the two a
  // field holds.
  for (const Value& field : {t, transform_handle("BattleWorld", "p1")}) {
    const TransformRead r = read(data, field);
    ASSERT_TRUE(r.ok()) << dump_scalar(field) << ": " << r.fault;
    EXPECT_EQ(r.transform, (WorldTransform{{1, 2, 3}, 45}));
  }
  // A transform kept in a component is read through the component's tree as well.
  DataTree& comp = data.world("BattleWorld").single("SafeRingPublicSingleComponent");
  comp.set("ring_next_wait_transform", parse_json(R"({"position": [4, 0, 6]})"));
  // Here the Datum comes from a live component tree instead of a loose value. The JSON has no yaw,
  // so it reads as 0.
  const TransformRead in_tree =
      read_transform(data, comp.root().member("ring_next_wait_transform", nullptr), nullptr);
  ASSERT_TRUE(in_tree.ok()) << in_tree.fault;
  EXPECT_EQ(in_tree.transform, (WorldTransform{{4, 0, 6}, 0}));
}

TEST(Transforms, AHandleIsStaleWhileItsTransformIsGoneAndNeverFaults) {
  ClientData data;
  DataTree& table = data.world("BattleWorld").transforms();
  // The handle is made before its target exists. It holds only a world and a name, and the same
  // handle is read again after each change below.
  const Value h = transform_handle("BattleWorld", "ring");
  EXPECT_EQ(read(data, h).status, Status::Stale);
  table.set("ring", parse_json(R"({"position": [0, 0, 0]})"));
  EXPECT_TRUE(read(data, h).ok());
  table.erase("ring");
  const TransformRead gone = read(data, h);
  // A removed target gives Stale again, not Bad, though the fault text still names the missing
  // transform.
  EXPECT_EQ(gone.status, Status::Stale);
  EXPECT_NE(gone.fault.find("\"ring\""), std::string::npos) << gone.fault;
  // Another world's transform of the same name is not this one.
  data.world("Flow").transforms().set("ring", parse_json(R"({"position": [0, 0, 0]})"));
  // Lookup is by world as well as name: Flow now has a ring, yet the BattleWorld handle stays
  // stale.
  EXPECT_EQ(read(data, h).status, Status::Stale);
  EXPECT_TRUE(read(data, transform_handle("Flow", "ring")).ok());
}

TEST(Transforms, MisshapenFieldsAreFaultsNamed) {
  ClientData data;
  struct Case {
    const char* json;
    const char* says;
  };
  // The third row has the right length but a wrong element type, and the fourth has no position at
  // all. Both report the same three-number rule as the short list.
  for (const Case& c : {
           Case{R"(7)", "not 7"},
           Case{R"({"position": [1, 2]})", "three numbers"},
           Case{R"({"position": [1, "a", 3]})", "three numbers"},
           Case{R"({"yaw": 3})", "three numbers"},
           Case{R"({"position": [1, 2, 3], "yaw": "north"})", "yaw"},
       }) {
    const TransformRead r = read(data, parse_json(c.json));
    EXPECT_EQ(r.status, Status::Bad) << c.json;
    EXPECT_NE(r.fault.find(c.says), std::string::npos) << c.json << ": " << r.fault;
  }
  // An absent field is not a fault: it has its own status, so an unset field can be told apart
  // from a malformed one.
  EXPECT_EQ(read(data, Value()).status, Status::None);
}

TEST(Transforms, ReadsAreRecordedSoThatAMovedOrRemadeTransformTellsTheReader) {
  ClientData data;
  DataTree& table = data.world("BattleWorld").transforms();
  DependencyIndex deps;
  const BindingId id = deps.add();
  // Performs a read on behalf of the binding id, then commits what the read touched to the index.
  // It is called again once the target exists, so that the dependencies come from a successful
  // read.
  auto read_recorded = [&] {
    DependencyIndex::Recording rec = deps.record(id);
    const TransformRead r = read(data, transform_handle("BattleWorld", "p1"), &rec);
    rec.commit();
    return r;
  };
  // Drains earlier dirty marks first, so the answer reflects this one path only. The change is
  // announced to the index by hand and the table itself is left as it is.
  auto changed_at = [&](const char* path) {
    deps.take_dirty();
    deps.changed(table, parse_path(path));
    return deps.is_dirty(id);
  };
  // The failed lookup must be recorded too, otherwise nothing would wake this reader when p1 is
  // created.
  EXPECT_EQ(read_recorded().status, Status::Stale);
  EXPECT_TRUE(changed_at("p1"));  // made: the stale reader looks again
  table.set("p1", parse_json(R"({"position": [1, 2, 3], "yaw": 10})"));
  ASSERT_TRUE(read_recorded().ok());
  // A change below the transform, even to a single coordinate, reaches the reader, while its
  // neighbour p2 does not.
  EXPECT_TRUE(changed_at("p1.position.0"));
  EXPECT_TRUE(changed_at("p1.yaw"));
  EXPECT_FALSE(changed_at("p2"));
  EXPECT_TRUE(changed_at("p1"));  // removed
}

TEST(Transforms, HandlesRoundTripThroughJson) {
  // The world may be left out of the JSON, in which case it is BattleWorld. Writing follows the
  // same rule: the key is omitted for BattleWorld and kept for Flow.
  EXPECT_EQ(parse_json(R"({"$transform": "ring"})"), transform_handle("BattleWorld", "ring"));
  EXPECT_EQ(parse_json(R"({"$transform": "cam", "world": "BackgroundFxWorld"})"),
            transform_handle("BackgroundFxWorld", "cam"));
  EXPECT_EQ(to_json(transform_handle("BattleWorld", "ring")), R"({"$transform":"ring"})");
  EXPECT_EQ(to_json(transform_handle("Flow", "a")), R"({"$transform":"a","world":"Flow"})");
  EXPECT_EQ(dump_scalar(transform_handle("Flow", "a")), R"(transform("Flow", "a"))");
  // A name that isn't a string and a world that isn't known both fail while parsing, before any
  // handle exists to be read.
  EXPECT_THROW(parse_json(R"({"$transform": 3})"), JsonError);
  EXPECT_THROW(parse_json(R"({"$transform": "a", "world": "Moon"})"), JsonError);
  EXPECT_NE(transform_handle("BattleWorld", "a"), transform_handle("BattleWorld", "b"));
}

// Follows the whole path from one fixture: the component field holds a handle to p1, and reading
// that field resolves it in the BattleWorld table to position (5, 0, 7) and yaw 90.
TEST(Transforms, FixturesFillTheWorldsTransforms) {
  ClientData data;
  load_client_fixture(parse_json(R"({"worlds": {"BattleWorld": {
      "transforms": {"p1": {"position": [5, 0, 7], "yaw": 90}},
      "singles": {"SafeRingPublicSingleComponent": {"ui_ring_transform_ptr": {"$transform": "p1"}}}
  }}})"),
                      data, "fixture");
  const TransformRead r = read_transform(data,
                                         data.world("BattleWorld")
                                             .single("SafeRingPublicSingleComponent")
                                             .root()
                                             .member("ui_ring_transform_ptr", nullptr),
                                         nullptr);
  ASSERT_TRUE(r.ok()) << r.fault;
  EXPECT_EQ(r.transform, (WorldTransform{{5, 0, 7}, 90}));
}

}  // namespace
}  // namespace ui
