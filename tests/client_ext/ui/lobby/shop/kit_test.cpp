// The shop's corner label and kit, on small fixtures.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/shop/label.hpp"
#include "client_ext/ui/lobby/shop/prototypes.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/dark/panel.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

using dark_test::Panel;
using layout::Rect;
using shared_test::descendant;
using shared_test::drawn;
using shared_test::items_of;
using shared_test::sent;
using shared_test::sound_line;

// Names and order are both compared, so adding, renaming or moving a builder in the record means
// changing this list too.
TEST(ShopKit, TheRecordHoldsItsBuilders) {
  std::vector<std::string> names;
  for (const BuilderRef& b : shop_prototypes.entries()) names.emplace_back(b.name);
  const std::vector<std::string> want = {
      "background_texture", "background_gradient", "foreground_texture",
      "count_hint",         "buy_button",          "purchase_in_progress",
      "bonus_badge",        "text_bonus_badge",    "timer_badge",
      "top_badge",          "subscription_cell"};
  EXPECT_EQ(names, want);
}

// The keys are the label kinds in capitals. "Hot!" differs from its key by more than case, so a
// label that printed the kind itself would not pass.
void translate(Panel& panel) {
  panel.client.data().set_translation("FREE", "Free");
  panel.client.data().set_translation("NEW", "New");
  panel.client.data().set_translation("HOT", "Hot!");
}

TEST(ShopLabel, ShowsItsKindsColourAndText) {
  struct Case {
    std::string label;
    bool shown;
    Color color;
    std::string text;
  };
  // An empty label and an unknown kind such as "sale" are treated alike: the control stays in the
  // tree but is hidden.
  const Case cases[] = {
      {"hot", true, Color::rgba(0xE17918FF), "Hot!"},
      {"new", true, Color::rgba(0xD83328FF), "New"},
      {"free", true, Color::rgba(0x3F9022FF), "Free"},
      {"", false, {}, ""},
      {"sale", false, {}, ""},
  };
  for (const Case& c : cases) {
    Panel panel({lobby::shop::label({{"label", bind("view.label")}})(
        {{"name", "label"}, Size({{"hfixed", 52}, {"vfixed", 15}})})});
    translate(panel);
    panel.view().set("label", c.label);
    // The translations and the bound kind are set after the panel was built, so a frame has to run
    // before anything is read.
    panel.frame();
    EXPECT_EQ(panel.get("label").visible(), c.shown) << c.label;
    if (!c.shown) continue;
    const std::vector<draw::DrawItem> shape = panel.items("label");
    // One item means that the ribbon is drawn as a single shape. The text belongs to a child
    // control and is read separately.
    ASSERT_EQ(shape.size(), 1u) << c.label;
    EXPECT_EQ(shape[0].kind, draw::ItemKind::Rect) << c.label;
    EXPECT_EQ(shape[0].color, c.color) << c.label;
    EXPECT_EQ(panel.items("label/label_text")[0].text.text, c.text) << c.label;
    EXPECT_EQ(panel.rect_of("label/label_text"), (Rect{0, 0, 52, 15}));
  }
  // Without its own `label` it reads one from the enclosing scope.
  Panel scoped({control()({DBContext({{"label", "new"}}),
                           lobby::shop::label()({{"name", "label"}, Size({{"fixed", 40}})})})});
  // This label was built without properties and finds "new" in the context around it.
  translate(scoped);
  scoped.frame();
  EXPECT_EQ(scoped.items("label/label_text")[0].text.text, "New");
  // With no kind of its own and none in scope, the label must hide rather than fail.
  Panel none({lobby::shop::label()({{"name", "label"}, Size({{"fixed", 40}})})});
  EXPECT_FALSE(none.get("label").visible());
}

