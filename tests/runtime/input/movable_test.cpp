#include <gtest/gtest.h>

#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

using Strings = std::vector<std::string>;
using InputMovable = InputTest;

Node hud_context() {
  return DBComponentGroup({{"name", "hud"},
                           {"world_name", "BattleWorld"},
                           {"component_type", "HudConfigSingleComponent"}});
}

// A surface taking what transparent inputs hand on, under a 40-point handle with the movable
// element "service", placed by the player's layout as the layout editor's preview places it.
Record editor_preview(const Value& enabled = Value()) {
  return {
      hud_context(),
      button()({{"name", "surface"},
                placed(0, 0, 400, 300),
                reports("surface"),
                kind_root("PointerInput")({{"accept_transparent", true}})}),
      control()({{"name", "handle"},
                 Size({{"hfixed", 40}, {"vfixed", 40}}),
                 Position({{"position", bind("hud.layout_state.controls.service.position")},
                           {"x_anchor", bind("hud.layout_descr.controls.service.x_anchor")},
                           {"y_anchor", bind("hud.layout_descr.controls.service.y_anchor")}}),
                 Button(),
                 kind_root("PointerInput")({{"transparent", true}}),
                 present(enabled) ? kind_root("InputSwitch")({{"enabled", enabled}}) : Value(),
                 MovableHudElement({{"id", "service"}}),
                 reports("handle")}),
  };
}

DataTree& hud_config(Client& client) {
  return client.data().world("BattleWorld").single("HudConfigSingleComponent");
}

void set_layout(Client& client, const Value& x_anchor, const Value& y_anchor) {
  DataTree& hud = hud_config(client);
  hud.set("layout_descr.controls.service.x_anchor", x_anchor);
  hud.set("layout_descr.controls.service.y_anchor", y_anchor);
  hud.set("layout_state.controls.service.position", list(20, 20));
}

TEST_F(InputMovable, WithoutAnEditorADragIsReportedOnceAndMovesNothing) {
  set_layout(client, PositionAnchor.LEADING, PositionAnchor.LEADING);
  open(editor_preview());
  drag({40, 40}, {70, 30}, 4);
  // The handle keeps its finger: nothing beneath hears of it, and it stays where it was, so
  // the finger lifts beside it.
  EXPECT_EQ(heard(), (Strings{"handle:press", "handle:release"}));
  ASSERT_EQ(client.hud_moves().size(), 1u);
  EXPECT_EQ(client.hud_moves()[0].id, "service");
  EXPECT_EQ(client.hud_moves()[0].by, (Vec2{30, -10}));
  EXPECT_EQ(hud_config(client).get("layout_state.controls.service.position"), Value(list(20, 20)));
  EXPECT_EQ(target_at(25, 25), "handle");
  EXPECT_EQ(target_at(80, 80), "surface");
}

TEST_F(InputMovable, TheEditorMovesThePositionWithTheFingerAsTheAnchorsMeasureIt) {
  struct Case {
    const char* what;
    EnumValue x_anchor, y_anchor;
    Vec2 stored;  // where the layout holds the element after a drag by (30, -10)
  };
  const std::vector<Case> cases = {
      {"leading", PositionAnchor.LEADING, PositionAnchor.LEADING, {50, 10}},
      {"trailing and centre", PositionAnchor.TRAILING, PositionAnchor.CENTER, {-10, 10}},
  };
  for (const Case& c : cases) {
    client.attach_hud_editor(true);
    set_layout(client, c.x_anchor, c.y_anchor);
    Control& screen = open(editor_preview());
    const auto before = in().screen_rect(find("handle"));
    ASSERT_TRUE(before) << c.what;
    const Vec2 centre{before->x + 20, before->y + 20};
    // Halfway the element has come halfway.
    down(centre.x, centre.y);
    move(centre.x + 15, centre.y - 5);
    EXPECT_EQ(in().screen_rect(find("handle"))->x, before->x + 15) << c.what;
    up(centre.x + 30, centre.y - 10);
    EXPECT_EQ(hud_config(client).get("layout_state.controls.service.position"), Value(c.stored))
        << c.what;
    const auto after = in().screen_rect(find("handle"));
    EXPECT_EQ(after->x, before->x + 30) << c.what;
    EXPECT_EQ(after->y, before->y - 10) << c.what;
    // The handle went with the finger, so it lifts on it.
    EXPECT_EQ(heard(), (Strings{"handle:press", "handle:release", "handle:click"})) << c.what;
    client.close(screen);
  }
}

TEST_F(InputMovable, AnElementWithItsInputOffNeitherReportsNorMoves) {
  client.attach_hud_editor(true);
  set_layout(client, PositionAnchor.LEADING, PositionAnchor.LEADING);
  open(editor_preview(false));
  drag({40, 40}, {70, 30}, 4);
  EXPECT_TRUE(client.hud_moves().empty());
  EXPECT_EQ(heard(), Strings{});
  EXPECT_EQ(hud_config(client).get("layout_state.controls.service.position"), Value(list(20, 20)));
}

}  // namespace
}  // namespace ui::input_test
