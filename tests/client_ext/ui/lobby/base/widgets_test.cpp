// The lobby's badges, filter tabs and timer line, on small fixtures.
#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/badge.hpp"
#include "client_ext/ui/lobby/base/badge_award.hpp"
#include "client_ext/ui/lobby/base/badge_discount.hpp"
#include "client_ext/ui/lobby/base/filter_btn.hpp"
#include "client_ext/ui/lobby/base/timers.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/dark/panel.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using dark_test::Panel;
using layout::Rect;
using shared_test::descendant;
using shared_test::drawn;
using shared_test::items_of;
using shared_test::sent;
using shared_test::sound_line;

TEST(LobbyBadge, ShowsByItsVisibility) {
  Panel panel({lobby::badge()({{"name", "always"}}),
               lobby::badge({{"visible", bind("view.news")}})({{"name", "news"}})});
  // The value is set before the first frame, so the bound badge is never expected to be visible
  // until news turns true.
  panel.view().set("news", false);
  panel.frame();
  EXPECT_TRUE(panel.get("always").visible());
  EXPECT_FALSE(panel.get("news").visible());
  EXPECT_EQ(panel.items("always")[0].sprite->path, lobby::BADGE_SPRITE);
  // No size is given in the fixture, so 16 by 16 is the badge's own size.
  EXPECT_EQ(panel.rect_of("always"), (Rect{0, 0, 16, 16}));
  panel.view().set("news", true);
  panel.frame();
  EXPECT_TRUE(panel.get("news").visible());
}

TEST(BadgeAward, GrowsWithItsAnimationWhileAwardsWait) {
  Panel panel({lobby::badge_award({{"state", bind("view.state")}})(
      {{"name", "award"}, Size({{"hfixed", 200}})})});
  // Created already animate: the animation plays from the assumed "normal" at once.
  panel.view().set("state", "animate");
  Panel animate(
      {lobby::badge_award({{"state", "animate"}})({{"name", "award"}, Size({{"hfixed", 200}})})});
  // Fatal, since the lines below index the first transition.
  ASSERT_EQ(animate.transitions().size(), 1u);
  EXPECT_EQ(animate.transitions()[0].from, "normal");
  EXPECT_EQ(animate.transitions()[0].to, "animate");
  EXPECT_EQ(animate.transitions()[0].file, lobby::BADGE_AWARD_ANIMATION);
  // A step of 5 takes the animation to its end, so the scale is read at its final 1.2 and not on
  // the way there.
  animate.frame(5);
  // The scale is a state variable of the badge's first child, not of the badge control itself.
  const Control& frame = *animate.get("award").children()[0];
  EXPECT_EQ(animate.client.runtime().eval(frame, state_var("scale")), Value(Vec2{1.2, 1.2}));
  // Both rectangles keep their unscaled size: the growth is only in the transform, so it does not
  // push the layout around.
  EXPECT_EQ(animate.rect_of("award"), (Rect{0, 0, 200, 30}));
  EXPECT_EQ(*animate.rect(frame), (Rect{0, 0, 200, 30}));
  // Grown about its top centre.
  const draw::Affine t = animate.transform(frame);
  EXPECT_DOUBLE_EQ(t.xx, 1.2);
  // 100 - 120 = -20, so x = 100 maps to 1.2 * 100 - 20 = 100 and stays put, while the 200-point
  // frame spans -20 to 220. With y0 at 0 the top edge stays too, and the growth goes downwards.
  EXPECT_DOUBLE_EQ(t.x0, 100 - 1.2 * 100);
  EXPECT_DOUBLE_EQ(t.y0, 0);

  // Back to normal: the scale drops at once, nothing plays.
  Panel bound({lobby::badge_award({{"state", bind("view.state")}})({{"name", "award"}})});
  bound.view().set("state", "animate");
  bound.frame(5);
  // Counted after the animation has played, so that a transition started by going back to normal
  // would show as a larger number.
  const std::size_t played = bound.transitions().size();
  bound.view().set("state", "normal");
  // No time passes in this frame, so a scale of 1 can only come from a direct reset, not from an
  // animation running backwards.
  bound.frame(0);
  const Control& bound_frame = *bound.get("award").children()[0];
  EXPECT_EQ(bound.client.runtime().eval(bound_frame, state_var("scale")), Value(Vec2{1, 1}));
  EXPECT_EQ(bound.transitions().size(), played);
}

