// One news item in the news page's list, reading the record as `item` and its place in the list
// as `key`.
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"

namespace ui::lobby::news {

inline constexpr std::string_view NEWS_CELL_KEY = "client_ext.ui.lobby.news.news_cell";
inline constexpr std::string_view OPEN_NEWS_EVENT = "open_news";

// A button "news_record" tagged "news_" and the key, as high as its texts, on the box's normal
// background: the "title", the "date" and the "short_description" of `item`, without a picture.
// A click sends "open_news" with the key to the owner and clicks.
Node news_cell();

}  // namespace ui::lobby::news
