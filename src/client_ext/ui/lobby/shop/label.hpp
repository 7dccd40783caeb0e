// The corner label that marks an offer or a shop category as free, new or hot.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::shop {

// The label kinds, each a state of the label.
inline constexpr std::string_view LABEL_KINDS[] = {"free", "new", "hot"};

// The label: `label` (a kind, literal or live) in its data context as `label`; when `label` is
// not given the value comes from an enclosing scope (a repeater's element name, say). A "free"
// label is green with the translation of "FREE", "new" red with "NEW", "hot" orange with "HOT"
// (the state variables `color` and `text`); an empty label, or a text that is none of the three,
// shows nothing. The shape, chosen when the prototype is built: with `left` given and not false
// (a live binding counts) the right end is cut on a slant, else with `right` the left end is,
// else a rectangle. The text, in SMALL_BOLD, fills 0.8 of the width of a slanted label, kept
// clear of the cut.
Node label(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::shop