TEST(BadgeAward, SaysTheAwardIsAvailable) {
  Panel panel({lobby::badge_award()({{"name", "award"}, Size({{"hfixed", 200}})})});
  panel.client.data().set_translation("battle_pass_award_available", "Award!");
  panel.frame();
  const draw::DrawList list = panel.draw();
  // Three items in paint order: the green nine-patch, the translucent fill over it and the text on
  // top.
  ASSERT_EQ(list.items.size(), 3u) << draw::describe(list);
  EXPECT_EQ(list.items[0].color, rgba(0x66CC6AFF));
  EXPECT_EQ(list.items[0].kind, draw::ItemKind::NinePatch);
  EXPECT_EQ(list.items[1].color, rgba(0x5EA44680));
  // One point in from each side of the 200 by 30 badge: 200 - 2 = 198 and 30 - 2 = 28.
  EXPECT_EQ(list.items[1].rect, (Rect{1, 1, 198, 28}));
  EXPECT_EQ(list.items[2].text.text, "Award!");
}

TEST(BadgeDiscount, ShowsTheFreeOrTheDiscountPicture) {
  struct Case {
    Value free, visible;
    std::string_view sprite;  // "" when hidden
  };
  // In the last case the badge is free but not visible, which shows that visibility wins over the
  // choice of picture.
  const Case cases[] = {
      {Value(true), Value(true), lobby::BADGE_FREE_SPRITE},
      {Value(false), Value(true), lobby::BADGE_DISCOUNT_SPRITE},
      {Value(true), Value(false), ""},
  };
  for (const Case& c : cases) {
    Panel panel({lobby::badge_discount(
        {{"free", bind("view.free")}, {"visible", bind("view.visible")}})({{"name", "badge"}})});
    if (present(c.free)) panel.view().set("free", c.free);
    if (present(c.visible)) panel.view().set("visible", c.visible);
    panel.frame();
    const std::vector<draw::DrawItem> items = panel.items("badge");
    // A hidden badge has no picture to compare, so the case ends here.
    if (c.sprite.empty()) {
      EXPECT_FALSE(panel.get("badge").visible());
      continue;
    }
    ASSERT_EQ(items.size(), 1u) << c.sprite;
    EXPECT_EQ(items[0].sprite->path, c.sprite);
  }
  // Unbound: not free, shown.
  Panel plain({lobby::badge_discount()({{"name", "badge"}})});
  EXPECT_EQ(plain.items("badge")[0].sprite->path, lobby::BADGE_DISCOUNT_SPRITE);
}

// A filter row over `view.filters`, each tab selected while its name is `view.current`.
const PrototypeRegistration filter_cell_reg{
    "tests.lobby.filter_cell", +[] {
      // Both states are worked out per tab from the same comparison. With current "all", the tab
      // "all" gets selected for both, so a press does not change its look, while "daily" gets
      // normal and pressed.
      const Value selected = bind(R"(if item.name == view.current then "selected" else "normal")");
      const Value pressed = bind(R"(if item.name == view.current then "selected" else "pressed")");
      return lobby::filter_btn({{"event_name", "events.filter"},
                                {"event_data", bind("item.name")},
                                {"title", bind("item.title")},
                                {"normal_state", selected},
                                {"pressed_state", pressed},
                                {"show_badge", bind("item.news")}})({
          Size({{"hfixed", 100}}),
      });
    }};
