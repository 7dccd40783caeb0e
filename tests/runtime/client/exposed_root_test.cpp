// A root that binds world components and exposes them, with a screen injected into its
// mountpoint: the screen's bindings read the root's contexts and follow their changes.
#include <gtest/gtest.h>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/client/client.hpp"

namespace ui {
namespace {

// The expose argument reaches only the DBContext entry. Both component groups and the mountpoint
// are identical in either variant, so a difference in what an injected screen sees comes from
// exposure alone.
Node exposing_root(bool expose) {
  return control()({
      {"name", "hud"},
      DBComponentGroup({{"name", "hud"},
                        {"world_name", "BattleWorld"},
                        {"component_type", "HudConfigSingleComponent"}}),
      DBComponentGroup(
          {{"name", "flow"}, {"world_name", "Flow"}, {"component_type", "FlowSingleComponent"}}),
      DBContext({{"expose_to_children", expose}}),
      flow_view_holder(
          {{"name", "touchscreen_mountpoint"}, {"inject_mode", FlowViewInjectMode.APPEND}})(
          {{"name", "touchscreen_mountpoint"}}),
  });
}

// Declares no component group of its own, so hud and flow can resolve only through the root it is
// injected under. The control is visible only when both operands hold.
Node reading_screen() {
  return control()(
      {{"name", "controls"},
       Visibility({{"visible", bind("hud.show_controls && truthy(flow.active_states.HUD)")}})});
}

TEST(ExposedRoot, AnInjectedScreenReadsTheRootsWorldContexts) {
  // Each pass builds its own Client, so data and diagnostics from the exposed case can't leak into
  // the unexposed one.
  for (bool expose : {true, false}) {
    Client client;
    client.data()
        .world("BattleWorld")
        .single("HudConfigSingleComponent")
        .set("show_controls", true);
    client.data().world("Flow").single("FlowSingleComponent").set("active_states.HUD", true);
    client.open(exposing_root(expose), "tests.exposed.root", "Battle");
    Control& screen =
        client.inject(reading_screen(), "tests.exposed.screen", "touchscreen_mountpoint", "Battle");
    client.step(0);
    // Both source fields are true here, so visibility comes down to whether the names resolve:
    // true when exposed, false when the binding can't reach them.
    EXPECT_EQ(screen.visible(), expose) << "expose " << expose;
    if (!expose) {
      bool named = false;
      for (const Diagnostic& d : client.data().diagnostics().all())
        named = named || d.message.find("not exposed") != std::string::npos;
      EXPECT_TRUE(named) << "a context that would have resolved names itself";
      continue;
    }
    // The HUD state stays true from here on, so show_controls alone decides the result. Going to
    // false and back to true shows that the binding follows changes both ways and isn't just read
    // once at injection.
    client.data()
        .world("BattleWorld")
        .single("HudConfigSingleComponent")
        .set("show_controls", false);
    client.step(0);
    EXPECT_FALSE(screen.visible());
    client.data()
        .world("BattleWorld")
        .single("HudConfigSingleComponent")
        .set("show_controls", true);
    client.step(0);
    EXPECT_TRUE(screen.visible());
  }
}

}  // namespace
}  // namespace ui
