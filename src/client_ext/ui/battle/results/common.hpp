// The builders the result pages share. The bar's icon buttons:
//
//   top_button({{"width", 90}, {"sprite", XP_ICON}})({
//       EmitFlowEvent({{"name", "battle.results.experience"}}),
//       AutotestTag("experience_button"),
//   })
//
// `top_button`: a framed standard button without text, `width` points wide (60) and as high as
// its parent, holding the picture `sprite` fitted in 24 by 24 points, centred one point down and
// right, tinted `color` when given, else by the button's state: white, white at 0.6 while held,
// at 0.3 while disabled. The second call adds the caller's components.
// `top_back_button`: a `top_button` of the back arrow, plain white in every state; it sends
// nothing until its caller adds an emitter.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::battle::results {

inline constexpr std::string_view BACK_BUTTON_SPRITE = "/client_ext/sprites/shared/back-btn.sprite";

Node top_button(const Record& props = {}, const Site& site = Site::current());
Node top_back_button(const Site& site = Site::current());

}  // namespace ui::battle::results
