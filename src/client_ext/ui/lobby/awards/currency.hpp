// The award cell of a "Currency" record: the currency's chest picture, its name and the amount
// ("1,500", or "100 - 2,500" for a range); takes no input.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::lobby::awards {

Node currency_award();

}  // namespace ui::lobby::awards
