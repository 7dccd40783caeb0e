/*
 * Lays out one pool row by handing binding expressions to the layout nodes, so no pool figure is
 * read in C++ here. The text built in share() becomes the weight of a bar segment, and
 * refill_info() sits beside pool_bar() in the same holder, with both reading the `item` record
 * that the repeater supplies. The function is registered by key, and the row is built through that
 * key.
 */
#include "client_ext/ui/lobby/main/currencies_pool_cell.hpp"

#include <string>

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/timers.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/shared/texture_big_progress_bar.hpp"
#include "client_ext/ui/shared/texture_progress_bar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

namespace {

constexpr FontSpec kRefillCountFont{.face_set = FACE_SET_REGULAR, .size = 17};

// The share of the pool's size that `amount` (an expression) makes; 0 for a pool of size 0.
Value share(const std::string& amount) {
  // `amount` is pasted into the expression text, so it must be written in the binding language;
  // the brackets keep a sum whole before the division. An amount of 50 in a pool of 200 gives
  // 0.25.
  return bind("if item.fullAmount > 0 then (" + amount + ") / item.fullAmount else 0");
}

// The name also serves as the autotest tag, so renaming a segment changes what tests look for.
Node segment(std::string_view name, texture_progress_bar_parts::Part part) {
  return texture_progress_bar_parts::part(part)({{"name", name}, AutotestTag(Value(name))});
}

// The background takes what the other two leave, so the weights add up to 1: 50 held and 30
// pending of 200 give 0.25, 0.15 and 0.6. With 180 and 40 of 200 its weight would be -0.1, but its
// own condition (220 < 200) fails and hides it.
Node pool_bar() {
  using texture_progress_bar_parts::Part;
  return hbox({{"static_spacing", -2}})({
      {"name", "pool_bar"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      Anchor({{"vcenter", 0}}),
      segment("amount_progress", Part{PROGRESS_BAR_BIG_SPRITE, 4, Value(), share("item.amount"),
                                      bind("item.amount > 0"), 8}),
      segment("refill_progress",
              Part{PROGRESS_BAR_BIG_SPRITE, 4, POOL_REFILL_COLOR, share("item.refillAmount"),
                   bind("item.refillAmount > 0"), 8}),
      segment("bg_progress",
              Part{PROGRESS_BAR_BG_SPRITE, 3, Value(),
                   bind("if item.fullAmount > 0 then 1 - (item.amount + item.refillAmount) / "
                        "item.fullAmount else 0"),
                   bind("item.amount + item.refillAmount < item.fullAmount"), 6})({
          Anchor({{"bottom", 0}}),
      }),
  });
}

// Shares its condition with "refill_progress", so the count, the timer and the light blue segment
// appear and vanish together.
Node refill_info() {
  return hbox({{"static_spacing", 10}})({
      {"name", "refill_info"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"top", 5}, {"right", 0}}),
      Visibility({{"visible", bind("item.refillAmount > 0")}}),
      text({{"text", bind(R"(format("{:+.0fn}", item.refillAmount))")},
            {"font", kRefillCountFont},
            {"color", POOL_REFILL_COUNT_COLOR}})({
          {"name", "refill_count"},
          Size({{"content", 1}}),
          Anchor({{"vcenter", 0}}),
      }),
      timers.timer({{"time", bind("item.leftTimeStr")}})({
          AutotestTag("timer"),
          Anchor({{"vcenter", 0}}),
      }),
  });
}

}  // namespace

// The holder is a plain control, not a box, so the bar and the refill info are placed by their own
// anchors over the same area instead of side by side.
Node currencies_pool_cell() {
  return hbox({{"static_spacing", 5}})({
      {"name", "pool_panel"},
      Size({{"hfill", 1}, {"vfixed", 60}}),
      currency({{"currency", bind("item.currency")}})({
          Anchor({{"vcenter", 0}}),
      }),
      control()({
          {"name", "progress_holder"},
          AutotestTag("progress_holder"),
          Size({{"hfixed", 0}, {"vfill", 1}}),
          LinearLayoutHint(),
          pool_bar(),
          refill_info(),
      }),
  });
}

namespace {
// Constructing this object ties the key to the function's address; the function must therefore
// stay callable without arguments.
const PrototypeRegistration registration{CURRENCIES_POOL_CELL_KEY, &currencies_pool_cell};
}  // namespace

}  // namespace ui::lobby::main
