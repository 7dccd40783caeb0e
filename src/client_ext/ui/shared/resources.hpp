// A resource's icon beside a text.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// An `iconic_text` named "resources" whose icon is the resource's: `resource` ("silver",
// "gold", "keys" or "rating", literal or live; "silver"). `text`, `big`, `font`, `font_size`
// and `font_color` as for `iconic_text`.
Node resources(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
