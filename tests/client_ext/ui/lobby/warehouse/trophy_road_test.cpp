// The trophy road's unlock and upgrade cells, its award rows, and the warehouse titles.
#include "tests/fixtures/trophy_road.hpp"

#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/lobby/trophy_road/unlocks/auto.hpp"
#include "client_ext/ui/lobby/trophy_road/upgrades/auto.hpp"
#include "client_ext/ui/lobby/warehouse/characters_title.hpp"
#include "client_ext/ui/lobby/warehouse/perks_title.hpp"
#include "client_ext/ui/lobby/warehouse/skins_title.hpp"
#include "client_ext/ui/lobby/warehouse/weapons_title.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using namespace lobby::trophy_road;

TEST(TrophyRoadUnlock, TheContentFollowsTheTypeAndFallsBackToTheWeapons) {
  struct Case {
    const char* type;  // null: none
    const char* content;
  };
  // The type is matched exactly, case included: Device picks the device content, while device, the
  // unmatched Character and a missing type all fall back to the weapons.
  const Case cases[] = {{"Weapon", "weapon_unlock"},
                        {"Device", "device_unlock"},
                        {"Character", "weapon_unlock"},
                        {"device", "weapon_unlock"},
                        {nullptr, "weapon_unlock"}};
  for (const Case& c : cases) {
    Session s;
    Record item{{"name", Value("thing")}, {"title", Value("Thing")}};
    // The type is set only when there is one, since building a std::string from a null pointer is
    // undefined. Without it the record has no type field at all.
    if (c.type) item.set("type", Value(std::string(c.type)));
    s.open(UNLOCK_AUTO_KEY, {}, Value(Record{{"item", Value(std::move(item))}}));
    s.frame(0);
    const Control& cell = s.get("auto_upgrade");
    // The cell must be 235 by 90 whichever content it holds, so a fallback does not change the
    // layout.
    EXPECT_DOUBLE_EQ(s.scene().rect(cell)->w, 235);
    EXPECT_DOUBLE_EQ(s.scene().rect(cell)->h, 90);
    EXPECT_NE(s.find(c.content), nullptr) << (c.type ? c.type : "no type");
    // The content sees the cell's item.
    EXPECT_EQ(to_json(shared_test::shown_text(s, "title")), "\"Thing\"");
  }
}

TEST(TrophyRoadUpgrade, LevelsShowWithoutDecimals) {
  Session s;
  s.open(UPGRADE_AUTO_KEY, {},
         parse_json(R"({"item": {"title": "Helmet", "from": 3.0, "to": 4, "type": "helmet"}})",
                    "scope"));
  s.frame(0);
  // The whole control is searched as JSON text, so the test does not depend on the names of the
  // parts that show the levels. The scope gives from as 3.0 to catch a number printed with its
  // decimals.
  const std::string shown = to_json(s.describe(s.get("upgrade")));
  EXPECT_NE(shown.find(R"("text":"3")"), std::string::npos) << shown;
  EXPECT_NE(shown.find(R"("text":"4")"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("3.0"), std::string::npos) << shown;
}

TEST(TrophyRoadAwards, AnEmptyRowKeepsItsLeastWidthAndRowsOfferTheirColour) {
  Session s;
  s.set("view_models.trophy_road_view.plain", parse_json(R"({"total": []})", "plain"));
  s.set("view_models.trophy_road_view.red",
        parse_json(R"({"total": [{"type": "Weapon", "name": "a", "title": "A"},
                                 {"type": "Weapon", "name": "b", "title": "B"}]})",
                   "red"));
  s.open(fixtures::kTrophyRoadAwards);
  s.frame(0);
  const layout::Rect plain = *s.scene().rect(s.get("plain_row"));
  // With no awards the row still has its least width of 100 and its full height.
  EXPECT_DOUBLE_EQ(plain.w, 100);
  EXPECT_DOUBLE_EQ(plain.h, 205);
  const layout::Rect red = *s.scene().rect(s.get("red_row"));
  // Two awards of 150 with a gap of 2 make 302, so the row grows past its least width.
  EXPECT_DOUBLE_EQ(red.w, 150 + 2 + 150);
  EXPECT_DOUBLE_EQ(red.h, 205);
  EXPECT_DOUBLE_EQ(s.scene().rect(s.get("a"))->h, 205);
  // The award's own data holds no colour, so the red background has to come from the row around
  // it.
  EXPECT_EQ(draw::effective_color(s.runtime(), shared_test::descendant(s, "a", {"bg"})),
            Color(1, 0, 0, 1));
  // The row that opened empty gets an award only now, so this also covers cells made after
  // opening. Its background shows the grey used in a row that gives no colour of its own.
  s.set("view_models.trophy_road_view.plain.total",
        parse_json(R"([{"type": "Weapon", "name": "c", "title": "C"}])", "total"));
  s.frame(0);
  EXPECT_EQ(draw::effective_color(s.runtime(), shared_test::descendant(s, "c", {"bg"})),
            Color(0.55, 0.55, 0.55, 1));
}

TEST(WarehouseTitles, EachIsTheHeaderTitleOfItsText) {
  struct Case {
    std::string_view key;
    const char* text;
  };
  const Case cases[] = {{lobby::warehouse::CHARACTERS_TITLE_KEY, "prime_agent_title"},
                        {lobby::warehouse::WEAPONS_TITLE_KEY, "arsenal_title"},
                        {lobby::warehouse::PERKS_TITLE_KEY, "perks_title"},
                        {lobby::warehouse::SKINS_TITLE_KEY, "skins_title"}};
  for (const Case& c : cases) {
    Session s;
    // The prefix sets the translation apart from its key, so finding it proves that the text was
    // translated.
    s.set(std::string("translations.") + c.text, Value(std::string("T:") + c.text));
    s.open(c.key);
    s.frame(0);
    // The back holder is looked for in each screen as the sign that the title is built on the
    // lobby's header.
    EXPECT_NE(s.find("lobby_back_holder"), nullptr) << c.key;
    // The text is searched in the description of the last screen in the list, so no part's name is
    // needed.
    EXPECT_NE(to_json(s.describe(*s.screens().back())).find(std::string("T:") + c.text),
              std::string::npos)
        << c.key;
  }
}

}  // namespace
}  // namespace ui
