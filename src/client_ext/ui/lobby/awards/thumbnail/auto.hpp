// A list cell showing its record `item` through the thumbnail factory; control "auto_award".
#pragma once

#include "runtime/values/node.hpp"

namespace ui::lobby::awards::thumbnail {

Node auto_thumbnail();

}  // namespace ui::lobby::awards::thumbnail
