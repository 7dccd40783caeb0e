/*
 * Checks the connection indicator on a HUD whose configuration is supplied as JSON. The fixture
 * writes that configuration, opens a root control with the indicator inside a component group
 * named "hud", and runs one frame of zero length. Tests then change the network status or the
 * layout in the session's data and read back visibility, rectangles and the first drawn item. Most
 * checks follow a data change without running a frame, so they also require bindings to update at
 * once; only the blink needs time to pass.
 */
#include "client_ext/ui/battle/network_status_indicator.hpp"

#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"

namespace ui {
namespace {

using battle_test::HudSession;
using battle_test::rect_text;

// The layout for the id "network". Both anchors are leading, so the position [100, 50] and size
// [40, 30] give the rectangle (100, 50, 40, 30). The alpha of 0.5 is drawn as 80 in hex: 0.5 * 255
// = 127.5, rounded to 128.
constexpr const char* kHud = R"({
  "get_size": {"$callable": "hud.get_size"},
  "get_color": {"$callable": "hud.get_color"},
  "layout_descr": {"controls": {"network": {
      "x_anchor": {"$enum": "PositionAnchor.LEADING"}, "y_anchor": {"$enum": "PositionAnchor.LEADING"},
      "size": [40, 30], "color": [1, 1, 1, 0.5]}}},
  "layout_state": {"controls": {"network": {"position": [100, 50]}}}
})";

struct Indicator : HudSession {
  explicit Indicator(bool setup) {
    session.set("worlds.BattleWorld.HudConfigSingleComponent", parse_json(kHud));
    Control& root = session.client().open(
        control()({
            {"name", "root"},
            Anchor({{"fill", 0}}),
            DBComponentGroup({{"name", "hud"},
                              {"world_name", "BattleWorld"},
                              {"component_type", "HudConfigSingleComponent"}}),
            battle::network_status_indicator({{"setup_mode", setup}}),
        }),
        "tests.network.screen", "Battle");
    (void)root;
    frame(0);
  }
  void status(std::string s) {
    session.set("worlds.BattleWorld.NetworkStatusSingleComponent.state", Value(std::move(s)));
  }
  // Gives the first item the control draws, or a null Value when it draws nothing.
  Value drawn(std::string_view query) {
    const auto& items = session.draw(query).get("items").record().positional();
    return items.empty() ? Value() : items.front();
  }
};

// Nothing while the status is empty; the picture of the status otherwise, swapped at once.
TEST(NetworkStatusIndicator, ShowsThePictureOfTheStatus) {
  Indicator n(false);
  n.status("");
  EXPECT_FALSE(n.session.get("network_status").visible());
  n.status("yellow");
  EXPECT_TRUE(n.session.get("network_status").visible());
  EXPECT_EQ(n.drawn("network_status").get("sprite"),
            Value("/client_ext/sprites/battle/network_indicator_yellow.sprite"));
  n.status("red");
  EXPECT_EQ(n.drawn("network_status").get("sprite"),
            Value("/client_ext/sprites/battle/network_indicator_red.sprite"));
}

// Placed, sized and tinted by the HUD layout under "network", following it live; it blinks
// from the moment it was made.
TEST(NetworkStatusIndicator, FollowsTheHudLayoutAndBlinks) {
  Indicator n(false);
  n.status("red");
  Control& box = n.session.get("network_status_indicator");
  EXPECT_EQ(rect_text(n.rect(box)), rect_text(layout::Rect{100, 50, 40, 30}));
  EXPECT_EQ(n.drawn("network_status").get("color"), Value("#ffffff80"));
  // Only the position is replaced, so the size must stay 40 x 30 while the box moves.
  n.session.set(
      "worlds.BattleWorld.HudConfigSingleComponent.layout_state.controls.network.position",
      Value(Vec2{200, 60}));
  EXPECT_EQ(rect_text(n.rect(box)), rect_text(layout::Rect{200, 60, 40, 30}));
  // Frame times add up: this one reaches 1.2 seconds after opening and the next 1.5. The dimmed
  // colour is only required to differ from the full one, so the exact depth of the blink is left
  // open.
  n.frame(1.2);  // dimmed in its blink
  const std::string dimmed = n.drawn("network_status").get("color").text();
  EXPECT_NE(dimmed, "#ffffff80");
  n.frame(0.3);  // back at full strength
  EXPECT_EQ(n.drawn("network_status").get("color"), Value("#ffffff80"));
}

// The editor's variant: yellow whatever the connection, no network data, a handle "network".
TEST(NetworkStatusIndicator, SetupModeIsAlwaysYellowAndMovable) {
  Indicator n(true);
  // Red is set to prove that the setup variant ignores it.
  n.status("red");
  // The live picture must be absent from the tree here, not merely hidden.
  EXPECT_EQ(n.session.find("network_status"), nullptr);
  Control& handle = n.session.get("network_setup");
  EXPECT_TRUE(handle.visible());
  EXPECT_NE(handle.find_component("MovableHudElement"), nullptr);
  EXPECT_EQ(n.drawn("network_setup").get("sprite"),
            Value("/client_ext/sprites/battle/network_indicator_yellow.sprite"));
}

}  // namespace
}  // namespace ui
