// The award cell of a "Discount" record: a titled cell showing a small certificate (the
// certificate picture, the discounted item's picture, title and holder, and the discount as an
// icon and the model's text). The first discount of a list that asks for it, `key` 0 under a
// truthy `discount_tutorial`, carries the lesson "discounts" while the tutorial flags it: a
// pop-up above the cell, which is then raised into the lesson layer, and the scroll anchor
// "discount" that a scroll area can bring into view. Not clickable.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::awards {

inline constexpr std::string_view DISCOUNTS_LESSON = "discounts";
inline constexpr std::string_view DISCOUNT_ANCHOR = "discount";
inline constexpr double CERTIFICATE_WIDTH = 145;
inline constexpr double CERTIFICATE_HEIGHT = 137;

Node discount_award();

}  // namespace ui::lobby::awards
