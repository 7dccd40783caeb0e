// The node builder: the root node of a kind, from which every declaration of that kind derives.
//
// Root nodes carry empty data and no trace. The toolkit's kinds (the control, every control
// component, the state holder's parts) are made here, by name, so that every module that names a
// kind shares one identity and one root node.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui {

// The root node of `kind`.
Node node_builder(const NodeKind& kind);

// The shared root node of the kind named `name`, made on first request. Builders derive their
// components from it: `kind_root("Anchor")(fields)`.
const Node& kind_root(std::string_view name, NodeCategory category = NodeCategory::Component);

}  // namespace ui
