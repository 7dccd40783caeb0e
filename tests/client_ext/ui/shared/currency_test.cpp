/*
 * Builds currency nodes from literal props, puts them in a Panel and checks which sprite, text and
 * rectangles come out. Tests with bindings set fields on the panel's view and run a frame before
 * they read the result. Layout is checked by sums over the 24-point icon, the gap and the text, so
 * one changed default can fail several tests. The last test builds nodes from bad props and
 * expects a refusal.
 */
#include "client_ext/ui/shared/currency.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/currency_state.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/dark/panel.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

using dark_test::Panel;
using layout::Rect;

constexpr std::string_view SHARED = "/client_ext/sprites/shared/";

std::string sprite(std::string_view name) {
  return std::string(SHARED) + std::string(name) + ".sprite";
}

// What the icon draws, or "" when it draws nothing.
std::string icon_sprite(Panel& panel) {
  // An icon without a picture yields no draw items at all, so the list must be tested before its
  // first entry is read.
  const std::vector<draw::DrawItem> items = panel.items("currency/icon_holder/icon");
  return items.empty() ? "" : items[0].sprite->path;
}

TEST(Currency, TheIconFollowsKindAndVariant) {
  struct Case {
    Record props;
    std::string want;
  };
  // No props means small silver. Only gold and silver have sizes here: keys with `large` still
  // give the one `currency-keys` sprite. Rating breaks the naming pattern, with `rating-icon` and
  // no `currency-` prefix.
  const Case cases[] = {
      {{}, sprite("currency-silver-small")},
      {{{"currency", "gold"}}, sprite("currency-gold-small")},
      {{{"currency", "gold"}, {"icon_variant", "large"}}, sprite("currency-gold-large")},
      {{{"currency", "silver"}, {"icon_variant", "large"}}, sprite("currency-silver-large")},
      {{{"currency", "keys"}, {"icon_variant", "large"}}, sprite("currency-keys")},
      {{{"currency", "elite_keys"}}, sprite("currency-elite-keys")},
      {{{"currency", "challenge"}}, sprite("currency-challenge")},
      {{{"currency", "rating"}}, sprite("rating-icon")},
  };
  for (const Case& c : cases) {
    Panel panel({currency(c.props)()});
    EXPECT_EQ(icon_sprite(panel), c.want) << c.want;
  }
}

TEST(Currency, ABoundKindSwitchesTheIconAtOnce) {
  Panel panel({currency({{"currency", bind("view.kind")}, {"amount", "100"}})()});
  panel.view().set("kind", "gold");
  panel.frame();
  EXPECT_EQ(icon_sprite(panel), sprite("currency-gold-small"));
  panel.view().set("kind", "keys");
  panel.frame();
  EXPECT_EQ(icon_sprite(panel), sprite("currency-keys"));
  EXPECT_TRUE(panel.transitions().empty());
  // A kind outside the six has no picture; the amount still shows.
  panel.view().set("kind", "diamonds");
  panel.frame();
  EXPECT_EQ(icon_sprite(panel), "");
  EXPECT_EQ(panel.items("currency/text")[0].text.text, "100");
}

TEST(Currency, TheAmountFollowsTheIconInOneRow) {
  // The binding formats the number itself: 12500 goes in and "12,500" is drawn.
  Panel panel({currency({{"amount", bind(R"(format("{:.0fn}", view.amount))")},
                         {"font", fonts.H1},
                         {"font_color", COLOR.YELLOW},
                         {"icon_color", COLOR.WHITE_ALPHA_05},
                         {"icon_scale", 0.5}})()});
  panel.view().set("amount", 12500);
  panel.frame();
  const std::vector<draw::DrawItem> text = panel.items("currency/text");
  ASSERT_EQ(text.size(), 1u);
  EXPECT_EQ(text[0].text.text, "12,500");
  EXPECT_EQ(text[0].text.font.size, fonts.H1.size);
  EXPECT_EQ(text[0].color, COLOR.YELLOW);
  const Rect icon = panel.rect_of("currency/icon_holder/icon");
  const Rect amount = panel.rect_of("currency/text");
  const Rect row = panel.rect_of("currency");
  EXPECT_EQ(icon.w, 12) << "half of the 24-point picture";
  // No spacing was given, so the 5 is the default gap: the text starts 12 + 5 = 17 points after
  // the icon's left edge.
  EXPECT_EQ(amount.x, icon.right() + 5);
  EXPECT_EQ(row.w, icon.w + 5 + amount.w);
  EXPECT_EQ(row.h, std::max(icon.h, amount.h));
  EXPECT_EQ(panel.items("currency/icon_holder/icon")[0].color, COLOR.WHITE_ALPHA_05)
      << "the holder's tint multiplies the picture";
}

TEST(Currency, HasAmountHidesOnlyTheAmount) {
  Panel panel({currency({{"amount", "7"}, {"has_amount", bind("view.shown")}, {"spacing", 2}})()});
  panel.view().set("shown", false);
  panel.frame();
  // A hidden amount gives up its width and its gap too, so the row shrinks to the 24-point icon.
  // Shown again, it starts at 24 + 2 = 26.
  EXPECT_FALSE(panel.get("currency/text").visible());
  EXPECT_EQ(panel.rect_of("currency").w, 24) << "the icon alone";
  panel.view().set("shown", true);
  panel.frame();
  EXPECT_EQ(panel.rect_of("currency/text").x, 26);

  // Without an `amount` prop no text node is built, unlike above, where it exists and is hidden.
  Panel bare({currency()()});
  EXPECT_FALSE(bare.has("currency/text")) << "no amount, the icon alone";
  EXPECT_EQ(bare.rect_of("currency").w, 24);
}

TEST(Currency, RefusesWhatItCannotShow) {
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return currency({{"icon_scale", "big"}});
      },
      {"currency", "`icon_scale`"}));
  // A binding is refused for `variant` here, though `currency` takes one for its kind.
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return CurrencyState({{"variant", bind("view.v")}});
      },
      {"CurrencyState", "`variant`"}));
}

}  // namespace
}  // namespace ui
