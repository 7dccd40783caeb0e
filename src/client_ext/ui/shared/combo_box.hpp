// A dark box showing the current choice with a down arrow; a tap asks the flow for the choices.
//
//   combo_box({{"text", bind("search.country.nativeName")},
//              {"event", "clan.search.select_country_request"}})({
//       {"name", "country"},
//       Size({{"hfixed", 295}, {"vfill", 1}}),
//   })
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view COMBO_ARROW_SPRITE =
    "/client_ext/sprites/shared/arrow-down.sprite";

// The button "combo_box", firing on release, sized by the caller: `text` (the caption, literal
// or live) in "caption", the arrow "arrow" at the right end. A tap sends `event` (to the default
// target), with `value` as data when one is given, and plays CLICK; while pressed the content is
// at half alpha.
Node combo_box(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
