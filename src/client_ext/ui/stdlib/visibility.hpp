// Showing, hiding and clipping controls.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

// Shows the control and its subtree while `visible` is true (a flag, live binding or state
// variable reference). Without `visible` the switch keeps its default: shown.
Node Visibility(const Record& props = {}, const Site& site = Site::current());

// Keeps the control hidden until its content has loaded.
Node VisibleOnLoaded(const Site& site = Site::current());

// Clips the control's children to its rectangle. Reads no props.
Node Clip(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
