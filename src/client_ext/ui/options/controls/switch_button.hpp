// The options switch's segment, "client_ext.ui.options.controls.switch_button", as the switch
// row repeats it: its scope holds the option's label `item` and key `key`, and the row's
// `value`, `enabled`, `options` and `event`.
//
// The segment "switch_button" fills its share of the row (the segments share it evenly) and shows
// its label in the middle. It stands in the state "selected" while its key and the row's value
// go by the same interned name (flags as "true" and "false", numbers as they print), else in
// "normal"; a selected segment is filled with the dark theme's bright background and its label
// is white, an unselected one shows its label dimmed on no fill. It carries the tag
// "<event>.<key>". A click sends the row's `event` with its key as data to the default target,
// selected or not (the client decides whether a choice of the current value is a change): the
// key as it stands, but for "true" and "false", which stand for the flags, so that an on/off row
// reports a flag. Disabling is the row's: the segment has no enabled handling of its own.
#pragma once

#include "client_ext/ui/options/controls/switch.hpp"
#include "runtime/values/node.hpp"

namespace ui::options {

Node switch_button();

}  // namespace ui::options
