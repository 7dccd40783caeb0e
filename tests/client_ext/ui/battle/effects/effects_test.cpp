/*
 * Puts effect entities into the battle world and checks the row of cells the effects panel makes
 * of them: order, fill, colours, icons and width. Entities are the only input, and a frame must
 * run after each change before the cells are read. Cells are addressed by position, which follows
 * the start time and not the order of adding.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/effects/panel.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"

namespace ui {
namespace {

using battle::S;
using battle_test::HudSession;
using battle_test::rect_text;

struct Effects : HudSession {
  Effects() { open_in_host(battle::effects::PANEL_KEY); }
  EntityId add(double start_ms, bool positive, double progress, double icon, bool visible = true) {
    World& w = session.data().world("BattleWorld");
    const EntityId id = w.create_entity();
    w.add_component(id, "EffectInfoComponent",
                    Value(Record{{"start_time_ms", start_ms},
                                 {"is_visible", visible},
                                 {"is_positive", positive},
                                 {"progress", progress},
                                 {"icon", icon}}));
    // A frame of zero seconds brings the panel up to date without letting time pass.
    frame(0);
    return id;
  }
  std::vector<Control*> cells() { return children("effects"); }
  std::optional<layout::Rect> row() { return rect(session.get("effects")); }
};

// With zero width the centred row shrinks to a point at 640, the middle of the 1280-point screen.
TEST(EffectsPanel, WithoutEffectsTheRowHasNoCellsAndNoWidth) {
  Effects e;
  EXPECT_TRUE(e.cells().empty());
  const auto r = e.row();
  ASSERT_TRUE(r);
  EXPECT_EQ(r->w, 0);
  EXPECT_EQ(r->x, 640);
}

// Cells in the order the effects started, green or red, the fill covering the part of the cell
// that has not run out; the row sits centred, its bottom 104 points above the screen's bottom.
TEST(EffectsPanel, CellsSortedByStartTimeFilledByWhatIsLeft) {
  Effects e;
  // The later effect is added first, so cells left in the order of creation would fail.
  e.add(200, false, 0.25, 4);
  e.add(100, true, 0.5, 2);
  ASSERT_EQ(e.cells().size(), 2u);
  // Two cells of 26 points with 10 between them make 62, so the row starts at 640 - 31 = 609 and
  // its top is at 720 - 104 - 26 = 590.
  EXPECT_EQ(rect_text(e.row()), rect_text(layout::Rect{640 - 31, 720 - 104 - 26, 62, 26}));
  // The fill is anchored to the cell's bottom at 616. Progress 0.5 leaves 13 of 26 points, from
  // 603 down; progress 0.25 leaves 19.5, from 596.5 down. The second cell starts at 609 + 26 + 10
  // = 645.
  struct Want {
    double start;
    std::string fill;
    Color colour;
    double icon;
  } want[] = {
      {100, rect_text(layout::Rect{609, 603, 26, 13}), S.EFFECTS_PANEL.EFFECT_POSITIVE_COLOR, 2},
      {200, rect_text(layout::Rect{645, 596.5, 26, 19.5}), S.EFFECTS_PANEL.EFFECT_NEGATIVE_COLOR,
       4}};
  for (std::size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(k);
    Control& cell = *e.cells()[k];
    EXPECT_EQ(e.eval(cell, "item.start_time_ms"), Value(want[k].start));
    Control& fill = *cell.children()[1];
    EXPECT_EQ(fill.name(), "foreground");
    EXPECT_EQ(rect_text(e.rect(fill)), want[k].fill);
    EXPECT_EQ(e.var(fill, "fill_color"), Value(want[k].colour));
    Control& icon = *cell.children()[2];
    // The icon is centred in its cell: 13 points in from the left, and at 590 + 13 = 603
    // vertically.
    EXPECT_EQ(rect_text(e.rect(icon)), battle_test::square(e.rect(cell)->x + 13, 603, 20));
  }
  const Value drawn = e.session.draw("effects");
  const auto& items = drawn.get("items").record().positional();
  ASSERT_EQ(items.size(), 6u);  // per cell: background, fill, icon
  EXPECT_EQ(to_json(items[0].get("color")), "\"#b2b2b2e5\"");
  EXPECT_EQ(items[2].get("sprite"), Value("/client_ext/sprites/battle/effects.sprite"));
  // The effect's icon number picks the sprite frame; the first cell drawn is the one started at
  // 100, whose icon is 2.
  EXPECT_EQ(items[2].get("frame"), Value(2));
  EXPECT_EQ(to_json(items[2].get("color")), "\"#ffffffff\"");
}

TEST(EffectsPanel, TheFillFollowsProgressAndCellsGoWithTheirEntities) {
  Effects e;
  const EntityId first = e.add(100, true, 0, 1);
  e.add(300, false, 0, 1);
  Control& cell = *e.cells()[0];
  EXPECT_EQ(e.rect(*cell.children()[1])->h, 26);  // fully coloured
  World& w = e.session.data().world("BattleWorld");
  w.component(first, "EffectInfoComponent").set("progress", 1);
  e.frame(0);
  // Run out: grey with its icon, still there.
  ASSERT_EQ(e.cells().size(), 2u);
  const auto fill = e.rect(*e.cells()[0]->children()[1]);
  // A fill that has run out may have either no rectangle or one without height.
  EXPECT_TRUE(!fill || fill->h == 0);
  w.destroy_entity(first);
  e.frame(0);
  ASSERT_EQ(e.cells().size(), 1u);
  EXPECT_EQ(e.eval(*e.cells()[0], "item.start_time_ms"), Value(300));
  // Three preloaded, two taken, one given back.
  EXPECT_EQ(HudSession::spares(e.session.get("effects")), 2u);
}

// A hidden effect keeps its cell, which neither shows nor takes room in the row.
TEST(EffectsPanel, AnInvisibleEffectHasAHiddenCell) {
  Effects e;
  e.add(100, true, 0.5, 1, false);
  e.add(200, true, 0.5, 1);
  ASSERT_EQ(e.cells().size(), 2u);
  EXPECT_FALSE(e.cells()[0]->visible());
  EXPECT_TRUE(e.cells()[1]->visible());
  // One cell's width; a hidden cell that kept its room would make the row 62 wide.
  EXPECT_EQ(e.row()->w, 26);
}

}  // namespace
}  // namespace ui
