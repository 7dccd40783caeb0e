// The small builders battle screens share: the outlined icon, the place badge and the titled
// tile, laid out on a 1280 x 720 screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/shared/outlined_icon.hpp"
#include "client_ext/ui/battle/shared/place_control.hpp"
#include "client_ext/ui/battle/shared/tile.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/dump.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using battle::outlined_icon;
using battle::place_control;
using battle::tile;

// The tests count on this natural size: a content factor of 0.5 must yield 32 a side, while a
// control with a fixed 60 x 40 size must ignore it.
constexpr std::string_view kCrown =
    "/client_ext/sprites/battle/markers_team_lead.sprite";  // 64 x 64

// GoogleTest builds a new fixture for each test, so the session `s`, and the model values set in
// it, never carry over from one test to the next.
class SharedWidgets : public ::testing::Test {
 protected:
  // Puts the child inside a control that fills the screen and carries a data context. The context
  // gives the model `test_view` the name `view`, so a binding to `view.place` in a child follows
  // what a test sets at `view_models.test_view.place`.
  void open(const Node& child) {
    s.client().open(control()({
                        {"name", "screen"},
                        Anchor({{"fill", 0}}),
                        DBJavaScriptContext({{"name", "view"}, {"model_name", "test_view"}}),
                        child,
                    }),
                    "tests.battle.shared", "Battle");
    // A frame of zero length runs before any rectangle is read, so no time has passed when the
    // checks start.
    s.frame(0);
  }
  // A missing rectangle is recorded as a failure but does not stop the test: the zero rectangle
  // returned lets the remaining checks run and report too.
  layout::Rect rect(std::string_view query) {
    const auto r = input::input(s.runtime()).screen_rect(s.get(query));
    if (!r) ADD_FAILURE() << "no rectangle for " << query;
    return r.value_or(layout::Rect{});
  }
  // Finds the component by kind on the control and evaluates its field against that control, so a
  // binding yields its current value. A missing component gives an empty value, the same as an
  // unset field; a check for `Value()` therefore needs another check that the component is there,
  // as the `frame` check does for `SpriteImage`.
  Value field(std::string_view query, std::string_view kind, std::string_view name) {
    const Control& c = s.get(query);
    const ComponentTemplate* t = c.find_component(kind);
    if (!t) return Value();
    return s.runtime().eval(c, t->field(name));
  }
  DataTree& view() { return s.data().view_model("test_view"); }
  Session s;
};

TEST_F(SharedWidgets, AnOutlinedIconDrawsTheFillThenTheOutlineOverIt) {
  // The 60 x 40 size is deliberately not square, unlike the sprite: a part that kept the sprite's
  // shape in its rectangle would fail, since the ratio is kept by the FIT draw mode instead.
  open(outlined_icon({{"sprite", kCrown},
                      {"atlas", "/client_ext/sprites/battle/__dir__.atlas"},
                      {"icon_color", COLOR.RED},
                      {"outline_color", COLOR.WHITE}})({
      {"name", "crown"},
      Size({{"hfixed", 60}, {"vfixed", 40}}),
  }));
  const Control& crown = s.get("crown");
  // Fatal on a wrong count, because the next two checks index the children. Their order is the
  // draw order: the outline, being second, lies over the fill.
  ASSERT_EQ(crown.children().size(), 2u);
  EXPECT_EQ(crown.children()[0]->name(), "fill");
  EXPECT_EQ(crown.children()[1]->name(), "outline");
  // Without `content` both fill the control the caller sized, keeping their aspect ratio.
  for (const char* part : {"crown/fill", "crown/outline"}) {
    EXPECT_EQ(rect(part).w, 60) << part;
    EXPECT_EQ(rect(part).h, 40) << part;
    EXPECT_EQ(field(part, "RectShape", "draw_mode"), Value(DrawMode.FIT)) << part;
  }
  EXPECT_EQ(field("crown/fill", "SpriteImage", "frame"), Value(0));
  EXPECT_EQ(field("crown/outline", "SpriteImage", "frame"), Value(1));
  // Only the outline names the atlas.
  EXPECT_EQ(field("crown/fill", "SpriteImage", "atlas"), Value());
  EXPECT_EQ(field("crown/outline", "SpriteImage", "atlas"),
            Value("/client_ext/sprites/battle/__dir__.atlas"));
  // With no `icon_color_inherit` given, the fill multiplies its colour with the inherited one,
  // while the outline overwrites it.
  EXPECT_EQ(field("crown/fill", "Colorize", "color_inherit"), Value(ColorInherit.MULTIPLY));
  EXPECT_EQ(field("crown/outline", "Colorize", "color_inherit"), Value(ColorInherit.OVERWRITE));
  EXPECT_EQ(field("crown/fill", "Colorize", "color"), Value(COLOR.RED));
}

