// The shop's side menu in the lobby's side-menu mountpoint, its category buttons and their
// lesson, the shop title and the subscriptions page.
#include "client_ext/ui/lobby/shop/menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/lobby.hpp"
#include "client_ext/ui/lobby/shop/subscriptions.hpp"
#include "client_ext/ui/lobby/shop/title.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::sent;
using shared_test::shown_text;
using shared_test::sound_line;

// "gold" has an empty label, so one row shows no ribbon. "offers" is missing on purpose for the
// highlight test, which selects a key that has no button.
constexpr const char* kCategories = R"([
  {"key": "special", "label": "hot", "view": {"title": "shop_special", "thumbnail_path": "/special.sprite"}},
  {"key": "gold", "label": "", "view": {"title": "shop_gold", "thumbnail_path": "/gold.sprite"}},
  {"key": "chest", "label": "new", "view": {"title": "shop_chest", "thumbnail_path": "/chest.sprite"}}
])";

// The lobby root, so that the funnel and the tutorial model are in scope, with the shop menu in
// its side-menu mountpoint.
void open_menu(Session& s, const char* categories = kCategories, bool in_lobby = true) {
  s.set("view_models.bundles_side_menu_view.categories", parse_json(categories, "categories"));
  s.client().flow().add_state("Lobby");
  if (in_lobby) {
    s.open(lobby::LOBBY_KEY, "Lobby");
    s.inject(lobby::shop::MENU_KEY, "lobby_sidemenu");
  } else {
    s.open(lobby::shop::MENU_KEY, "Lobby");
  }
  s.frame(2);
  s.take_output();
}

std::string states(Session& s, std::string_view query) {
  return shared_test::states(s, query);
}

TEST(ShopMenu, OnlyTheSelectedCategoryIsHighlightedWhileTheShopPageIsActive) {
  struct Case {
    Value active;  // flow.active_states.ShopBundles
    Value selected;
    const char* lit;  // the one selected button, or null
  };
  // A button is lit only if the page's state is true and its key equals the selection. An empty
  // state counts as inactive, and a missing or unknown selection lights nothing.
  const Case cases[] = {
      {Value(true), Value("gold"), "gold"},    {Value(true), Value("chest"), "chest"},
      {Value(false), Value("gold"), nullptr},  {Value(), Value("gold"), nullptr},
      {Value(true), Value("offers"), nullptr}, {Value(true), Value(), nullptr},
  };
  for (const Case& c : cases) {
    Session s;
    s.set("view_models.bundles_selection_view.selectedCategory", c.selected);
    open_menu(s);
    // The state is set after the menu was opened, so the buttons must follow it live.
    s.set("flow.active_states.ShopBundles", c.active);
    for (const char* key : {"special", "gold", "chest"})
      EXPECT_EQ(states(s, key),
                c.lit && std::string_view(key) == c.lit ? R"(["selected"])" : R"(["normal"])")
          << to_json(c.active) << " " << to_json(c.selected) << " " << key;
  }
}

TEST(ShopMenu, AClickSendsTheCategoryKeyWithTheTabSound) {
  Session s;
  open_menu(s);
  for (const char* key : {"special", "gold", "chest"}) {
    s.click(key);
    // The comparison fixes the order, event first and sound second. It also relies on `sent`
    // emptying the output, or the second click would show four lines.
    EXPECT_EQ(sent(s), (std::vector<std::string>{R"({"flow_event":{"name":"bundles","data":")" +
                                                     std::string(key) +
                                                     R"(","target":"default","state":"Lobby"}})",
                                                 sound_line("tab_switch")}))
        << key;
  }
}

TEST(ShopMenu, TheLessonPopsUpBesideTheSpecialRowOnlyWhileFlagged) {
  struct Case {
    bool in_lobby;
    bool flagged;
    const char* active;  // the row whose pop-up is active, or null
  };
  for (const Case& c :
       {Case{true, true, "special"}, Case{true, false, nullptr}, Case{false, true, nullptr}}) {
    Session s;
    // The funnel's flag is set in every case, so it cannot open the lesson alone. What varies is
    // the tutorial model's flag with its top lesson, and whether the lobby is around the menu.
    s.set("view_models.funnel_view.lessons.select_rotable_bundle", Value(true));
    if (c.flagged) {
      s.set("worlds.Flow.TutorialModelSingleComponent.lessons.select_rotable_bundle", Value(true));
      s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value("select_rotable_bundle"));
    }
    open_menu(s, kCategories, c.in_lobby);
    const Control& list = s.get("categories");
    ASSERT_EQ(list.children().size(), 3u);
    for (const auto& row : list.children()) {
      // A row is recognised by the tag of its button. `to_json` puts quotes around the text, so
      // the comparison below adds them to the expected key.
      const std::string key =
          to_json(s.describe(*row->child("category")->children()[0]).get("tag"));
      const bool on = c.active && key == "\"" + std::string(c.active) + "\"";
      const auto at = layer_placement(s.runtime(), *row);
      // A row without any layer placement counts as not raised, hence the null test. An active
      // lesson has two signs that must agree: the row is on "tutorial_layer" and its pop-up is
      // visible.
      EXPECT_EQ(at && at->layer->name() == "tutorial_layer", on)
          << c.in_lobby << c.flagged << " " << key;
      EXPECT_EQ(row->child("tutorial_popup")->visible(), on) << c.in_lobby << c.flagged << key;
    }
  }
}

