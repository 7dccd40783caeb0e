// The awards list: a whole awards record drawn as rows of award tiles, one row per kind in a
// fixed order, each shown by its flag (`hasDiscounts`, ..., and `custom` for event points).
//
//   awards({{"awards", bind("item.awards")},
//           {"discount_tutorial", bind("item.discountTutorial")}})({
//       Anchor({{"hcenter", 0}}),
//       kind_root("InputSwitch")({{"enabled", false}}),
//   })
//
// The rows wrap their tiles onto centred lines. Every tile sees `awards` and
// `discount_tutorial`, and its own `item` and `key` (the index in its row's list; an event kind
// in the custom row). The list sends nothing itself; its award cells may.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::awards {

// A column, full width and as high as its shown rows, 20 points between them. Props: `awards`
// (the record, normally a live binding), `discount_tutorial` (false): whether the first discount
// may show its lesson.
Node awards(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::awards
