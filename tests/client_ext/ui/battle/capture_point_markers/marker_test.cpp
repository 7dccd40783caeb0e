// Capture point markers over the HUD host: the edge arrow's direction and colour, the text
// column, the scope dimming, hiding while the player captures, countdowns and the distance
// scale.
#include "client_ext/ui/battle/capture_point_markers/marker.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "client_ext/ui/battle/styles.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"

namespace ui {
namespace {

using battle::S;
using battle_test::at;
// Shared style table of the markers. The colour expectations below read from it, so a restyled
// ally or enemy colour moves the tests along with it.
const auto& CM = S.CAPTURE_MARKER;
constexpr std::string_view kType = "CapturePointMarkerComponent";
// Side of the gauge at scale 1, 33.8 points. The tests multiply it by the distance scale they
// expect: 1.4 at 15 units, 1.1 at 30 and 0.7 at 60, so a marker 60 units away is 23.66 wide.
constexpr double kSide = 26 * 1.3;

// Opens the battle HUD with the marker words translated and the scope overlay off. A test then
// adds entities through point(), changes single component fields with set() and reads the laid-out
// result back through part(). Nothing is reopened between steps, so each later expectation also
// checks that a marker follows live data.
class CapturePoints : public ::testing::Test, public battle_test::BattleSession {
 protected:
  void SetUp() override {
    session.set("translations.capture_point_attack", Value("Attack"));
    session.set("translations.capture_point_defend", Value("Defend"));
    session.set("translations.capture_point_active_in", Value("Active in {}"));
    session.set("worlds.BattleWorld.AimHudSingleComponent.draw_scope_overlay", Value(false));
    open();
  }
  // Adds a point from a full set of defaults: visible, 30 units straight ahead, half captured and
  // held by the player's own team. Fields in `extra` win over these, so a test names just what it
  // is about. The returned id is what set() needs to change the point later.
  EntityId point(Record extra = {}) {
    Record r{{"visible", true},
             {"is_being_captured_by_player", false},
             {"show_out_screen", true},
             {"source_transform", at(0, 0, 30)},
             {"progress", 0.5},
             {"is_player_team_owned", true},
             {"actual_owner_team_id", TeamIdConstantsUI.TEAM_1},
             {"description", "A"},
             {"icon", ""},
             {"show_activation_cd", false},
             {"activation_cd_s", 0},
             {"show_deactivation_cd", false},
             {"deactivation_cd_s", 0},
             {"distance_str", "30 m"}};
    r.merge(extra);
    return add(kType, r);
  }
  // Markers are addressed by the order in which their points were added, starting at 0.
  Control& marker(std::size_t k = 0) { return *cells("capture_points").at(k); }
  Control& part(std::string_view name, std::size_t k = 0) { return get(marker(k), name); }
};

// One entity is moved past each screen edge in turn, then handed from owner to owner while it
// still stands below the screen at (0, -100, 10). That last position matters: on screen the arrow
// is hidden and the colour checks would have no arrow to look at.
TEST_F(CapturePoints, OffScreenTheArrowTurnsTowardTheEdgeInItsOwnersColour) {
  constexpr double pi = std::numbers::pi;
  struct Case {
    Value transform;
    std::string direction;
    double angle;
  };
  const EntityId id = point();
  EXPECT_EQ(states(part("border_arrow")).front(), "none");
  EXPECT_FALSE(part("border_arrow").visible()) << "no arrow on screen";
  for (const Case& c :
       {Case{at(-100, 0, 10), "left", 0}, Case{at(100, 0, 10), "right", pi},
        Case{at(0, 100, 10), "top", pi / 2}, Case{at(0, -100, 10), "bottom", -pi / 2}}) {
    set(id, kType, "source_transform", c.transform);
    SCOPED_TRACE(c.direction);
    EXPECT_EQ(states(part("border_arrow")).front(), c.direction);
    // An assertion and not an expectation, because the next lines take front() of the drawn items,
    // which must not run for a hidden arrow.
    ASSERT_TRUE(part("border_arrow").visible());
    // The angle is recovered from the first column of the item's matrix. The arrow points left
    // unturned, so left is 0 and top a quarter turn. atan2 answers between -pi and pi, so for
    // "right" a slightly negative yx would come out near -pi and miss the expected pi.
    EXPECT_NEAR(std::atan2(items(part("border_arrow")).front().transform.yx,
                           items(part("border_arrow")).front().transform.xx),
                c.angle, 1e-9);
  }
  struct Owner {
    Value team;
    bool ours;
    Color color;
  };
  // The owner id outranks the ownership flag for the arrow: the third row says the point is the
  // player's but held by NONE, and the arrow is white, not the ally colour.
  for (const Owner& o : {Owner{TeamIdConstantsUI.TEAM_1, true, CM.CAPTURE_POINT_ALLY_COLOR},
                         Owner{TeamIdConstantsUI.TEAM_2, false, CM.CAPTURE_POINT_ENEMY_COLOR},
                         Owner{TeamIdConstantsUI.NONE, true, COLOR.WHITE}}) {
    set(id, kType, "actual_owner_team_id", o.team);
    set(id, kType, "is_player_team_owned", o.ours);
    EXPECT_EQ(color(part("border_arrow")), o.color);
  }
  // Nobody holds it: "attack", and the fill follows the ownership flag alone.
  set(id, kType, "is_player_team_owned", false);
  EXPECT_EQ(text(part("attack_or_defend")), "Attack");
  EXPECT_EQ(color(part("fill")), CM.CAPTURE_POINT_ENEMY_COLOR);
}

// The point is far to the left and 60 units ahead, so its marker is held at the edge: x is 40 + 25
// = 65 and the width 33.8 * 0.7 = 23.66.
TEST_F(CapturePoints, AreHeldInsideTheSafeAreaOnlyWhenShownOffScreen) {
  const EntityId id = point({{"source_transform", at(-100, 0, 60)}});
  // 25 points inside the 40-point safe inset, at scale 0.7.
  EXPECT_DOUBLE_EQ(must_rect(part("capture_point_marker")).x, 40 + 25);
  EXPECT_DOUBLE_EQ(must_rect(part("capture_point_marker")).w, kSide * 0.7);
  set(id, kType, "show_out_screen", false);
  // The flag hides the inner marker, not the cell around it. The cell still has a rectangle to
  // measure, and it now sits at 0 instead of at the inset.
  EXPECT_FALSE(part("capture_point_marker").visible());
  EXPECT_DOUBLE_EQ(must_rect(marker()).x, 0) << "held at the edge without indent";
}

// The gap between gauge and text is 5 points times the marker's scale, on whichever side the text
// stands. At 15 units that is 5 * 1.4 = 7.
TEST_F(CapturePoints, TheTextColumnStandsUnderTheGaugeAndOverItAtTheBottomEdge) {
  const EntityId id = point({{"source_transform", at(0, 0, 15)}});
  const layout::Rect gauge = must_rect(part("capture_point_marker"));
  EXPECT_NEAR(gauge.w, kSide * 1.4, 1e-9) << "1.4 at 15 units";
  EXPECT_NEAR(must_rect(part("text_column")).y, gauge.bottom() + 5 * 1.4, 1e-9);
  set(id, kType, "source_transform", at(0, -100, 15));
  // At the bottom edge the scale is read back from the gauge itself as held.w / kSide, so the
  // check holds for whatever distance the moved point has.
  const layout::Rect held = must_rect(part("capture_point_marker"));
  EXPECT_EQ(states(part("text_column")).front(), "text_on_top");
  EXPECT_NEAR(must_rect(part("text_column")).bottom(), held.y - 5 * held.w / kSide, 1e-9);
  set(id, kType, "show_out_screen", false);
  // The point has not moved, yet the text returns below the gauge: the flip needs the marker to be
  // held at the edge, not merely a point beneath the screen.
  EXPECT_EQ(states(part("text_column")).front(), "text_on_bottom");
}

TEST_F(CapturePoints, ShowCountdownsWithOneDecimalAndTheDistanceAsGiven) {
  const EntityId id = point({{"show_activation_cd", true},
                             {"activation_cd_s", 4.25},
                             {"show_deactivation_cd", true},
                             {"deactivation_cd_s", 12}});
  // 4.25 is exact in binary, so this pins how a tie is rounded: up to 4.3, where rounding half to
  // even would print 4.2. The value fills the {} of the translated phrase, while the deactivation
  // countdown below is a bare number that keeps its decimal even for a whole 12.
  EXPECT_EQ(text(part("activation_cd")), "Active in 4.3");
  EXPECT_EQ(text(part("deactivation_cd")), "12.0");
  EXPECT_EQ(text(part("distance")), "30 m");
  EXPECT_EQ(text(part("attack_or_defend")), "Defend");
  set(id, kType, "show_activation_cd", false);
  EXPECT_FALSE(part("activation_cd").visible());
  set(id, kType, "distance_str", Value(""));
  // At 30 units the marker is scaled 1.1.
  EXPECT_NEAR(must_rect(part("distance")).h, 17 * 1.1, 1e-9) << "an empty row keeps its height";
}

// Two points are needed: capturing the first must not hide the second, and the scope must dim a
// marker that is still on show.
TEST_F(CapturePoints, HideTheOneThePlayerCapturesAndDimAllInTheScope) {
  const EntityId a = point();
  point({{"description", "B"}, {"source_transform", at(2, 0, 30)}});
  set(a, kType, "is_being_captured_by_player", true);
  // The captured marker is hidden but keeps its cell, so "B" is still found at index 1.
  EXPECT_FALSE(marker(0).visible());
  EXPECT_TRUE(marker(1).visible());
  session.set("worlds.BattleWorld.AimHudSingleComponent.draw_scope_overlay", Value(true));
  // The scope multiplies the background's own alpha of 0.8 by 64/255, giving about 0.2. Switching
  // the overlay off must bring back the full 0.8.
  EXPECT_NEAR(color(part("bg", 1))->a, 0.8 * 0x40 / 255.0, 1e-6);
  session.set("worlds.BattleWorld.AimHudSingleComponent.draw_scope_overlay", Value(false));
  EXPECT_NEAR(color(part("bg", 1))->a, 0.8, 1e-6);
}

// Label and icon exclude each other. Setting the icon on a live marker swaps them, with the
// description left as it was.
TEST_F(CapturePoints, AnIconReplacesTheLabel) {
  const EntityId id = point();
  EXPECT_TRUE(part("label").visible());
  EXPECT_EQ(text(part("label")), "A");
  EXPECT_FALSE(part("icon").visible());
  set(id, kType, "icon", Value("/client_ext/sprites/battle/points/flag.sprite"));
  EXPECT_FALSE(part("label").visible());
  ASSERT_TRUE(part("icon").visible());
  EXPECT_EQ(sprite(part("icon")), "/client_ext/sprites/battle/points/flag.sprite");
}

}  // namespace
}  // namespace ui
