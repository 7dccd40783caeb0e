// The game mode tooltips laid out at a known place: where each builder puts its tip, line and
// label, that a label of spaces gives a bare line as long as those spaces, and the marker's two
// frames.
#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/battle/game_mode_overlay/game_mode_tooltips.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"

namespace ui {
namespace {

using battle_test::BattleSession;

constexpr double kX = 600, kY = 300;  // where each tooltip's root stands
constexpr double kTip = 24;           // the tip picture's stand-in size
constexpr double kEps = 1e-9;

struct Tooltip : BattleSession {
  explicit Tooltip(const Node& tooltip) {
    session.client().open(control()({
                              {"name", "host"},
                              Anchor({{"fill", 0}}),
                              tooltip({{"name", "probe"}, Anchor({{"left", kX}, {"top", kY}})}),
                          }),
                          "tests.game_mode_tooltips.host", "Battle");
    session.frame(0);
  }
  layout::Rect at(std::string_view path) { return must_rect(get(path)); }
};

void expect_rect(const layout::Rect& got, double x, double y, double w, double h) {
  EXPECT_NEAR(got.x, x, kEps);
  EXPECT_NEAR(got.y, y, kEps);
  EXPECT_NEAR(got.w, w, kEps);
  EXPECT_NEAR(got.h, h, kEps);
}

// The root is the tip's size, the tip (mirrored where it stands) covers it; the line runs off
// half a point inside the tip's corner, as long as the label, which stands on it.
TEST(GameModeTooltips, LineAndLabelHangFromTheTip) {
  struct Row {
    const char* builder;
    BuilderRef make;
    bool to_the_right, from_the_bottom;
  } rows[] = {
      {"tooltip_left", game_mode_tooltips.tooltip_left, false, false},
      {"tooltip_left_down", game_mode_tooltips.tooltip_left_down, false, true},
      {"tooltip_right", game_mode_tooltips.tooltip_right, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.builder);
    Tooltip t(r.make({{"text", "Hold the line"}}));
    expect_rect(t.at("probe"), kX, kY, kTip, kTip);
    expect_rect(t.at("probe/tip"), kX, kY, kTip, kTip);
    const layout::Rect label = t.at("probe/hanger/pointer/label");
    const layout::Rect line = t.at("probe/hanger/pointer/line");
    EXPECT_GT(label.w, 0);
    const double line_x = r.to_the_right ? kX + kTip - 0.5 : kX + 0.5 - label.w;
    const double line_y = r.from_the_bottom ? kY + kTip - 0.5 - 2 : kY + 0.5;
    expect_rect(line, line_x, line_y, label.w, 2);
    expect_rect(label, line_x, line_y - label.h, label.w, label.h);
  }
}

TEST(GameModeTooltips, BottomTooltipSplitsItsLineOverTwoTips) {
  Tooltip t(game_mode_tooltips.tooltip_bottom({{"text", "Capture the neutral point"}}));
  expect_rect(t.at("probe"), kX, kY, 47, kTip);
  const auto& tips = t.get("probe/tips").children();
  ASSERT_EQ(tips.size(), 2u);
  expect_rect(t.must_rect(*tips[0]), kX, kY, kTip, kTip);
  expect_rect(t.must_rect(*tips[1]), kX + 47 - kTip, kY, kTip, kTip);
  const layout::Rect label = t.at("probe/hanger/pointer/label");
  EXPECT_NEAR(label.x + label.w / 2, kX + 47 / 2.0, kEps) << "centred over the box";
  EXPECT_NEAR(label.y + label.h, kY + 0.5, kEps);
  const auto& lines = t.get("probe/hanger/pointer/lines").children();
  ASSERT_EQ(lines.size(), 3u);  // a line, the gap, a line
  const double half = (label.w - 47) / 2;
  expect_rect(t.must_rect(*lines[0]), label.x, kY + 0.5, half, 2);
  expect_rect(t.must_rect(*lines[2]), label.x + half + 47, kY + 0.5, half, 2);
}

// A label of eight spaces has no words but a line as long as those spaces.
TEST(GameModeTooltips, ALabelOfSpacesGivesABareLine) {
  Tooltip spaces(game_mode_tooltips.tooltip_right({{"text", "        "}}));
  Tooltip letters(game_mode_tooltips.tooltip_right({{"text", "x"}}));
  const double line = spaces.at("probe/hanger/pointer/line").w;
  EXPECT_GT(line, 8 * letters.at("probe/hanger/pointer/label").w / 2)
      << "eight spaces are not nothing";
  EXPECT_NEAR(line, spaces.at("probe/hanger/pointer/label").w, kEps);
  EXPECT_EQ(spaces.text(spaces.get("probe/hanger/pointer/label")), "        ");
}

// The marker takes the side colour on its fill only; its outline stays white.
TEST(GameModeTooltips, MarkerFillTakesTheSideColour) {
  const Color side(0.16, 0.67, 0.99, 1);
  Tooltip t(game_mode_tooltips.marker({{"color", side}}));
  const auto fill = t.color(t.get("probe/fill"));
  const auto outline = t.color(t.get("probe/outline"));
  ASSERT_TRUE(fill && outline);
  EXPECT_EQ(*fill, side);
  EXPECT_EQ(*outline, COLOR.WHITE);
  EXPECT_NEAR(t.at("probe/fill").w, 0.9 * 64, kEps);
  expect_rect(t.at("probe"), kX, kY, 0.9 * 64, 0.9 * 64);
}

}  // namespace
}  // namespace ui