// The cut follows from the properties passed to the builder. "right bound" is bound to a value
// that is never set and still gets the right-hand shape, while "left false" counts as no `left` at
// all. The slant is as wide as the label is high: at 100 x 20 the lower corner moves in by 20,
// which leaves the text 80.
TEST(ShopLabel, TheShapeIsChosenWhenBuilt) {
  struct Case {
    std::string what;
    Record props;
    std::vector<Vec2> points;  // of a 100 x 20 label; none for the rectangle
    Rect text;
  };
  const Case cases[] = {
      {"left", {{"left", true}}, {{0, 0}, {100, 0}, {80, 20}, {0, 20}}, {0, 0, 80, 20}},
      {"right bound",
       {{"right", bind("view.whatever")}},
       {{0, 0}, {100, 0}, {100, 20}, {20, 20}},
       {20, 0, 80, 20}},
      {"left false",
       {{"left", false}, {"right", true}},
       {{0, 0}, {100, 0}, {100, 20}, {20, 20}},
       {20, 0, 80, 20}},
      {"neither", {}, {}, {0, 0, 100, 20}},
  };
  for (const Case& c : cases) {
    // The cases are const, so the kind is added to a copy. Every case uses "hot", so only the
    // shape varies.
    Record props = c.props;
    props.set("label", "hot");
    Panel panel(
        {lobby::shop::label(props)({{"name", "label"}, Size({{"hfixed", 100}, {"vfixed", 20}})})});
    const std::vector<draw::DrawItem> shape = panel.items("label");
    ASSERT_EQ(shape.size(), 1u) << c.what;
    EXPECT_EQ(shape[0].points, c.points) << c.what;
    EXPECT_EQ(panel.rect_of("label/label_text"), c.text) << c.what;
  }
}

// A buy button 300 x 60 "buy" in a screen with the view model "shop_view" as `view`.
Node buy_screen(Record props) {
  props.set("font_color", state_var("text_color"));
  props.set("icon_color", state_var("icon_color"));
  return control()({
      {"name", "screen"},
      DBJavaScriptContext({{"name", "view"}, {"model_name", "shop_view"}}),
      shop_prototypes.buy_button(props)({{"name", "buy"}, Size({{"hfixed", 300}, {"vfixed", 60}})}),
  });
}

// The registration is a namespace-scope object, so the key exists before the tests run. The unary
// plus turns the lambda, which captures nothing, into a plain function pointer. `view.id` and
// `view.enabled` are bound, and `open_shop` supplies them.
const PrototypeRegistration crossed_reg{"tests.shop.buy_crossed", +[] {
                                          return buy_screen({{"event", "shop.buy"},
                                                             {"event_data", bind("view.id")},
                                                             {"tag", "buy"},
                                                             {"enabled", bind("view.enabled")},
                                                             {"currency", "gold"},
                                                             {"amount", "100"},
                                                             {"has_crossed_price", true},
                                                             {"crossed_currency", "gold"},
                                                             {"crossed_amount", "150"}});
                                        }};
// An amount is still given, so the test can show that `amount_visible` hides it. No `event_data`
// is set, and so the expected event has no "data" field.
const PrototypeRegistration free_reg{
    "tests.shop.buy_free", +[] {
      return buy_screen({{"event", "shop.claim"},
                         {"event_target_state", bind("view.target")},
                         {"amount", "100"},
                         {"amount_visible", false},
                         {"free_visible", true}});
    }};

// The flow state and the model values come before `open`, and the output is emptied last, so each
// test starts from a drawn, enabled button and sees only what it causes itself. The session
// returned is the one passed in.
Session& open_shop(Session& s, std::string_view key) {
  s.client().flow().add_state("Shop");
  s.set("view_models.shop_view.enabled", Value(true));
  s.set("view_models.shop_view.id", Value("bundle_7"));
  s.set("translations.common_free", Value("Free"));
  s.open(key, "Shop");
  s.frame(0);
  s.take_output();
  return s;
}

