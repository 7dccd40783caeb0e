// The piggy bank's shop cell opened as the bundles page would place it: the bundle as `item`.
#include "shop/ui/piggy_bank_bundle_cell.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/json/json.hpp"
#include "runtime/layout/layout.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::Laid;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::sound_line;
using shared_test::states;

// Builds the bundle's JSON text by joining raw strings around the progress and the awards.
// `awards` must itself be the text of a JSON array, since it is pasted in unquoted; null takes the
// default three: a currency, a weapon and a chest. std::to_string writes six decimals, so 0.3 goes
// in as 0.300000.
std::string bundle(double progress, const char* awards = nullptr) {
  std::string awards_json =
      awards ? awards : R"([{"type": "Currency", "currency": "gold", "from": 250, "to": 250},
                   {"type": "Weapon", "title": "AK rifle", "thumbnailPath": "/tests/ak.sprite"},
                   {"type": "Chest", "title": "Basic chest", "count": 1}])";
  return R"({"id": "piggy_1", "name": "", "price": 499, "currency": "gold",
             "view": {"background": "/shop/banners/piggy.sprite"},
             "shape": "rectangular", "size": "wide", "labels": ["hot"],
             "customView": {"progress": )" +
         std::to_string(progress) + R"(, "title": "piggy_title", "subtitle": "piggy_subtitle",
                            "awards": {"total": )" +
         awards_json + "}}}";
}

// Brings a fresh session to the point where the cell is open and quiet. The texts and the flow
// state are set up before the open call that names that state, and one frame of zero time is run
// before a test looks at the controls.
void open_cell(Session& s, double progress, const char* awards = nullptr) {
  s.set("translations.shop_piggy_bank_bundle_progress", Value("Filled"));
  s.set("translations.piggy_title", Value("Piggy bank"));
  s.set("translations.piggy_subtitle", Value("Saves gold"));
  s.client().flow().add_state("ShopBundles");
  s.open(shop::PIGGY_BANK_BUNDLE_CELL_KEY, "ShopBundles",
         parse_json(R"({"item": )" + bundle(progress, awards) + "}", "scope"));
  s.frame(0);
  // Drops what opening the cell has sent, so that a later `sent` tells only what the test's own
  // clicks caused.
  s.take_output();
}

// Each row opens its own session, so no progress value can leave a state behind for the next one.
TEST(PiggyBankCell, FillLevelTable) {
  struct Case {
    double progress;
    const char* percentage;
    const char* state;
    bool filled, empty;  // the bar's two parts shown
  };
  // The text and the bar part ways near zero: 0.01 already reads 1% while the filled part stays
  // hidden. At the other end 1.2 is not capped in the text and reads 120%.
  const Case cases[] = {
      {0, "0%", "in_progress", false, true},
      {0.01, "1%", "in_progress", false, true},
      {0.5, "50%", "in_progress", true, true},
      // Rounded, while the look switches only at exactly 1.
      {0.999, "100%", "in_progress", true, true},
      {1, "100%", "complete", true, false},
      {1.2, "120%", "complete", true, false},
  };
  for (const Case& c : cases) {
    Session s;
    open_cell(s, c.progress);
    EXPECT_EQ(shown_text(s, "percentage"), Value(std::string(c.percentage))) << c.progress;
    // Searches within the text of states rather than comparing all of it, so the control may be in
    // other states as well.
    EXPECT_EQ(states(s, "bundle_cell").find(c.state) != std::string::npos, true)
        << c.progress << " " << states(s, "bundle_cell");
    // The bar's first child is a row of exactly two parts, the filled one and then the empty one.
    // The size is asserted before either is indexed.
    const Control& bar = s.get("progress_bar");
    const Control& row = *bar.children().at(0);
    ASSERT_EQ(row.children().size(), 2u);
    EXPECT_EQ(row.children()[0]->visible(), c.filled) << c.progress;
    EXPECT_EQ(row.children()[1]->visible(), c.empty) << c.progress;
  }
}

