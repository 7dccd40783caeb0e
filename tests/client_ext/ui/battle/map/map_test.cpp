// The battle map on a 200-point screen over the zone (0, 0)-(100, 100): the radar and minimap
// swap, markers land where their objects stand and look as their components say, and the safe
// rings follow their transforms at their world size.
#include "client_ext/ui/battle/map/map.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "runtime/client/transforms.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/dump.hpp"

namespace ui::battle::map {
namespace {

// The zone of 100 by 100 units fills the 200-point screen, so the minimap draws 2 points per unit.
// The radar shows 25 units from its centre to its edge, 100 points, which is 4 points per unit.
constexpr const char* kMap = R"({"visible": true, "sprite_path": "/maps/harbour.sprite",
  "north_direction": 0, "zone_tl": {"$vec2": [0, 0]}, "zone_br": {"$vec2": [100, 100]},
  "radar_rotate": false, "radar_radius": 25})";

class BattleMap : public ::testing::Test {
 protected:
  // Only fills in the map's settings and leaves the screen closed, so that each test can add its
  // markers first and then call open().
  BattleMap() {
    session.set_device({.width = 200, .height = 200});
    world().single("MinimapSingleComponent").set(Path{}, parse_json(kMap));
  }
  World& world() { return session.data().world("BattleWorld"); }
  // Returns the entity's id for tests that change the component later; the others rely on the
  // order of adding.
  EntityId add(std::string_view type, const char* json) {
    const EntityId id = world().create_entity();
    world().add_component(id, type, parse_json(json));
    return id;
  }
  void open() {
    session.open(MAP_KEY);
    session.frame(0);
  }
  void set(const std::string& path, const char* json) {
    session.set("worlds.BattleWorld." + path, parse_json(json));
  }
  std::optional<layout::Rect> rect(Control& c) {
    session.scene();
    return input::input(session.runtime()).screen_rect(c);
  }
  // The centre of a shown control on screen, or nothing.
  std::optional<Vec2> centre(Control& c) {
    // A hidden control gives nothing even if it still has a rectangle, so expect_at() reports it
    // as hidden instead of comparing a stale place.
    const auto r = rect(c);
    if (!r || !c.visible()) return std::nullopt;
    return Vec2{r->x + r->w / 2, r->y + r->h / 2};
  }
  // The angle in degrees is read back from the control's own transform, without its parents'
  // turns. Rounding to whole degrees removes the floating-point error, so tests can compare it
  // exactly.
  double turn(Control& c) {
    const layout::Affine a = session.scene().engine_of(c)->local_transform(c);
    return std::round(std::atan2(a.yx, a.xx) * 180 / std::numbers::pi);
  }
  // The controls named `name`, in tree order, shown or not.
  std::vector<Control*> all(std::string_view name) {
    std::vector<Control*> out;
    // The lambda receives itself as its first argument in order to recurse. A parent is added
    // before its children, and siblings keep their order, which the tests use to match markers to
    // the entities they added.
    auto walk = [&](auto& self, Control& c) -> void {
      if (c.name() == name) out.push_back(&c);
      for (const auto& child : c.children()) self(self, *child);
    };
    for (Control* s : session.screens()) walk(walk, *s);
    return out;
  }
  // With no match the test ends by the exception, as there is nothing to return. With several it
  // goes on with the first, already marked as failed.
  Control& only(std::string_view name) {
    const std::vector<Control*> found = all(name);
    EXPECT_EQ(found.size(), 1u) << name;
    if (found.empty()) throw std::runtime_error("no " + std::string(name));
    return *found.front();
  }
  std::vector<std::string> states(Control& c) {
    std::vector<std::string> out;
    const Value shown = session.describe(c);
    for (const Value& s : shown.get("states").record().positional()) out.push_back(s.text());
    return out;
  }
  // Takes the session's output as it reads, so a second call reports only what has come since the
  // first.
  std::vector<std::string> diagnostics() {
    std::vector<std::string> out;
    for (const Value& line : session.take_output())
      if (line.get("diagnostic").is_text()) out.push_back(line.get("diagnostic").text());
    return out;
  }

  Session session;
};

// The assertion for a hidden marker leaves only this helper; the calling test is marked as failed
// and carries on.
void expect_at(const std::optional<Vec2>& got, Vec2 want, const std::string& what) {
  ASSERT_TRUE(got) << what << ": hidden";
  EXPECT_NEAR(got->x, want.x, 1e-6) << what;
  EXPECT_NEAR(got->y, want.y, 1e-6) << what;
}