TEST(BuyButton, ACrossedPriceStandsHalfFadedBeforeTheCurrentOne) {
  Session s;
  open_shop(s, "tests.shop.buy_crossed");
  shared_test::Laid laid(s);
  const Rect crossed = laid.must("buy/price/crossed_price");
  const Rect current = laid.must("buy/price/current_price");
  // A gap of 10 separates the old price from the current one.
  EXPECT_EQ(current.x, crossed.right() + 10);
  // Centred in the button.
  EXPECT_DOUBLE_EQ(crossed.x - 0, 300 - current.right());
  // The strike is 2 high, so its middle is at `y + 1`, which must be the middle of the crossed
  // price. It is exactly as wide as that price.
  const Rect strike = laid.must("buy/price/crossed_price/strike");
  EXPECT_EQ(strike.h, 2);
  EXPECT_EQ(strike.w, crossed.w);
  EXPECT_DOUBLE_EQ(strike.y + 1, crossed.y + crossed.h / 2);
  const draw::DrawList list = drawn(s);
  const std::vector<draw::DrawItem> old_amount =
      items_of(list, s.get("buy/price/crossed_price/currency/text"));
  ASSERT_EQ(old_amount.size(), 1u);
  EXPECT_EQ(old_amount[0].text.text, "150");
  const std::vector<draw::DrawItem> new_amount =
      items_of(list, s.get("buy/price/current_price/text"));
  ASSERT_EQ(new_amount.size(), 1u);
  EXPECT_EQ(new_amount[0].text.text, "100");
  // The fade is measured against the current price rather than a fixed number, so it still holds
  // if the text colour has an alpha of its own.
  EXPECT_NEAR(old_amount[0].color.a, new_amount[0].color.a / 2, 1e-6);
  EXPECT_FALSE(s.get("buy/price/free").visible());
}

TEST(BuyButton, AClickSendsItsEventToTheOwnerAndPlaysTheBuySound) {
  Session s;
  open_shop(s, "tests.shop.buy_crossed");
  s.click("buy");
  std::vector<std::string> got = sent(s);
  // Both lists are sorted, so the test asks for exactly these two lines but not for the order of
  // the event and the sound.
  std::sort(got.begin(), got.end());
  std::vector<std::string> want = {
      R"({"flow_event":{"name":"shop.buy","data":"bundle_7","target":"owner","state":"Shop"}})",
      sound_line("buy")};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
}

TEST(BuyButton, DisabledItDimsItsIconsAndSendsNothing) {
  Session s;
  open_shop(s, "tests.shop.buy_crossed");
  // Each call draws the screen anew, so the result is the colour in the state of that moment. If
  // the icon draws nothing, a default colour comes back instead of an index into an empty list.
  const auto icon = [&] {
    const std::vector<draw::DrawItem> items =
        items_of(drawn(s), s.get("buy/price/current_price/icon_holder/icon"));
    return items.empty() ? Color{} : items[0].color;
  };
  EXPECT_EQ(icon(), COLOR.WHITE);
  // The icon has three alphas here: that of plain white at rest, 0.8 while pressed and 0.3 when
  // disabled.
  s.press("buy");
  EXPECT_NEAR(icon().a, 0.8, 1e-6);
  s.release("buy");
  // Pressing and releasing an enabled button is a click with output of its own. It is dropped so
  // that the last check concerns the disabled button alone.
  s.take_output();
  s.set("view_models.shop_view.enabled", Value(false));
  EXPECT_NEAR(icon().a, 0.3, 1e-6);
  s.click("buy");
  EXPECT_TRUE(sent(s).empty());
}

TEST(BuyButton, FreeShowsOnlyTheFreeTextAndABoundTargetChoosesWhereItGoes) {
  Session s;
  open_shop(s, "tests.shop.buy_free");
  EXPECT_FALSE(s.get("buy/price/crossed_price").visible());
  EXPECT_FALSE(s.get("buy/price/current_price").visible());
  EXPECT_TRUE(s.get("buy/price/free").visible());
  EXPECT_EQ(items_of(drawn(s), s.get("buy/price/free"))[0].text.text, "Free");
  // The target is set after the screen was opened, so the binding has to be followed at the click
  // and not fixed when the button is built.
  s.set("view_models.shop_view.target", Value(EventTarget.ALL));
  s.click("buy");
  const std::vector<std::string> got = sent(s);
  // The event is searched for among the lines, so others, such as a sound, may stand beside it.
  // The failure message guards against an empty list before it reads the first line.
  EXPECT_NE(std::find(got.begin(), got.end(),
                      std::string(
                          R"({"flow_event":{"name":"shop.claim","target":"all","state":"Shop"}})")),
            got.end())
      << (got.empty() ? "" : got[0]);
}

// `event` is required. The builder must refuse as soon as it is called, before any control is
// opened, and the message must name both the builder and the property.
TEST(BuyButton, WithoutAnEventItIsRefused) {
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return shop_prototypes.buy_button({{"amount", "5"}});
      },
      {"buy_button", "`event`"}));
}

