// The results' top buttons: their width, their picture and its tint by the button's state.
#include "client_ext/ui/battle/results/common.hpp"

#include <gtest/gtest.h>

#include "tests/client_ext/ui/battle/results/effects_session.hpp"

namespace ui::results_test {
namespace {

using battle::results::BACK_BUTTON_SPRITE;
using battle::results::top_back_button;
using battle::results::top_button;

constexpr std::string_view kXp = "/client_ext/sprites/battle/results/xp_icon.sprite";

// A 60-point row holding the button, its input switched on while `effect_view.state` is "on".
Node row(const Node& button) {
  // The button comes in as a node and gets its name here, so every test can find it as "top" and
  // its picture as "top/icon".
  return control()({
      {"name", "row"},
      Size({{"hfixed", 300}, {"vfixed", 60}}),
      kind_root("InputSwitch")({{"enabled", bind(R"(effect_view.state == "on")")}}),
      button({{"name", "top"}}),
  });
}

TEST(TopButton, PictureTintedByTheButtonsState) {
  EffectSession e(row(top_button({{"sprite", kXp}})), "on");
  EXPECT_EQ(e.rect("top").w, 60);
  EXPECT_EQ(e.rect("top").h, 60);
  const layout::Rect top = e.rect("top");
  // A picture of 24 in a button of 60 leaves 18 on each side; it then sits one point further right
  // and down.
  EXPECT_EQ(e.rect("top/icon"), (layout::Rect{top.x + 18 + 1, top.y + 18 + 1, 24, 24}));
  EXPECT_EQ(e.item("top/icon").get("sprite"), Value(kXp));
  EXPECT_EQ(e.colour("top/icon"), "#ffffffff");
  // The alpha byte carries the button's state: ff at rest, 99 (0.6) while pressed, 4d (about 0.3)
  // with input off.
  e.s.press("top");
  e.s.frame(0);
  EXPECT_EQ(e.colour("top/icon"), "#ffffff99");
  // Released before the switch goes off, so the last tint is read without a press still held.
  e.s.release("top");
  e.set_state("off");
  EXPECT_EQ(e.colour("top/icon"), "#ffffff4d");
}

TEST(TopButton, AGivenColourAndWidthHold) {
  // Starts with input off, where the default tint would fade to 4d; a given colour must keep its
  // full alpha instead.
  EffectSession e(row(top_button({{"sprite", kXp}, {"width", 90}, {"color", COLOR.YELLOW}})),
                  "off");
  EXPECT_EQ(e.rect("top").w, 90);
  EXPECT_EQ(e.colour("top/icon").substr(0, 7), "#ffff00");
  EXPECT_EQ(e.colour("top/icon").substr(7), "ff");
}

TEST(TopButton, TheBackButtonIsAWhiteArrow) {
  // Input is off here too, yet the arrow stays fully white.
  EffectSession e(row(top_back_button()), "off");
  EXPECT_EQ(e.rect("top").w, 60);
  EXPECT_EQ(e.item("top/icon").get("sprite"), Value(BACK_BUTTON_SPRITE));
  EXPECT_EQ(e.colour("top/icon"), "#ffffffff");
  e.s.click("top");
  // Other output may follow the click; only a flow event fails the test.
  for (const Value& line : e.s.take_output())
    EXPECT_TRUE(line.get("flow_event").is_absent()) << to_json(line);
}

}  // namespace
}  // namespace ui::results_test
