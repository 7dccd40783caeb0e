// One purchase option of a bundle, opened as its host would repeat it: the option as `item`,
// the host's `view` beside it.
#include "shop/ui/bundle_purchase_button.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::sent;
using shared_test::shown_text;
using shared_test::sound_line;

// Checks a single purchase option: its price, badge, count line and click event, then its share of
// a row's width. open_option supplies the host's side, a `view` with the bundle id "host_bundle",
// next to the option as `item`, and drops the output of opening so that sent() shows just the
// click. The last test skips that helper and lets a DBForEach make the options from a view model,
// as a real row would.
void open_option(Session& s, const std::string& option) {
  // The count line is a translated pattern, and "{}" takes the option's count: 5 gives "x5". It is
  // set before the option opens.
  s.set("translations.chest_buy_count", Value("x{}"));
  s.client().flow().add_state("Shop");
  s.open(shop::BUNDLE_PURCHASE_BUTTON_KEY, "Shop",
         parse_json(R"({"view": {"bundleId": "host_bundle"}, "item": )" + option + "}", "scope"));
  // One zero-length frame settles the option, then whatever opening sent is thrown away so the
  // click tests can compare complete lists.
  s.frame(0);
  s.take_output();
}

bool shown(Session& s, std::string_view query) {
  return s.get(query).visible();
}

// One option record with the visibility of four controls and the data its click should send.
// `data` is the exact JSON text, so its key order counts.
struct OptionCase {
  const char* what;
  const char* option;
  bool amount, free, crossed, badge;
  const char* data;  // the event's data, null: nothing sent
};

// An option's own bundleId wins over the host's, so the first row sends "own" and the other
// enabled rows send "host_bundle". A price of 0 and a missing price both count as free and can
// still be clicked. The crossed price differs from the bundle cell's rule: 450 gold against 450
// silver is not crossed here, while 450 against 500 gold is.
TEST(BundlePurchaseButton, PricesBadgeAndWhatAClickAsksFor) {
  const OptionCase cases[] = {
      {"a reduced price with its badge",
       R"({"count": 5, "price": 450, "currency": "gold", "basePrice": 500, "baseCurrency": "gold",
           "discount": "minus_10", "enabled": true, "bundleId": "own"})",
       true, false, true, true, R"({"bundleId":"own","count":5})"},
      {"no bundle id of its own: the host's",
       R"({"count": 1, "price": 450, "currency": "gold", "enabled": true})", true, false, false,
       false, R"({"bundleId":"host_bundle","count":1})"},
      {"the same amount in another currency is not crossed",
       R"({"count": 2, "price": 450, "currency": "gold", "basePrice": 450, "baseCurrency": "silver",
           "enabled": true})",
       true, false, false, false, R"({"bundleId":"host_bundle","count":2})"},
      {"a price of 0 is free and still sends",
       R"({"count": 3, "price": 0, "currency": "gold", "enabled": true})", false, true, false,
       false, R"({"bundleId":"host_bundle","count":3})"},
      {"a missing price is free too", R"({"count": 3, "enabled": true})", false, true, false, false,
       R"({"bundleId":"host_bundle","count":3})"},
      {"disabled: nothing sent",
       R"({"count": 10, "price": 900, "currency": "gold", "enabled": false})", true, false, false,
       false, nullptr},
  };
  for (const OptionCase& c : cases) {
    Session s;
    open_option(s, c.option);
    EXPECT_EQ(shown(s, "buy_button/price/current_price"), c.amount) << c.what;
    EXPECT_EQ(shown(s, "buy_button/price/free"), c.free) << c.what;
    EXPECT_EQ(shown(s, "buy_button/price/crossed_price"), c.crossed) << c.what;
    EXPECT_EQ(shown(s, "discount_badge"), c.badge) << c.what;
    // The disabled option is clicked too. Its amount stays visible, but the click must give
    // neither the sound nor the event.
    s.click("buy_button");
    // A sent purchase is always a pair, the sound before the event, with the option's data placed
    // inside the event text. Null data stands for an empty list.
    const std::vector<std::string> want =
        c.data ? std::vector<std::string>{sound_line("buy"),
                                          R"({"flow_event":{"name":"purchase_bundle","data":)" +
                                              std::string(c.data) +
                                              R"(,"target":"owner","state":"Shop"}})"}
               : std::vector<std::string>{};
    EXPECT_EQ(sent(s), want) << c.what;
  }
}

