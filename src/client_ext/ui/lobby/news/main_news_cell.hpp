// The main news item, large, on the left of the news page. The caller puts the record in scope
// as `item`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::news {

inline constexpr std::string_view OPEN_MAIN_NEWS_EVENT = "open_main_news";

// A button "news_record" (tag "news_record") inset the box padding from the sides, of layout
// weight 1: the "picture" `item.thumbnailPath` filling it (hidden without one), the top band of
// "title" and "date" over black at 0.7, and the bottom band of "short_description", hidden with
// the description. Each text line hides while it is empty. A click sends "open_main_news" to
// the owner and clicks. Its props are ignored; the second call adds the item's context.
Node main_news_cell(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui::lobby::news
