/*
 * Assembles a bundle cell from the record `item`: a shared frame with background, labels, gold
 * amount and purchase column, around content the caller supplies. The context and state nodes come
 * first and provide what the later parts bind to. The discount badge and the buy button are also
 * usable alone, but belong together: the badge is drawn in a layer that the button declares.
 */
#include "shop/ui/bundle_cell.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/shop/labels.hpp"
#include "client_ext/ui/lobby/shop/prototypes.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "shop/ui/bundle_cell_context.hpp"
#include "shop/ui/bundle_cell_state.hpp"

namespace ui::shop {

using namespace prop_checks;

namespace {

constexpr double kInset = 10;
// The column alone carries this width; the buy button and the bonus bar fill it, so both follow a
// change here.
constexpr double kPurchaseWidth = 240;
constexpr double kBuyButtonHeight = 40;

// `item.name` doubles as the amount of gold, and it is also the cell's autotest tag, so a change
// to its format shows in both places.
Node gold_amount() {
  return vbox()({
      {"name", "gold"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Anchor({{"left", 0}, {"top", 0}}),
      Visibility({{"visible", bind("truthy(item.name)")}}),
      currency({{"currency", "gold"},
                {"amount", bind("item.name")},
                {"font", fonts.H3_BOLD},
                {"font_color", COLOR.WHITE}}),
  });
}

// The bar and the discount badge share one row and exclude each other: the bar needs a truthy
// `item.bonus`, the badge a falsy one.
Node bonus_bar() {
  return color_rect({{"color", rgba(0xD83328FF)}})({
      {"name", "bonus_block"},
      Size({{"hfill", 1}, {"vfixed", 28}}),
      Visibility({{"visible", bind("truthy(item.bonus)")}}),
      hbox({{"static_spacing", 5}})({
          Size({{"hchildren_sum", 1}, {"vfill", 1}}),
          Anchor({{"hcenter", 0}}),
          text({{"text", bind(R"(tr("gold_bonus"))")},
                {"font", fonts.SMALL_BOLD},
                {"color", COLOR.WHITE},
                {"shadow_color", COLOR.BLACK_ALPHA_05}})({
              {"name", "bonus_title"},
              Size({{"content", 1}}),
              Anchor({{"vcenter", 0}}),
          }),
          currency({{"currency", "gold"},
                    {"amount", bind(R"(format("{:.0fn}", [item.bonus]))")},
                    {"font", fonts.SMALL_BOLD},
                    {"font_color", COLOR.WHITE},
                    {"icon_scale", 0.8}})({Anchor({{"vcenter", 0}})}),
      }),
  });
}

}  // namespace

Node discount_badge(std::string_view discount, std::string_view visible) {
  const std::string key(discount);
  // Both parameters are binding expressions, not values. "item.view.discount" becomes `if
  // truthy(item.view.discount) then tr(item.view.discount) else ""`; the guard keeps a missing
  // discount away from `tr`, since hiding the badge does not remove its text binding.
  return shop_prototypes.text_bonus_badge(
      {{"text", bind("if truthy(" + key + ") then tr(" + key + R"() else "")")},
       {"font", fonts.REGULAR_BOLD}})({
      {"name", "discount_badge"},
      Anchor({{"right", 6}, {"bottom", -12}}),
      Visibility({{"visible", bind(std::string(visible))}}),
      MoveToLayer({{"layer", BONUS_BADGE_LAYER}, {"reset_clip_rect", false}}),
  });
}

Node bundle_buy_button(const Record& props) {
  // The two colours are state variables, so the button has to stand under a state holder that sets
  // `text_color` and `icon_color`. Price and base price are formatted without decimals, so a
  // fraction does not show on the button.
  Record all{
      {"event", PURCHASE_BUNDLE_EVENT},
      {"currency", bind("item.currency")},
      {"amount", bind(R"(format("{:.0fn}", [item.price]))")},
      {"crossed_currency", bind("item.baseCurrency")},
      {"crossed_amount", bind(R"(format("{:.0fn}", [item.basePrice]))")},
      {"font_color", state_var("text_color")},
      {"icon_color", state_var("icon_color")},
  };
  all.merge(props);
  // The badge layer is a child of the button, which is what puts the badge over the button's face
  // although the badge is declared in the row above. It ignores the layout so that it covers the
  // button without moving its content.
  return shop_prototypes.buy_button(all)({
      {"name", "buy_button"},
      Size({{"hfill", 1}, {"vfixed", kBuyButtonHeight}}),
      control()({{"name", BONUS_BADGE_LAYER}, Size({{"fill", 1}}), IgnoreLayout()}),
  });
}

Node bundle_cell(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("bundle_cell", props, site);
  // Order is depth here: `content` comes after the blur and before the labels and the purchase
  // column, so a full-size picture cannot cover them. A price of 0 swaps the amount for the free
  // text. With a price of 100, a base price of 150 is crossed out, one of 100 in the same currency
  // is not, and one of 100 in another currency is.
  return control()({
      {"name", "bundle_cell"},
      Size({{"fill", 1}}),
      AutotestTag(bind("item.name")),
      DBContext({{"expose_to_children", true}}),
      bundle_cell_context(),
      bundle_cell_state(),
      blur_rect()({{"name", "bg"}, Size({{"fill", 1}})}),
      check.when_present("content", child_parts()),
      lobby::shop::labels({{"right", true},
                           {"top", bind("truthy(item.view.top)")},
                           {"labels", bind("item.labels")}})({Anchor({{"top", 0}, {"right", 0}})}),
      control()({
          {"name", "inset"},
          Anchor({{"fill", kInset}}),
          gold_amount(),
          vbox()({
              {"name", "purchase"},
              Size({{"hfixed", kPurchaseWidth}, {"vchildren_sum", 1}}),
              Anchor({{"right", 0}, {"bottom", 0}}),
              control()({
                  {"name", "bonus_row"},
                  Size({{"hfill", 1}, {"vmax_child", 1}}),
                  discount_badge("item.view.discount",
                                 "truthy(item.view.discount) && falsy(item.bonus)"),
                  bonus_bar(),
              }),
              bundle_buy_button({
                  {"event_data", bind("{bundleId: item.id}")},
                  {"amount_visible", bind("item.price != 0")},
                  {"free_visible", bind("item.price == 0")},
                  // Nothing to cross out without a base price.
                  {"has_crossed_price",
                   bind("present(item.basePrice) && (item.basePrice != item.price || "
                        "item.baseCurrency != item.currency)")},
              }),
          }),
      }),
  });
}

}  // namespace ui::shop
