// The news item that "news_view" has selected, in full, on the dialog frame.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::news {

inline constexpr std::string_view NEWS_DIALOG_KEY = "client_ext.ui.lobby.news.news_dialog";

// A closable frame of the default size, without spacing, titled `view.selected.title`: the
// scroll area "panel" of a centred column 0.7 wide holding the "date", the "thumbnail" (hidden
// without a picture) and the "content", which falls back to the short description when the
// record has no full text; the thin scrollbar 5 points in from the right.
Node news_dialog();

}  // namespace ui::lobby::news
