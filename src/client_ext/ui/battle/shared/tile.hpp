// A dark panel with a title bar over a content area (the character selection dialog's and the
// killcam's tiles). The tile sets no size of its own: callers size it.
//
//   tile({{"title", tr("class")}, {"white_stripe_thickness", 3},
//         {"title_color", COLOR.BLACK_ALPHA_05},
//         {"content", list(class_list)}})({
//       Size({{"hfixed", 300}, {"vfill", 1}}),
//   })
//
// A column over its fill "background" of `COLOR.BLACK_ALPHA_025`: "white_stripe"
// (`white_stripe_thickness` high, 0), the 26-point "title" bar (tag "title") over its fill
// "title_fill" of `title_color` (`COLOR.BLACK_ALPHA_025`) holding, with a `title`, its text in
// `title_font` (`H3_BOLD_BATTLE`) aligned by `title_align` (left, middle) 5 points in from each
// side, and "content" taking the height left, which receives `content`. The fills lie on controls
// of their own, so that their alpha fades neither the title nor the content.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle {

Node tile(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::battle
