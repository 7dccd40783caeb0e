// The lobby forms' multi-line input: the frame of `line_edit` around a multi-line field aligned
// to the top left, with an optional hint.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// The input "text_edit", sized by the caller. Props: `text` (normally a two-way binding), `font`
// (H3), `max_length`, `native_confirm_button_text`, `native_hide_on_confirm` (false),
// `hint_text` (""), `hint_visible` (the hint control "hint" exists only when it is given),
// `hint_font` (H3). The field "field" never takes the focus by itself, has no input switch and
// sends no confirm event.
Node text_edit(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
