// A coupons award: the coupon picture `item.thumbnailPath` with its `value` printed on it, scaled
// to fit the host.
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

Node coupons_thumbnail();

}  // namespace ui::lobby::awards::thumbnail
