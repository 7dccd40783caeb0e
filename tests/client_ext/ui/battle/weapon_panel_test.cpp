// The weapon panel in the HUD host: cells placed by their weapons' layout ids, pressed or, in
// the layout editor, dragged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/battle/weapon/cell.hpp"
#include "client_ext/ui/battle/weapon/panel.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/hud_host.hpp"
#include "tests/fixtures/hud_panels.hpp"

namespace ui {
namespace {

using shared_test::sent;

// Two weapon places, 140 x 60, side by side near the bottom left.
constexpr const char* kHud = R"({
  "get_size": {"$callable": "hud.get_size"},
  "get_color": {"$callable": "hud.get_color"},
  "layout_descr": {"controls": {
    "weapon_1": {"size": [140, 60], "color": [1, 1, 1, 0.5],
                 "x_anchor": {"$enum": "PositionAnchor.LEADING"},
                 "y_anchor": {"$enum": "PositionAnchor.TRAILING"}},
    "weapon_2": {"size": [140, 60], "color": [1, 0.5, 0.5, 1],
                 "x_anchor": {"$enum": "PositionAnchor.LEADING"},
                 "y_anchor": {"$enum": "PositionAnchor.TRAILING"}}}},
  "layout_state": {"controls": {
    "weapon_1": {"position": [20, 100]}, "weapon_2": {"position": [180, 100]}}}
})";

// Builds the exact output line of a weapon selection; digital carries the weapon's own index, so
// select(3) means index 3 and not the third cell.
std::string select(int index) {
  return R"({"world_action":{"world":"BattleWorld","action":"select_weapon","process_once":true,"digital":)" +
         std::to_string(index) + "}}";
}

// Opens the HUD host with the weapon panel in it over a world of three weapons, two of which the
// panel may show. Tests change the world's components through item(), step a frame and then read
// cells, rectangles or sent lines.
class WeaponPanel : public ::testing::Test {
 protected:
  WeaponPanel() {
    s.set("worlds.BattleWorld.HudConfigSingleComponent", parse_json(kHud));
    // Indices that differ from the cells' places: the world's own numbering.
    rifle_ = weapon(R"({"index": 7, "layout_id": "weapon_2", "visible": true, "active": true,
                        "thumbnail_path": "/battle/sprites/thumbnails/weapons/rifle.sprite",
                        "loaded_ammo": 30, "ammo": 90, "name": "Rifle"})");
    // The rifle is created first but has the higher index, 7 against 3, so creation order and
    // index order give different cell orders.
    pistol_ = weapon(R"({"index": 3, "layout_id": "weapon_1", "visible": true, "active": false,
                         "loaded_ammo": 12, "ammo": "∞", "name": "Pistol"})");
    // This weapon lacks AvatarPrivateComponent and must not get a cell. It shares weapon_1 with
    // the pistol and has a lower index, so letting it in would show in the cell order and in the
    // index a press sends.
    weapon(R"({"index": 1, "layout_id": "weapon_1", "visible": true})", false);
    s.open(fixtures::kHudHost, "Battle");
    s.inject(fixtures::kHudPanels, "touchscreen_mountpoint");
    s.frame(0);
    // Drops what opening sent, so a test's first sent() holds its own lines alone.
    s.take_output();
  }
  World& world() { return s.data().world("BattleWorld"); }
  EntityId weapon(const char* fields, bool controlled = true) {
    const EntityId e = world().create_entity();
    world().add_component(e, "WeaponInfoComponent", parse_json(fields));
    world().add_component(e, "PlayerControlComponent");
    if (controlled) world().add_component(e, "AvatarPrivateComponent");
    return e;
  }
  DataTree& item(EntityId e) { return world().component(e, "WeaponInfoComponent"); }
  // Gives an all-zero rectangle when the control has none; a test that must tell the two apart
  // asks screen_rect itself.
  layout::Rect rect(const Control& c) {
    return input::input(s.runtime()).screen_rect(c).value_or(layout::Rect{});
  }
  // The layout id leads to the inner control; the placed and sized cell is its parent.
  Control& cell(const std::string& layout_id) { return *s.get(layout_id).parent(); }
  Value var(const std::string& layout_id, const char* name) {
    return s.runtime().eval(s.get(layout_id), state_var(name));
  }
  Session s;
  EntityId rifle_ = 0, pistol_ = 0;
};

TEST_F(WeaponPanel, CellsStandWhereTheirLayoutIdsSayInTheOrderOfTheirIndex) {
  const std::vector<std::unique_ptr<Control>>& cells = s.get("weapons").children();
  std::vector<std::string> order;
  // Hidden cells are left out, as the list may hold cells that show no weapon.
  for (const auto& c : cells)
    if (c->visible()) order.push_back(to_json(s.describe(*c->child("weapon")).get("tag")));
  EXPECT_EQ(order, (std::vector<std::string>{R"("weapon_1")", R"("weapon_2")"}));
  const layout::Rect pistol = rect(cell("weapon_1"));
  EXPECT_EQ(pistol.x, 20);
  // A trailing y counts from the screen's bottom: 720 high, less the offset 100, less the cell's
  // height 60, gives a top of 560.
  EXPECT_EQ(pistol.y, 720 - 100 - 60);
  EXPECT_EQ(pistol.w, 140);
  EXPECT_EQ(rect(cell("weapon_2")).x, 180);
  Control& rifle = s.get("weapon_2");
  const auto text = [&](Control& c) { return s.describe(c).get("text"); };
  EXPECT_EQ(text(*rifle.child("ammo_row")->child("ammo")), Value("30"));
  EXPECT_EQ(text(*rifle.child("ammo_row")->child("stock")), Value("90"));
  EXPECT_EQ(text(*rifle.child("title")), Value("Rifle"));
  // The pistol has no picture of its own to show; the rifle shows its thumbnail.
  EXPECT_NE(s.get("weapon_2").child("picture"), nullptr);
  // The layout's colour [1, 0.5, 0.5, 1] reaches the cell as a tint: 0.5 becomes byte 0x80, with
  // alpha last.
  const Control& tinted = cell("weapon_2");
  EXPECT_EQ(to_json(s.runtime().eval(tinted, tinted.find_component("Colorize")->field("color"))),
            R"({"$color":"0xFF8080FF"})");
}