// Neither badge is given a size, so both must grow with their text. A bonus text of 30 x 12 would
// give a badge of 46 x 22, with the middle of the text at 11 - 4 = 7. The pennant's lower edge
// would then be at 16 on the sides and 22 in the middle.
TEST(ShopBadges, SizesFollowTheirContent) {
  Panel panel({
      shop_prototypes.text_bonus_badge({{"text", "-50%"}})({{"name", "bonus"}}),
      shop_prototypes.timer_badge({{"time", "1d 4h"}})({{"name", "timer"}, Anchor({{"top", 40}})}),
  });
  const Rect text = panel.rect_of("bonus/text");
  const Rect bonus = panel.rect_of("bonus");
  EXPECT_EQ(bonus.w, text.w + 16);
  EXPECT_EQ(bonus.h, text.h + 10);
  EXPECT_DOUBLE_EQ(text.y + text.h / 2, bonus.h / 2 - 4);
  // The pennant's lower edge: 6 above the bottom at the sides, the bottom at the middle.
  const std::vector<draw::DrawItem> rim = panel.items("bonus");
  ASSERT_EQ(rim.size(), 1u);
  EXPECT_EQ(rim[0].color, Color::rgba(0xA0261EFF));
  EXPECT_EQ(rim[0].points[1], (Vec2{0, bonus.h - 6}));
  EXPECT_EQ(rim[0].points[2], (Vec2{bonus.w / 2, bonus.h}));
  // The face is 3 shorter than the badge and has a lighter red than the rim.
  EXPECT_EQ(panel.rect_of("bonus/face").h, bonus.h - 3);
  EXPECT_EQ(panel.items("bonus/face")[0].color, Color::rgba(0xD83328FF));

  const Rect timer = panel.rect_of("timer");
  const Rect line = panel.rect_of("timer/timer");
  EXPECT_EQ(timer.h, 23);
  // The 17 is made of 10 before the text and 7 after it. Only the width follows the text; the
  // height stays at 23.
  EXPECT_EQ(timer.w, line.w + 17);
  EXPECT_EQ(line.x, 10);
  const std::vector<draw::DrawItem> upper = panel.items("timer/upper");
  ASSERT_EQ(upper.size(), 1u);
  // Points are in panel coordinates, so 40 is the badge's own top edge, set by its anchor. The
  // corner reaches 7 past the badge's right side.
  EXPECT_EQ(upper[0].points[3], (Vec2{timer.w + 7, 40}));
  EXPECT_EQ(upper[0].color, Color::rgba(0x1E1E1EFF));
  // The bar keeps 2 free above and below: it starts at 40 + 2 and is 23 - 4 = 19 high.
  EXPECT_EQ(panel.rect_of("timer/bar"), (Rect{1, 42, 2, 19}));
  // A colour given by the caller replaces both reds, so rim and face come out the same.
  Panel recoloured({shop_prototypes.bonus_badge({{"color", COLOR.YELLOW}})(
      {{"name", "bonus"}, Size({{"hfixed", 40}, {"vfixed", 30}})})});
  EXPECT_EQ(recoloured.items("bonus")[0].color, COLOR.YELLOW);
  EXPECT_EQ(recoloured.items("bonus/face")[0].color, COLOR.YELLOW);
}

