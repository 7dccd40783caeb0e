// The battle fade "client_ext.ui.battle.fade.fade": a full-screen picture that the client shows
// at once and then fades away. It reads the "Flow" world's BattleFadeSingleComponent as `view`:
// while `visible` holds the control "fade" shows the run-time texture `texture` at full opacity;
// when it is cleared the picture fades out (FADE_OUT_ANIMATION at 0.7 of its speed). A fade
// created visible shows at once, without a fade-in. It sends nothing and takes no input.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::battle::fade {

inline constexpr std::string_view FADE_KEY = "client_ext.ui.battle.fade.fade";
inline constexpr std::string_view FADE_IN_ANIMATION = "/client_ext/ui/battle/fade/fade_in.act";
inline constexpr std::string_view FADE_OUT_ANIMATION = "/client_ext/ui/battle/fade/fade_out.act";

Node fade();

}  // namespace ui::battle::fade