TEST_F(BattleMap, ShowsTheRadarWhileItIsEnabledAndTheMinimapOtherwiseSwappingLive) {
  open();
  Control& slot = session.get("minimap");
  // The slot must hold exactly one child, so a swap that left the old map beside the new one would
  // fail here.
  auto shown = [&] {
    EXPECT_EQ(slot.children().size(), 1u);
    return slot.children().empty() ? std::string() : slot.children()[0]->name();
  };
  EXPECT_EQ(shown(), "map") << "radar_enabled absent";
  // The first value, false, means the same as the absent field, so the minimap must stay; the
  // later ones switch there and back.
  for (const char* enabled : {"false", "true", "false", "true"}) {
    set("MinimapSingleComponent.radar_enabled", enabled);
    EXPECT_EQ(shown(), std::string(enabled) == "true" ? "radar" : "map") << enabled;
  }
  EXPECT_EQ(diagnostics(), std::vector<std::string>{});
}

TEST_F(BattleMap, MarkersLandOnTheMinimapByZoneAndNorth) {
  add("CapturePointMarkerComponent",
      R"({"source_transform": {"position": [25, 0, 75]}, "visible": true})");
  open();
  Control& point = only("capture_point_marker");
  // Position x runs across the map and z runs down it, at 2 points per unit: (25, 75) lands on
  // (50, 150).
  expect_at(centre(point), {50, 150}, "north 0");
  set("MinimapSingleComponent.north_direction", "90");
  // Measured from the centre (100, 100), the marker moves from (-50, 50) to (50, 50), from the
  // lower left to the lower right.
  expect_at(centre(point), {150, 150}, "north 90 turns the zone's left side to the bottom");
  set("MinimapSingleComponent.zone_br", R"({"$vec2": [50, 100]})");
  set("MinimapSingleComponent.north_direction", "0");
  // Half the zone's width now fills the same 200 points, so x = 25 lands at 25 / 50 * 200 = 100,
  // while z keeps its scale and stays at 150.
  expect_at(centre(point), {100, 150}, "a narrower zone widens the picture's scale");
}

TEST_F(BattleMap, TheRadarCentresOnThePlayersLiveAvatarAndTurnsWithItWhenAsked) {
  set("MinimapSingleComponent.radar_enabled", "true");
  add("AvatarMarkersComponent", R"({"source_transform": {"position": [50, 0, 50], "yaw": 90},
      "show_map_marker": true, "visible": true, "is_player": true, "is_active": true,
      "is_dead": false, "order": 1})");
  const EntityId other = add("AvatarMarkersComponent", R"({
      "source_transform": {"position": [60, 0, 50], "yaw": 0}, "show_map_marker": true,
      "visible": true, "is_teammate": true, "order": 2})");
  open();
  std::vector<Control*> avatars = all("map_marker");
  ASSERT_EQ(avatars.size(), 2u);
  expect_at(centre(*avatars[0]), {100, 100}, "the player's avatar is the radar's centre");
  expect_at(centre(*avatars[1]), {140, 100}, "10 units right at a radius of 25: 40 points");
  EXPECT_EQ(turn(*avatars[0]), 90);
  set("MinimapSingleComponent.radar_rotate", "true");
  // The player's yaw of 90 is now the radar's upward direction. The other avatar's offset of (40,
  // 0) turns to (0, -40), and its own yaw of 0 is drawn as 0 - 90 = -90.
  expect_at(centre(*avatars[1]), {100, 60}, "turning with the player, who faces right");
  EXPECT_EQ(turn(*avatars[0]), 0) << "the centre's own avatar faces up";
  EXPECT_EQ(turn(*avatars[1]), -90);
  // Dead, the player's avatar is no centre: the radar turns by north about the zone's centre.
  world().component(world().entities()[0], "AvatarMarkersComponent").set("is_dead", Value(true));
  session.frame(0);
  // The player stood at (50, 50), which is also the zone's centre, so the place on screen changes
  // only because the radar has stopped turning with the yaw and uses north 0 again.
  expect_at(centre(*avatars[1]), {140, 100}, "the zone's centre without a live player");
  // The other avatar is at (60, 50); being watched makes it the centre, so its marker moves from
  // 140 to 100.
  world().component(other, "AvatarMarkersComponent").set("is_observable_by_player", Value(true));
  session.frame(0);
  expect_at(centre(*avatars[1]), {100, 100}, "the watched avatar is the centre now");
  EXPECT_EQ(diagnostics(), std::vector<std::string>{});
}

