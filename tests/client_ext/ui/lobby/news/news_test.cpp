/*
 * Checks the news page and the dialog for a single news item: what they show, what they hide for
 * lack of data and which flow events they send. open_page and open_news_dialog write the models
 * before mounting, and the tests then click, press keys or change the models. The page reports a
 * choice with an event to its owner, while the dialog reads its record from the "selected" model,
 * so the two are tested apart. Event lists are compared whole, including the order of event and
 * sound.
 */
#include "client_ext/ui/lobby/news/news.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/news/news_dialog.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::lobby::news {
namespace {

using shared_test::flow_line;
using shared_test::open_dialog;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::sound_line;
using Lines = std::vector<std::string>;

constexpr const char* kMain =
    R"({"title": "Season 5", "description": "A new season", "dateStr": "12.05",
        "thumbnailPath": "/client_ext/sprites/lobby/news/season5.sprite"})";
// Position in this list is the cell's key, starting at 0, so "Maps" is key 2 and its cell is
// tagged "news_2".
constexpr const char* kList = R"([{"title": "Patch", "description": "Fixes", "dateStr": "10.05"},
                                  {"title": "Event", "description": "Double XP", "dateStr": "08.05"},
                                  {"title": "Maps", "description": "New maps", "dateStr": "01.05"}])";

// Both arguments are JSON texts with full defaults; a test overrides just the part it wants empty.
// The output of opening is dropped so that the first click is compared alone.
void open_page(Session& s, const char* main = kMain, const char* list = kList) {
  s.set("view_models.news_view.mainNews", parse_json(main));
  s.set("view_models.news_view.newsList", parse_json(list));
  s.client().flow().add_state("News");
  s.open(NEWS_KEY, "News");
  s.frame(0);
  s.take_output();
}

// The event carries the key as a number and not the news record itself, so whoever receives it has
// to look the record up in the same list. The texts are then read from news_2, the last cell, to
// show that a cell's key and its content belong to the same entry.
TEST(NewsPage, EachListCellIsTaggedWithItsKeyAndOpensItsNews) {
  Session s;
  open_page(s);
  for (int key : {0, 1, 2}) {
    const std::string tag = "news_" + std::to_string(key);
    s.click(tag);
    EXPECT_EQ(sent(s), (Lines{R"({"flow_event":{"name":"open_news","data":)" + std::to_string(key) +
                                  R"(,"target":"owner","state":"News"}})",
                              sound_line("click")}))
        << tag;
  }
  const auto text_of = [&s](std::initializer_list<std::string_view> path) {
    return s.describe(shared_test::descendant(s, "news_2", path)).get("text");
  };
  EXPECT_EQ(text_of({"content", "headline", "title"}), Value("Maps"));
  EXPECT_EQ(text_of({"content", "headline", "date"}), Value("01.05"));
  EXPECT_EQ(text_of({"content", "short_description"}), Value("New maps"));
}

// The main news has an event of its own and sends no key, unlike the list cells, because it is not
// part of the list.
TEST(NewsPage, TheMainCellOpensTheMainNews) {
  Session s;
  open_page(s);
  EXPECT_TRUE(shown(s, "news_record/picture"));
  EXPECT_EQ(shown_text(s, "news_record/top_band/title"), Value("Season 5"));
  s.click("news_record");
  EXPECT_EQ(sent(s), (Lines{flow_line("open_main_news", "owner", "News"), sound_line("click")}));
}

// The bands' translucent black lies beneath their texts without fading them.
TEST(NewsPage, TheMainCellsBandsDoNotFadeTheirTexts) {
  Session s;
  open_page(s);
  const draw::DrawList list = shared_test::drawn(s);
  const auto colour = [&](std::string_view query) {
    const auto items = shared_test::items_of(list, s.get(query));
    return items.empty() ? Color() : items.front().color;
  };
  // The transparency of 0.7 must stay on the fill. The texts are compared with their full palette
  // colours, so a band that passed its alpha down to its children would fail here.
  EXPECT_EQ(colour("news_record/top_band/band_fill"), Color(0, 0, 0, 0.7));
  EXPECT_EQ(colour("news_record/top_band/title"), dark::D.ACCENT_BRIGHT);
  EXPECT_EQ(colour("news_record/bottom_band/band_fill"), Color(0, 0, 0, 0.7));
  EXPECT_EQ(colour("news_record/bottom_band/short_description"), fonts.LIGHT_COLOR);
}

// Empty strings count as missing. The title goes but the date stays, so the top band must remain
// shown; the bottom band has nothing left and disappears as a whole.
TEST(NewsPage, AMainRecordHidesWhatItLacks) {
  Session s;
  open_page(s, R"({"title": "", "description": "", "dateStr": "12.05", "thumbnailPath": ""})");
  EXPECT_FALSE(shown(s, "news_record/picture"));
  EXPECT_FALSE(shown(s, "news_record/top_band/title"));
  EXPECT_TRUE(shown(s, "news_record/top_band/date"));
  EXPECT_FALSE(shown(s, "news_record/bottom_band")) << "no description, no bottom band";
}