TEST_F(SharedWidgets, WithAContentFactorTheImagesTakeTheirShareOfTheNaturalSize) {
  // No `Size` is passed here, so the control takes its size from its images: 64 * 0.5 = 32 both
  // ways.
  open(outlined_icon({{"sprite", kCrown},
                      {"content", 0.5},
                      {"icon_color_inherit", ColorInherit.INHERIT}})({{"name", "crown"}}));
  EXPECT_EQ(rect("crown").w, 32);
  EXPECT_EQ(rect("crown").h, 32);
  EXPECT_EQ(rect("crown/fill").w, 32);
  EXPECT_EQ(rect("crown/outline").h, 32);
  // `icon_color_inherit` reaches the fill alone; the outline still overwrites.
  EXPECT_EQ(field("crown/fill", "Colorize", "color_inherit"), Value(ColorInherit.INHERIT));
  EXPECT_EQ(field("crown/outline", "Colorize", "color_inherit"), Value(ColorInherit.OVERWRITE));
}

TEST_F(SharedWidgets, APlaceBadgeIsColouredByThePlace) {
  // One place with the state, the frame colour as RGBA bytes and the text it must lead to.
  struct Case {
    Value place;
    const char* state;
    std::uint32_t color;
    const char* text;
  };
  // Places from 4 up share `place4`: 12 keeps its own text but takes the grey of 4. An empty place
  // lands there too, with an empty text.
  const std::vector<Case> cases = {
      {Value(1), "place1", 0xFDF400FF, "1"},   {Value(2), "place2", 0xFFFFFFFF, "2"},
      {Value(3), "place3", 0xECB26FFF, "3"},   {Value(4), "place4", 0xC1C1C1FF, "4"},
      {Value(12), "place4", 0xC1C1C1FF, "12"}, {Value(), "place4", 0xC1C1C1FF, ""},
  };
  // Opened once and then driven through the model, so each case also checks the change from the
  // state of the case before it.
  open(place_control({{"value", bind("view.place")}})({{"name", "place_row"}}));
  for (const Case& c : cases) {
    const std::string what = dump_scalar(c.place);
    s.set("view_models.test_view.place", c.place);
    // The whole list is compared, so exactly one state may be on: a `place1` left over when the
    // place becomes 2 would fail.
    EXPECT_EQ(shared_test::states(s, "place_row"), std::string("[\"") + c.state + "\"]") << what;
    const Value color = s.runtime().eval(s.get("badge/frame"), state_var("icon_color"));
    EXPECT_EQ(color, Value(Color::rgba(c.color))) << what;
    EXPECT_EQ(shared_test::shown_text(s, "badge/place"), Value(std::string(c.text))) << what;
  }
  // Without a label the row is the badge alone, as large as its background.
  EXPECT_EQ(s.get("place_row").children().size(), 1u);
  EXPECT_EQ(rect("place_row").w, 32);
  EXPECT_EQ(rect("badge").h, 32);
}

