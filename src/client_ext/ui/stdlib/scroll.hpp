// Scroll areas and their parts: the area component with its per-axis options and fling physics,
// the scroll controls that add pointer, wheel and drag input, the content control, anchors,
// magnets, scroll indicators and their auto-hide.
//
//   vscroll({{"drag_threshold", 0.25}})({
//       {"name", "list"},
//       Size({{"fill", 1}}),
//       Clip({}),
//       scroll_content()({...}),
//   })
#pragma once

#include "runtime/values/enums/input_modes.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// One scroll area. Each option has a plain prop (both axes) and `h`/`v` props (one axis); an
// axis gets the option when either holds. Fields: `x_options`, `y_options` (ScrollAxisOptions
// sets), `x_position`, `y_position`, `target_anchor` (handed on only when present), and the fling
// physics with their defaults.
Node Scroll(const Record& props = {}, const Site& site = Site::current());
// As Scroll, with enabled, overscroll, inertia and spring on the Y axis unless the caller gives
// that option in its plain or `v` form (a given false counts).
Node VScroll(const Record& props = {}, const Site& site = Site::current());
// The same on the X axis with the `h` props.
Node HScroll(const Record& props = {}, const Site& site = Site::current());

// A scroll anchor with `id`; an empty id makes it no target.
Node ScrollAnchor(const Record& props = {}, const Site& site = Site::current());
// Scrolls the area to `target_anchor` once its dynamic content exists, after `frames_to_wait`
// frames (10).
Node ScrollDynamicContentTarget(const Record& props = {}, const Site& site = Site::current());
// The auto-hiding of a scroll indicator, in this order: a state holder starting "hidden" with
// the entries "hidden" and "visible" (state variables `scrollbar_visible`, `scrollbar_color`) and
// the transitions between them, the auto-hide that drives it, a visibility switch on
// `scrollbar_visible` and a tint of `scrollbar_color`.
List ScrollbarSwitch(const Record& props = {}, const Site& site = Site::current());

// Scroll controls: pointer input, pointer tracking while dragging, wheel input, a drag
// interception (with `drag_threshold` when present) and the area. `scroll` intercepts in no
// particular direction and has no axis defaults.
Node scroll(const Record& props = {}, const Site& site = Site::current());
Node vscroll(const Record& props = {}, const Site& site = Site::current());
Node hscroll(const Record& props = {}, const Site& site = Site::current());

// The control that a scroll area moves: named "scroll_content".
Node scroll_content(const Record& props = {}, const Site& site = Site::current());

// Scroll indicators of one axis that shrink on overscroll; the caller's whole record reaches the
// indicator as a fragment (`min_size`, `hide_when_fit`, `hide_on_idle`).
Node hscrollbar(const Record& props = {}, const Site& site = Site::current());
Node vscrollbar(const Record& props = {}, const Site& site = Site::current());

// A control holding ScrollAnchor of `id`.
Node scroll_anchor(const Record& props = {}, const Site& site = Site::current());
// A control holding a scroll magnet with `id`, `tags` and `current_anchor` (which may be a
// write-back binding receiving the id of the anchor the magnet rests on).
Node scroll_magnet(const Record& props = {}, const Site& site = Site::current());
// scroll_magnet with the id "default", centred in the area.
Node default_scroll_magnet(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
