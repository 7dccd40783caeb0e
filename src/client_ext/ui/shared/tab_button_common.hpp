// What the two tab buttons share: the box, the selected and pressed looks, the click.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui::tab_common {

// A tab button of `props` (`selected`, `top`, `bottom`) around `content`, which draws in the
// state variable `tab_content_color`.
Node tab(const Record& props, const Node& content);

}  // namespace ui::tab_common
