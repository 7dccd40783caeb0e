// Grenade markers over the HUD host: when they show, their colours, the glow and its pulse, and
// the distance scale.
#include "client_ext/ui/battle/grenade_markers/marker.hpp"

#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/battle/styles.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"

namespace ui {
namespace {

using battle::S;
using battle_test::at;
// Expected colours and sizes are read from the style table, so changing a style value there needs
// no edit to the numbers here.
const auto& GM = S.GRENADE_MARKER;
constexpr std::string_view kType = "GrenadeMarkerComponent";

// Each test adds a grenade entity, changes its component fields in place and then reads the first
// marker cell. Nothing is cached between reads, because marker(), icon() and glow() look the
// control up again on every call.
class Grenades : public ::testing::Test, public battle_test::BattleSession {
 protected:
  void SetUp() override { open(); }
  // The defaults describe an unthrown grenade on screen with no pulse. Fields in extra win over
  // them, so a test passes only what differs.
  EntityId grenade(Record extra = {}) {
    Record r{{"should_be_shown", true},
             {"thrown", false},
             {"thrown_by_teammate", false},
             {"source_transform", at(0, 0, 10)},
             {"sprite_path", "/client_ext/sprites/battle/grenades/frag.sprite"},
             {"show_pulsing", false}};
    r.merge(extra);
    return add(kType, r);
  }
  // Add a grenade before calling this, since front() needs a non-empty list.
  Control& marker() { return *cells("grenade_markers").front(); }
  Control& icon() { return get(marker(), "grenade_marker_icon"); }
  Control& glow() { return get(marker(), "grenade_marker_glow"); }
};

TEST_F(Grenades, ShowWhenAskedOnScreenOrOnceThrownHeldAtTheEdge) {
  struct Case {
    bool shown, thrown, on_screen, visible;
  };
  const EntityId id = grenade();
  // The cases run in order on one entity. Off screen, the unthrown grenade hides while the thrown
  // one stays visible, and a false should_be_shown hides the marker even when it is thrown and on
  // screen.
  for (const Case& c : {Case{true, false, true, true}, Case{true, false, false, false},
                        Case{true, true, true, true}, Case{true, true, false, true},
                        Case{false, true, true, false}, Case{false, false, true, false}}) {
    set(id, kType, "should_be_shown", c.shown);
    set(id, kType, "thrown", c.thrown);
    set(id, kType, "source_transform", c.on_screen ? at(0, 0, 10) : at(-100, 0, 10));
    EXPECT_EQ(marker().visible(), c.visible)
        << c.shown << " thrown " << c.thrown << " on screen " << c.on_screen;
    // Held at the left edge without indents.
    if (c.visible && !c.on_screen) {
      EXPECT_NEAR(must_rect(marker()).x, 0, 1e-9);
    }
  }
}

TEST_F(Grenades, AreGreyUntilThrownThenInTheThrowersSideColour) {
  struct Case {
    bool thrown, teammate;
    std::string state;
    Color color;
  };
  const EntityId id = grenade();
  // The first case sets teammate to true on an unthrown grenade and still expects "not_thrown", so
  // the side must not count before the throw.
  for (const Case& c : {Case{false, true, "not_thrown", GM.GRENADE_MARKER_NOT_THROWN_COLOR},
                        Case{true, true, "ally", GM.GRENADE_MARKER_ALLY_COLOR},
                        Case{true, false, "enemy", GM.GRENADE_MARKER_ENEMY_COLOR}}) {
    set(id, kType, "thrown", c.thrown);
    set(id, kType, "thrown_by_teammate", c.teammate);
    EXPECT_EQ(states(icon()), std::vector<std::string>{c.state});
    EXPECT_EQ(color(icon()), c.color) << c.state;
    // The atlas sits one directory above the sprite: a picture in battle/grenades/ is drawn from
    // battle/__dir__.atlas.
    EXPECT_EQ(items(icon()).front().sprite->atlas, "/client_ext/sprites/battle/__dir__.atlas");
  }
  set(id, kType, "sprite_path", Value(""));
  EXPECT_TRUE(items(icon()).empty()) << "an empty picture draws no icon";
}

TEST_F(Grenades, TheGlowShowsOnScreenOnlyAndPulsesFromTheMarkersCreationNotAgainOnReuse) {
  // The preloaded markers started their pulse when they were made.
  const std::size_t made = plays("not_running", "running");
  // This count is taken before any grenade exists and is the baseline for the last check, where a
  // replay would raise it above four.
  EXPECT_EQ(made, 4u);
  const EntityId first = grenade({{"show_pulsing", true}, {"thrown", true}});
  ASSERT_TRUE(glow().visible());
  session.frame(0.4);
  EXPECT_GT(must_rect(glow()).w, must_rect(icon()).w) << "the pulse raises its share";
  set(first, kType, "show_pulsing", false);
  EXPECT_FALSE(glow().visible());
  set(first, kType, "show_pulsing", true);
  set(first, kType, "source_transform", at(-100, 0, 10));
  // The grenade is still thrown, so its marker stays at the edge. An unthrown one would hide
  // altogether, and the glow check below would prove nothing.
  EXPECT_TRUE(marker().visible());
  EXPECT_FALSE(glow().visible()) << "never off screen";

  const InstanceId reused = marker().id();
  remove(first);
  grenade({{"show_pulsing", true}});
  // Without the same control coming back, an unchanged play count would say nothing about reuse.
  ASSERT_EQ(marker().id(), reused);
  EXPECT_EQ(plays("not_running", "running"), made) << "no replay on reuse";
}

TEST_F(Grenades, ShrinkToAThirdAtFortyUnits) {
  const EntityId id = grenade();
  struct Case {
    double z, scale;
  };
  // The scale falls linearly from 1 to 0.3 over 40 units and then holds. At 20 it is 1 - 0.7 * 20
  // / 40 = 0.65, and 90 gives the same 0.3 as 40.
  for (const Case& c : {Case{0.001, 1.0}, Case{20, 0.65}, Case{40, 0.3}, Case{90, 0.3}}) {
    set(id, kType, "source_transform", at(0, 0, c.z));
    EXPECT_NEAR(must_rect(icon()).w, GM.GRENADE_MARKER_SIZE * c.scale, 0.01) << c.z;
  }
}

}  // namespace
}  // namespace ui
