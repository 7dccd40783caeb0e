// The desktop HUD in the HUD host: the ability gauge follows its layout colour at once, and no
// weapon cell offers the layout editor's drag handle.
#include "client_ext/ui/battle/hud_pc.hpp"

#include <gtest/gtest.h>

#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "tests/fixtures/hud_host.hpp"

namespace ui::battle {
namespace {

// The battle data is written first, then the host is opened and the HUD injected into its
// mountpoint. After that only the layout colour changes, so the tint check isolates that one
// update.
TEST(HudPc, TheAbilityTintFollowsTheLayoutAndNoCellCanBeDragged) {
  Session session;
  World& w = session.data().world("BattleWorld");
  // The ability starts out white, so the later red can only come from the live change. The key "w"
  // must match the layout_id of the weapon added below.
  w.single("HudConfigSingleComponent").set(Path{}, parse_json(R"({"show_controls": true,
          "get_size": {"$callable": "hud.get_size"}, "get_color": {"$callable": "hud.get_color"},
          "layout_descr": {"controls": {"ability": {"size": [120, 120], "color": [1, 1, 1, 1]},
                                        "w": {"size": [100, 50], "color": [1, 1, 1, 1]}}},
          "layout_state": {"controls": {}}})"));
  w.single("BattleStateInfoSingleComponent").set("player_is_alive", Value(true));
  const EntityId gun = w.create_entity();
  w.add_component(gun, "WeaponInfoComponent",
                  parse_json(R"({"index": 0, "layout_id": "w", "visible": true})"));
  w.add_component(gun, "PlayerControlComponent");
  w.add_component(gun, "AvatarPrivateComponent");
  session.open(fixtures::kHudHost, "HUD");
  session.inject(HUD_PC_KEY, "touchscreen_mountpoint");
  session.frame(0);
  Control& gauge = session.get("ability_progress");
  ASSERT_TRUE(gauge.visible());
  EXPECT_EQ(session.describe(session.get("stockpile")).get("visible"), Value(true));
  session.set("worlds.BattleWorld.HudConfigSingleComponent.layout_descr.controls.ability.color",
              parse_json("[1, 0, 0, 0.5]"));
  // The inner lambda picks the first Colorize component whose colour is present and live, passing
  // over fixed colours. If none matches, it returns the component count, an index past the last
  // component.
  const Value tint = session.runtime().field(
      gauge,
      [&] {
        for (std::size_t i = 0; i < gauge.component_count(); ++i)
          if (gauge.component(i).kind_name() == "Colorize" &&
              present(gauge.component(i).field("color")) &&
              gauge.component(i).field("color").is_live())
            return i;
        return gauge.component_count();
      }(),
      "color");
  ASSERT_TRUE(tint.is_color()) << "the gauge's layout tint";
  // No frame runs between the change and this read, so a tint that waited for the next frame would
  // fail here.
  EXPECT_EQ(tint.color(), (Color{1, 0, 0, 0.5}));
  Control& cell = session.get("weapons");
  ASSERT_TRUE(cell.visible());
  const Control* handle = nullptr;
  // A lambda cannot name itself, so it receives itself as an argument to recurse. The walk does
  // not stop at a match: with several controls named "input", the last one visited wins.
  auto walk = [&](auto& self, const Control& c) -> void {
    if (c.name() == "input") handle = &c;
    for (const auto& k : c.children()) self(self, *k);
  };
  walk(walk, cell);
  // The handle must exist but be hidden. Without this check a renamed control would leave a null
  // pointer to dereference.
  ASSERT_NE(handle, nullptr);
  EXPECT_FALSE(handle->visible()) << "no_input is false: no drag handle";
}

}  // namespace
}  // namespace ui::battle