// The lesson must be flagged and on top before the menu opens, or the pop-up is never active and
// the click completes nothing.
TEST(ShopMenu, TheBundlesEventCompletesTheLessonOnTheSpecialRow) {
  Session s;
  s.set("view_models.funnel_view.lessons.select_rotable_bundle", Value(true));
  s.set("worlds.Flow.TutorialModelSingleComponent.lessons.select_rotable_bundle", Value(true));
  s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value("select_rotable_bundle"));
  open_menu(s);
  s.click("special");
  EXPECT_EQ(
      sent(s),
      (std::vector<std::string>{
          R"({"flow_event":{"name":"bundles","data":"special","target":"default","state":"Lobby"}})",
          R"({"lesson_completed":{"lesson":"select_rotable_bundle","event":"bundles"}})",
          sound_line("tab_switch")}));
  // Elsewhere the pop-up is not active, which the default completion mode asks for.
  s.click("gold");
  // Only the absence of a completion is checked here; the event and sound of an ordinary click are
  // covered by the click test.
  for (const std::string& line : sent(s))
    EXPECT_EQ(line.find("lesson_completed"), std::string::npos) << line;
}

TEST(ShopMenu, LabelsShowOverTheButtonsLeftEdgeWhenSet) {
  Session s;
  // The left inset of 30 makes the safe area visible in the numbers: a button at x 0 must have its
  // ribbon at 3 + 30 = 33.
  s.set_device(Device{1280, 720, {30, 0, 0, 0}});
  open_menu(s);
  const Control& rows = s.get("categories");
  // The ribbon is looked up through its row, because every row has a child with that same name.
  const auto label = [&](std::size_t row) -> const Control& {
    return *rows.children()[row]->child("category")->child("category_label");
  };
  const layout::Rect button = *s.scene().rect(s.get("special"));
  const layout::Rect ribbon = *s.scene().rect(label(0));
  EXPECT_TRUE(label(0).visible());
  EXPECT_EQ(ribbon.w, 52);
  EXPECT_EQ(ribbon.h, 15);
  EXPECT_EQ(ribbon.x, button.x + 3 + 30) << "3 points in, past the safe area";
  EXPECT_FALSE(label(1).visible()) << "an empty label shows no ribbon";
  EXPECT_TRUE(label(2).visible());
}

TEST(ShopMenu, WithoutCategoriesOnlyTheFrameShows) {
  Session s;
  open_menu(s, "[]");
  EXPECT_FALSE(s.get("menu/spring").visible());
  EXPECT_FALSE(s.get("categories").visible());
  EXPECT_TRUE(s.get("categories").children().empty());
  // The menu is not opened again: rows and spring must appear as soon as the model has categories.
  s.set("view_models.bundles_side_menu_view.categories", parse_json(kCategories, "categories"));
  EXPECT_TRUE(s.get("menu/spring").visible());
  EXPECT_EQ(s.get("categories").children().size(), 3u);
}

TEST(ShopTitleAndSubscriptions, TheTitleIsTranslatedAndThePageHoldsWhatIsInjected) {
  Session s;
  s.set("translations.shop_title", Value("Shop"));
  s.client().flow().add_state("Lobby");
  s.open(lobby::shop::TITLE_KEY, "Lobby");
  s.open(lobby::shop::SUBSCRIPTIONS_KEY, "Lobby");
  // The scope passed here supplies `item`, which a cell otherwise gets from the list that builds
  // it. The page must be open first, since it holds the mountpoint.
  s.inject(
      "shop.ui.subscription_cell", lobby::shop::SUBSCRIPTIONS_MOUNTPOINT, "Lobby",
      parse_json(R"({"item": {"id": "s1", "title": "Gold pass", "price": 5, "currency": "gold"}})",
                 "scope"));
  s.frame(0);
  EXPECT_EQ(shown_text(s, "title_text"), Value("Shop"));
  const Control& page = s.get("subscriptions_page");
  // The page adds nothing of its own, so its only child is the injected cell.
  ASSERT_EQ(page.children().size(), 1u);
  EXPECT_EQ(page.children()[0]->name(), "subscription_cell");
  // The width is fixed at 1050 whatever is injected; only the height follows the content.
  EXPECT_EQ(s.scene().rect(page)->w, 1050);
  EXPECT_EQ(s.scene().rect(page)->h, 96) << "as high as what it holds";
}

}  // namespace
}  // namespace ui
