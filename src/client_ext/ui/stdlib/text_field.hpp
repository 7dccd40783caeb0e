// Text input.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

// One text field. Props, each handed on when present: `text` (a two-way binding into a model
// field, or a text a wrapping builder forwards), `font`, `color`, `max_length` (code points),
// `multiline`, `auto_focus`, `request_focus`, `editing`, `native_confirm_button_text`,
// `native_hide_on_confirm`, `native_return_key_type` (ReturnKeyType). Confirming the input
// raises `Trigger.CONFIRM` on the control, where the caller's emitters listen.
Node TextField(const Record& props = {}, const Site& site = Site::current());

// Keyboard avoidance: while the on-screen keyboard shows, the control keeps clear of it, giving
// up the part of its rectangle below the keyboard's top edge (or, lying wholly below that edge,
// moving up onto it); its children are laid out in what is left. Takes no props.
Node KeyboardAvoidance(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