TEST_F(BattleMap, AvatarMarkersTellRelationAndLife) {
  struct Case {
    const char* fields;
    std::vector<std::string> states;
    bool turns;
    bool bomb;
  };
  // The flags overlap on purpose to fix which one wins: a copy over the player, the player over a
  // squadmate, a squadmate over a teammate, and dead over team lead. With no relation flag the
  // avatar is an enemy. Only the first three relations turn with the yaw of 30.
  const Case cases[] = {
      {R"("is_player_copy": true, "is_player": true)", {"me_copy", "alive"}, true, false},
      {R"("is_player": true, "is_squadmate": true)", {"me", "alive"}, true, false},
      {R"("is_squadmate": true, "is_teammate": true)", {"squadmate", "alive"}, true, true},
      {R"("is_teammate": true, "show_team_lead": true)", {"ally", "team_lead"}, false, false},
      {R"("is_dead": true, "show_team_lead": true)", {"enemy", "dead"}, false, false},
  };
  for (const Case& c : cases) {
    add("AvatarMarkersComponent",
        (std::string(R"({"source_transform": {"position": [50, 0, 50], "yaw": 30},
          "show_map_marker": true, "visible": true, "show_bomb": )") +
         (c.bomb ? "true, " : "false, ") + c.fields + "}")
            .c_str());
  }
  open();
  const std::vector<Control*> avatars = all("map_marker");
  ASSERT_EQ(avatars.size(), std::size(cases));
  // Markers stand in the tree in the order their entities were added, so index i means the same
  // case in both lists.
  for (std::size_t i = 0; i < avatars.size(); ++i) {
    Control& a = *avatars[i];
    EXPECT_EQ(states(a), cases[i].states) << cases[i].fields;
    EXPECT_EQ(turn(a), cases[i].turns ? 30 : 0) << cases[i].fields;
    // The first child is the avatar's picture and the third the bomb sign. The picture's width is
    // checked below: 64 points, or 64 * 0.7 = 44.8 for a dead avatar.
    ASSERT_EQ(a.children().size(), 3u);
    EXPECT_EQ(a.children()[2]->visible(), cases[i].bomb) << cases[i].fields;
    // The markers' sprites are 64 points; a dead avatar's picture is drawn at 0.7 of it.
    EXPECT_DOUBLE_EQ(session.scene().rect(*a.children()[0])->w,
                     cases[i].states[1] == "dead" ? 44.8 : 64);
  }
  world().component(world().entities()[0], "AvatarMarkersComponent").set("visible", Value(false));
  session.frame(0);
  EXPECT_FALSE(avatars[0]->visible()) << "hidden unless shown on the map and visible";
}

TEST_F(BattleMap, CapturePointsBombZonesAndBombsTellTheirState) {
  const char* at = R"("source_transform": {"position": [50, 0, 50]})";
  // The string built here is a temporary that lives until the end of the full expression, so the
  // c_str() pointers passed to add() below stay valid for the call.
  auto with = [&](const char* fields) { return "{" + std::string(at) + ", " + fields + "}"; };
  add("CapturePointMarkerComponent",
      with(R"("visible": true, "owner_team_id": 2, "is_player_team_owned": true,
              "icon": "/points/a.sprite", "description": "A")")
          .c_str());
  // Same owner id as the point before, so ally or enemy is decided by is_player_team_owned and not
  // by the id. The empty icon path leaves the point without a picture.
  add("CapturePointMarkerComponent",
      with(R"("visible": true, "owner_team_id": 2, "is_player_team_owned": false,
              "icon": "", "description": "B")")
          .c_str());
  // An owner of NONE makes the point free even though is_player_team_owned is true. It has no icon
  // field at all, which must act like an empty one.
  add("CapturePointMarkerComponent",
      with(R"("visible": true, "owner_team_id": {"$enum": "TeamIdConstantsUI.NONE"},
              "is_player_team_owned": true, "description": "C")")
          .c_str());
  add("BombZoneMarkerComponent", with(R"("show": true, "attack": true, "zone_name": "A")").c_str());
  add("BombZoneMarkerComponent",
      with(R"("show": true, "attack": false, "zone_name": "B")").c_str());
  const EntityId bomb =
      add("BombMarkerComponent",
          with(R"("show": true, "hint": {"$enum": "BombMarkerHintType.PICK_UP"})").c_str());
  open();
  const std::vector<Control*> points = all("capture_point_marker");
  ASSERT_EQ(points.size(), 3u);
  const char* point_states[] = {"ally", "enemy", "free"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(states(*points[i]), std::vector<std::string>{point_states[i]});
    const Value shown = session.describe(*points[i]);
    const auto& kids = shown.get("children").record().positional();
    // Only the first point has an icon path; for the other two, child 2 is shown in place of child
    // 1.
    const bool icon = i == 0;
    EXPECT_EQ(kids[1].get("visible"), Value(icon)) << point_states[i];
    EXPECT_EQ(kids[2].get("visible"), Value(!icon)) << point_states[i];
  }
  const std::vector<Control*> zones = all("bomb_zone_marker");
  ASSERT_EQ(zones.size(), 2u);
  EXPECT_EQ(states(*zones[0]), std::vector<std::string>{"attack"});
  EXPECT_EQ(states(*zones[1]), std::vector<std::string>{"defend"});
  Control& bomb_marker = only("bomb_marker");
  EXPECT_TRUE(bomb_marker.visible());
  world()
      .component(bomb, "BombMarkerComponent")
      .set("hint", parse_json(R"({"$enum": "BombMarkerHintType.DEFUSE"})"));
  // The component was changed directly in the world, so a frame is run before the marker is read
  // again.
  session.frame(0);
  EXPECT_FALSE(bomb_marker.visible()) << "only a bomb to pick up is marked";
}

