// What the training room's mode and map cells share: a button that sends its element's repeater
// key and ends its line after every `per_row`-th element.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/value.hpp"

namespace ui::lobby::training::cells {

// A button of `width` x 150 that exposes its scope to its children, ends its line of a flow
// layout after each element whose `item.index` + 1 is a multiple of `per_row`, and on a tap
// sends `event` with the repeater key (default target) and clicks; the second call adds the
// content.
Node cell(std::string_view event, double width, int per_row);

// The caption `tr(item.title)`: H3_BOLD in the dark accent, one line shrunk to fit, centred.
Node caption();

}  // namespace ui::lobby::training::cells
