// The avatar markers' bars, repeated by a host over avatar records: filled share, side colours
// and the weighted cells of a row.
#include "client_ext/ui/battle/avatar_markers/marker_bar.hpp"

#include <gtest/gtest.h>

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"

namespace ui {
namespace {

using battle::S;
const auto& AM = S.AVATAR_MARKER;

// The fixture does not open the HUD on its own: each test calls host() first, and cells() and
// get() then look only at the small screen that host() built.
class MarkerBars : public ::testing::Test, public battle_test::BattleSession {
 protected:
  // A 100 x 11 row at the screen's corner repeating `key` over `bars_view.rows`.
  void host(std::string_view key, List rows) {
    // The rows are in the view model before the screen opens, so the single zero-length frame at
    // the end of host() already lays out one cell for each row.
    session.data().view_model("bars_view").set("rows", Value(std::move(rows)));
    session.client().open(
        control()(
            {{"name", "root"},
             Anchor({{"fill", 0}}),
             DBJavaScriptContext({{"name", "view"}, {"model_name", "bars_view"}}),
             hbox()({{"name", "row"},
                     Anchor({{"left", 0}, {"top", 0}}),
                     Size({{"hfixed", 100}, {"vfixed", 11}}),
                     DBForEach({{"expression", expr("view.rows")}, {"prototype_key", key}})})}),
        "tests.marker_bars", "Battle");
    session.frame(0);
  }
  // Relies on the fill being the bar's first child.
  Control& fill_of(Control& bar) { return *bar.children().front(); }
};

TEST_F(MarkerBars, ArmourBarsFillTheirShareInTheirSidesColours) {
  host(battle::avatar_markers::AP_PROGRESS_BAR_KEY,
       list(Record{{"ap", 30}, {"max_ap", 100}, {"is_teammate", true}},
            Record{{"ap", 50}, {"max_ap", 50}, {"is_teammate", false}}));
  const auto bars = cells("row");
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(must_rect(*bars[0]).w, AM.EQUIP_WIDTH);
  EXPECT_EQ(must_rect(*bars[0]).h, 11);
  // 30 of 100 armour fills 0.3 of the bar's width.
  EXPECT_DOUBLE_EQ(must_rect(fill_of(*bars[0])).w, 0.3 * AM.EQUIP_WIDTH);
  EXPECT_EQ(color(fill_of(*bars[0])), AM.PROGRESS_ALLY_COLOR);
  EXPECT_EQ(color(*bars[0]), AM.PROGRESS_ALLY_BACKGROUND_COLOR);
  // 50 of 50 fills the bar to its full width, which shows that the share is taken against the
  // row's own max_ap.
  EXPECT_DOUBLE_EQ(must_rect(fill_of(*bars[1])).w, AM.EQUIP_WIDTH);
  EXPECT_EQ(color(fill_of(*bars[1])), AM.PROGRESS_ENEMY_COLOR);
  EXPECT_EQ(color(*bars[1]), AM.PROGRESS_ENEMY_BACKGROUND_COLOR);
}

TEST_F(MarkerBars, BarCellsShareTheRowByWeightAndFillTheirProgress) {
  host(battle::avatar_markers::BAR_CELL_KEY,
       list(Record{{"weight", 1}, {"progress", 0.5}, {"is_teammate", true}},
            Record{{"weight", 3}, {"progress", 1}, {"is_teammate", false}}));
  const auto bar_cells = cells("row");
  ASSERT_EQ(bar_cells.size(), 2u);
  // The weights add up to 4, so the 100-point row splits into 100 * 1 / 4 = 25 and 100 * 3 / 4 =
  // 75.
  EXPECT_DOUBLE_EQ(must_rect(*bar_cells[0]).w, 25);
  EXPECT_DOUBLE_EQ(must_rect(*bar_cells[1]).w, 75);
  // Progress is a share of the cell's own width, not of the row: 0.5 * 25 = 12.5.
  EXPECT_DOUBLE_EQ(must_rect(get(*bar_cells[0], "bar cell progress")).w, 12.5);
  EXPECT_EQ(color(get(*bar_cells[0], "bar cell progress")), AM.PROGRESS_ALLY_COLOR);
  EXPECT_EQ(color(*bar_cells[1]), AM.PROGRESS_ENEMY_BACKGROUND_COLOR);
}

}  // namespace
}  // namespace ui
