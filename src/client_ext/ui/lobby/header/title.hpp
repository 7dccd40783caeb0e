// The screen titles of the header's title slot. A screen's title module calls one of them:
//
//   text_title({{"text", bind(R"(tr("news"))")}})
//
// `text_title` leaves a slot at its left, the mountpoint "lobby_back_holder", for the back button
// the flow injects; `sidemenu_text_title` has none, and its frame is open at the left so that it
// continues the side menu's frame.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::title {

inline constexpr std::string_view BACK_HOLDER = "lobby_back_holder";

// A control as wide as its children and as high as its parent: the dark box reaching 150 points
// past its left edge and one above it, the back slot (as wide as the injected back button, none
// without one) and a row padded 22 points holding `content` (controls and components).
Node content_title(const Record& props = {}, const Site& site = Site::current());
// `content_title` holding `text` (literal or live) in H2, vertically centred. A second call adds
// components to the title, such as the context its bound text reads.
Node text_title(const Record& props = {}, const Site& site = Site::current());
// `text` in H2 in a frame cut open at its left edge; no back slot.
Node sidemenu_text_title(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::title
