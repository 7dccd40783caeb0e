/*
 * Opens the lobby with its side menu in a test session, sets model values and checks what the menu
 * shows and sends. Most tests run over one table of buttons, which pairs each control with its
 * click event and the model field behind its badge. The output is emptied once the menu is up, so
 * the lines read after a click belong to that click. The lesson tests tell apart two inputs: the
 * funnel model enables a lesson, while the tutorial model flags it and brings up its bubble.
 */
#include "client_ext/ui/lobby/main/menu.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/lobby.hpp"
#include "runtime/flow/layers.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::Laid;
using shared_test::sent;
using shared_test::sound_line;

// The state is added before the lobby opens, and the lobby has to be open before the menu can go
// into its "lobby_sidemenu" mountpoint. Model values set earlier are already there when the menu
// is built.
void open_menu(Session& s) {
  s.client().flow().add_state("Lobby");
  s.open(lobby::LOBBY_KEY, "Lobby");
  s.inject(lobby::main::MENU_KEY, "lobby_sidemenu");
  s.frame(1);
  s.take_output();
}

// Sets both the lesson's own flag and the name of the top lesson. A second call with another
// lesson replaces the top one but leaves the earlier flag on.
void lesson_flag(Session& s, const std::string& lesson) {
  s.set("worlds.Flow.TutorialModelSingleComponent.lessons." + lesson, Value(true));
  s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value(lesson));
}

// A control with no layer placement counts as not raised, the same as one placed in some other
// layer.
bool raised(Session& s, std::string_view query) {
  const auto at = layer_placement(s.runtime(), s.get(query));
  return at && at->layer->name() == "tutorial_layer";
}

// Keeps the lines in the order they were sent, so a test can also check which lesson completes
// first.
std::vector<std::string> completed(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (l.find("lesson_completed") != std::string::npos) out.push_back(l);
  return out;
}

// The name is used for paths to inner parts such as "/glow", and the tag for clicks and places.
// For "cellar" and "events" the two are the same text.
struct ButtonCase {
  const char* name;
  const char* tag;
  const char* event;
  const char* badge_field;  // of lobby_home_view; null for none
};
// The rows run from the top button to the bottom one, and the layout test relies on that. News has
// to stay last, since that test leaves out the final row when it checks that the others kept their
// places.
const ButtonCase kButtons[] = {
    {"characters_sidemenu_button", "characters_button", "lobby.characters", "hasNewInCharacters"},
    {"weapons_sidemenu_button", "weapons_button", "lobby.weapons", "hasNewInWeapons"},
    {"cellar", "cellar", "lobby.cellar", "hasNewInCellar"},
    {"events", "events", "lobby.events", "hasNewEvents"},
    {"social_sidemenu_button", "social_button", "lobby.social", "hasNewInSocial"},
    {"leaderboard_sidemenu_button", "leaderboard", "lobby.leaderboard", nullptr},
    {"news_sidemenu_button", "news", "lobby.news", nullptr},
};

// The flow event comes before the sound here, and the comparison is strict about that order.
TEST(HomeMenu, EachButtonSendsItsEventWithTheTabSound) {
  Session s;
  // The news button is hidden until its news is ready, so the flag is needed for it to take a
  // click.
  s.set("view_models.lobby_home_view.mainNews.ready", Value(true));
  open_menu(s);
  for (const ButtonCase& b : kButtons) {
    s.click(b.tag);
    EXPECT_EQ(sent(s, true),
              (std::vector<std::string>{flow_line(b.event, "default"), sound_line("tab_switch")}))
        << b.tag;
  }
}

