// The lobby forms' one-line input: a light frame around a text field, with an optional hint
// over it, an optional confirm event and an input switch.
//
//   line_edit({{"text", two_way("view.searchText")},
//              {"max_length", bind("view.maxLength")},
//              {"confirm_event", "clans.search"},
//              {"hint_text", bind(R"(tr("clan_search_hint"))")},
//              {"hint_visible", bind("view.showHint")}})({
//       {"name", "search"},
//       Size({{"hfill", 1}, {"vfixed", 50}}),
//   })
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// The input "line_edit", sized by the caller. Props:
//   text                        the text, normally a two-way binding into a view-model field
//   enabled                     the field's input switch, handed on as given (unset: enabled)
//   font                        the text's font spec (H3)
//   auto_focus                  the field takes the focus when shown (false)
//   max_length                  most code points the field takes
//   native_confirm_button_text  the on-screen keyboard's confirm key label
//   native_hide_on_confirm      the on-screen keyboard closes on confirm (false)
//   editing                     handed to the text field
//   confirm_event               flow event sent, without data, on each confirm (none)
//   hint_text                   text over the field while `hint_visible` holds (no hint control)
//   hint_visible                the hint's visibility, usually a model flag
//   hint_font                   the hint's font spec (H3)
//   left_padding, right_padding points kept free inside each side (D.EDIT_PADDING)
// The field is the control "field" and the hint "hint", both in "padded".
Node line_edit(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
