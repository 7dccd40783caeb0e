// The progress bar of the content download dialogs: a half-white fill over the share that has
// arrived, a white two-point frame, the percentage at the left and the amounts at the right.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/value.hpp"

namespace ui::dlc {

// The control "progress_bar": the fill "fill" as wide as the fraction at `fraction` (an
// expression) of the bar and as high as it, the frame "frame" around the whole bar, and, 10
// points in from either end and vertically centred, the percentage "percentage" and `amounts`
// "amounts", white in REGULAR. The caller adds its size, place and visibility.
Node download_bar(std::string_view fraction, const Value& amounts);

}  // namespace ui::dlc