TEST(NewsPage, AnEmptyListLeavesTheMainNewsAndTheSocialRow) {
  Session s;
  open_page(s, kMain, "[]");
  // The scroll content itself must still exist and simply have no children, as get is used to
  // reach it.
  EXPECT_TRUE(s.get("news_list/scroll_content").children().empty());
  EXPECT_TRUE(shown(s, "news_record"));
  EXPECT_TRUE(shown(s, "social_links"));
}

// The margin left of the main column equals the gap between the columns, 30 each. Widths are
// compared with each other and not with a number, so the test does not depend on the screen's
// size.
TEST(NewsPage, TheTwoColumnsShareTheWidth) {
  Session s;
  open_page(s);
  shared_test::Laid laid(s);
  const layout::Rect main = laid.must("main_block"), list = laid.must("news_box");
  EXPECT_DOUBLE_EQ(main.w, list.w);
  EXPECT_DOUBLE_EQ(main.x, 30);
  EXPECT_DOUBLE_EQ(list.x - (main.x + main.w), 30);
  EXPECT_DOUBLE_EQ(laid.must("social_links").h, 50);
}

// The draw list is taken while the button is held, where the icon has half alpha, and again after
// the release, where the background must be opaque. Output is read after the release and must hold
// one event for the channel and one click sound.
TEST(NewsPage, SocialButtonsSendTheirChannelAndFadeWhilePressed) {
  Session s;
  open_page(s);
  for (const char* channel : {"youtube", "instagram", "discord", "facebook"}) {
    const std::string tag = std::string(channel) + "_button";
    s.press(tag);
    const draw::DrawList pressed = shared_test::drawn(s);
    const auto icon = shared_test::items_of(pressed, shared_test::descendant(s, tag, {"icon"}));
    ASSERT_EQ(icon.size(), 1u) << tag;
    EXPECT_DOUBLE_EQ(icon[0].color.a, 0.5) << tag;
    s.release(tag);
    EXPECT_EQ(sent(s), (Lines{flow_line(std::string("social.") + channel, "default", "News"),
                              sound_line("click")}))
        << tag;
    const auto released =
        shared_test::items_of(shared_test::drawn(s), shared_test::descendant(s, tag, {"bg"}));
    ASSERT_EQ(released.size(), 1u) << tag;
    EXPECT_DOUBLE_EQ(released[0].color.a, 1.0) << tag;
  }
}

// The selected record goes in before the dialog opens, so its first frame already has data to
// show.
void open_news_dialog(Session& s, const char* selected) {
  s.set("view_models.news_view.selected", parse_json(selected));
  open_dialog(s, NEWS_DIALOG_KEY, "News");
}

// An empty content is replaced by the description, so "Fixes" appears until "All the notes"
// arrives. The thumbnail follows its path in the same way, hidden while the path is empty. Both
// change on the open dialog, which shows that the fallback is worked out again and not fixed at
// the mount.
TEST(NewsDialog, ShowsTheSelectedRecordFallingBackToItsDescription) {
  Session s;
  open_news_dialog(s, R"({"title": "Patch", "description": "Fixes", "dateStr": "10.05",
                          "thumbnailPath": "", "content": ""})");
  EXPECT_EQ(shown_text(s, "upperbar/title"), Value("Patch"));
  EXPECT_EQ(shown_text(s, "panel/scroll_content/date"), Value("10.05"));
  EXPECT_FALSE(shown(s, "panel/scroll_content/thumbnail"));
  EXPECT_EQ(shown_text(s, "panel/scroll_content/content"), Value("Fixes"));
  s.set("view_models.news_view.selected.content", Value("All the notes"));
  s.set("view_models.news_view.selected.thumbnailPath", Value("/client_ext/sprites/x.sprite"));
  s.frame(0);
  EXPECT_EQ(shown_text(s, "panel/scroll_content/content"), Value("All the notes"));
  EXPECT_TRUE(shown(s, "panel/scroll_content/thumbnail"));
}

// All three ways to close send the same event to the owner, and just the button adds the close
// sound. Sending the event does not remove the dialog in this session, which is why one dialog can
// answer Esc, Back and the click in turn.
TEST(NewsDialog, EscClosesSilentlyAndTapsWithTheCloseSound) {
  Session s;
  open_news_dialog(s, R"({"title": "Patch"})");
  s.key("Esc");
  EXPECT_EQ(sent(s), Lines{flow_line("close_dialog", "owner", "News")});
  s.key("Back");
  EXPECT_EQ(sent(s), Lines{flow_line("close_dialog", "owner", "News")});
  s.click("close_btn");
  EXPECT_EQ(sent(s), (Lines{flow_line("close_dialog", "owner", "News"), sound_line("close")}));
}

}  // namespace
}  // namespace ui::lobby::news