TEST_F(WeaponPanel, EachPressSendsOneSelectWithTheWeaponsIndex) {
  s.click("weapon_1");
  EXPECT_EQ(sent(s), std::vector<std::string>{select(3)});
  // The weapon in hand is asked for again: nothing holds the action back.
  s.click("weapon_2");
  s.click("weapon_2");
  EXPECT_EQ(sent(s), (std::vector<std::string>{select(7), select(7)}));
  // It goes on the press, not the release.
  s.press("weapon_1");
  EXPECT_EQ(sent(s), std::vector<std::string>{select(3)});
  s.release("weapon_1");
  EXPECT_EQ(sent(s), std::vector<std::string>{});
}

TEST_F(WeaponPanel, TheWeaponInHandLooksSelected) {
  const battle::WeaponPanel& style = battle::S.WEAPON_PANEL;
  EXPECT_EQ(shared_test::states(s, "weapon_2"), R"(["selected"])");
  EXPECT_EQ(var("weapon_2", "bg_color"), Value(style.SELECTION_BORDER_COLOR));
  EXPECT_EQ(var("weapon_2", "weapon_color"), Value(style.SELECTED_COLOR));
  EXPECT_EQ(shared_test::states(s, "weapon_1"), R"(["normal"])");
  EXPECT_EQ(var("weapon_1", "bg_color"), Value(COLOR.BLACK_ALPHA_025));
  EXPECT_EQ(var("weapon_1", "text1_color"), Value(style.NORMAL_COLOR));
  // Both flags are swapped, as the panel takes the weapon in hand from the active field in the
  // world and not from a press.
  item(rifle_).set("active", false);
  item(pistol_).set("active", true);
  s.frame(0);
  EXPECT_EQ(shared_test::states(s, "weapon_2"), R"(["normal"])");
  EXPECT_EQ(shared_test::states(s, "weapon_1"), R"(["selected"])");
}

TEST_F(WeaponPanel, AHiddenWeaponTakesNoRoomAndNoPress) {
  // Taken before hiding, because a hidden cell has no rectangle to aim at later.
  const layout::Rect was = rect(cell("weapon_1"));
  item(pistol_).set("visible", false);
  s.frame(0);
  const Control& c = cell("weapon_1");
  EXPECT_FALSE(c.visible());
  const Control& hud = s.get("weapons");
  // The size itself drops to zero, so the cell holds no space in addition to being invisible.
  EXPECT_EQ(to_json(s.runtime().eval(c, c.find_component("Size")->field("fixed_vec"))),
            R"([0,0])");
  EXPECT_FALSE(input::input(s.runtime()).screen_rect(c));
  (void)hud;
  // Clicks the point where the cell stood, since the cell has no rectangle now. Other output may
  // appear, so the loop rules out select_weapon lines alone.
  s.click(Vec2{was.x + was.w / 2, was.y + was.h / 2});
  for (const std::string& line : sent(s)) EXPECT_EQ(line.find("select_weapon"), std::string::npos);
}

TEST_F(WeaponPanel, InTheLayoutEditorACellIsDraggedByItsLayoutIdAndSendsNothing) {
  // Outside the editor the drag surface is hidden.
  EXPECT_FALSE(s.get("weapon_1").parent()->child("input")->visible());
  s.set("worlds.BattleWorld.HudConfigSingleComponent.editing", true);
  s.client().attach_hud_editor(true);
  ASSERT_TRUE(cell("weapon_1").child("input")->visible());
  s.click("weapon_1");
  EXPECT_EQ(sent(s), std::vector<std::string>{});
  const layout::Rect was = rect(cell("weapon_1"));
  // From the cell's centre, 70 and 30 in from its corner, to a point 50 right and 20 up of it.
  s.drag(Vec2{was.x + 70, was.y + 30}, Vec2{was.x + 120, was.y + 10});
  EXPECT_EQ(sent(s),
            std::vector<std::string>{R"({"hud_element_moved":{"id":"weapon_1","by":[50,-20]}})"});
  // Trailing on y: the position's y grows as the cell goes up.
  EXPECT_EQ(s.data()
                .world("BattleWorld")
                .single("HudConfigSingleComponent")
                .get("layout_state.controls.weapon_1.position"),
            Value(Vec2{70, 120}));
  // The cell follows its new position without a frame being stepped: 20 to 70 on x, 560 to 540 on
  // y.
  EXPECT_EQ(rect(cell("weapon_1")).x, was.x + 50);
  EXPECT_EQ(rect(cell("weapon_1")).y, was.y - 20);
}

TEST_F(WeaponPanel, WithoutAMatchingWeaponThePanelIsEmpty) {
  // The third weapon stays in the world, so an empty panel also shows that it doesn't match.
  world().destroy_entity(rifle_);
  world().destroy_entity(pistol_);
  s.frame(0);
  // Cells may stay in the list as long as they are hidden, but the control with the layout id must
  // be gone.
  for (const auto& c : s.get("weapons").children()) EXPECT_FALSE(c->visible());
  EXPECT_EQ(s.find("weapon_2"), nullptr);
}

}  // namespace
}  // namespace ui