TEST_F(SharedWidgets, APlaceBadgeWithALabelShowsItToTheRightInTheSameColour) {
  open(place_control({{"value", 2}, {"label", "Place"}})({{"name", "place_row"}}));
  const layout::Rect label = rect("place_row/label");
  // The label starts after the 32 wide badge and a gap of 10, and the row ends where the label
  // does, with no padding.
  EXPECT_EQ(label.x, rect("badge").x + 32 + 10);
  EXPECT_EQ(rect("place_row").w, 32 + 10 + label.w);
  EXPECT_EQ(shared_test::shown_text(s, "place_row/label"), Value("Place"));
  EXPECT_EQ(s.runtime().eval(s.get("place_row/label"), state_var("icon_color")),
            Value(Color::rgba(0xFFFFFFFF)));
}

TEST_F(SharedWidgets, ATileStacksStripeTitleAndContent) {
  // The body fills its parent, so its measured height shows how much room the tile leaves for
  // content.
  const auto body = [](std::string_view name) {
    return list(control()({{"name", name}, Size({{"fill", 1}})}));
  };
  open(control()({
      {"name", "tiles"},
      Anchor({{"fill", 0}}),
      tile({{"content", body("plain_body")}})({
          {"name", "plain"},
          Size({{"hfixed", 200}, {"vfixed", 150}}),
      }),
      tile({{"title", "Class"}, {"white_stripe_thickness", 3}, {"content", body("titled_body")}})({
          {"name", "titled"},
          Size({{"hfixed", 200}, {"vfixed", 150}}),
          Anchor({{"left", 300}}),
      }),
  }));
  struct Case {
    std::string tile;
    double stripe;
    bool title_text;
  };
  for (const Case& c : {Case{"plain", 0, false}, Case{"titled", 3, true}}) {
    const layout::Rect t = rect(c.tile);
    EXPECT_EQ(rect(c.tile + "/white_stripe").h, c.stripe) << c.tile;
    // The title bar is drawn, 26 high, with or without a title.
    const layout::Rect bar = rect(c.tile + "/title");
    // The parts follow one another downwards. For `titled` the bar starts 3 below the tile's top
    // and the content 3 + 26 = 29 below it, which leaves 150 - 26 - 3 = 121; `plain` has no stripe
    // and leaves 124.
    EXPECT_EQ(bar.y, t.y + c.stripe) << c.tile;
    EXPECT_EQ(bar.h, 26) << c.tile;
    EXPECT_EQ(bar.w, 200) << c.tile;
    EXPECT_EQ(s.find(c.tile + "/title/title_text") != nullptr, c.title_text) << c.tile;
    const layout::Rect content = rect(c.tile + "/content");
    EXPECT_EQ(content.y, bar.y + 26) << c.tile;
    EXPECT_EQ(content.h, 150 - 26 - c.stripe) << c.tile;
    EXPECT_EQ(rect(c.tile + "_body").h, content.h) << c.tile;
  }
  // The title text is inset by 5 on both sides of the 200 wide bar, hence 190.
  EXPECT_EQ(rect("titled/title/title_text").x, rect("titled").x + 5);
  EXPECT_EQ(rect("titled/title/title_text").w, 190);
  EXPECT_EQ(shared_test::shown_text(s, "titled/title/title_text"), Value("Class"));
  // The tile's and the bar's translucent fills lie beneath, fading neither title nor content.
  const draw::DrawList list = shared_test::drawn(s);
  // Takes the first item the control drew. A control that drew nothing gives "none", which fails
  // the comparison with a readable message rather than reading from an empty vector.
  const auto colour_of = [&](std::string_view query) {
    const std::vector<draw::DrawItem> items = shared_test::items_of(list, s.get(query));
    return items.empty() ? std::string("none") : draw::hex_color(items.front().color);
  };
  EXPECT_EQ(colour_of("titled/background"), "#00000040");
  EXPECT_EQ(colour_of("titled/title/title_fill"), "#00000040");
  EXPECT_EQ(colour_of("titled/title/title_text"), "#ffffffff");
}

}  // namespace
}  // namespace ui
