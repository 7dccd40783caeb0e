// The bundles page on four categories: the spinner or the list, and the list kept in step with
// "bundles_selection_view" both ways.
#include "client_ext/ui/lobby/shop/bundles.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::sent;

// "special" holds two bundles and stands first, so it is at the top when nothing scrolls. "chest"
// is third, and reaching it means passing "gold".
constexpr const char* kCategories = R"([
  {"key": "special", "view": {"title": "shop_special"}, "bundles": [{"id": "s1", "price": 0}, {"id": "s2", "price": 10}]},
  {"key": "gold", "view": {"title": "shop_gold"}, "bundles": [{"id": "g1", "price": 20}]},
  {"key": "chest", "view": {"title": "shop_chest"}, "bundles": [{"id": "c1", "price": 30}]},
  {"key": "offers", "view": {"title": "shop_offers"}, "bundles": [{"id": "o1", "price": 40}]}
])";

// Call this before opening the page, so that the page finds its models and the "ShopBundles" state
// in place. `sync` and `current` are plain Values, so a case can also pass an empty `Value()`.
void fill(Session& s, Value sync, Value current, const char* categories = kCategories) {
  s.set("view_models.bundles_view.syncInProgress", sync);
  s.set("view_models.bundles_view.categories", parse_json(categories, "categories"));
  s.set("view_models.bundles_selection_view.currentCategory", current);
  s.client().flow().add_state("ShopBundles");
}

void open_page(Session& s) {
  s.open(lobby::shop::BUNDLES_KEY, "ShopBundles");
}

// Opened, and at rest at the model's category: a frame of waiting, the scroll, its end.
void open_at_rest(Session& s) {
  open_page(s);
  for (int k = 0; k < 3; ++k) s.frame(1);
}

// Where the category's anchor stands below the list's top edge.
double anchor_offset(Session& s, std::string_view key) {
  s.scene();
  input::Input& in = input::input(s.runtime());
  const layout::Rect list = *in.screen_rect(s.get("bundles_list"));
  for (const auto& cell : s.get("bundles_list/scroll_content").children()) {
    // The scroll content may have children that are not category cells. Only prototype roots count
    // as cells, and the empty-shop test counts them the same way.
    if (!cell->is_prototype_root()) continue;
    // The key is evaluated in the cell's own scope, so the match depends on the category the cell
    // was built for, not on its position or name.
    if (s.runtime().eval(*cell, bind("item.key")) != Value(std::string(key))) continue;
    // Both rectangles are on screen, so the result is relative to the list: an anchor at y 340 in
    // a list at y 100 gives 240. It is 0 when the anchor rests on the top edge and negative once
    // it has scrolled past.
    return in.screen_rect(*cell->child("category_anchor"))->y - list.y;
  }
  // The 0 returned below would satisfy the callers that expect an offset near 0, so the failure
  // has to be recorded here.
  ADD_FAILURE() << "no category " << key;
  return 0;
}

double position(Session& s) {
  return input::scroll_report(s.runtime(), s.get("bundles_list"))->position.y;
}

// The values written back into `currentCategory`, in order.
std::vector<std::string> written(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines) {
    // The list speaks to the model only. A flow event among the lines fails the calling test, as
    // does a write to another model or path.
    EXPECT_EQ(l.find("flow_event"), std::string::npos) << l;
    if (l.find("model_write") == std::string::npos) continue;
    EXPECT_NE(l.find(R"("model":"bundles_selection_view","path":"currentCategory")"),
              std::string::npos)
        << l;
    // The marker `"value":"` is 9 characters long, so the text starts at `at + 9` and runs to the
    // next quote. With the marker at 0 and the value gold, the closing quote is at 13 and the
    // length is 13 - 0 - 9 = 4.
    const std::size_t at = l.find(R"("value":")");
    out.push_back(l.substr(at + 9, l.find('"', at + 9) - at - 9));
  }
  return out;
}

TEST(BundlesPage, TheSpinnerAndTheListNeverShowTogether) {
  struct Case {
    Value sync;
    bool spinner, list;
  };
  // The last case leaves the flag empty, which must act like false: the list shows, not the
  // spinner.
  for (const Case& c : {Case{Value(true), true, false}, Case{Value(false), false, true},
                        Case{Value(), false, true}}) {
    Session s;
    fill(s, c.sync, Value("special"));
    open_page(s);
    s.frame(0);
    EXPECT_EQ(s.get("sync_overlay").visible(), c.spinner) << to_json(c.sync);
    // The spinner may be absent from the tree as well as hidden, so the lookup is tested before it
    // is dereferenced.
    EXPECT_EQ(s.find("loading_screen") && s.find("loading_screen")->visible(), c.spinner);
    EXPECT_EQ(s.get("bundles_list").visible(), c.list) << to_json(c.sync);
  }
}

