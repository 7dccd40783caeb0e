// The bundle cell frame, the factories that choose a bundle's cell, the labels column and the
// discount ribbon, on small bundle records handed in as a host would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/shop/discount.hpp"
#include "client_ext/ui/lobby/shop/labels.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/dump.hpp"
#include "shop/ui/bundle_cell_factory.hpp"
#include "shop/ui/bundle_grid_cell.hpp"
#include "tests/client_ext/ui/dark/panel.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/shop_cells.hpp"

namespace ui {
namespace {

using shared_test::sent;
using shared_test::sound_line;

// Opens shop cells on small JSON records and checks what a player would see and trigger: visible
// controls, texts, positions, drawn shapes and the lines a click sends. Most tests go through
// open_cell, which builds the scope, opens the cell in the "Shop" state, runs one frame and drops
// the output so far, so a later sent() reports just the test's own click. Tables of cases open a
// fresh Session or Panel per row, so no record affects the next. The ribbon test lays out a bare
// control in a Panel instead, with no record or flow state.
constexpr std::string_view kState = "Shop";

// Opens `key` for the bundle record `bundle` (JSON) as a list host hands it over, and its
// category `category` when given.
void open_cell(Session& s, std::string_view key, const std::string& bundle,
               const std::string& category = "") {
  // The scope is joined from text, so `bundle` and `category` must each be a complete JSON value.
  // Without a category the key is left out altogether, which is how the factory tests tell a
  // bundle outside any category from one in a category with an empty view.
  const std::string scope =
      R"({"item": )" + bundle + (category.empty() ? "" : R"(, "category": )" + category) + "}";
  // The state is added before the cell opens in it. Its name comes back as "state":"Shop" in the
  // events the click test compares.
  s.client().flow().add_state(std::string(kState));
  s.open(key, kState, parse_json(scope, "scope"));
  // A frame of zero length lets the cell settle without moving time on. Taking the output
  // afterwards matters: anything emitted while opening would otherwise stand in front of the
  // click's lines and break the exact comparisons.
  s.frame(0);
  s.take_output();
}

// get() hands back a reference, so the queried control has to exist even when it is hidden.
// EXPECT_FALSE(shown(...)) therefore checks a control that is present but not visible.
bool shown(Session& s, std::string_view query) {
  return s.get(query).visible();
}

// One bundle record and the visibility expected of five controls in its cell. `fields` is pasted
// after the id and a comma, so it holds bare "key": value pairs without braces or a leading comma.
struct PriceCase {
  const char* what;
  const char* fields;  // of the bundle record, beside its id
  bool amount, free, crossed, bonus_bar, badge;
};

// Exactly one of the amount and the free text shows in each row. The crossed price needs a base
// price that differs in amount or in currency: 80 against 100 gold is crossed, and so is 100 gold
// against 100 silver, while 100 against 100 gold is not. A bonus takes the place of the discount
// badge, so the last row shows the bar alone although its view names a discount.
TEST(BundleCell, PriceFreeTextCrossedPriceBadgeAndBonusBar) {
  const PriceCase cases[] = {
      {"a plain price",
       R"("price": 100, "currency": "gold", "basePrice": 100, "baseCurrency": "gold")", true, false,
       false, false, false},
      {"a price of 0 is free",
       R"("price": 0, "currency": "gold", "basePrice": 0, "baseCurrency": "gold")", false, true,
       false, false, false},
      {"a reduced price",
       R"("price": 80, "currency": "gold", "basePrice": 100, "baseCurrency": "gold")", true, false,
       true, false, false},
      {"the same amount in another currency is crossed too",
       R"("price": 100, "currency": "gold", "basePrice": 100, "baseCurrency": "silver")", true,
       false, true, false, false},
      {"no base price, nothing to cross", R"("price": 100, "currency": "gold")", true, false, false,
       false, false},
      {"a discount alone shows the badge", R"("price": 5, "view": {"discount": "minus_20"})", true,
       false, false, false, true},
      {"a bonus beats the discount",
       R"("price": 5, "bonus": 500, "view": {"discount": "minus_20"})", true, false, false, true,
       false},
  };
  for (const PriceCase& c : cases) {
    Session s;
    open_cell(s, fixtures::kBundleCell, R"({"id": "b1", )" + std::string(c.fields) + "}");
    EXPECT_EQ(shown(s, "buy_button/price/current_price"), c.amount) << c.what;
    EXPECT_EQ(shown(s, "buy_button/price/free"), c.free) << c.what;
    EXPECT_EQ(shown(s, "buy_button/price/crossed_price"), c.crossed) << c.what;
    EXPECT_EQ(shown(s, "bonus_block"), c.bonus_bar) << c.what;
    EXPECT_EQ(shown(s, "discount_badge"), c.badge) << c.what;
    // Never disabled: free or not, a click asks for the bundle.
    s.click("buy_button");
    // The whole list is compared, so the order counts: the sound comes first, then the purchase
    // event. The event's bundleId is the record's own id.
    EXPECT_EQ(sent(s), (std::vector<std::string>{
                           sound_line("buy"),
                           R"({"flow_event":{"name":"purchase_bundle","data":{"bundleId":"b1"},)"
                           R"("target":"owner","state":"Shop"}})"}))
        << c.what;
  }
}

// Number formatting is part of what is checked: the bonus 1500 must come out as "1,500", while the
// name is already the text "1,000". Translations are set before the cell opens so that its first
// frame can use them.
TEST(BundleCell, ShowsAmountsLabelsAndTagFromTheRecord) {
  Session s;
  s.set("translations.gold_bonus", Value("Bonus"));
  s.set("translations.minus_20", Value("-20%"));
  open_cell(s, fixtures::kBundleCell,
            R"({"id": "b1", "name": "1,000", "labels": ["hot", "new"], "bonus": 1500,
                "view": {"top": true}, "price": 4, "currency": "gold"})");
  // Compares addresses, so the control found by the bundle's name must be the cell itself and not
  // merely one that looks like it.
  EXPECT_EQ(s.find("1,000"), &s.get("bundle_cell")) << "tagged by its name";
  EXPECT_EQ(shared_test::shown_text(s, "gold/currency/text"), Value("1,000"));
  EXPECT_EQ(shared_test::shown_text(s, "bonus_block/bonus_title"), Value("Bonus"));
  EXPECT_EQ(shared_test::shown_text(s, "bonus_block/currency/text"), Value("1,500"));
  EXPECT_EQ(shared_test::shown_text(s, "buy_button/price/current_price/text"), Value("4"));
  EXPECT_TRUE(shown(s, "labels/top_badge"));
  const Control& list = s.get("labels/labels_list");
  ASSERT_EQ(list.children().size(), 2u);
  EXPECT_EQ(shared_test::states(s, "labels_list/labels_cell"), R"(["hot"])");
  // Without a name, labels or top flag, none of them shows.
  Session bare;
  // This record has no `view` object at all, so the top flag sits under a missing parent and must
  // still count as off.
  open_cell(bare, fixtures::kBundleCell, R"({"id": "b2", "price": 4})");
  EXPECT_FALSE(shown(bare, "gold"));
  EXPECT_FALSE(shown(bare, "labels/top_badge"));
  EXPECT_TRUE(bare.get("labels/labels_list").children().empty());
}

// The badge is declared in one place and drawn in another control's layer, so both the layer it
// ends up in and its final position are checked.
TEST(BundleCell, TheDiscountBadgeIsDrawnInTheBuyButtonKeepingItsClip) {
  Session s;
  open_cell(s, fixtures::kBundleCell, R"({"id": "b1", "price": 5, "view": {"discount": "d"}})");
  const std::optional<LayerPlacement> at = layer_placement(s.runtime(), s.get("discount_badge"));
  // `at` is empty when the control has no placement, so the ASSERT has to come before the two
  // dereferences below.
  ASSERT_TRUE(at);
  EXPECT_EQ(at->layer, &s.get("buy_button/bonus_badge"));
  // The badge keeps the clip it already has instead of starting from a fresh one in the new layer.
  EXPECT_FALSE(at->reset_clip_rect);
  const layout::Rect badge = *s.scene().rect(s.get("discount_badge"));
  const layout::Rect button = *s.scene().rect(s.get("buy_button"));
  // With a button whose top is at y = 100, the badge's bottom edge must lie at 112, overlapping
  // the button's upper part. The next check puts its right edge 6 points inside the button's: a
  // button from x = 10 and 200 wide gives 204.
  EXPECT_NEAR(badge.y + badge.h, button.y + 12, 0.01) << "reaching 12 points below its row";
  EXPECT_NEAR(badge.x + badge.w, button.x + button.w - 6, 0.01);
}

// The plain factory reads the bundle view's `prototype`. The grid cell reads the category view's
// `cell_prototype` first, then the bundle's, so with both set the result is other_bundle_cell.
// With neither set, both fall back to the cell named "empty". A reference that is set but not
// registered gets no such fallback: no child is made and a diagnostic is reported.
TEST(BundleCellFactories, TheFirstReferenceSetWinsAndUnknownKeysMakeNoChild) {
  const std::string cell = R"({"$prototype": "tests.fixtures.bundle_cell"})";
  const std::string other = R"({"$prototype": "tests.fixtures.other_bundle_cell"})";
  struct Case {
    std::string_view key;
    std::string bundle_view, category_view;
    const char* child;  // the chosen cell's control name; null: none
    bool diagnostic;
  };
  const Case cases[] = {
      {shop::BUNDLE_CELL_FACTORY_KEY, R"({"prototype": )" + cell + "}", "", "bundle_cell", false},
      {shop::BUNDLE_CELL_FACTORY_KEY, "{}", "", "empty", false},
      {shop::BUNDLE_CELL_FACTORY_KEY, R"({"prototype": {"$prototype": ""}})", "", "empty", false},
      {shop::BUNDLE_CELL_FACTORY_KEY, R"({"prototype": {"$prototype": "shop.ui.no_such_cell"}})",
       "", nullptr, true},
      {shop::BUNDLE_GRID_CELL_KEY, R"({"prototype": )" + cell + "}",
       R"({"cell_prototype": )" + other + "}", "other_bundle_cell", false},
      {shop::BUNDLE_GRID_CELL_KEY, R"({"prototype": )" + cell + "}", "{}", "bundle_cell", false},
      {shop::BUNDLE_GRID_CELL_KEY, "{}", "{}", "empty", false},
      {shop::BUNDLE_GRID_CELL_KEY, "{}", R"({"cell_prototype": "../files/cell"})", nullptr, true},
  };
  for (const Case& c : cases) {
    Session s;
    // An empty `category_view` means no category is passed at all, whereas "{}" passes a category
    // whose view sets nothing.
    open_cell(s, c.key, R"({"id": "b", "price": 1, "view": )" + c.bundle_view + "}",
              c.category_view.empty() ? "" : R"({"key": "k", "view": )" + c.category_view + "}");
    const Control& root = *s.screens().front();
    std::vector<std::string> made;
    // Counts just the children that are roots of a prototype, so other children of the factory's
    // control don't disturb the result.
    for (const auto& kid : root.children())
      if (kid->is_prototype_root()) made.push_back(kid->name());
    // Comparing lists checks the number as well as the name: a second cell made beside the right
    // one would fail too.
    EXPECT_EQ(made, c.child ? std::vector<std::string>{c.child} : std::vector<std::string>{})
        << c.key << " " << c.bundle_view << " / " << c.category_view;
    // The diagnostic is compared in both directions, so a row that resolves normally must not
    // report a missing prototype either.
    bool said = false;
    for (const Diagnostic& d : s.data().diagnostics().all())
      said = said || d.message.find("no prototype is registered") != std::string::npos;
    EXPECT_EQ(said, c.diagnostic) << c.key << " " << c.bundle_view << " / " << c.category_view;
  }
}

// The record's `right` must make no difference, so true, false and null all have to give the same
// shape.
TEST(ShopLabelsCell, IsAlwaysTheRibbonSlantedOnTheLeft) {
  for (const char* right : {"true", "false", "null"}) {
    Session s;
    s.client().flow().add_state(std::string(kState));
    s.open(lobby::shop::LABELS_CELL_KEY, kState,
           parse_json(R"({"label": "hot", "right": )" + std::string(right) + "}", "scope"));
    s.frame(0);
    const draw::DrawList list = shared_test::drawn(s);
    const std::vector<draw::DrawItem> shape = shared_test::items_of(list, s.get("labels_cell"));
    // One item means the whole ribbon is a single polygon. The ASSERT also protects the reads of
    // shape[0] below.
    ASSERT_EQ(shape.size(), 1u) << right;
    EXPECT_EQ(shape[0].kind, draw::ItemKind::Polygon) << right;
    ASSERT_EQ(shape[0].points.size(), 4u) << right;
    // The slant is a fifth of the width: the fourth point lies 0.2 * 66 = 13.2 points right of the
    // box's left edge.
    EXPECT_NEAR(shape[0].points[3].x, shape[0].rect.x + 0.2 * 66, 0.01) << right;
    EXPECT_EQ(shape[0].rect.w, 66);
    EXPECT_EQ(shape[0].rect.h, 24);
  }
}

// One alignment and the triangle expected for it. Corners are fractions so that they hold for any
// box height: in a box 10 wide and 20 high, {1, 1} is the point (10, 20) from its top left.
struct RibbonCase {
  Value align;
  bool triangle_left;         // the triangle stands left of the value
  std::vector<Vec2> corners;  // in fractions of its box; none for no triangle
};

// Right alignments put the triangle left of the value and left alignments put it on the right. Top
// and bottom flip it vertically. An unset alignment behaves as right and bottom. Centre and middle
// draw no triangle, yet its box keeps the width of 10 on the left.
TEST(DiscountRibbon, TheCornerChoosesTheTriangleAndItsSide) {
  const RibbonCase cases[] = {
      {Value(), true, {{1, 0}, {1, 1}, {0, 1}}},
      {Value(Alignment.RIGHT | Alignment.BOTTOM), true, {{1, 0}, {1, 1}, {0, 1}}},
      {Value(Alignment.RIGHT | Alignment.TOP), true, {{1, 1}, {1, 0}, {0, 0}}},
      {Value(Alignment.LEFT | Alignment.TOP), false, {{0, 1}, {0, 0}, {1, 0}}},
      {Value(Alignment.LEFT | Alignment.BOTTOM), false, {{0, 0}, {0, 1}, {1, 1}}},
      {Value(Alignment.CENTER | Alignment.MIDDLE), true, {}},
  };
  for (const RibbonCase& c : cases) {
    dark_test::Panel panel({lobby::shop::discount({{"align", c.align}, {"value", "-30%"}})});
    panel.frame();
    const layout::Rect triangle = panel.rect_of("discount/triangle");
    const layout::Rect box = panel.rect_of("discount/value_box");
    EXPECT_EQ(triangle.w, 10) << dump_scalar(c.align);
    EXPECT_EQ(triangle.h, box.h) << dump_scalar(c.align);
    EXPECT_EQ(triangle.x < box.x, c.triangle_left) << dump_scalar(c.align);
    const std::vector<draw::DrawItem> drawn = panel.items("discount/triangle");
    // The size and side checks above still run for the row without a triangle, which proves that
    // the gap is kept. The `continue` is needed because drawn[0] would not exist.
    if (c.corners.empty()) {
      EXPECT_TRUE(drawn.empty()) << "the gap stays empty";
      continue;
    }
    ASSERT_EQ(drawn.size(), 1u);
    ASSERT_EQ(drawn[0].points.size(), 3u);
    // Corners are compared index by index, so the order in which the triangle lists its points
    // matters, not just the set of them.
    for (std::size_t k = 0; k < 3; ++k) {
      EXPECT_NEAR(drawn[0].points[k].x, triangle.x + c.corners[k].x * triangle.w, 0.01);
      EXPECT_NEAR(drawn[0].points[k].y, triangle.y + c.corners[k].y * triangle.h, 0.01);
    }
    EXPECT_EQ(panel.items("discount/value_box/value")[0].text.text, "-30%");
  }
}

}  // namespace
}  // namespace ui