TEST(PiggyBankCell, TheLookFollowsTheState) {
  struct Look {
    std::string background, colour;
    Value font_size;
  };
  // Reads the look from the draw items rather than from properties, so it covers what is really
  // painted. The texts are copied into Look because the session ends with the call.
  const auto look = [](double progress) {
    Session s;
    open_cell(s, progress);
    const Value picture = s.draw("background").get("items").record().positional().at(0);
    const Value text = s.draw("percentage").get("items").record().positional().at(0);
    return Look{picture.get("sprite").text(), text.get("color").text(), text.get("font_size")};
  };
  const Look filling = look(0.4), full = look(1);
  EXPECT_EQ(filling.background, "/shop/sprites/piggy_bank/piggy-bank-in-progress.sprite");
  EXPECT_EQ(filling.colour, "#ffffffff");
  EXPECT_EQ(full.background, "/shop/sprites/piggy_bank/piggy-bank-complete.sprite");
  EXPECT_EQ(full.colour, "#fff500ff");
  EXPECT_NE(full.font_size, filling.font_size) << "H3_BOLD when full, SMALL_BOLD before";
}

TEST(PiggyBankCell, TitlesAndOneRowPerAward) {
  Session s;
  open_cell(s, 0.3);
  EXPECT_EQ(shown_text(s, "titles/title"), Value("Piggy bank"));
  EXPECT_EQ(shown_text(s, "titles/subtitle"), Value("Saves gold"));
  const Control& awards = s.get("awards");
  ASSERT_EQ(awards.children().size(), 3u);
  // The currency award has 250 both as `from` and as `to`, and its row shows that one number.
  EXPECT_EQ(shown_text(s, "offer_cell_auto/currency/text"), Value("250"));
  EXPECT_TRUE(awards.children()[1]->visible());
  // The chest still takes a place among the children, which is why three are counted above; it is
  // that place's first child that stays hidden.
  EXPECT_FALSE(awards.children()[2]->children().at(0)->visible()) << "a chest gets no row here";
}

TEST(PiggyBankCell, AnEmptyAwardListKeepsTheTextsAndTheBar) {
  Session s;
  open_cell(s, 0.3, "[]");
  EXPECT_TRUE(s.get("awards").children().empty());
  EXPECT_TRUE(shown(s, "titles/title"));
  EXPECT_TRUE(shown(s, "progress_bar"));
  EXPECT_EQ(shown_text(s, "percentage"), Value("30%"));
}

TEST(PiggyBankCell, ATapAsksForTheRulesAndTheBuyButtonBuys) {
  Session s;
  open_cell(s, 0.3);
  Laid laid(s);
  const layout::Rect cell = laid.must("bundle_cell");
  // The first click goes to a point, the middle of the laid-out cell, and so passes through hit
  // testing; the one on the buy button goes by name.
  s.click(Vec2{cell.x + cell.w / 2, cell.y + cell.h / 2});
  EXPECT_EQ(
      sent(s),
      (std::vector<std::string>{
          R"({"flow_event":{"name":"piggy_bank.show_rules","target":"default","state":"ShopBundles"}})",
          R"({"flow_event":{"name":"analytics.banner_click","data":{"banner":)"
          R"("/shop/banners/piggy.sprite","bundleID":"piggy_1","shape":"rectangular",)"
          R"("size":"wide","labels":["hot"]},"target":"default","state":"ShopBundles"}})"}));
  // The expected list holds the sound and the purchase alone. A press on the button must therefore
  // not count as a tap on the cell too, or the rules event would appear here again.
  s.click("buy_button");
  EXPECT_EQ(sent(s), (std::vector<std::string>{
                         sound_line("buy"),
                         R"({"flow_event":{"name":"purchase_bundle","data":{"bundleId":"piggy_1"},)"
                         R"("target":"owner","state":"ShopBundles"}})"}));
}

}  // namespace
}  // namespace ui