TEST(ShopPictures, FollowTheCellsShape) {
  struct Case {
    std::string what;
    Value shape, picture;
    std::string want;
  };
  // The same record serves both shapes, so the picture chosen depends on `view.shape` alone.
  const Value pair(Record{{"square", "/tests/sq.sprite"}, {"rectangular", "/tests/rect.sprite"}});
  const Case cases[] = {
      {"a path, square", Value("square"), Value("/tests/one.sprite"), "/tests/one.sprite"},
      {"a path, rectangular", Value("rectangular"), Value("/tests/one.sprite"),
       "/tests/one.sprite"},
      {"a pair, square", Value("square"), pair, "/tests/sq.sprite"},
      {"a pair, rectangular", Value("rectangular"), pair, "/tests/rect.sprite"},
      {"a record without the shape's entry", Value("rectangular"),
       Value(Record{{"square", "/tests/sq.sprite"}}), "/tests/sq.sprite"},
  };
  for (const Case& c : cases) {
    Panel panel({shop_prototypes.background_texture(
                     {{"shape", bind("view.shape")}, {"background", bind("view.picture")}})(
                     {{"name", "bg"}}),
                 shop_prototypes.foreground_texture(
                     {{"shape", bind("view.shape")}, {"foreground", bind("view.picture")}})(
                     {{"name", "fg"}})});
    // Both values are bound and set after the build, so shape and picture have to be resolved from
    // the model during the frame.
    panel.view().set("shape", c.shape);
    panel.view().set("picture", c.picture);
    panel.frame();
    const std::vector<draw::DrawItem> bg = panel.items("bg");
    ASSERT_EQ(bg.size(), 1u) << c.what;
    EXPECT_EQ(bg[0].sprite->path, c.want) << c.what;
    // The two builders pick the same file and differ in how they draw it: the background fills the
    // cell, the foreground is fitted into it.
    EXPECT_EQ(bg[0].sprite->draw_mode, DrawMode.FILL) << c.what;
    EXPECT_EQ(panel.items("fg")[0].sprite->path, c.want) << c.what;
    EXPECT_EQ(panel.items("fg")[0].sprite->draw_mode, DrawMode.FIT) << c.what;
    // The gradient follows the cell's shape even when the picture cannot. In the last case the
    // picture falls back to the square sprite while the gradient is still the rectangular one.
    const std::string gradient = c.shape.text() == "square"
                                     ? std::string(lobby::shop::SQUARE_GRADIENT)
                                     : std::string(lobby::shop::RECTANGULAR_GRADIENT);
    EXPECT_EQ(panel.items("bg/background_gradient")[0].sprite->path, gradient) << c.what;
    EXPECT_TRUE(panel.get("bg").find_component("SpriteCache")) << c.what;
  }
}

TEST(CountHint, CentresItsTextAndCountUnlessToldNot) {
  Panel centred({shop_prototypes.count_hint({{"text", "Owned"}, {"count", 1200}})(
      {{"name", "hint"}, Size({{"hfixed", 200}, {"vfixed", 30}})})});
  Panel left(
      {shop_prototypes.count_hint({{"text", "Owned"}, {"count", 1200}, {"align_center", false}})(
          {{"name", "hint"}, Size({{"hfixed", 200}, {"vfixed", 30}})})});
  // What holds for both hints is checked first: the grouped number, the shadow and the gap of 5
  // between text and count. Only the starting position depends on `align_center`.
  for (Panel* p : {&centred, &left}) {
    const Control& row = *p->get("hint").children()[0];
    // The text and the count are found by their position in the row, so a change to the row's
    // children moves these indices.
    const Control& label = *row.children()[1];
    const Control& count = *row.children()[2];
    EXPECT_EQ(p->items(count)[0].text.text, "1,200");
    EXPECT_EQ(*p->items(label)[0].text.shadow_color, COLOR.BLACK_ALPHA_05);
    EXPECT_EQ(p->rect(count)->x, p->rect(label)->right() + 5);
    if (p == &left) {
      // Not centred, the text starts 2 from the left edge.
      EXPECT_EQ(p->rect(label)->x, 2);
    } else {
      // Centred means equal margins in the 200 wide hint: a text and count taking 120 together
      // with their gap would run from 40 to 160.
      EXPECT_DOUBLE_EQ(p->rect(label)->x, 200 - p->rect(count)->right());
    }
  }
}

// Built without properties, the cover brings its own name and fills the 200 x 100 panel. Its
// `PointerInput` is what takes the taps, since a dark rectangle alone would only change the look.
TEST(PurchaseInProgress, DimsAndTakesTheTaps) {
  Panel panel({shop_prototypes.purchase_in_progress()()});
  const std::vector<draw::DrawItem> dim = panel.items("purchase_in_progress");
  ASSERT_EQ(dim.size(), 1u);
  EXPECT_EQ(dim[0].color, Color(0, 0, 0, 0.7));
  EXPECT_EQ(panel.rect_of("purchase_in_progress"), (Rect{0, 0, 200, 100}));
  EXPECT_TRUE(panel.get("purchase_in_progress").find_component("PointerInput"));
}