TEST(BundlePurchaseButton, ShowsTheCountLineThePricesAndTheBadgeOverTheButton) {
  Session s;
  s.set("translations.minus_10", Value("-10%"));
  open_option(s, R"({"count": 5, "price": 4500, "currency": "gold", "basePrice": 5000,
                     "baseCurrency": "gold", "discount": "minus_10", "enabled": true})");
  // These texts cover three conversions: the count goes through its pattern, 4500 and 5000 get
  // thousands separators, and the discount key "minus_10" is looked up as a translation.
  EXPECT_EQ(shown_text(s, "chest_buy_count"), Value("x5"));
  EXPECT_EQ(shown_text(s, "buy_button/price/current_price/text"), Value("4,500"));
  EXPECT_EQ(shown_text(s, "buy_button/price/crossed_price/currency/text"), Value("5,000"));
  EXPECT_EQ(shown_text(s, "discount_badge/text"), Value("-10%"));
  const std::optional<LayerPlacement> at = layer_placement(s.runtime(), s.get("discount_badge"));
  // The placement is optional, so it must be known to exist before `at->` is used.
  ASSERT_TRUE(at);
  EXPECT_EQ(at->layer, &s.get("buy_button/bonus_badge"));
  EXPECT_FALSE(at->reset_clip_rect);
  // The count line is 30 high and the button 40, as wide as the line and starting exactly where it
  // ends. No gap is allowed, so a line at y = 0 puts the button at 30 to 70.
  const layout::Rect line = *s.scene().rect(s.get("count_line"));
  const layout::Rect button = *s.scene().rect(s.get("buy_button"));
  EXPECT_EQ(line.h, 30);
  EXPECT_EQ(button.h, 40);
  EXPECT_EQ(button.w, line.w);
  EXPECT_EQ(button.y, line.y + 30);
}

// Three options in a row 600 wide get 200 each and start at 0, 200 and 400. The spacing of 0 is
// part of that sum: any gap would narrow the options and shift their left edges.
TEST(BundlePurchaseButton, OptionsInARowShareItsWidthEqually) {
  Session s;
  // The list is in the view model before the row opens, so the DBForEach finds three records on
  // the first frame. Each holds just a count, since nothing but the layout is checked.
  s.set("view_models.host.options", parse_json(R"([{"count": 1}, {"count": 5}, {"count": 10}])"));
  s.client().open(hbox({{"static_spacing", 0}})({
                      {"name", "row"},
                      Size({{"hfixed", 600}, {"vmax_child", 1}}),
                      DBJavaScriptContext({{"name", "host"}, {"model_name", "host"}}),
                      DBForEach({{"expression", expr("host.options")},
                                 {"prototype_key", shop::BUNDLE_PURCHASE_BUTTON_KEY}}),
                  }),
                  "tests.shop.options_row", "Shop");
  s.frame(0);
  const Control& row = s.get("row");
  // Fixes the number of children before the loop indexes them. Two options would otherwise be read
  // past the end.
  ASSERT_EQ(row.children().size(), 3u);
  for (std::size_t k = 0; k < 3; ++k) {
    const layout::Rect r = *s.scene().rect(*row.children()[k]);
    EXPECT_NEAR(r.w, 200, 0.01) << k;
    EXPECT_NEAR(r.x, 200.0 * static_cast<double>(k), 0.01) << k;
  }
}

}  // namespace
}  // namespace ui
