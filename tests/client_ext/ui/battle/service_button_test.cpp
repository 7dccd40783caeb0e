// The service button and the follow-camera panel in the battle HUD root's follow-camera group,
// inside the HUD host, whose own Esc also sends "battle.service".
#include "client_ext/ui/battle/service_button.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/follow_cam/panel.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/hud_follow_cam.hpp"
#include "tests/fixtures/hud_host.hpp"

namespace ui {
namespace {

using shared_test::sent;

// Opens the HUD host over a small config, injects the follow-camera group into it and checks the
// button and panel through input, layout and sent lines. The fixture writes the config and an
// active follow camera first, then opens the host, then injects, and finally drops the output so
// far, so each test sees only what it causes. Tests then change single data paths, and the
// interface must follow. Sent events are compared as whole JSON lines, so their order and target
// count too.
constexpr const char* kHud = R"({
  "get_size": {"$callable": "hud.get_size"},
  "get_color": {"$callable": "hud.get_color"},
  "layout_descr": {"controls": {"service": {
      "size": [80, 80], "color": [1, 1, 1, 0.5],
      "x_anchor": {"$enum": "PositionAnchor.TRAILING"},
      "y_anchor": {"$enum": "PositionAnchor.LEADING"}}}},
  "layout_state": {"controls": {"service": {"position": [20, 30]}}}
})";

constexpr const char* kHudPath = "worlds.BattleWorld.HudConfigSingleComponent";
constexpr const char* kFollowCam = "worlds.BattleWorld.FollowCamInfoSingleComponent";

// Sent by a tap on the button, and also by the HUD root's own handler for Esc; the target
// "default" sets it apart from the button's back handler, which addresses "owner".
const std::string kTap =
    R"({"flow_event":{"name":"battle.service","target":"default","state":"Battle"}})";
const std::string kEsc =
    R"({"flow_event":{"name":"battle.service","target":"owner","state":"Battle"}})";
const std::string kClick = R"({"sound":"click"})";

class FollowCamGroup : public ::testing::Test {
 protected:
  FollowCamGroup() {
    s.set(kHudPath, parse_json(kHud));
    s.set(std::string(kFollowCam) + ".active", true);
    s.set(std::string(kFollowCam) + ".target_name", "Viper");
    s.open(fixtures::kHudHost, "Battle");
    // The mount point belongs to the host, so the host must be open before the group is injected.
    s.inject(fixtures::kHudFollowCam, "hud_popup_mountpoint");
    s.frame(0);
    s.take_output();
  }
  // The path is relative to the HUD config; fields of the follow camera are written through the
  // session with their full path.
  void set(const std::string& path, const Value& v) {
    s.set(std::string(kHudPath) + "." + path, v);
  }
  Control& circle() { return s.get("hud_button"); }
  Value icon() {
    Control& icon = *circle().child("icon");
    return s.runtime().eval(icon, state_var("icon"));
  }
  layout::Rect rect(Control& c) {
    // A control without a screen rectangle gives a default one, so a size check on it fails
    // instead of reading an empty optional.
    return input::input(s.runtime()).screen_rect(c).value_or(layout::Rect{});
  }
  Value tint() {
    // Evaluates the colour bound to the component, not the drawn pixels, so the result is the tint
    // alone.
    return s.runtime().eval(circle(), circle().find_component("Colorize")->field("color"));
  }
  Session s;
};

TEST_F(FollowCamGroup, TheIconFollowsTheDeveloperButtonsFlag) {
  EXPECT_EQ(icon(), Value(battle::SERVICE_OPTIONS_ICON));
  set("show_dev_buttons", true);
  EXPECT_EQ(icon(), Value(battle::SERVICE_MENU_ICON));
  // The button has two state holders: the flag moves the second to "menu" while the first stays
  // "normal".
  EXPECT_EQ(shared_test::states(s, "hud_button"), R"(["normal","menu"])");
  set("show_dev_buttons", false);
  EXPECT_EQ(icon(), Value(battle::SERVICE_OPTIONS_ICON));
}

TEST_F(FollowCamGroup, ATapSendsTheServiceEventOnceWithTheClick) {
  s.click(circle());
  EXPECT_EQ(sent(s), (std::vector<std::string>{kTap, kClick}));
  // A tap that turns into a drag sends nothing.
  const layout::Rect r = rect(circle());
  // The pointer moves 25 points down, from 40 to 65 inside a button 80 high, so it never leaves
  // the button; the movement alone cancels the tap.
  s.drag({r.x + 40, r.y + 40}, {r.x + 40, r.y + 65}, 0.1, 4);
  EXPECT_EQ(sent(s), std::vector<std::string>{});
}

