// The horizontal bar drawn from two nine-patch pictures, the done part and the rest, whose
// widths share the bar by two weights that the caller gives (only their proportion counts, so
// 0.25 and 0.75 draw as 25 and 75 do):
//
//   texture_progress_bar({{"progress", bind("view.done")},
//                         {"has_progress", bind("view.done > 0.01")},
//                         {"bg", bind("1 - view.done")},
//                         {"has_bg", bind("view.done < 1")},
//                         {"progress_color", COLOR.YELLOW}})({
//       Size({{"hfill", 1}, {"vfixed", 9}}),
//   })
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"
#include "runtime/values/value.hpp"

namespace ui {

inline constexpr std::string_view PROGRESS_BAR_SMALL_SPRITE =
    "/client_ext/sprites/shared/progress_bar_small.sprite";
inline constexpr std::string_view PROGRESS_BAR_BG_SPRITE =
    "/client_ext/sprites/shared/progress_bar_bg.sprite";

// A control that the caller sizes, holding a row that fills it: the done part, a stretched
// nine-patch of `progress_sprite` (PROGRESS_BAR_SMALL_SPRITE) with left and right caps
// `progress_cap` (3), tinted `progress_color`, of weight `progress`, shown while `has_progress`,
// with `tail_sprite` at its natural size on its right end when given; then the rest, untinted,
// of `bg_sprite` (PROGRESS_BAR_BG_SPRITE), caps `bg_cap` (3), weight `bg`, shown while `has_bg`.
// Both parts are as high as their pictures and at least 6 points wide; the empty asset path as
// a picture draws nothing in its share.
Node texture_progress_bar(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui

namespace ui::texture_progress_bar_parts {

// One part of a texture bar: a stretched nine-patch of `sprite` with equal left and right caps,
// as high as its picture, at least `min_width` wide and otherwise its share of the row by
// `weight`, tinted `color` and shown while `visible` (each left out when absent).
struct Part {
  Value sprite, cap, color, weight, visible;
  double min_width = 6;
};
Node part(const Part& p);

}  // namespace ui::texture_progress_bar_parts
