// Plain dialogs around a modal input blocker.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

// A control in the two-call form that fills its parent and swallows all input for whatever lies
// beneath it. Dialogs and full-screen overlays put their content into it in the second call.
Node modal_background(const Site& site = Site::current());

// `modal_background()` holding one panel centred on the screen, drawn as a `ColorRect` of
// `color` (default black at alpha 0.5) and holding `contents` (a control, a component or a list
// of them), which also give the panel its size.
Node base_dialog(const Record& props = {}, const Site& site = Site::current());

// `base_dialog` of `color` whose panel is `width` points wide (default 200) and as high as its
// children, holding the control "content": the caller's `contents` laid out along `axis`
// (default the Y axis, a column) with a spacing and padding of 10, 10 points in from the
// panel's left and right sides.
Node button_list_dialog(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
