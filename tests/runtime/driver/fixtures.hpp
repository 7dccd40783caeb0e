// Screens that the driver tests open by key, registered in the test binary only.
//
// "tests.driver.screen": a screen with a hidden and a shown control both named "play" (the
// hidden one first), a tagged button (100 x 40 at the corner) that sends a world action on press
// and a sound and a flow event on click, a translated title, a button below it with a driven and a
// bound state holder and a button state switch, a text field bound to `form.nick`, a back handler
// with auto focus, and a mountpoint "content". "tests.driver.panel": what goes into the mountpoint:
// a title and its own back handler.
#pragma once

#include <string_view>

namespace ui::testing {

inline constexpr std::string_view kDriverScreen = "tests.driver.screen";
inline constexpr std::string_view kDriverPanel = "tests.driver.panel";

}  // namespace ui::testing