const PrototypeRegistration filter_row_reg{
    "tests.lobby.filter_row", +[] {
      // The row names its model "view" and exposes it to its children, which lets each cell made
      // by the for-each compare its own item with view.current.
      return hbox()({
          {"name", "filters"},
          DBJavaScriptContext({
              {"name", "view"},
              {"model_name", "filters_view"},
          }),
          DBContext({{"expose_to_children", true}}),
          DBForEach(
              {{"expression", expr("view.filters")}, {"prototype_key", "tests.lobby.filter_cell"}}),
      });
    }};

Session& open_filters(Session& s) {
  // The state must exist before the screen is opened in it; it is also the state named in the
  // events the tabs send.
  s.client().flow().add_state("Events");
  DataTree& view = s.data().view_model("filters_view");
  view.set("current", "all");
  // Only the second entry has a news key, so the first one also covers a badge whose binding finds
  // nothing.
  view.set("filters", parse_json(R"([{"name": "all", "title": "All"},
                                     {"name": "daily", "title": "Daily", "news": true}])"));
  s.open("tests.lobby.filter_row", "Events");
  s.frame(0);
  // Drops what opening the screen produced, so the tests see only the lines of their own clicks.
  s.take_output();
  return s;
}

Color face_color(Session& s, std::string_view tab) {
  const std::vector<draw::DrawItem> items = items_of(drawn(s), descendant(s, tab, {"face", "bg"}));
  // A background that draws nothing gives a default colour, so the comparison fails in the test
  // instead of reading past an empty list.
  return items.empty() ? Color{} : items[0].color;
}

TEST(FilterButton, TheCurrentTabLooksSelectedIdleAndPressed) {
  Session s;
  open_filters(s);
  // Tags default to the element's name.
  EXPECT_EQ(face_color(s, "all"), D.BOX_SECTION_BG);
  EXPECT_EQ(face_color(s, "daily"), D.BOX_NORMAL_BG);
  // The tab is held down until release, so the colour is read in the pressed state.
  s.press("all");
  EXPECT_EQ(face_color(s, "all"), D.BOX_SECTION_BG) << "selected while pressed too";
  s.release("all");
  s.press("daily");
  EXPECT_EQ(face_color(s, "daily"), D.BOX_BRIGHT_BG);
  const std::vector<draw::DrawItem> title =
      items_of(drawn(s), descendant(s, "daily", {"face", "title"}));
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].text.text, "Daily");
  EXPECT_EQ(title[0].color, COLOR.WHITE_ALPHA_075);
  s.release("daily");
  EXPECT_TRUE(descendant(s, "daily", {"face", "badge"}).visible());
  // The "all" entry has no news, and a missing value keeps the badge hidden.
  EXPECT_FALSE(descendant(s, "all", {"face", "badge"}).visible());
}

TEST(FilterButton, AClickSendsTheFilterWithItsKeyAndPlaysTheTabSound) {
  Session s;
  open_filters(s);
  s.click("daily");
  const std::vector<std::string> got = sent(s);
  // With exactly two lines and both of them searched for below, nothing else can have been sent;
  // their order is left open.
  ASSERT_EQ(got.size(), 2u);
  EXPECT_NE(
      std::find(
          got.begin(), got.end(),
          std::string(
              R"({"flow_event":{"name":"events.filter","data":"daily","target":"default","state":"Events"}})")),
      got.end())
      << got[0] << got[1];
  EXPECT_NE(std::find(got.begin(), got.end(), sound_line("tab_switch")), got.end());
  input::LayoutScene& scene = s.scene();
  // Tabs are 100 wide, so the second starts at 100.
  EXPECT_EQ(scene.rect(descendant(s, "daily", {"face"})), (Rect{100, 0, 100, 54}));
  // The badge sits 5 points from the top and right edges of the tab: 179 + 16 = 195, and the tab
  // ends at 200.
  EXPECT_EQ(scene.rect(descendant(s, "daily", {"face", "badge"})), (Rect{179, 5, 16, 16}));
}

