#include "client_ext/ui/battle/aim/aim.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client_ext/ui/battle/aim/scope_overlay.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"

namespace ui {
namespace {

using battle_test::HudSession;
using battle_test::rect_text;
using battle_test::square;

constexpr const char* kHolders[] = {"non_damage_hit_notifications", "damage_notifications",
                                    "vital_damage_notifications"};

struct AimScreen : HudSession {
  AimScreen() { open(battle::aim::AIM_KEY); }

  void damage(bool vital, double cross_scale) {
    post("DamageNotificationEvent", {{"is_vital_damage", vital}, {"cross_scale", cross_scale}});
  }
  // The one marker of a holder, or null.
  Control* marker(std::string_view holder) {
    const auto kids = children(std::string("aim/") + std::string(holder));
    EXPECT_LE(kids.size(), 1u) << holder;
    return kids.empty() ? nullptr : kids.front();
  }
};

// A square of `side` points centred on the 1280 x 720 screen.
std::string centred(double side) {
  return square(640, 360, side);
}

// What each kind of hit brings up in the three marker holders as its transition starts: only
// a marker that plays shows, and none shows once it has played.
TEST(Aim, EachKindOfHitShowsItsMarker) {
  struct Shown {
    bool made = false;      // the holder has a marker
    std::string state;      // its state
    std::string at_start;   // its rectangle as its transition starts ("none": hidden)
    double dash_frame = 0;  // the frame its dashes show
  };
  struct Case {
    const char* what;
    const char* type;
    Record fields;
    Shown holders[3];  // non-damage, damage, vital
  };
  const Shown none;
  const Case cases[] = {
      {"a hit without damage, whatever scale it brings",
       "JumperHitNotificationEvent",
       {{"cross_scale", 2}},
       {{true, "finish", centred(120), 3}, none, none}},
      {"a damaging hit, at its cross scale",
       "DamageNotificationEvent",
       {{"is_vital_damage", false}, {"cross_scale", 1.5}},
       {none, {true, "finish", centred(180), 3}, {true, "fatal_finish", "none", 0}}},
      {"a killing hit",
       "DamageNotificationEvent",
       {{"is_vital_damage", true}, {"cross_scale", 1.5}},
       {none, {true, "finish", "none", 3}, {true, "fatal_finish", centred(160), 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AimScreen a;
    a.post(c.type, c.fields);
    a.frame(0);
    for (int h = 0; h < 3; ++h) {
      SCOPED_TRACE(kHolders[h]);
      const Shown& want = c.holders[h];
      Control* m = a.marker(kHolders[h]);
      ASSERT_EQ(m != nullptr, want.made);
      if (!m) continue;
      EXPECT_EQ(a.states(*m), want.state);
      EXPECT_EQ(rect_text(a.rect(*m)), want.at_start);
      EXPECT_EQ(a.var(*m, "dash_frame"), Value(want.dash_frame));
    }
    a.frame(0.5);
    for (const char* holder : kHolders) {
      if (Control* m = a.marker(holder)) {
        EXPECT_FALSE(m->visible()) << holder << " after playing";
      }
    }
  }
}

// The plain square closes from 120 to 90 points, the fatal one from 160 to 90, white and red
// while they move.
TEST(Aim, MarkersCloseInOnTheAimPoint) {
  AimScreen a;
  a.damage(false, 1);
  a.frame(0.125);
  Control* plain = a.marker("damage_notifications");
  EXPECT_EQ(rect_text(a.rect(*plain)), centred(105));
  EXPECT_EQ(a.var(*plain, "dash_color"), Value(Color(1, 1, 1, 1)));

  AimScreen b;
  b.damage(true, 1);
  b.frame(0);
  Control* fatal = b.marker("vital_damage_notifications");
  EXPECT_EQ(b.var(*fatal, "dash_color"), Value(Color(1, 0, 0, 1)));
  b.frame(0.35);
  EXPECT_EQ(b.var(*fatal, "size"), Value(90));
  EXPECT_FALSE(fatal->visible());
}

// Each dash turns about its top-left corner into its corner of the square.
TEST(Aim, TheFourDashesFrameTheSquare) {
  AimScreen a;
  a.post("JumperHitNotificationEvent");
  a.frame(0);
  Control* m = a.marker("non_damage_hit_notifications");
  ASSERT_EQ(m->children().size(), 4u);
  const std::string want[] = {square(602, 322, 44), square(678, 322, 44), square(678, 398, 44),
                              square(602, 398, 44)};
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_EQ(rect_text(a.rect(*m->children()[k])), want[k]) << "dash " << k;
}

// A burst of hits restarts the one marker each time; a hit without damage close by shows its
// own marker at scale 1 beside it.
TEST(Aim, EachHolderShowsOneMarkerThatEveryHitRestarts) {
  AimScreen a;
  a.damage(false, 2);
  a.frame(0.2);
  Control* first = a.marker("damage_notifications");
  const InstanceId id = first->id();
  for (int k = 0; k < 200; ++k) a.damage(false, 1);
  a.frame(0);
  Control* again = a.marker("damage_notifications");
  EXPECT_EQ(again->id(), id);
  EXPECT_EQ(rect_text(a.rect(*again)), centred(120));
  EXPECT_EQ(a.children("aim/damage_notifications").size(), 1u);
  EXPECT_EQ(a.children("aim/vital_damage_notifications").size(), 1u);
  a.post("JumperHitNotificationEvent");
  a.frame(0);
  EXPECT_EQ(rect_text(a.rect(*a.marker("non_damage_hit_notifications"))), centred(120));
  EXPECT_TRUE(a.marker("damage_notifications")->visible());
  a.frame(0.3);
  EXPECT_FALSE(a.marker("damage_notifications")->visible());
  EXPECT_FALSE(a.marker("non_damage_hit_notifications")->visible());
}

// Hits on the player: at most ten arcs, each red as it comes and fading, each gone 1.5 seconds
// after the hit it shows.
TEST(Aim, ArcsForHitsOnThePlayerLiveOneAndAHalfSeconds) {
  AimScreen a;
  std::vector<std::size_t> counts;
  for (int k = 0; k < 11; ++k) {
    a.post("AvatarHitEvent", {{"azimuth", 30.0 * k}});
    counts.push_back(a.children("aim/outgoing_hits_overlay").size());
    if (k == 0) {
      Control& arc = *a.children("aim/outgoing_hits_overlay").front()->children().front();
      EXPECT_EQ(a.var(arc, "color"), Value(COLOR.RED));
    }
    a.frame(0.1);
  }
  EXPECT_EQ(counts, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10}));  // t = 0 .. 1.0
  // The 11th hit (t = 1.0) took the first arc over; the second (t = 0.1) goes at 1.6.
  a.frame(0.4);  // t = 1.5
  EXPECT_EQ(a.children("aim/outgoing_hits_overlay").size(), 10u);
  a.frame(0.1);  // t = 1.6
  EXPECT_EQ(a.children("aim/outgoing_hits_overlay").size(), 9u);
  a.frame(0.8);  // t = 2.4: only the arc taken at 1.0 is left
  EXPECT_EQ(a.children("aim/outgoing_hits_overlay").size(), 1u);
  Control& arc = *a.children("aim/outgoing_hits_overlay").front()->children().front();
  EXPECT_EQ(a.var(arc, "color"), Value(Color(1, 0, 0, 0)));
  a.frame(0.1);  // t = 2.5
  EXPECT_TRUE(a.children("aim/outgoing_hits_overlay").empty());
}

// Each arc points toward its own attacker, seen from the view: at the view's yaw 0 a hit from
// the right lies right of the centre and one from ahead above it; when the view turns right by
// 90 degrees they lie above and to the left.
TEST(Aim, EachArcPointsTowardItsAttackerAsTheViewTurns) {
  AimScreen a;
  a.post("AvatarHitEvent", {{"azimuth", 90}});
  a.post("AvatarHitEvent", {{"azimuth", 0}});
  a.frame(0);
  const auto arcs = a.children("aim/outgoing_hits_overlay");
  ASSERT_EQ(arcs.size(), 2u);
  Control& right = *arcs[0]->children().front();
  Control& ahead = *arcs[1]->children().front();
  // The arc's middle is 150 points out from the centre.
  EXPECT_EQ(rect_text(a.rect(right)), rect_text(layout::Rect{763, 320, 54, 80}));
  EXPECT_EQ(rect_text(a.rect(ahead)), rect_text(layout::Rect{600, 183, 80, 54}));
  a.session.set("camera.yaw", Value(90));
  EXPECT_EQ(rect_text(a.rect(right)), rect_text(layout::Rect{600, 183, 80, 54}));
  EXPECT_EQ(rect_text(a.rect(ahead)), rect_text(layout::Rect{463, 320, 54, 80}));
}

TEST(Aim, TheStunnedLabelShowsUnderTheCrosshairWhileStunned) {
  AimScreen a;
  a.frame(0);
  Control& label = a.session.get("crosshair/stunned");
  EXPECT_FALSE(label.visible());
  a.session.set("worlds.BattleWorld.AimHudSingleComponent.is_stunned", Value(true));
  ASSERT_TRUE(label.visible());
  const auto r = a.rect(label);
  ASSERT_TRUE(r);
  EXPECT_DOUBLE_EQ(r->x + r->w / 2, 640);
  EXPECT_DOUBLE_EQ(r->y + r->h / 2, 420);
  a.session.set("worlds.BattleWorld.AimHudSingleComponent.is_stunned", Value(false));
  EXPECT_FALSE(label.visible());
}

TEST(ScopeOverlay, CoversTheScreenWhileScoped) {
  HudSession h;
  h.open(battle::aim::SCOPE_OVERLAY_KEY);
  Control& scope = h.session.get("scope_overlay/scope");
  EXPECT_FALSE(scope.visible());
  h.session.set("worlds.BattleWorld.AimHudSingleComponent.draw_scope_overlay", Value(true));
  EXPECT_TRUE(scope.visible());
  EXPECT_EQ(rect_text(h.rect(scope)), rect_text(layout::Rect{0, 0, 1280, 720}));
  const Value drawn = h.session.draw("scope_overlay");
  ASSERT_EQ(drawn.get("items").record().positional().size(), 1u);
  const Value& picture = drawn.get("items").record().positional()[0];
  EXPECT_EQ(picture.get("material"), Value(MATERIALS.BLUR_3D_TEXTURE));
  EXPECT_EQ(picture.get("sprite"), Value("/client_ext/sprites/battle/scope_overlay.sprite"));
  EXPECT_EQ(picture.get("layer"), Value("scope"));
}

}  // namespace
}  // namespace ui
