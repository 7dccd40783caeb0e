/*
 * Tests the home's bundles tile, a vertical carousel with one page per offer, inside a host that
 * gives it the size the home does. The fixture writes the offers and scroll settings to the view
 * model, opens the host and clears the opening output. Data runs both ways: the model's current
 * bundle scrolls the carousel, and the carousel writes the anchor it rests on back to the model.
 * Scroll positions are offsets into the content, where neighbouring pages start 106 points apart,
 * and the carousel wraps round at its ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client_ext/ui/lobby/main/bundles_tile/bundle.hpp"
#include "client_ext/ui/lobby/main/bundles_tile/tile.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/input/input.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::sent;
using shared_test::sound_line;

namespace bt = lobby::main::bundles_tile;

constexpr std::string_view kHost = "tests.lobby.bundles_tile";
// Ends in a dot so that a field name can be appended. The offers sit in a field that is itself
// called "bundles", so the first one is at "tiles.bundles.bundles.0".
constexpr std::string_view kView = "view_models.lobby_home_view.tiles.bundles.";

// The tile as the home places it: 300 x 110 on its record of "lobby_home_view".
Node host() {
  return control()({
      {"name", "home"},
      Size({{"fill", 1}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "lobby_home_view"}}),
      bt::tile({{"widget_name", "bundles"}, {"view", bind("view.tiles.bundles")}})({
          Size({{"hfixed", 300}, {"vfixed", 110}}),
          Anchor({{"left", 10}, {"top", 10}}),
      }),
  });
}
const PrototypeRegistration registration{kHost, &host};

// 110 - 2 * 3 = 104.
constexpr double kArea = 104;  // the tile less its 3-point padding on both sides

// The id is also the offer's index in open(), so a reported bundleID tells which page was hit.
// Timer, preview, prefab and category discovery start switched off, and a test turns on just what
// it needs.
Record offer(int id) {
  return Record{{"id", id},
                {"title", "offer_" + std::to_string(id)},
                {"showTitle", true},
                {"backgroundPath", "/offers/" + std::to_string(id) + ".sprite"},
                {"prefabPath", ""},
                {"category", "bundles"},
                {"discoverCategory", false},
                {"previewEvent", ""},
                {"timer", ""},
                {"isLastTime", false}};
}

class BundlesTile : public ::testing::Test {
 protected:
  // All model values are written before the host opens, so the carousel starts from them instead
  // of scrolling to them.
  void open(int n, double current = 0, double duration_ms = 0) {
    List bundles;
    for (int i = 0; i < n; ++i) bundles.append(Value(offer(i)));
    set("bundles", Value(std::move(bundles)));
    set("currentBundle", current);
    set("scrollDurationMs", duration_ms);
    s.client().flow().add_state("Lobby");
    s.open(kHost, "Lobby");
    s.frame(0);
    s.frame(0);
    s.take_output();
  }
  // Runs no frame, so several fields can change together; the caller must run one before reading
  // the tile.
  void set(std::string_view field, const Value& v) {
    s.set(std::string(kView) + std::string(field), v);
  }
  double position() {
    return input::scroll_report(s.runtime(), s.get("bundles/inset/carousel"))->position.y;
  }
  // The pointers are borrowed from the control tree, so the list is gathered afresh on each call
  // rather than kept across changes to the offers.
  std::vector<Control*> pages() {
    std::vector<Control*> out;
    for (const auto& k : s.get("carousel/scroll_content").children()) out.push_back(k.get());
    return out;
  }
  // Reads the model back, which is how the tests see the anchor the carousel has written.
  Value model(std::string_view field) {
    return s.data().view_model("lobby_home_view").get("tiles.bundles." + std::string(field));
  }
  Session s;
};

TEST_F(BundlesTile, EveryPageIsExactlyAsHighAsTheAreaWithTheSpacingBetween) {
  open(3);
  const layout::Rect area = *s.scene().rect(s.get("carousel"));
  const layout::Rect content = *s.scene().rect(s.get("carousel/scroll_content"));
  EXPECT_EQ(area.h, kArea);
  // Three pages of 104 with two gaps of 2 make 316; no gap follows the last page.
  EXPECT_EQ(content.h, 3 * kArea + 2 * 2);
  ASSERT_EQ(pages().size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const layout::Rect page = *s.scene().rect(*pages()[i]);
    EXPECT_EQ(page.h, kArea) << "page " << i;
    // The pages start at 0, 106 and 212 below the top of the area.
    EXPECT_EQ(page.y, area.y + i * (kArea + 2)) << "page " << i;
  }
  EXPECT_TRUE(s.get("bundles/inset/bullets").visible());
  EXPECT_EQ(s.get("bullets/dots").children().size(), 3u);
}

TEST_F(BundlesTile, OneBundleFillsTheAreaWithoutDots) {
  open(1);
  EXPECT_EQ(s.scene().rect(*pages().at(0))->h, kArea);
  EXPECT_EQ(s.scene().rect(s.get("carousel/scroll_content"))->h, kArea);
  EXPECT_FALSE(s.get("bundles/inset/bullets").visible());
}

TEST_F(BundlesTile, AnEmptyListHidesTheTile) {
  open(0);
  EXPECT_FALSE(s.get("bundles").visible());
  set("bundles", Value(list(Value(offer(0)))));
  // The tile must come back through its binding alone, as the host isn't opened again.
  s.frame(0);
  EXPECT_TRUE(s.get("bundles").visible());
}

TEST_F(BundlesTile, ATapSendsShopPreviewAndAnalyticsInThatOrderEachWhenItApplies) {
  struct Case {
    bool discover;
    std::string preview;
    std::vector<std::string> want;
  };
  const std::string shop =
      R"({"flow_event":{"name":"lobby.shop.bundles","data":{"category":"bundles"},"target":"default","state":"Lobby"}})";
  const std::string preview =
      R"({"flow_event":{"name":"shop.preview","data":{"offer":7},"target":"default","state":"Lobby"}})";
  const std::string analytics =
      R"({"flow_event":{"name":"analytics.banner_click","data":{"banner":"/offers/0.sprite","bundleID":0,"shape":"rectangular","size":"small"},"target":"default","state":"Lobby"}})";
  // The three events are independent of the tap's sound, which comes last. Analytics is sent in
  // each case, the shop event only with discoverCategory, and the preview only with a non-empty
  // previewEvent.
  const Case cases[] = {
      {false, "", {analytics, sound_line("click")}},
      {true, "", {shop, analytics, sound_line("click")}},
      {false, "shop.preview", {preview, analytics, sound_line("click")}},
      {true, "shop.preview", {shop, preview, analytics, sound_line("click")}},
  };
  // The preview data stays in place for all cases, so the cases without a preview also show that
  // data alone sends nothing.
  open(1);
  set("bundles.0.previewData", Value(Record{{"offer", 7}}));
  for (const Case& c : cases) {
    set("bundles.0.discoverCategory", c.discover);
    set("bundles.0.previewEvent", c.preview);
    s.frame(0);
    s.take_output();
    s.click("bundle");
    EXPECT_EQ(sent(s), c.want) << c.discover << " " << c.preview;
  }
}

TEST_F(BundlesTile, APrefabPageDrawsThePrefabInsteadOfThePictureYetReportsThePicture) {
  open(1);
  set("bundles.0.prefabPath", "/offers/0.prefab");
  s.frame(0);
  EXPECT_FALSE(s.get("bundle/background").visible());
  std::vector<std::string> prefabs;
  for (const draw::DrawItem& d : shared_test::drawn(s).items)
    if (d.kind == draw::ItemKind::Prefab) prefabs.push_back(d.sprite->path);
  EXPECT_EQ(prefabs, std::vector<std::string>{"/offers/0.prefab"});
  s.take_output();
  s.click("bundle");
  // With neither shop nor preview event wanted, the analytics line is the first one sent. Its
  // banner is still the background path, though that picture is hidden.
  EXPECT_NE(sent(s).at(0).find(R"("banner":"/offers/0.sprite")"), std::string::npos);
}

TEST_F(BundlesTile, TimerBadgeAndTitleFollowTheirFlags) {
  open(1);
  EXPECT_FALSE(s.get("bundle/timer_badge").visible()) << "an empty timer";
  set("bundles.0.timer", "2d 4h");
  set("bundles.0.isLastTime", true);
  s.frame(0);
  EXPECT_TRUE(s.get("bundle/timer_badge").visible());
  EXPECT_EQ(shared_test::states(s, "bundle/timer_badge"), R"(["last_time"])");
  set("bundles.0.isLastTime", false);
  s.frame(0);
  EXPECT_EQ(shared_test::states(s, "bundle/timer_badge"), R"(["normal"])");
  EXPECT_TRUE(s.get("bundle/title").visible());
  set("bundles.0.showTitle", false);
  s.frame(0);
  EXPECT_FALSE(s.get("bundle/title").visible());
}

TEST_F(BundlesTile, TitlesDrawInTheTitleLayerAboveTheFrameCutByTheCarousel) {
  open(2);
  const draw::DrawList list = shared_test::drawn(s);
  // Each later frame overwrites `frame`, so the title is compared with the last frame drawn. A
  // title that isn't drawn leaves its index at 0 and fails the check.
  std::size_t frame = 0, title = 0;
  const draw::DrawItem* second_title = nullptr;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const draw::DrawItem& d = list.items[i];
    if (d.control->name() == "frame") frame = i;
    if (d.control->name() == "title" && d.control->parent() == pages()[0]) title = i;
    if (d.control->name() == "title" && d.control->parent() == pages()[1]) second_title = &d;
  }
  EXPECT_GT(title, frame);
  ASSERT_NE(second_title, nullptr);
  // A title drawn in another layer could lose the carousel's clip, so one of its clip regions must
  // come from the carousel.
  bool cut = false;
  for (const draw::ClipRegion& clip : second_title->clips)
    cut = cut || (clip.control && clip.control->name() == "carousel");
  EXPECT_TRUE(cut) << "the next page's title stays inside the carousel";
}

TEST_F(BundlesTile, TheModelsCurrentBundleScrollsThereOverItsDurationAndLightsItsDot) {
  open(3, 0, 400);
  set("currentBundle", 2);
  s.frame(0);
  // Half of the 400 ms. Scrolling forward from 0 would still be below 212 here, so a position
  // between 212 and 318 proves the way back was taken.
  s.frame(0.2);
  // The short way round from the first page to the last of three is back past the start.
  EXPECT_GT(position(), 2 * (kArea + 2));
  EXPECT_LT(position(), 3 * (kArea + 2));
  // Brings the total to 0.5 s, past the 0.4 s duration, so the scroll has ended.
  s.frame(0.3);
  EXPECT_NEAR(position(), 2 * (kArea + 2), 0.01);
  std::vector<std::string> dots;
  for (const auto& d : s.get("bullets/dots").children())
    dots.push_back(to_json(s.describe(*d).get("states")));
  EXPECT_EQ(dots, (std::vector<std::string>{R"(["normal"])", R"(["normal"])", R"(["active"])"}));
  EXPECT_EQ(model("swipeAnchor"), Value("2"));
}

TEST_F(BundlesTile, ASwipeThatComesToRestWritesTheAnchorItRestsOn) {
  open(3);
  const layout::Rect area = *s.scene().rect(s.get("carousel"));
  const Vec2 from{area.x + area.w / 2, area.y + 80};
  // A slow drag up by 30: the first page's "next_bundle" is nearest the centre.
  s.drag(from, {from.x, from.y - 30}, 1.0, 20);
  // One second in small steps gives the carousel time to settle after the release.
  for (int i = 0; i < 30; ++i) s.frame(1.0 / 30);
  EXPECT_EQ(model("swipeAnchor"), Value("next_bundle"));
  // This anchor rests 5 points into the content and not at 0, the page's own start.
  EXPECT_NEAR(position(), 5, 0.01);
  // Pulled down by 30 from there, the first page runs past the start and the carousel wraps
  // round; it comes to rest on the first page's "prev_bundle", nearer than its own anchor.
  s.drag(from, {from.x, from.y + 30}, 1.0, 20);
  for (int i = 0; i < 30; ++i) s.frame(1.0 / 30);
  EXPECT_EQ(model("swipeAnchor"), Value("prev_bundle"));
  // The content is 316 long, so this rest is at 311. From 5, the pull of 30 leads to -25, which
  // wraps to 291: that is 20 from 311 but 25 from the first page's start at 316.
  EXPECT_NEAR(position(), 3 * kArea + 2 * 2 - 5, 0.01);
  const std::string write =
      R"({"model_write":{"model":"lobby_home_view","path":"tiles.bundles.swipeAnchor","value":")";
  EXPECT_EQ(sent(s, true),
            (std::vector<std::string>{write + R"(next_bundle"}})", write + R"(prev_bundle"}})"}))
      << "each rest written once, and no fault";
  // Resting there the area shows the last page's end and, below it, the first page again,
  // which a tap opens.
  std::vector<double> first_page_tops;
  // Wrapping can draw the same page more than once, so the tops of all its pictures are collected
  // and one of them has to match. Element 1 of a rectangle is its y.
  for (const Value& item : s.draw("carousel").get("items").record().positional())
    if (item.get("sprite") == Value("/offers/0.sprite"))
      first_page_tops.push_back(item.get("rect").record().positional().at(1).number());
  // At position 311 of 316 the last page fills only the top 5 points, and the first page begins
  // right below.
  EXPECT_NE(std::find(first_page_tops.begin(), first_page_tops.end(), area.y + 5),
            first_page_tops.end())
      << to_json(s.draw("carousel"));
  s.take_output();
  // 60 points down is well past those 5, so the tap must land on the wrapped first page, whose id
  // is 0.
  s.click(Vec2{from.x, area.y + 60});
  const std::vector<std::string> tap = sent(s);
  ASSERT_FALSE(tap.empty());
  EXPECT_NE(tap.front().find(R"("bundleID":0)"), std::string::npos) << tap.front();
}

TEST_F(BundlesTile, ALargeIndexStillFindsItsPage) {
  // The index has to become exactly the text that names the page. A grouped form such as "1,000"
  // would be a different string.
  open(1001, 0, 100);
  set("currentBundle", 1000);
  s.frame(0);
  s.frame(0.2);
  s.frame(0);
  EXPECT_NEAR(position(), 1000 * (kArea + 2), 0.01);
  // The id the model reads back is the plain index, in the same form it set.
  EXPECT_EQ(model("swipeAnchor"), Value("1000"));
}

}  // namespace
}  // namespace ui