TEST(FilterButton, WithoutTitleOrThumbnailOnlyTheFaceShows) {
  Panel panel({lobby::filter_btn({{"tag", "tab"}, {"normal_fill_color", COLOR.YELLOW}})(
      {{"name", "tab"}, Size({{"hfixed", 80}})})});
  // Title and thumbnail are not created at all when they are not given, whereas the badge is
  // created and merely hidden.
  EXPECT_FALSE(panel.has("tab/face/title"));
  EXPECT_FALSE(panel.has("tab/face/thumbnail"));
  EXPECT_FALSE(panel.get("tab/face/badge").visible());
  // The face itself paints nothing; the fill colour belongs to its bg child, checked next.
  EXPECT_TRUE(panel.items("tab/face").empty());
  const std::vector<draw::DrawItem> face = panel.items("tab/face/bg");
  ASSERT_EQ(face.size(), 1u);
  EXPECT_EQ(face[0].color, COLOR.YELLOW);
}

TEST(LobbyTimer, LabelHourglassAndTimeStandInOneRow) {
  Panel panel({timers.timer({{"label", "Ends in"}, {"time", bind("view.time")}})({{"name", "t"}}),
               timers.timer({{"time", "5m"}, {"shadow", false}, {"font_color", COLOR.YELLOW}})(
                   {{"name", "bare"}, Anchor({{"top", 60}})})});
  panel.view().set("time", "1h 20m");
  panel.frame();
  const Control& row = panel.get("t");
  // Label, hourglass and time, in that order; the checks below address them by index.
  ASSERT_EQ(row.children().size(), 3u);
  const Rect label = *panel.rect(*row.children()[0]);
  const Rect hourglass = *panel.rect(*row.children()[1]);
  const Rect time = *panel.rect(*row.children()[2]);
  // Neighbours in the row stand 5 points apart.
  EXPECT_EQ(hourglass.x, label.right() + 5);
  EXPECT_EQ(time.x, hourglass.right() + 5);
  EXPECT_EQ(hourglass.w, 20) << "the icon at its natural size";
  // The row starts at 0, so its width equals the right edge of its last child: it is only as wide
  // as its content.
  EXPECT_EQ(panel.rect_of("t").w, time.right());
  // The time control can be found as craft_timer, although the fixture gives it no such name.
  EXPECT_EQ(panel.client.find("craft_timer"), row.children()[2].get());
  const std::vector<draw::DrawItem> text = panel.items(*row.children()[2]);
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].text.text, "1h 20m");
  EXPECT_EQ(text[0].color, fonts.LIGHT_COLOR);
  EXPECT_EQ(text[0].text.shadow_color->a, 0) << "no shadow";
  EXPECT_EQ(text[0].text.font.size, fonts.REGULAR.size);

  const Control& bare = panel.get("bare");
  ASSERT_EQ(bare.children().size(), 2u) << "without a label it starts with the hourglass";
  const std::vector<draw::DrawItem> bare_text = panel.items(*bare.children()[1]);
  ASSERT_EQ(bare_text.size(), 1u);
  EXPECT_EQ(bare_text[0].color, COLOR.YELLOW);
  EXPECT_EQ(*bare_text[0].text.shadow_color, COLOR.BLACK_ALPHA_05) << "a given false counts";
}

TEST(LobbyTimer, FitToWidthLeavesTheWidthToTheCaller) {
  Panel panel({timers.timer({{"time", "12:00"}, {"fit_to_width", true}, {"icon_scale", 0.5}})(
      {{"name", "t"}, Size({{"hfixed", 150}, {"vfixed", 30}})})});
  const Control& row = panel.get("t");
  EXPECT_EQ(panel.rect_of("t").w, 150);
  // No label is given, so the hourglass is the first child; 0.5 of its natural 20 is 10.
  EXPECT_EQ(panel.rect(*row.children()[0])->w, 10) << "the icon at half its size";
  // The time takes what the icon and the 5-point gap leave: 150 - 10 - 5 = 135.
  EXPECT_EQ(panel.rect(*row.children()[1])->w, 150 - 10 - 5);
}

}  // namespace
}  // namespace ui
