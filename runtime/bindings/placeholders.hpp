// Off-screen placeholders: a repeater's cell that stands in for another prototype on one side of
// the screen's edge, so that a long strip holds few full cells.
//
//   cell:        control()({Size(...), OffscreenPlaceholder({{"prototype_key", PLACEHOLDER}}),
//   ...}) placeholder: control()({Size(...), CreateOnDemand({{"prototype_key", CELL}})})
//
// `OffscreenPlaceholder` on a cell's root: once the cell lies wholly outside the viewport (the
// screen cut by every scroll area around it), its repeater puts an instance of `prototype_key`
// in its place. `CreateOnDemand` on a placeholder's root: once any of it lies inside the
// viewport, its repeater puts an instance of `prototype_key` in its place. The new instance
// takes the old one's position among the repeater's children and what the repeater handed it
// (`item` and `key`, under their renamed forms too), and keeps taking the element's changes.
// Both should be the same size, so that swapping moves nothing else. A control without a
// rectangle (not laid out yet, hidden) keeps what it is. A rule on a control that no repeater
// made says so once and does nothing.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>

#include "runtime/instance/ui_runtime.hpp"

namespace ui {

// Whether a control lies in the viewport now; nothing when that is not known.
using InViewFn = std::function<std::optional<bool>(const Control&)>;

// Carries out every swap that the rules ask for now; returns how many were made.
std::size_t swap_placeholders(UiRuntime& rt, const InViewFn& in_view);

// Whether any control carries a placeholder rule now.
bool has_placeholders(UiRuntime& rt);

}  // namespace ui
