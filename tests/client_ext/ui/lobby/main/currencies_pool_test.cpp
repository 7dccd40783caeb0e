/*
 * Tests the currencies pool cell, the block that lists the pools, and the refill dialog that
 * contains such a block. Helpers build the view model as JSON text, which is parsed and written
 * before a screen opens; the tests then read widths, texts and visibility, and compare the lines
 * that taps send. The cell is tested through the dialog, while the block has a fixture screen with
 * two hosts, one with a refill button and one without.
 */
#include "tests/fixtures/currencies_pool.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/main/currencies_pool_refill_dialog.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::lobby::main {
namespace {

using shared_test::flow_line;
using shared_test::open_dialog;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::sound_line;
using Lines = std::vector<std::string>;

// std::to_string writes six decimals, so 30 becomes 30.000000, which is still a valid JSON number.
// The time left is the same for each pool, whether or not a refill is pending.
std::string pool(double amount, double refill, double full) {
  return R"({"currency": "silver", "amount": )" + std::to_string(amount) + R"(, "refillAmount": )" +
         std::to_string(refill) + R"(, "fullAmount": )" + std::to_string(full) +
         R"(, "leftTimeStr": "1h 20m"})";
}

// `pools` is the inside of a JSON array, so a caller with several pools joins them with commas.
void set_view(Session& s, const std::string& pools, bool any_refill = true) {
  s.set("view_models.currencies_pool_view",
        parse_json(R"({"anyRefill": )" + std::string(any_refill ? "true" : "false") +
                   R"(, "refillPrice": {"currency": "gold", "amount": 1500}, "pools": [)" + pools +
                   "]}"));
}

void open_refill_dialog(Session& s, const std::string& pools) {
  set_view(s, pools);
  open_dialog(s, CURRENCIES_POOL_REFILL_DIALOG_KEY, "Lobby");
}

struct Shares {
  double amount, refill, full;
  // Share of the bar per segment; a negative share is a hidden segment.
  double amount_share, refill_share, bg_share;
};

TEST(CurrenciesPoolCell, SegmentsShareTheBarByTheirPartOfThePool) {
  // The background takes what is left: 30 and 20 of 100 leave 50, hence 0.5. A part of zero hides
  // its segment instead of drawing it with no width.
  const std::vector<Shares> cases{
      {30, 20, 100, 0.3, 0.2, 0.5}, {70, 30, 100, 0.7, 0.3, -1}, {0, 40, 100, -1, 0.4, 0.6},
      {30, 0, 100, 0.3, -1, 0.7},   {100, 0, 100, 1.0, -1, -1},  {0, 0, 100, -1, -1, 1.0},
      {0, 0, 0, -1, -1, -1},
  };
  for (const Shares& c : cases) {
    SCOPED_TRACE(pool(c.amount, c.refill, c.full));
    Session s;
    open_refill_dialog(s, pool(c.amount, c.refill, c.full));
    shared_test::Laid laid(s);
    const layout::Rect bar = laid.must("pool_bar");
    // The segments overlap by 2 points, so together they span the bar plus 2 per overlap.
    int shown_count = 0;
    // The widths depend on how many segments are shown in total, so this pass must finish before
    // the next one measures them.
    for (const auto& [tag, share] : {std::pair{"amount_progress", c.amount_share},
                                     {"refill_progress", c.refill_share},
                                     {"bg_progress", c.bg_share}}) {
      EXPECT_EQ(shown(s, tag), share >= 0) << tag;
      if (share >= 0) ++shown_count;
    }
    for (const auto& [tag, share] : {std::pair{"amount_progress", c.amount_share},
                                     {"refill_progress", c.refill_share},
                                     {"bg_progress", c.bg_share}})
      if (share >= 0) {
        // With all three shown there are two overlaps, so an amount of 30 in 100 is 0.3 * (bar.w +
        // 4) wide. A segment shown alone spans just the bar.
        EXPECT_NEAR(laid.must(tag).w, share * (bar.w + 2 * (shown_count - 1)), 1e-6) << tag;
      }
    // Matters most for the pool of 0 of 0, which must hide its segments without reporting a
    // problem.
    for (const std::string& line : sent(s, true))
      EXPECT_EQ(line.find("diagnostic"), std::string::npos) << line;
  }
}

TEST(CurrenciesPoolCell, ThePendingRefillShowsItsSignedAmountAndTimeLeft) {
  Session s;
  open_refill_dialog(s, pool(30, 1500, 5000));
  EXPECT_EQ(shown_text(s, "refill_count"), Value("+1,500"));
  EXPECT_TRUE(shown(s, "timer"));
  EXPECT_EQ(shown_text(s, "craft_timer"), Value("1h 20m"));
  // The time text stays in the model, so the timer has to hide because of the refill amount and
  // not for lack of a text.
  s.set("view_models.currencies_pool_view.pools.0.refillAmount", Value(0));
  s.frame(0);
  EXPECT_FALSE(shown(s, "refill_count"));
  EXPECT_FALSE(shown(s, "timer"));
  EXPECT_FALSE(shown(s, "refill_progress"));
}

TEST(CurrenciesPoolBlock, AGivenIsButtonAsksForARefillWhileAnyRefillHolds) {
  Session s;
  // The second pool has no refill pending and must still get its row.
  set_view(s, pool(30, 20, 100) + "," + pool(10, 0, 50));
  s.client().flow().add_state("Lobby");
  s.open(fixtures::kCurrenciesPoolBlocks, "Lobby");
  s.frame(0);
  EXPECT_EQ(s.get("button_host/currencies_pool_block/pools_row/pools").children().size(), 2u);
  EXPECT_EQ(s.get("plain_host/currencies_pool_block/pools_row/pools").children().size(), 2u);
  // Without a button these controls are not built at all, so find returns null. With one they
  // exist and are merely hidden when no refill is available.
  EXPECT_EQ(s.find("plain_host/currencies_pool_block/refill_button"), nullptr);
  EXPECT_EQ(s.find("plain_host/currencies_pool_block/pools_row/refill"), nullptr);
  EXPECT_TRUE(shown(s, "refill"));
  s.take_output();
  s.click("button_host/currencies_pool_block/refill_button");
  EXPECT_EQ(sent(s), (Lines{sound_line("click"), flow_line("currencies.pool.refill", "default")}));

  s.set("view_models.currencies_pool_view.anyRefill", Value(false));
  s.frame(0);
  EXPECT_FALSE(shown(s, "button_host/currencies_pool_block/refill_button"));
  EXPECT_FALSE(shown(s, "refill"));
  EXPECT_TRUE(shown(s, "button_host/currencies_pool_block/pools_row/pools")) << "rows stay";
}

TEST(CurrenciesPoolRefillDialog, AgreeClosesThenRefillsAndCancelOnlyCloses) {
  Session s;
  s.set("translations.dialogs_timer_skip_question", Value("Refill now?"));
  open_refill_dialog(s, pool(30, 20, 100));
  EXPECT_EQ(shown_text(s, "question"), Value("Refill now?"));
  EXPECT_EQ(shown_text(s, "agree_refill/currency/text"), Value("1,500"));
  EXPECT_EQ(s.find("refill"), nullptr) << "the dialog's block has no button";
  EXPECT_EQ(s.find("refill_button"), nullptr);
  s.click("agree_refill");
  // The dialog asks its owner to close before it asks for the refill. It only sends these events
  // and stays up in the test, so one session can try all three taps.
  EXPECT_EQ(sent(s), (Lines{sound_line("click"), flow_line("close_dialog", "owner"),
                            flow_line("refill", "owner")}));
  s.click("cancel");
  EXPECT_EQ(sent(s), (Lines{sound_line("click"), flow_line("close_dialog", "owner")}));
  // A tap near the screen's corner, away from the buttons, closes the dialog too, but here the
  // event comes before the sound and the sound is "close".
  s.click(Vec2{5, 5});
  EXPECT_EQ(sent(s), (Lines{flow_line("close_dialog", "owner"), sound_line("close")}));
}

TEST(CurrenciesPoolRefillDialog, ThePoolsAre400WideAndCentred) {
  Session s;
  open_refill_dialog(s, pool(30, 20, 100));
  shared_test::Laid laid(s);
  const layout::Rect block = laid.must("pools_holder");
  EXPECT_DOUBLE_EQ(block.w, 400);
  // Compared with the device's own width, so the check holds for other screen sizes.
  EXPECT_DOUBLE_EQ(block.x + block.w / 2, s.device().width / 2);
  EXPECT_DOUBLE_EQ(laid.must("pool_panel").h, 60);
}

}  // namespace
}  // namespace ui::lobby::main
