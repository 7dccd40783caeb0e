// Autotest tags: how automated UI tests find controls. A bound tag is evaluated when it is
// looked for, so a repeater cell tagged with its item's name is found by that name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/instance/ui_runtime.hpp"

namespace ui {

// The control's tags as they are now (a control may carry several).
std::vector<std::string> tags_of(UiRuntime& rt, const Control& c);
// The first control in `root`'s subtree (root first, then depth first in child order) tagged
// `tag`, or null.
Control* find_by_tag(UiRuntime& rt, Control& root, std::string_view tag);
std::vector<Control*> find_all_by_tag(UiRuntime& rt, Control& root, std::string_view tag);

}  // namespace ui
