/*
 * Checks the popup menus: the layer they draw in, which presses close them, what their rows send,
 * and where the box lands beside its opener. The Menus tests share one fixture screen with an
 * ordinary menu behind more_button and a modal one behind info_button. Output is read
 * destructively, so a test takes it after opening a menu to keep that step out of its
 * expectations. The placement test builds its own screen for every row of a table.
 */
#include "client_ext/ui/shared/popups.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/popup_menus.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown;

class Menus : public ::testing::Test {
 protected:
  Menus() {
    // The id comes back as the `data` of the invite event, which is how the row's payload is
    // recognised.
    s.set("view_models.menu_view.player_id", Value(42));
    s.set("view_models.menu_view.can_mute", Value(false));
    s.set("view_models.menu_view.info_open", Value(false));
    s.client().flow().add_state("Lobby");
    s.open(fixtures::kPopupMenus, "Lobby");
    s.frame(0);
  }
  bool menu_open() { return shown(s, "more_button/popup_origin"); }
  // A new layout is made on every call, so the result fits the present state; a Rect kept from
  // earlier does not follow later changes.
  layout::Rect rect(std::string_view q) { return shared_test::Laid(s).must(q); }
  Session s;
};

TEST_F(Menus, AnOpenMenuDrawsInThePopupLayer) {
  EXPECT_FALSE(menu_open());
  s.click("more_button");
  EXPECT_TRUE(menu_open());
  const auto placed = layer_placement(s.runtime(), s.get("more_button/popup_origin"));
  // The placement is optional, so the test must stop here before it is dereferenced.
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->layer->name(), popups::POPUP_LAYER);
  // To the right of the opener, 3 points from it, vertically centred on it.
  const layout::Rect opener = rect("more_button");
  const layout::Rect box = rect("popup_box");
  EXPECT_DOUBLE_EQ(box.x, opener.x + opener.w + 3);
  EXPECT_DOUBLE_EQ(box.y + box.h / 2, opener.y + opener.h / 2);
  EXPECT_DOUBLE_EQ(box.w, 300);
}

TEST_F(Menus, PressesInsideKeepItOpenAndAPressOutsideClosesIt) {
  s.click("more_button");
  s.take_output();
  // On the box between rows, on the label, and on the opener itself (its area counts as inside).
  const layout::Rect box = rect("popup_box");
  s.click(Vec2{box.x + 1, box.y + 1});
  s.click("label");
  // Press and release are split to show that the press alone does not close the menu. The click
  // completes on release, and that is what shuts it.
  s.press("more_button");
  EXPECT_TRUE(menu_open());
  s.release("more_button");  // the opener's own click toggles it shut
  EXPECT_FALSE(menu_open());
  s.click("more_button");
  s.take_output();
  s.click("below");
  EXPECT_FALSE(menu_open());
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("below.pressed", "default")})
      << "a press outside closes without swallowing the tap";
}

TEST_F(Menus, ARowSendsItsEventAndCloses) {
  s.click("more_button");
  s.take_output();
  s.click("invite_row");
  // Written out as JSON because flow_line has no room for the `data` field.
  EXPECT_EQ(
      sent(s),
      std::vector<std::string>{
          R"({"flow_event":{"name":"invite","data":42,"target":"default","state":"Lobby"}})"});
  EXPECT_FALSE(menu_open());
}

TEST_F(Menus, AFixedCaptionColourStaysWhenPressed) {
  s.click("more_button");
  const auto var = [&](const char* row, const char* name) {
    return s.runtime().eval(s.get(std::string(row)), state_var(name));
  };
  // Both rows are held down at the same time, so their pressed looks can be compared without
  // releasing either.
  s.press("kick_row");
  s.press("invite_row", 1);
  EXPECT_EQ(var("kick_row", "bg_color"), Value(D.BOX_BRIGHT_BG));
  EXPECT_EQ(var("invite_row", "text_color"), Value(COLOR.WHITE_ALPHA_075));
  // The caption's colour is read from what is really painted, since a state variable would not
  // show whether the caption uses it. The emptiness check guards the call to back().
  const draw::DrawList drawn = shared_test::drawn(s);
  const auto items =
      shared_test::items_of(drawn, shared_test::descendant(s, "kick_row", {"caption"}));
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back().color, COLOR.RED);
}