TEST_F(BattleMap, SafeRingsFollowTheirTransformsAtTheirWorldSize) {
  // The current ring follows a named transform through a handle, while the next ring carries its
  // position by value. Moving or erasing "ring" must therefore affect the first alone.
  world().transforms().set("ring", parse_json(R"({"position": [50, 0, 50]})"));
  world()
      .single("SafeRingPublicSingleComponent")
      .set(Path{},
           parse_json(R"({"ui_ring_radius": 40, "ui_ring_transform_ptr": {"$transform": "ring"},
          "ring_next_wait_radius": 0, "ring_next_wait_transform": {"position": [60, 0, 40]}})"));
  open();
  Control& current = only("current_ring");
  Control& next = only("next_ring");
  expect_at(centre(current), {100, 100}, "the current ring on its transform");
  EXPECT_DOUBLE_EQ(rect(current)->w, 160) << "80 world units at 2 points each";
  EXPECT_FALSE(next.visible()) << "a ring of radius 0 is hidden";
  set("SafeRingPublicSingleComponent.ring_next_wait_radius", "10");
  // (60, 40) at 2 points per unit is (120, 80), and a radius of 10 gives a width of 10 * 2 * 2 =
  // 40.
  expect_at(centre(next), {120, 80}, "the next ring, placed by value");
  EXPECT_DOUBLE_EQ(rect(next)->w, 40);
  world().transforms().set("ring", parse_json(R"({"position": [-20, 0, 50]})"));
  session.frame(0);
  // x = -20 lands at -40: the place is not clamped to the map, so a ring can lie partly or wholly
  // outside it.
  expect_at(centre(current), {-40, 100}, "moved with its transform, beyond the map's edge");
  world().transforms().erase("ring");
  session.frame(0);
  EXPECT_FALSE(current.visible()) << "a stale handle hides the ring";
  EXPECT_TRUE(next.visible());
  set("MinimapSingleComponent.radar_enabled", "true");
  // all() also counts hidden controls, so a total of 0 means the rings have left the tree with the
  // minimap and are not merely hidden.
  EXPECT_EQ(all("current_ring").size() + all("next_ring").size(), 0u) << "the radar has no rings";
  EXPECT_EQ(diagnostics(), std::vector<std::string>{});
}

// A material that can't share the draw packet is reported as a diagnostic, but it must not cost
// the bomb its place in the draw list.
TEST_F(BattleMap, ARadarHoldingABombReportsItsSecondMaterialAndStillDraws) {
  set("MinimapSingleComponent.radar_enabled", "true");
  add("BombMarkerComponent", R"({"source_transform": {"position": [50, 0, 50]}, "show": true,
      "hint": {"$enum": "BombMarkerHintType.PICK_UP"}})");
  open();
  session.take_output();
  Control& screen = *session.screens().at(0);
  // Building the draw list needs the screen's laid-out geometry, taken here from the engine that
  // owns the screen.
  const draw::DrawList list = draw::build_draw_list(
      session.runtime(), screen, draw::EngineGeometry(*session.scene().engine_of(screen)));
  bool bomb_drawn = false;
  // One Radial item anywhere in the list is enough to count the bomb as drawn.
  for (const draw::DrawItem& item : list.items) bomb_drawn |= item.kind == draw::ItemKind::Radial;
  EXPECT_TRUE(bomb_drawn);
  const std::vector<Diagnostic> all_diagnostics = session.data().diagnostics().all();
  ASSERT_FALSE(all_diagnostics.empty());
  // Only the latest diagnostic is examined, so a step added after the list is built must not
  // report anything of its own.
  EXPECT_NE(all_diagnostics.back().message.find("must fit one draw packet"), std::string::npos)
      << all_diagnostics.back().message;
  EXPECT_NE(all_diagnostics.back().message.find("color.mat"), std::string::npos)
      << all_diagnostics.back().message;
}

}  // namespace
}  // namespace ui::battle::map
