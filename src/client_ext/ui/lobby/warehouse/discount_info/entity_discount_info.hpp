// The level-up discount table of an item: its level cells in a row, and under them the rating
// spans, each as wide as the level cells it covers.
//
//   entity_discount_info({{"discount_info", bind("view.discountInfo")}})({
//       Visibility({{"visible", bind("present(view.discountInfo)")}}),
//       Anchor({{"hcenter", 0}}),
//   })
//
// The level discount info record that `discount_info` yields: `selectedLevel` (the level whose
// price hint shows), `levels` (the discount level records, one level cell each, in order) and
// `ratings` (the discount rating records {levels, rating}, one rating span each, in order).
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// A column "entity_discount_info", as wide as its level row and as high as both rows, exposing
// `discount_info` (a literal or live record) to its cells: the row "levels", 2 points apart,
// repeating the level cell over `discount_info.levels`, above the row "ratings" of the same
// width and spacing, repeating the rating cell over `discount_info.ratings`.
Node entity_discount_info(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