TEST_F(Menus, ARowIsShownByItsSwitchOnlyWhenGiven) {
  // can_mute starts as false in the fixture, which hides mute_row; kick_row shows although the
  // test sets no switch for it.
  s.click("more_button");
  EXPECT_FALSE(shown(s, "mute_row"));
  EXPECT_TRUE(shown(s, "kick_row"));
  s.set("view_models.menu_view.can_mute", Value(true));
  EXPECT_TRUE(shown(s, "mute_row"));
}

TEST_F(Menus, AModalMenuTakesEveryTapAndItsOpenerCountsAsOutside) {
  // This menu is opened through the model. Nothing here writes info_open back to false after
  // info.close is sent, so the menu is still open for the next tap.
  s.set("view_models.menu_view.info_open", Value(true));
  s.take_output();
  s.click("below");
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("info.close", "default")})
      << "the tap closes the menu and reaches nothing beneath";
  // The close event is already there after the press, before any release.
  s.press("info_button");
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("info.close", "default")});
  s.release("info_button");
  s.click("info_button/popup_origin/attachment/popup_box/label");
  // Output was last taken before the release, so the empty list covers both that release and the
  // click on the label.
  EXPECT_EQ(sent(s), std::vector<std::string>{});
}

// The opener 100 x 40 at (600, 300); the box 300 wide with one 40-point label, so 46 high.
struct PlaceCase {
  const char* label;
  Record flags;
  double x, y;  // the box's top left
};

TEST(PopupPlacement, TheFirstFlagInOrderDecides) {
  const double bw = 300, bh = 46;
  // The opener's centre is (650, 320) and its bottom edge 340. Below gives y = 340 + 3 = 343 and x
  // = 650 - 150 = 500; left gives x = 600 - 3 - 300 = 297 and y = 320 - 23 = 297. The offset also
  // applies to center, moving the box 3 points left of true centre, to x = 497. The mixed rows
  // show center beating right, right beating left and top, and left beating top.
  const PlaceCase cases[] = {
      {"below", {}, 650 - bw / 2, 343},
      {"top", {{"top", true}}, 650 - bw / 2, 300 - 3 - bh},
      {"left", {{"left", true}}, 600 - 3 - bw, 320 - bh / 2},
      {"right", {{"right", true}}, 703, 320 - bh / 2},
      {"center", {{"center", true}}, 650 - 3 - bw / 2, 320 - bh / 2},
      {"right over left and top",
       {{"top", true}, {"left", true}, {"right", true}},
       703,
       320 - bh / 2},
      {"left over top", {{"top", true}, {"left", true}}, 600 - 3 - bw, 320 - bh / 2},
      {"center over all", {{"right", true}, {"center", true}}, 650 - 3 - bw / 2, 320 - bh / 2},
      {"offset 0 touches the opener", {{"offset", 0}}, 650 - bw / 2, 340},
  };
  for (const PlaceCase& c : cases) {
    Record props{{"visible", true}, {"body", list(popups::label({{"text", "x"}}))}};
    props.merge(c.flags);
    Session s;
    s.client().flow().add_state("Lobby");
    // The opener has a fixed size and position, so the expected coordinates can be plain numbers.
    s.client().open(control()({
                        {"name", "screen"},
                        Size({{"fill", 1}}),
                        button()({
                            {"name", "opener"},
                            Size({{"hfixed", 100}, {"vfixed", 40}}),
                            Anchor({{"left", 600}, {"top", 300}}),
                            popups::popup(props),
                        }),
                        popups::overlay(),
                    }),
                    "tests.popup_placement", "Lobby");
    s.frame(0);
    const layout::Rect box = shared_test::Laid(s).must("popup_box");
    EXPECT_DOUBLE_EQ(box.x, c.x) << c.label;
    EXPECT_DOUBLE_EQ(box.y, c.y) << c.label;
    EXPECT_DOUBLE_EQ(box.h, bh) << c.label;
  }
}

}  // namespace
}  // namespace ui
