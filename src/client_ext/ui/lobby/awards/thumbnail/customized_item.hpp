// A customized item: the thumbnail of its customization, `item.customizationView`, chosen by
// that record's own kind; control "customized_item_award".
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

Node customized_item_thumbnail();

}  // namespace ui::lobby::awards::thumbnail
