// The lobby's timer line: an hourglass with an optional label before it and the time text after
// it, in the cells of offers, the daily bonus, the battle pass, game modes and craft. Modules use
// it as the record `timers`:
//
//   timers.timer({{"label", bind(R"(tr("offer_ends_in"))")}, {"time", bind("item.timeLeftStr")}})
#pragma once

#include <string_view>

#include "client_ext/ui/stdlib/utils.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby {

inline constexpr std::string_view HOURGLASS_SPRITE =
    "/client_ext/sprites/shared/hourglass-icon.sprite";

// A row "timer", 5 points apart, as wide as its children and as high as the tallest unless
// `fit_to_width` is present (a given false counts): then the caller gives the width and the time
// text takes what is left. Children: "label" (when `label` is given), the hourglass at
// `icon_scale` (1) of its natural size, and the time text of `time` (autotest tag "craft_timer",
// with `fitting`), all centred vertically and tinted `font_color` (fonts.LIGHT_COLOR), the texts in
// `font` (REGULAR). When `shadow` is present (false counts) the texts cast a shadow in
// COLOR.BLACK_ALPHA_05.
Node timer(const Record& props = {}, const Site& site = Site::current());

struct Timers {
  BuilderRef timer{"timer", &lobby::timer};
};

}  // namespace ui::lobby

namespace ui {
inline constexpr lobby::Timers timers{};
}  // namespace ui