TEST(HomeMenu, EachButtonShowsItsIconAndTranslatedName) {
  struct Case {
    const char* name;
    const char* icon;
    const char* text_key;
  };
  Session s;
  s.set("view_models.lobby_home_view.mainNews.ready", Value(true));
  const Case cases[] = {
      {"characters_sidemenu_button", "characters-btn", "prime_agent_title"},
      {"weapons_sidemenu_button", "arsenal-btn", "arsenal_title"},
      {"cellar", "supply-btn", "supply"},
      {"events", "events-btn", "events_title"},
      {"social_sidemenu_button", "social-btn", "clans_title"},
      {"leaderboard_sidemenu_button", "leaderboard-btn", "leaderboard"},
      {"news_sidemenu_button", "news-btn", "news"},
  };
  // Each translation is its own key with "T " in front. A title that showed the raw key, or the
  // text of another button, would not match.
  for (const Case& c : cases)
    s.set(std::string("translations.") + c.text_key, Value("T " + std::string(c.text_key)));
  open_menu(s);
  const draw::DrawList list = shared_test::drawn(s);
  for (const Case& c : cases) {
    EXPECT_EQ(shared_test::shown_text(s, std::string(c.name) + "/content/title"),
              Value("T " + std::string(c.text_key)))
        << c.name;
    // Only the items drawn for this icon are picked from the shared draw list. The assertions
    // below stop the test before an empty list or a missing sprite is read.
    const std::vector<draw::DrawItem> icon =
        shared_test::items_of(list, s.get(std::string(c.name) + "/content/icon"));
    ASSERT_FALSE(icon.empty()) << c.name;
    ASSERT_TRUE(icon[0].sprite.has_value()) << c.name;
    EXPECT_EQ(icon[0].sprite->path, "/client_ext/sprites/lobby/" + std::string(c.icon) + ".sprite")
        << c.name;
  }
}

// One flag is lit at a time, and every button's glow is checked against it, so a badge bound to a
// neighbour's field shows up.
TEST(HomeMenu, EachBadgeFollowsItsOwnFlagOnly) {
  Session s;
  s.set("view_models.lobby_home_view.mainNews.ready", Value(true));
  open_menu(s);
  for (const ButtonCase& lit : kButtons) {
    if (!lit.badge_field) continue;
    s.set(std::string("view_models.lobby_home_view.") + lit.badge_field, Value(true));
    // Both loops refer to rows of the same table, so equal addresses mean the same button.
    for (const ButtonCase& b : kButtons)
      EXPECT_EQ(s.get(std::string(b.name) + "/glow").visible(), &b == &lit)
          << lit.badge_field << " on " << b.tag;
    // The flag is turned off again, or the next round would find two badges lit.
    s.set(std::string("view_models.lobby_home_view.") + lit.badge_field, Value(false));
  }
  // Every flag at once still leaves the leaderboard and the news without one.
  for (const ButtonCase& b : kButtons)
    if (b.badge_field)
      s.set(std::string("view_models.lobby_home_view.") + b.badge_field, Value(true));
  EXPECT_FALSE(s.get("leaderboard_sidemenu_button/glow").visible());
  EXPECT_FALSE(s.get("news_sidemenu_button/glow").visible());
}

// The badge is on when either the social flag or the clan message flag is true. An unset value
// counts as false, so one source is enough while the other has no value yet.
TEST(HomeMenu, TheSocialBadgeTakesEitherSource) {
  struct Case {
    Value in_social, clan_message;
    bool badge;
  };
  for (const Case& c : {Case{Value(false), Value(false), false}, Case{Value(true), Value(), true},
                        Case{Value(), Value(true), true}, Case{Value(true), Value(true), true}}) {
    Session s;
    s.set("view_models.lobby_home_view.hasNewInSocial", c.in_social);
    s.set("view_models.new_chat_message_view.hasNewMessagesByType.clan", c.clan_message);
    open_menu(s);
    EXPECT_EQ(s.get("social_sidemenu_button/glow").visible(), c.badge)
        << to_json(c.in_social) << " " << to_json(c.clan_message);
  }
}

TEST(HomeMenu, NewsShowsOnlyWhileReadyAndTheOthersKeepTheirPlaces) {
  Session s;
  s.set("view_models.lobby_home_view.mainNews.ready", Value(true));
  open_menu(s);
  Laid ready(s);
  std::vector<layout::Rect> places;
  // The places are taken while the news is showing and serve as the reference once it is hidden.
  for (const ButtonCase& b : kButtons) places.push_back(ready.must(b.tag));
  // Each button has to start at least 75 units below the start of the one before: with the first
  // at y = 100, the second may not be above 175.
  for (std::size_t i = 1; i < places.size(); ++i)
    EXPECT_GE(places[i].y, places[i - 1].y + 75) << kButtons[i].tag << " lies under the one above";
  // An explicit false and an unset value both have to hide the news.
  for (const Value& v : {Value(false), Value()}) {
    s.set("view_models.lobby_home_view.mainNews.ready", v);
    s.frame(0);
    EXPECT_FALSE(s.get("news").visible()) << to_json(v);
    Laid laid(s);
    // The bound i + 1 < size skips the last row, the news itself, and compares the other six with
    // their earlier places.
    for (std::size_t i = 0; i + 1 < std::size(kButtons); ++i)
      EXPECT_EQ(laid.must(kButtons[i].tag), places[i]) << kButtons[i].tag;
  }
}

