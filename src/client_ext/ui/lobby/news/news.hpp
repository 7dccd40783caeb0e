// The news page: the main news item with the links to the game's social channels under it on
// the left, the list of all news items on the right, from the view model "news_view" (bound as
// `view`).
#pragma once

#include <string_view>

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui::lobby::news {

inline constexpr std::string_view NEWS_KEY = "client_ext.ui.lobby.news.news";

// "news_page" (tag), filling its parent: a row of two equal columns 30 points in from every side
// and 30 apart. "main_block": in its box, the main news cell of `view.mainNews`, the social
// networks title and the row "social_links" of the four channel buttons. "news_box": the scroll
// area "news_list" (tag) of news cells over `view.newsList`, with its thin scrollbar.
Node news();

// A channel link: a button of layout weight 1 over `bg_color` with the picture `sprite` centred
// ("icon"), fading as a whole to half alpha while pressed; a click sends `event_name` (default
// target) and clicks. `tag`, when given, is its autotest tag.
Node social_button(const Record& props, const Site& site = Site::current());

}  // namespace ui::lobby::news
