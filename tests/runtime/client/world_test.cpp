/*
 * Checks how expressions read live client state: single components, filtered entity groups, queued
 * events, models and translated text. A test fills a World or ClientData, puts a group or a tree
 * root under a name in a NameScope, and evaluates expression text against that scope. Where change
 * tracking matters, the evaluation also runs with a recorder from a DependencyIndex, and a later
 * write must mark that binding dirty. The recorder's block has to close before the dirty mark is
 * checked, because its reads are settled when it goes out of scope.
 */
#include "runtime/client/world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/client/client_data.hpp"
#include "runtime/data/dependencies.hpp"
#include "runtime/expr/expr.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/enums/bindings.hpp"

namespace ui {
namespace {

// Compiles the text afresh on each call, so nothing carries over between evaluations except what
// lives in the scope, the diagnostics and the recorder. Both pointers may be left null by callers
// that check neither faults nor reads.
Value eval(const std::string& text, const Scope& scope, Diagnostics* d = nullptr,
           ReadRecorder* rec = nullptr) {
  EvalEnv env;
  env.diagnostics = d;
  return evaluate(*compile(text), scope, env, rec);
}

TEST(World, SingleComponentsAreReadByPath) {
  World w("BattleWorld");
  w.single("HudConfigSingleComponent").set("show_controls", Value(true));
  NameScope scope;
  scope.set("hud", w.single("HudConfigSingleComponent").root());
  EXPECT_EQ(eval("hud.show_controls", scope), Value(true));
  EXPECT_EQ(w.find_single("Nothing"), nullptr);
}

TEST(World, GroupsFilterByRequiredComponentsInCreationOrder) {
  World w("BattleWorld");
  const EntityId a = w.create_entity();
  const EntityId b = w.create_entity();
  const EntityId c = w.create_entity();
  w.add_component(a, "PlayerComponent", parse_json(R"({"hp_normalized": 0.5})"));
  w.add_component(b, "PlayerComponent", parse_json(R"({"hp_normalized": 0.9})"));
  w.add_component(b, "SelfComponent");
  w.add_component(c, "CapturePointMarkerComponent", parse_json(R"({"owner_team_id": -1})"));
  const std::vector<std::string> self{"SelfComponent"};
  const World::Group& player = w.group("PlayerComponent", self, true);
  const World::Group& all = w.group("PlayerComponent", {}, true);
  // Asking again with the same component, filter and flag must give back the same group object,
  // not a second one with equal contents.
  EXPECT_EQ(&w.group("PlayerComponent", self, true), &player);
  NameScope scope;
  scope.set("player", player)
      .set("players", all)
      .set("points", w.group("CapturePointMarkerComponent"));
  // Entity a lacks SelfComponent, so b is position 0 of the filtered group but position 1 of the
  // unfiltered one; both reads give 0.9.
  EXPECT_EQ(eval("player[0].hp_normalized", scope), Value(0.9));
  EXPECT_EQ(eval("players[1].hp_normalized", scope), Value(0.9));
  EXPECT_EQ(eval("players.length", scope), Value(2));
  // The expected value repeats the subtraction instead of spelling 0.1, since 1 - 0.9 in doubles
  // is not exactly 0.1.
  EXPECT_EQ(eval("1 - player[0].hp_normalized", scope), Value(1 - 0.9));
  std::vector<double> keys;
  // The keys given to the callback are entity ids, not positions.
  all.each([&](const Value& k, const Datum&) { keys.push_back(k.number()); }, nullptr);
  EXPECT_EQ(keys, (std::vector<double>{static_cast<double>(a), static_cast<double>(b)}));
  EXPECT_EQ(eval("points.length", scope), Value(1));
}

TEST(World, AnEmptyGroupReadsAbsentWithoutAFault) {
  World w("BattleWorld");
  NameScope scope;
  scope.set("player", w.group("PlayerComponent", {}, true));
  Diagnostics d;
  EXPECT_EQ(eval("player[0].hp_normalized", scope, &d), Value());
  EXPECT_EQ(eval("player[0].hp_normalized > 0", scope, &d), Value(false));
  EXPECT_EQ(d.size(), 0u);
  // Without numeric indices, positions are not addressed.
  scope.set("plain", w.group("PlayerComponent"));
  // The same diagnostics object was still empty after the reads above, so the single entry comes
  // from this one.
  EXPECT_EQ(eval("plain[0]", scope, &d), Value());
  EXPECT_EQ(d.size(), 1u);
}

TEST(World, MembershipChangesReachTheGroupsReaders) {
  World w("BattleWorld");
  const World::Group& player = w.group("PlayerComponent", {}, true);
  NameScope scope;
  scope.set("player", player);
  DependencyIndex index;
  const BindingId id = index.add();
  {
    auto rec = index.record(id);
    // The group is empty, yet the failed read must be recorded too; otherwise the first member to
    // arrive would not dirty the binding.
    EXPECT_EQ(eval("player[0].hp", scope, nullptr, &rec), Value());
  }
  const EntityId e = w.create_entity();
  EXPECT_FALSE(index.is_dirty(id));  // no component yet, so no member
  w.add_component(e, "PlayerComponent", parse_json(R"({"hp": 3})"));
  EXPECT_TRUE(index.is_dirty(id));
  {
    auto rec = index.record(id);
    EXPECT_EQ(eval("player[0].hp", scope, nullptr, &rec), Value(3));
  }
  // Membership stays the same here, so the binding is reached through its read of the component's
  // own hp field.
  w.component(e, "PlayerComponent").set("hp", Value(2));
  EXPECT_TRUE(index.is_dirty(id));
  {
    auto rec = index.record(id);
    EXPECT_EQ(eval("player[0].hp", scope, nullptr, &rec), Value(2));
  }
  w.destroy_entity(e);
  EXPECT_TRUE(index.is_dirty(id));
  EXPECT_EQ(eval("player.length", scope), Value(0));
}

TEST(World, CallableFieldsAreCalledWithTheirArguments) {
  World w("BattleWorld");
  w.single("HudConfigSingleComponent")
      .set("layout_descr", parse_json(R"({"controls": {"service": {"w": 64}}})"));
  // The callable gets the evaluated arguments in call order. For "service" it finds
  // controls.service.w = 64 and returns (64, 10); "radar" has no entry, so the record check fails
  // and the result is absent. The second argument, hud.layout_state, is never set, but it still
  // counts towards the three.
  w.set_callable("HudConfigSingleComponent", "get_size", [](std::span<const Value> args) -> Value {
    if (args.size() != 3 || !args[2].is_text()) return Value();
    const Value& entry = args[0].get("controls").get(args[2].text());
    if (!entry.is_record()) return Value();
    return Value(Vec2{entry.get("w").number(), 10});
  });
  NameScope scope;
  scope.set("hud", w.single("HudConfigSingleComponent").root());
  EXPECT_EQ(eval("hud.get_size(hud.layout_descr, hud.layout_state, \"service\")", scope),
            Value(Vec2{64, 10}));
  EXPECT_EQ(eval("hud.get_size(hud.layout_descr, hud.layout_state, \"radar\")", scope), Value());
  const EntityId e = w.create_entity();
  w.add_component(e, "EquipmentComponent", parse_json(R"({"armor": 30, "max_armor": 120})"));
  w.set_callable(e, "EquipmentComponent", "armor_str", [](std::span<const Value> a) -> Value {
    return Value(std::to_string(static_cast<int>(a[0].number())) + "/" +
                 std::to_string(static_cast<int>(a[1].number())));
  });
  scope.set("item", w.component(e, "EquipmentComponent").root());
  EXPECT_EQ(eval("item.armor_str(item.armor, item.max_armor)", scope), Value("30/120"));
}

TEST(World, EventsQueueByTypeUntilCleared) {
  World w("BattleWorld");
  w.post_event("UIKillFeedEvent",
               parse_json(R"({"victim_type": {"$enum": "UIKillFeedEventPlayerType.ENEMY"}})"));
  w.post_event("UIKillFeedEvent",
               parse_json(R"({"victim_type": {"$enum": "UIKillFeedEventPlayerType.ALLY"}})"));
  w.post_event("ScoreNotificationEvent", parse_json(R"({"score": 100})"));
  NameScope scope;
  // The root is put in the scope once and read again after the clear, so clearing has to empty the
  // queue in place and keep this root usable.
  scope.set("kills", w.events("UIKillFeedEvent").root());
  EXPECT_EQ(eval("kills.length", scope), Value(2));
  EXPECT_EQ(eval("kills[0].victim_type == UIKillFeedEventPlayerType.ENEMY", scope), Value(true));
  w.clear_events("UIKillFeedEvent");
  EXPECT_EQ(eval("kills.length", scope), Value(0));
  EXPECT_EQ(w.events("ScoreNotificationEvent").root().size(), 1u);
}

TEST(World, BadEntityOperationsAreErrors) {
  World w("Flow");
  EXPECT_THROW(w.add_component(99, "X"), std::invalid_argument);
  const EntityId e = w.create_entity();
  // The entity exists but has no such component: component() throws, while find_component()
  // answers the same question with null.
  EXPECT_THROW(w.component(e, "X"), std::invalid_argument);
  EXPECT_EQ(w.find_component(e, "X"), nullptr);
}

TEST(ClientData, HoldsModelsWorldsAndSettings) {
  ClientData client;
  client.view_model("matchmaking_view").set("active", Value(true));
  client.flow_data("GameOptionsModel").set("dev_mode", Value(false));
  EXPECT_EQ(client.find_view_model("matchmaking_view")->get("active"), Value(true));
  EXPECT_EQ(client.find_view_model("nothing"), nullptr);
  EXPECT_EQ(client.find_flow_data("GameOptionsModel")->get("dev_mode"), Value(false));
  for (std::string_view n : ClientData::kWorldNames) EXPECT_EQ(client.world(n).name(), n);
  EXPECT_THROW(client.world("OtherWorld"), std::invalid_argument);
}

TEST(ClientData, TranslatedBindingsFollowTheLanguage) {
  ClientData client;
  client.set_translation("play", "Play");
  // Taken once, before the translation changes, and used to the end: later evaluations must see
  // the new text through this same environment.
  EvalEnv env = client.env();
  NameScope scope;
  DependencyIndex index;
  const BindingId tr = index.add();
  const BindingId plain = index.add();
  const ExprPtr e = compile("tr(\"play\")");
  {
    auto rec = index.record(tr);
    EXPECT_EQ(evaluate(*e, scope, env, &rec), Value("Play"));
  }
  {
    auto rec = index.record(plain);
    // This binding never calls tr, so it shows that a translation change leaves unrelated bindings
    // clean.
    evaluate(*compile("1 + 1"), scope, env, &rec);
  }
  client.set_translation("play", "Spielen");
  EXPECT_TRUE(index.is_dirty(tr));
  EXPECT_FALSE(index.is_dirty(plain));
  {
    auto rec = index.record(tr);
    EXPECT_EQ(evaluate(*e, scope, env, &rec), Value("Spielen"));
  }
  // No translation is written here; the change of language alone must dirty what was translated.
  client.set_language("de");
  EXPECT_TRUE(index.is_dirty(tr));
  // Unknown keys go to the client's diagnostics.
  EXPECT_EQ(evaluate(*compile("tr(\"nope\")"), scope, env), Value("nope"));
  EXPECT_EQ(client.diagnostics().size(), 1u);
}

TEST(ClientData, GroupingSeparatorReachesFormats) {
  ClientData client;
  client.set_grouping_separator(".");
  NameScope scope;
  EXPECT_EQ(evaluate(*compile("format(\"{:n}\", [1234567])"), scope, client.env()),
            Value("1.234.567"));
}

}  // namespace
}  // namespace ui
