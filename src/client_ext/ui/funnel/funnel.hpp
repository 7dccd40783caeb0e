// The funnel gates in scope: the view model "funnel_view" as `funnel` for a whole tree, screens
// injected beneath it included. Its flags enable lessons (`funnel.lessons.open_shop`) and switch
// features on (`funnel.canShowResultsStatsButtons`).
//
//   tutorial_root()({
//       {"name", "lobby_root"},
//       funnel_root()({lobby_content, tutorial_layer()}),
//   })
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

inline constexpr std::string_view FUNNEL_VIEW = "funnel_view";

// A control of its parent's full size binding FUNNEL_VIEW as `funnel` and exposing it to every
// descendant. Reads no props; the second call adds the name and the tree it wraps.
Node funnel_root(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