TEST(TopBadge, IsAGoldenRowWithItsText) {
  Panel panel({shop_prototypes.top_badge()()});
  // The text is looked up under the badge's own name, and it is set after the build, so a frame
  // must follow.
  panel.client.data().set_translation("top_badge", "TOP");
  panel.frame();
  const Rect badge = panel.rect_of("top_badge");
  EXPECT_EQ(badge.h, 24);
  const Control& row = panel.get("top_badge");
  ASSERT_EQ(row.children().size(), 5u);
  // The picture is the third of five children and the text the fourth. Adding a child before them
  // shifts both indices.
  const Rect picture = *panel.rect(*row.children()[2]);
  const Rect text = *panel.rect(*row.children()[3]);
  EXPECT_EQ(picture.x, 4);
  EXPECT_EQ(picture.y, -1);
  EXPECT_EQ(text.x, picture.right() + 8);
  // The width comes from the content: 4 and the picture, 8, the text, then 8 + 4 after it. With
  // the text ending at 60 the badge is 72 wide.
  EXPECT_EQ(badge.w, text.right() + 8 + 4);
  EXPECT_EQ(panel.items(*row.children()[3])[0].text.text, "TOP");
  const std::vector<draw::DrawItem> face = panel.items("top_badge");
  ASSERT_EQ(face.size(), 1u);
  ASSERT_TRUE(face[0].corners);
  // The corners carry their own colours, and the first two differ slightly, so the face is a
  // gradient and not one flat gold.
  EXPECT_EQ((*face[0].corners)[0], Color::rgba(0xEADE00FF));
  EXPECT_EQ((*face[0].corners)[1], Color::rgba(0xE9DD03FF));
}

// Two subscriptions in a list, the second one selected.
const PrototypeRegistration subscription_cell_reg{
    "tests.shop.subscription_cell", +[] {
      return shop_prototypes.subscription_cell({{"bg_material", MATERIALS.BLUR_3D_ADD},
                                                {"bg_normal_color", COLOR.BLACK_ALPHA_05},
                                                {"bg_selected_color", COLOR.YELLOW}});
    }};
// The list makes one cell for each entry of `view.items` through the key registered above, so that
// key and `prototype_key` must stay the same. The width is fixed and the height is the sum of the
// cells.
const PrototypeRegistration subscriptions_reg{
    "tests.shop.subscriptions", +[] {
      return vbox()({
          {"name", "subscriptions"},
          Size({{"hfixed", 400}, {"vchildren_sum", 1}}),
          DBJavaScriptContext({{"name", "view"}, {"model_name", "subscriptions_view"}}),
          DBForEach({{"expression", expr("view.items")},
                     {"prototype_key", "tests.shop.subscription_cell"}}),
      });
    }};

TEST(SubscriptionCell, ShowsItsSubscriptionAndSendsItsChoice) {
  Session s;
  s.client().flow().add_state("Shop");
  // Only "month" carries `selected`. "week" leaves it out, which must count as not selected.
  s.data().view_model("subscriptions_view").set("items", parse_json(R"([
      {"id": "week", "title": "Week", "currency": "gold", "price": 1500},
      {"id": "month", "title": "Month", "currency": "gold", "price": 4000, "selected": true}])"));
  s.open("tests.shop.subscriptions", "Shop");
  s.frame(0);
  s.take_output();
  const draw::DrawList list = drawn(s);
  // The cells are reached by their item's id, the same names that `click` uses below.
  const std::vector<draw::DrawItem> week = items_of(list, descendant(s, "week", {"bg"}));
  const std::vector<draw::DrawItem> month = items_of(list, descendant(s, "month", {"bg"}));
  ASSERT_EQ(week.size(), 1u);
  ASSERT_EQ(month.size(), 1u);
  EXPECT_EQ(week[0].color, COLOR.BLACK_ALPHA_05);
  EXPECT_EQ(month[0].color, COLOR.YELLOW);
  EXPECT_EQ(week[0].material, MATERIALS.BLUR_3D_ADD);
  EXPECT_EQ(items_of(list, descendant(s, "week", {"title"}))[0].text.text, "Week");
  EXPECT_EQ(items_of(list, descendant(s, "month", {"price", "text"}))[0].text.text, "4,000");
  s.click("week");
  std::vector<std::string> got = sent(s);
  std::sort(got.begin(), got.end());
  // The event carries the subscription's id and goes to the default target, unlike the buy button,
  // which sends to its owner.
  std::vector<std::string> want = {
      R"({"flow_event":{"name":"shop.subscription.select","data":"week","target":"default","state":"Shop"}})",
      sound_line("click")};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(got, want);
}

}  // namespace
}  // namespace ui
