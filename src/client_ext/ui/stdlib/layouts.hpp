// Container layouts (linear, flow, grid), the hints their children carry, the layout exemption
// and animation, and the controls built on them.
#pragma once

#include "runtime/values/enums/layout.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// Linear layout fields, handed on as the caller gives them: `static_spacing` (points between
// neighbours; negative overlaps them), `static_padding` (points before the first and after the
// last child), `dynamic_spacing`, `dynamic_padding` (flags: share the free length between
// neighbours, or at both ends), `use_rtl`, `inverse_direction`, `leading_safe_area_padding`,
// `trailing_safe_area_padding` (flags).

// An "IgnoreLayout" component made of the whole record: the control stays out of its parent's
// layout. `ignored` (flag or live value) switches the exemption; without it the control is exempt.
Node IgnoreLayout(const Record& props = {}, const Site& site = Site::current());

// A "LinearLayout" component made of the whole record, which must give the `axis` (Vec2::X or
// Vec2::Y, or a live value) beside the linear layout fields.
Node LinearLayout(const Record& props, const Site& site = Site::current());

// A "LinearLayout" component along the X (H) or the Y (V) axis, holding the caller's whole record
// as a fragment. The axis is the builder's: an `axis` in the record is left out.
Node HLinearLayout(const Record& props = {}, const Site& site = Site::current());
Node VLinearLayout(const Record& props = {}, const Site& site = Site::current());

// A "LinearLayoutBegin" marker on a child of a linear layout: a layout restart, switched by
// `enabled` (handed on when present, false included), on when not given.
Node LinearLayoutBegin(const Record& props = {}, const Site& site = Site::current());

// A "LinearLayoutHint" component: the child's share of the free length (`grow`, default 1.0) and
// of a shortfall (`shrink`, when it holds; else the layout's default).
Node LinearLayoutHint(const Record& props = {}, const Site& site = Site::current());

// A "FlowLayout" component. Each horizontal field takes the h-prefixed prop when it holds, else
// the plain one; each vertical field the v-prefixed prop, else the plain one:
//   hstatic_spacing/vstatic_spacing, hstatic_padding/vstatic_padding,
//   hdynamic_spacing/vdynamic_spacing, hdynamic_padding/vdynamic_padding.
// `hdynamic_padding_in_line`, `inverse_direction`, `leading_safe_area_padding` and
// `trailing_safe_area_padding` are handed on when present. Along a line the horizontal spacing
// applies, between lines the vertical one.
Node FlowLayout(const Record& props = {}, const Site& site = Site::current());

// A "FlowLayoutHint" component: `break_before`, `break_after` (flags, may be live; handed on
// when present) start a new line before or after the child.
Node FlowLayoutHint(const Record& props = {}, const Site& site = Site::current());

// A "GridLayout" component filled along `axis` (default Vec2::X), with `column_count`,
// `column_spacing` and `row_spacing` when they hold.
Node GridLayout(const Record& props = {}, const Site& site = Site::current());

// A "GridLayoutHint" component: the cells a child spans, `row_span` and `col_span` when they hold.
Node GridLayoutHint(const Record& props = {}, const Site& site = Site::current());

// An "AnimateLayout" component: the layout's changes move over `duration` seconds with the easing
// `interpolation_func` (an Easing); either, when it does not hold, takes the facility's default.
Node AnimateLayout(const Record& props = {}, const Site& site = Site::current());

// Controls in the two-call form holding one layout made from the same props.
Node hbox(const Record& props = {}, const Site& site = Site::current());
Node vbox(const Record& props = {}, const Site& site = Site::current());
Node flowbox(const Record& props = {}, const Site& site = Site::current());
Node gridbox(const Record& props = {}, const Site& site = Site::current());

// An empty control holding only a layout weight (`grow` 1.0, `shrink`): it takes its share of the
// free length of the enclosing linear layout. Complete without a second call.
Node spring(const Record& props = {}, const Site& site = Site::current());

// A control holding a size rule of the fixed width (h) or height (v) `length`, which is required.
Node hspacer(const Record& props, const Site& site = Site::current());
Node vspacer(const Record& props, const Site& site = Site::current());

}  // namespace ui
