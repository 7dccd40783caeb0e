// The joypad in the touch layer, in the HUD host: its joystick's settings from the HUD layout,
// its visual sized and placed by the layout, the lock icon drawn in the layer's lock layer, and
// its hint.
#include "client_ext/ui/battle/joypad.hpp"

#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/battle/hud_touchscreen.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/dump.hpp"
#include "tests/client_ext/ui/battle/tutorial_hint_cases.hpp"
#include "tests/fixtures/hud_host.hpp"

namespace ui::battle {
namespace {

// The pad is anchored LEADING across and TRAILING down at position [100, 100], so its left edge
// stands at x = 100 and its bottom edge 100 points above the screen's bottom. The tests below take
// their expected numbers from these values.
constexpr const char* kHud = R"({
  "get_diam": {"$callable": "hud.get_diam"}, "get_color": {"$callable": "hud.get_color"},
  "layout_descr": {"joypad_dead_zone_radius": 12, "joypad_dead_sector_angle": 8,
    "joypad_sprint_sector_angle": 60, "joypad_sprint_lock_sector_angle": 40,
    "joypad_sprint_locking_time": 0.5,
    "controls": {"joypad": {"diam": 200, "x_anchor": {"$enum": "PositionAnchor.LEADING"},
                            "y_anchor": {"$enum": "PositionAnchor.TRAILING"}}}},
  "layout_state": {"sprint_lock_relative_pos": 0,
                   "controls": {"joypad": {"position": [100, 100]}}}})";

class Joypad : public ::testing::Test {
 protected:
  // The worlds are filled before the HUD host opens, and the touch layer goes into the host's
  // touchscreen_mountpoint afterwards, as the mountpoint belongs to the opened host. The closing
  // frame of zero seconds lets the tests start from a built HUD without moving the clock.
  Joypad() {
    World& w = session.data().world("BattleWorld");
    w.single("HudConfigSingleComponent").set(Path{}, parse_json(kHud));
    w.single("BattleStateInfoSingleComponent").set("player_is_alive", Value(true));
    w.single("BattleTutorialUISingleComponent").set("controls", parse_json(R"({"joy": true})"));
    session.open(fixtures::kHudHost, "HUD");
    session.inject(HUD_TOUCHSCREEN_KEY, "touchscreen_mountpoint");
    session.frame(0);
  }
  void set(const std::string& path, const char* json) {
    session.set("worlds." + path, parse_json(json));
  }
  // Throws when the holder carries no joystick, so a test stops there with a message instead of
  // reading an empty optional.
  input::JoystickReport report() {
    const auto r = input::joystick_report(session.runtime(), session.get("joypad holder"));
    if (!r) throw std::runtime_error("no joystick on the holder");
    return *r;
  }
  // The value() call throws for a control that has no screen rectangle, which ends the test rather
  // than comparing made-up numbers.
  layout::Rect rect(std::string_view query) {
    session.scene();
    return input::input(session.runtime()).screen_rect(session.get(query)).value();
  }
  // The hint's first positional state is the one compared with a case's wanted state.
  std::string hint_state() {
    const Value shown = session.describe(session.get("hint_text"));
    return shown.get("states").record().positional().at(0).text();
  }

  Session session;
};

TEST_F(Joypad, TheJoysticksSettingsFollowTheLayoutAtOnce) {
  struct Case {
    const char* diam;
    const char* relative;
    double lock;
  };
  // The lock radius is half the diameter plus the relative position: 200 / 2 + 0 = 100, 200 / 2 +
  // 30 = 130 and 300 / 2 + 30 = 180.
  for (const Case& c : {Case{"200", "0", 100}, Case{"200", "30", 130}, Case{"300", "30", 180}}) {
    set("BattleWorld.HudConfigSingleComponent.layout_descr.controls.joypad.diam", c.diam);
    set("BattleWorld.HudConfigSingleComponent.layout_state.sprint_lock_relative_pos", c.relative);
    // No frame runs between the two writes and this report, so settings that waited for the next
    // frame would fail here.
    const input::JoystickSettings s = report().settings;
    EXPECT_EQ(s.sprint_lock_radius, c.lock) << c.diam << " " << c.relative;
    EXPECT_EQ(s.sprint_radius, 0);
    EXPECT_EQ(s.sneak_radius, 0);
    EXPECT_EQ(s.dead_zone_radius, 12);
    EXPECT_EQ(s.dead_sector_angle, 8);
    EXPECT_EQ(s.sprint_sector_angle, 60);
    EXPECT_EQ(s.sprint_lock_sector_angle, 40);
    EXPECT_EQ(s.sprint_locking_time, 0.5);
    const layout::Rect visual = rect("joypad");
    EXPECT_EQ(visual.w, std::stod(c.diam));
    EXPECT_EQ(visual.x, 100) << "placed by the layout, from the left";
    EXPECT_EQ(visual.bottom(), 620) << "and from the bottom";
    const layout::Rect lock = rect("lock_icon");
    // Screen y grows downward, so the pad's centre minus the icon's centre is positive when the
    // icon stands above it.
    EXPECT_EQ(visual.y + visual.h / 2 - (lock.y + lock.h / 2), c.lock)
        << "the lock icon at the lock radius above the centre";
  }
  EXPECT_EQ(session.describe(session.get("lock_icon")).get("layer"), Value("lock_icon_layer"));
}

TEST_F(Joypad, TheHintFollowsTheTutorialBattleOrTheIntro) {
  // Each case writes all four inputs, so no case depends on what the one before it left behind.
  for (const battle_test::TutorialHintCase& c : battle_test::tutorial_hint_cases()) {
    set("BattleWorld.BattleTutorialUISingleComponent.is_tutorial_battle", c.tutorial_battle);
    set("BattleWorld.BattleTutorialUISingleComponent.hints.joy", c.hint);
    set("Flow.TutorialModelSingleComponent.battle_tutorial_state", c.tutorial_state);
    set("BattleWorld.BattleStateInfoSingleComponent.state", c.battle_state);
    EXPECT_EQ(hint_state(), c.want) << battle_test::describe(c);
  }
}

TEST_F(Joypad, ATouchOnItsHolderMovesTheAvatar) {
  const layout::Rect visual = rect("joypad");
  const Vec2 centre{visual.x + visual.w / 2, visual.y + visual.h / 2};
  // Takes out the lines sent while the HUD was being built, leaving only the drag's own for the
  // loop below.
  session.take_output();
  // The finger goes 50 points straight up on a pad of radius 100, which is well outside the dead
  // zone of 12 and gives 50 / 100 = 0.5. Up is positive in the reported vector although screen y
  // falls.
  session.drag(centre, {centre.x, centre.y - 50}, 0.1, 1);
  std::vector<std::string> moves;
  for (const Value& line : session.take_output()) {
    const Value a = line.get("world_action");
    // Lines of other kinds have no world_action record and are passed over.
    if (!a.is_record()) continue;
    const auto& xy = a.get("analog").record().positional();
    moves.push_back(a.get("action").text() + " " + dump_scalar(xy.at(0)) + ", " +
                    dump_scalar(xy.at(1)));
  }
  // The touch starts at the centre with a zero move and the release sends zero again; without that
  // last one the avatar would keep walking.
  EXPECT_EQ(moves, (std::vector<std::string>{"move 0, 0", "move 0, 0.5", "move 0, 0"}));
}

}  // namespace
}  // namespace ui::battle
