// The icon chooser of a currency: a state holder whose state is the currency kind, setting the
// state variable `sprite` to the kind's picture. The display of amounts and the award thumbnails
// put it on the control that draws the icon:
//
//   control()({
//       CurrencyState({{"currency", bind("item.currency")}}),
//       TextureRect({{"sprite", state_var("sprite")}}),
//   })
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// The six kinds; a missing kind is "silver".
inline constexpr std::string_view CURRENCY_KINDS[] = {"silver",     "gold",      "keys",
                                                      "elite_keys", "challenge", "rating"};

// The holder. `currency`: a kind, literal or live ("silver"); `variant`: "small" (the default)
// or "large", a literal joined into the silver and gold paths now, so it cannot change later.
// The other kinds have one picture each. A kind outside the six has no entry: `sprite` reads
// absent and nothing is drawn.
Node CurrencyState(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