TEST(BundlesPage, AChangedCategoryIsScrolledToOneFrameLater) {
  Session s;
  fill(s, Value(false), Value("special"));
  open_at_rest(s);
  ASSERT_NEAR(anchor_offset(s, "special"), 0, 0.5);
  // Drops what opening the page wrote, so that the check at the end sees only the writes caused by
  // the change.
  s.take_output();
  s.set("view_models.bundles_selection_view.currentCategory", Value("chest"));
  const double before = position(s);
  s.frame(0.016);
  EXPECT_EQ(position(s), before) << "the frame the list waits for its rows";
  s.frame(0.016);
  EXPECT_TRUE(input::scroll_report(s.runtime(), s.get("bundles_list"))->moving)
      << "then it scrolls";
  s.frame(0.5);
  EXPECT_NEAR(anchor_offset(s, "chest"), 0, 0.5) << "the anchor rests at the top-left magnet";
  // The scroll from "special" to "chest" passes "gold", which must not be written on the way.
  EXPECT_EQ(written(sent(s)), std::vector<std::string>{"chest"});
}

TEST(BundlesPage, ScrollingByHandWritesTheCategoryAtTheTopBack) {
  Session s;
  fill(s, Value(false), Value("special"));
  open_at_rest(s);
  s.take_output();
  // The offset of the "gold" anchor is also the length of the drag that brings it to the top edge.
  const double gold = anchor_offset(s, "gold");
  const layout::Rect list = *s.scene().rect(s.get("bundles_list"));
  // The drag goes upwards, so it starts near the bottom of the list, 50 above its lower edge and
  // in the middle of its width.
  const Vec2 from{list.x + list.w / 2, list.y + list.h - 50};
  // Slow enough not to fling: the finger leaves the list where the drag ends.
  s.drag(from, {from.x, from.y - gold}, 10.0, 200);
  s.frame(1);
  s.frame(1);
  EXPECT_NEAR(anchor_offset(s, "gold"), 0, 0.5);
  const std::vector<std::string> w = written(sent(s));
  ASSERT_FALSE(w.empty());
  // Only the first write is pinned. Further writes are allowed as long as the model still holds
  // "gold" at the end.
  EXPECT_EQ(w.front(), "gold");
  EXPECT_EQ(s.data().view_model("bundles_selection_view").get("currentCategory"), Value("gold"));
}

TEST(BundlesPage, APageOpenedWhileSyncingShowsTheModelsCategoryOnceItsRowsExist) {
  Session s;
  // The model already names "chest" while there are no rows to scroll to, so the page has to keep
  // that wish until the rows arrive.
  fill(s, Value(true), Value("chest"), "[]");
  open_page(s);
  s.frame(1);
  s.frame(1);
  // The rows are set before the sync flag drops, so the list has them when it first shows.
  s.set("view_models.bundles_view.categories", parse_json(kCategories, "categories"));
  s.set("view_models.bundles_view.syncInProgress", Value(false));
  s.frame(0.016);
  s.frame(1);
  EXPECT_NEAR(anchor_offset(s, "chest"), 0, 0.5);
  // The loop also passes when nothing was written. What it forbids is another key, such as
  // "special", which is at the top before the scroll.
  for (const std::string& category : written(sent(s)))
    EXPECT_EQ(category, "chest") << "the first category at the top never replaced the model's";
}

TEST(BundlesPage, AnEmptyShopIsAnEmptyList) {
  Session s;
  fill(s, Value(false), Value(""), "[]");
  open_page(s);
  s.frame(1);
  EXPECT_TRUE(s.get("bundles_list").visible());
  std::size_t cells = 0;
  for (const auto& c : s.get("bundles_list/scroll_content").children())
    cells += c->is_prototype_root() ? 1 : 0;
  EXPECT_EQ(cells, 0u);
  // Addresses are compared: the name "bundles" must lead to the very control that holds the rows,
  // even when there are none.
  EXPECT_EQ(s.find("bundles"), &s.get("bundles_list/scroll_content"));
}

}  // namespace
}  // namespace ui
