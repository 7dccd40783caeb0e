// The shop's kit: the buy button with its price (the former one crossed out, or the free text),
// the red pennant badges, the dark timer tab, the golden top badge, the overlay of a purchase in
// progress, the backgrounds and foregrounds that follow the cell's shape, the count hint, and the
// subscription cell. Shop modules use it as the record `shop_prototypes`:
//
//   shop_prototypes.buy_button({{"event", "shop.buy"},
//                               {"event_data", bind("item.id")},
//                               {"currency", bind("item.currency")},
//                               {"amount", bind(R"(format("{:.0fn}", item.price))")},
//                               {"font_color", state_var("text_color")},
//                               {"icon_color", state_var("icon_color")}})({...})
//
// A cell's shape is "square" or "rectangular"; a picture given for a cell is an asset path or a
// record of the entries `square` and `rectangular`, each an asset path.
#pragma once

#include <string_view>
#include <vector>

#include "client_ext/ui/stdlib/utils.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::shop {

inline constexpr std::string_view SQUARE_GRADIENT =
    "/client_ext/sprites/lobby/square_gradient.sprite";
inline constexpr std::string_view RECTANGULAR_GRADIENT =
    "/client_ext/sprites/lobby/rectangular_gradient.sprite";
inline constexpr std::string_view DISCOUNT_BACKGROUND =
    "/client_ext/sprites/shared/discount-background.sprite";
inline constexpr std::string_view TOP_BADGE_SPRITE = "/client_ext/sprites/shared/top-badge.sprite";

// The shape's gradient "background_gradient", filling the parent in aspect fill: the state
// variable `gradient` of the states "square" and "rectangular" that `shape` names.
Node background_gradient(const Record& props = {}, const Site& site = Site::current());
// The shape's picture "texture" of `background`, filling the parent in aspect fill, with the
// shape's gradient over it.
Node background_texture(const Record& props = {}, const Site& site = Site::current());
// The shape's picture "texture" of `foreground`, filling the parent in aspect fit.
Node foreground_texture(const Record& props = {}, const Site& site = Site::current());
// `text` and the `count` formatted "{:.0fn}" in SMALL white with a shadow, 5 points apart in a
// full-width row: centred unless `align_center` is false, then at the left edge.
Node count_hint(const Record& props = {}, const Site& site = Site::current());
// The accented buy button with its price, firing on release. Props:
//   event, event_data      the flow event sent on a click, required; and its data
//   event_target_state     its target (the owner flow state; a live binding may choose)
//   enabled                (true)
//   tag                    autotest tag
//   currency, amount, amount_visible (true)                 the current price
//   has_crossed_price (false), crossed_currency, crossed_amount   the former price, crossed out
//   free_visible           shows the translation of "common_free" (false)
//   font (H3), font_color, icon_color                        of both prices and the free text
// A click plays SOUNDS.BUY. The states offer `icon_color`: white, white at 0.8, and white at 0.3
// while disabled. The shown pieces stand centred, 10 points apart.
Node buy_button(const Record& props = {}, const Site& site = Site::current());
// A full-size dimming overlay that takes the taps meant for what lies below, with the waiting
// indicator and the translation of "purchase_in_progress".
Node purchase_in_progress(const Record& props = {}, const Site& site = Site::current());
// The red pennant: a rim polygon whose lower edge runs from 6 points above the bottom at both
// sides to a point at the bottom centre, the face over it 3 points shorter with the discount
// picture, and a 2-point bright strip along the top. `color` replaces rim and face colours.
Node bonus_badge(const Record& props = {}, const Site& site = Site::current());
// A `bonus_badge` 16 points wider and 10 higher than its `text` (`font` REGULAR, `font_color`
// COLOR.WHITE), the text 4 points above the middle.
Node text_bonus_badge(const Record& props = {}, const Site& site = Site::current());
// The dark timer tab, 23 points high and 17 wider than its lobby timer of `time`: a notch 7
// points deep at the middle of its right end, a bar of `bar_color` (COLOR.WHITE) along its left;
// `color` (0x1E1E1EFF), `font_color` (COLOR.WHITE).
Node timer_badge(const Record& props = {}, const Site& site = Site::current());
// The golden badge with the translation of "top_badge", 24 points high and as wide as its row.
Node top_badge(const Record& props = {}, const Site& site = Site::current());
// A subscription's cell in a list whose element `item` is the subscription (`id`, `title`,
// `currency`, `price`, `selected`): its background in `bg_material`, `bg_normal_color` and, while
// `item.selected` holds, `bg_selected_color`; the title and the price. A click sends
// "shop.subscription.select" with `item.id` and plays SOUNDS.CLICK.
Node subscription_cell(const Record& props = {}, const Site& site = Site::current());

#define UI_SHOP_PROTOTYPES_BUILDERS(M) \
  M(background_texture)                \
  M(background_gradient)               \
  M(foreground_texture)                \
  M(count_hint)                        \
  M(buy_button)                        \
  M(purchase_in_progress)              \
  M(bonus_badge)                       \
  M(text_bonus_badge)                  \
  M(timer_badge)                       \
  M(top_badge)                         \
  M(subscription_cell)

#define UI_SHOP_PROTOTYPES_FIELD(name) BuilderRef name{#name, &shop::name};

struct ShopPrototypes {
  UI_SHOP_PROTOTYPES_BUILDERS(UI_SHOP_PROTOTYPES_FIELD)
  std::vector<BuilderRef> entries() const;
};

#undef UI_SHOP_PROTOTYPES_FIELD

}  // namespace ui::lobby::shop

namespace ui {
inline constexpr lobby::shop::ShopPrototypes shop_prototypes{};
}  // namespace ui
