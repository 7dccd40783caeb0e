// Layer redirects: a control that stays where it is declared (its contexts, state and layout
// place) but is drawn inside a layer control, found by name.
//
// The layer control is the nearest control of that name above the redirected one: the search
// looks through the subtree of each ancestor in turn, from the parent up to the root of the
// whole tree (crossing into the screens around it, never into other screens or cells beneath
// them), and the first level holding one wins. A redirect whose layer is missing draws in place
// and says so once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/instance/ui_runtime.hpp"

namespace ui {

struct LayerPlacement {
  const Control* layer;
  // True drops the clipping of the control's declared ancestors (the default): a pop-up drawn
  // in a layer is not cut by the scroll area it is declared in.
  bool reset_clip_rect;
};

// Where `c` is drawn: inside a layer, or in place (nothing) when it has no enabled redirect or
// its layer control is missing.
std::optional<LayerPlacement> layer_placement(UiRuntime& rt, const Control& c);
// The controls drawn inside `layer` now, in the order their redirects were made.
std::vector<const Control*> redirected_into(UiRuntime& rt, const Control& layer);
// Counts every change of where controls are drawn: a redirect made, removed, switched or pointed
// at another layer. Whatever caches the paint order (the hit list) compares it.
std::uint64_t redirects_revision(UiRuntime& rt);
// The control named `name` that a redirect on `from` would draw into, or null.
const Control* find_layer(const Control& from, std::string_view name);

// The open top-level screens, bottom first, as the host stacks them (the flow machine tells).
struct TopLevelScreens final : UiRuntime::Service {
  std::function<std::vector<Control*>()> list;
};
// The top-level screens, bottom first; without a host that stacks them, the top of `c`'s tree.
std::vector<Control*> top_level_screens(UiRuntime& rt, const Control& c);

// Calls `fn` for every visible control of `roots` in paint order: later screens over earlier,
// a control before its children, later siblings over earlier, a control drawn in a layer after
// the layer's own children. Stops when `fn` returns false.
void walk_paint_order(UiRuntime& rt, const std::vector<Control*>& roots,
                      const std::function<bool(const Control&)>& fn);

}  // namespace ui