TEST_F(FollowCamGroup, EscSendsOneServiceEventWhoeverHandlesIt) {
  // The button's own back handler takes it while the group shows...
  s.key("Esc");
  EXPECT_EQ(sent(s), std::vector<std::string>{kEsc});
  s.key("Back");
  EXPECT_EQ(sent(s), std::vector<std::string>{kEsc});
  // ... the HUD root's once it hides.
  s.set(std::string(kFollowCam) + ".active", false);
  s.key("Esc");
  // The expected line is the one a tap gives, because the HUD root sends to "default". One line in
  // the list also proves that the two handlers do not both fire.
  EXPECT_EQ(sent(s), std::vector<std::string>{kTap});
}

TEST_F(FollowCamGroup, TheLayoutPlacesSizesAndTintsTheButtonLive) {
  // Trailing: its right edge 20 points inside the screen's, its top 30 down.
  EXPECT_EQ(rect(s.get("service")).x, 1280 - 20 - 80);
  EXPECT_EQ(rect(s.get("service")).y, 30);
  // The config's alpha of 0.5 becomes 0x80: 0.5 * 255 = 127.5, rounded up to 128.
  EXPECT_EQ(to_json(tint()), R"({"$color":"0xFFFFFF80"})");
  set("layout_state.controls.service.position", list(100, 40));
  set("layout_state.controls.service.size", list(120, 120));
  set("layout_descr.controls.service.color", list(1, 0, 0, 1));
  const layout::Rect r = rect(s.get("service"));
  // The size written to the layout state wins over the 80 by 80 of the description, and the
  // trailing edge still anchors it: 1280 - 100 - 120 = 1060.
  EXPECT_EQ(r.x, 1280 - 100 - 120);
  EXPECT_EQ(r.y, 40);
  EXPECT_EQ(r.w, 120);
  EXPECT_EQ(rect(circle()).h, 120);
  EXPECT_EQ(to_json(tint()), R"({"$color":"0xFF0000FF"})");
}

TEST_F(FollowCamGroup, TheLookupsAreCalledWithTheDescriptionTheLayoutAndTheId) {
  // Discards the calls recorded while the screen opened, leaving those caused by the new size.
  s.data().calls().take();
  set("layout_state.controls.service.size", list(90, 90));
  bool size_called = false;
  for (const CallRecord& c : s.data().calls().take()) {
    ASSERT_EQ(c.args.size(), 3u) << c.name;
    EXPECT_TRUE(c.args[0].get("controls").get("service").get("x_anchor").is_enum()) << c.name;
    // The layout argument already carries the new size when the lookup runs.
    EXPECT_EQ(c.args[1].get("controls").get("service").get("size"), Value(list(90, 90)));
    EXPECT_EQ(c.args[2], Value("service"));
    size_called = size_called || c.name == "hud.get_size";
  }
  // The loop would pass with no calls recorded, so the flag proves that the size lookup did run.
  EXPECT_TRUE(size_called);
}

TEST_F(FollowCamGroup, TheFollowCameraPanelAsksForTheNextTargetOnATapOnly) {
  Control& panel = s.get("follow_cam_panel");
  const layout::Rect r = rect(panel);
  EXPECT_EQ(r.w, 300);
  EXPECT_EQ(r.h, 40);
  // Centred across the screen, (1280 - 300) / 2 = 490, with its lower edge 10 points above the
  // bottom of a 720-high screen.
  EXPECT_EQ(r.x, (1280 - 300) / 2);
  EXPECT_EQ(r.y, 720 - 10 - 40);
  EXPECT_EQ(shared_test::shown_text(s, "follow_cam_panel/target_name"), Value("Viper"));
  s.set(std::string(kFollowCam) + ".target_name", "Kit");
  EXPECT_EQ(shared_test::shown_text(s, "follow_cam_panel/target_name"), Value("Kit"));

  s.click(panel);
  EXPECT_EQ(sent(s),
            std::vector<std::string>{
                R"({"world_action":{"world":"BattleWorld","action":"follow_cam_next_target"}})"});
  s.press(panel);
  // Released 100 points above the panel's top, the press does not count as a tap.
  s.release(Vec2{r.x + 150, r.y - 100});
  EXPECT_EQ(sent(s), std::vector<std::string>{});
  // The group hides with the follow camera, and no tap reaches the panel.
  s.set(std::string(kFollowCam) + ".active", false);
  // The point is the middle of the rectangle the panel had while shown, measured before the group
  // was hidden.
  s.click(Vec2{r.x + 150, r.y + 20});
  EXPECT_EQ(sent(s), std::vector<std::string>{});
}

}  // namespace
}  // namespace ui