// Both lessons wait for the same event, so a single click completes the two of them, the secondary
// weapon one first. That lesson is enabled by a field of its own and not by an entry under
// "lessons". The flow event itself has to lead the output.
TEST(HomeMenu, OneCharactersClickCompletesEveryEnabledCharacterLesson) {
  Session s;
  s.set("view_models.funnel_view.lessons.open_characters", Value(true));
  s.set("view_models.funnel_view.upgradeSecondaryWeaponLessonEnabled", Value(true));
  open_menu(s);
  // No bubble shows: the enabled lessons still take the event.
  s.click("characters_button");
  const std::vector<std::string> lines = sent(s);
  EXPECT_EQ(lines.front(), flow_line("lobby.characters", "default"));
  EXPECT_EQ(
      completed(lines),
      (std::vector<std::string>{
          R"({"lesson_completed":{"lesson":"open_characters_for_secondary_weapon","event":"lobby.characters"}})",
          R"({"lesson_completed":{"lesson":"open_characters","event":"lobby.characters"}})"}));
}

// Every wrapper is checked for each lesson, so exactly the expected one may be raised. The last
// lesson expects none, not even the trophy market wrapper.
TEST(HomeMenu, AFlaggedLessonRaisesItsButtonOverTheDimming) {
  struct Case {
    const char* lesson;
    const char* raised;  // the wrapper drawn in the lesson layer, or null for none
  };
  for (const Case& c : {Case{"open_characters", "characters_sidemenu_tutorial_button"},
                        Case{"open_characters_for_primary_weapon",
                             "characters_for_primary_weapon_sidemenu_tutorial_button"},
                        Case{"open_characters_for_secondary_weapon",
                             "characters_for_secondary_weapon_sidemenu_tutorial_button"},
                        Case{"open_friends", "social_sidemenu_tutorial_button"},
                        Case{"open_trophey_market", nullptr}}) {
    Session s;
    lesson_flag(s, c.lesson);
    open_menu(s);
    for (const char* w :
         {"characters_sidemenu_tutorial_button",
          "characters_for_primary_weapon_sidemenu_tutorial_button",
          "characters_for_secondary_weapon_sidemenu_tutorial_button",
          "trophy_market_sidemenu_tutorial_button", "social_sidemenu_tutorial_button"})
      EXPECT_EQ(raised(s, w), c.raised && std::string_view(w) == c.raised) << c.lesson << " " << w;
  }
}

// Unlike the character lessons above, the friends lesson completes only while its bubble is up:
// enabled alone, the first social click completes nothing, and once the lesson is flagged the
// second click completes it.
TEST(HomeMenu, TheSupplyLessonNeverCompletesAndTheFriendsLessonNeedsItsBubble) {
  Session s;
  s.set("view_models.funnel_view.lessons.open_friends", Value(true));
  lesson_flag(s, "open_trophey_market");
  open_menu(s);
  s.click("cellar");
  EXPECT_TRUE(completed(sent(s)).empty());
  s.click("social_button");
  EXPECT_TRUE(completed(sent(s)).empty()) << "enabled, but its bubble is hidden";
  // This makes "open_friends" the top lesson. The frame lets the bubble come up, and dropping the
  // output leaves only the next click to be read.
  lesson_flag(s, "open_friends");
  s.frame(1);
  s.take_output();
  s.click("social_button");
  EXPECT_EQ(completed(sent(s)),
            std::vector<std::string>{
                R"({"lesson_completed":{"lesson":"open_friends","event":"lobby.social"}})"});
}

}  // namespace
}  // namespace ui
