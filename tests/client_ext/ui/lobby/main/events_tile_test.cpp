/*
 * Puts the events tile and its fallback banner into a small page bound to the lobby home view,
 * then checks which of them shows, where taps land, how an event turns into rows, and how the body
 * grows and scrolls. Home writes the event, opens the registered page, runs a frame and drops what
 * opening reported, so a case starts with no pending lines. Cases then change single fields
 * through Home::set and read visibility, rectangles, states or report lines. The two record
 * builders supply the kinds of event that have rows; an unknown or missing type must leave the
 * body empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/awards/thumbnail/factory.hpp"
#include "client_ext/ui/lobby/main/events_tile/banner.hpp"
#include "client_ext/ui/lobby/main/events_tile/tile.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/input/input.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::sent;
using shared_test::sound_line;
using shared_test::states;

namespace et = lobby::main::events_tile;

constexpr std::string_view kHost = "tests.lobby.events_tile";
// Ends in a dot so that a field path can be appended directly.
constexpr std::string_view kView = "view_models.lobby_home_view.";

// The tile and the banner as the home places them, one above the other, 300 points wide.
Node host() {
  // The two visibility conditions exclude each other: the tile needs a truthy event and the banner
  // a falsy one. Both also need a falsy hasActiveRace, so a race hides the pair. The width is
  // fixed, while the height follows the children.
  return vbox()({
      {"name", "home"},
      Size({{"hfixed", 300}, {"vchildren_sum", 1}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "lobby_home_view"}}),
      et::tile({{"view", bind("view.tileEvent")},
                {"visible", bind("truthy(view.tileEvent) && falsy(view.hasActiveRace)")}}),
      et::banner({{"visible", bind("falsy(view.tileEvent) && falsy(view.hasActiveRace)")}}),
  });
}
// Registers the page during static initialization, so the key is known before a test opens it.
const PrototypeRegistration registration{kHost, &host};

// The three levels cover the row rules in order: claimable as well as next day, next day only, and
// neither. The first must prefer the claim label and the last must be hidden.
Record daily_bonus() {
  // Both ends of the range are equal, and the row is expected to show the single amount 1,500.
  const Record gold{{"type", "Currency"}, {"currency", "gold"}, {"from", 1500}, {"to", 1500}};
  return Record{
      {"type", "DailyBonus"},
      {"name", "bonus_7"},
      {"title", "daily_bonus"},
      {"time", 3600},
      {"timeStr", "1h"},
      {"levels",
       Value(list(Value(Record{{"mayBeClaimed", true}, {"nextDay", true}, {"mainAward", gold}}),
                  Value(Record{{"nextDay", true}, {"mainAward", gold}}),
                  Value(Record{{"mainAward", gold}})))}};
}

// Builds n quests titled from "Quest 0" upwards, all with the same progress; zero gives an empty
// list.
Value quests(int n, double progress) {
  List out;
  for (int i = 0; i < n; ++i)
    out.append(Value(Record{{"title", "Quest " + std::to_string(i)}, {"progress", progress}}));
  return Value(std::move(out));
}

Record quests_event(int n) {
  return Record{{"type", "QuestsEvent"},
                {"name", "weekly"},
                {"title", "quests_title"},
                {"topQuests", quests(n, 0.5)}};
}

// The home with `event` as its featured event, opened and settled.
struct Home {
  // The data, the translations and the flow state are in place before the page opens. The output
  // is taken last, so lines caused by opening can't show up in a test's expectations.
  explicit Home(const Value& event) {
    set("tileEvent", event);
    s.set("translations.claim_button", Value("Claim"));
    s.set("translations.tomorrow_title", Value("Tomorrow"));
    s.client().flow().add_state("Lobby");
    s.open(kHost, "Lobby");
    s.frame(0);
    s.take_output();
  }
  // The path is relative to the home view: "tileEvent.time" writes
  // view_models.lobby_home_view.tileEvent.time. Running a frame here lets a caller check the
  // controls straight away.
  void set(std::string_view path, const Value& v) {
    s.set(std::string(kView) + std::string(path), v);
    s.frame(0);
  }
  // Returns the list's children in order, hidden ones included. The pointers are borrowed from the
  // page, so they must not be used after the Home is gone.
  std::vector<Control*> rows(std::string_view list) {
    std::vector<Control*> out;
    for (const auto& k : s.get(list).children()) out.push_back(k.get());
    return out;
  }
  // Declared last but built before the constructor's body runs, so the body can already use it.
  Session s;
};

// The data is inserted as raw JSON, so a string must bring its own quotes: "\"bonus_7\"" gives
// "data":"bonus_7". A view of no characters leaves the data member out altogether, which differs
// from passing two quotes, which gives "data":"".
std::string flow(std::string_view name, std::string_view data) {
  return R"({"flow_event":{"name":")" + std::string(name) + "\"" +
         (data.empty() ? "" : ",\"data\":" + std::string(data)) +
         R"(,"target":"default","state":"Lobby"}})";
}

// Each case expects exactly one flow event, so a block that takes the tap must keep it from the
// tile around it. The title strip and the banner also click, while the bonus and quest blocks send
// their event without a sound.
TEST(EventsTile, ATapGoesToTheInnermostBlockUnderTheFinger) {
  struct Case {
    const char* what;
    Value event;
    std::string at;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"daily bonus title strip",
       Value(daily_bonus()),
       "events/column/title_strip",
       {flow("lobby.events", R"({"bonusName":"bonus_7"})"), sound_line("click")}},
      {"daily bonus rows",
       Value(daily_bonus()),
       "daily_bonus",
       {flow("lobby.events.daily_bonus", R"("bonus_7")")}},
      {"quests title strip",
       Value(quests_event(2)),
       "events/column/title_strip",
       {flow("lobby.events", R"({"eventName":"weekly"})"), sound_line("click")}},
      {"quests block",
       Value(quests_event(2)),
       "quests",
       {flow("lobby.events", R"({"eventName":"weekly"})")}},
      {"an unknown kind",
       Value(Record{{"type", "Race"}, {"name", "r"}}),
       "events/column/title_strip",
       {flow("lobby.events", R"("")"), sound_line("click")}},
      {"the banner", Value(), "no_events", {flow("lobby.events", ""), sound_line("click")}},
  };
  for (const Case& c : cases) {
    Home home(c.event);
    home.s.click(c.at);
    EXPECT_EQ(sent(home.s, true), c.want) << c.what;
  }
}

TEST(EventsTile, TheTileOrTheBannerShowsAndNeitherDuringARace) {
  Home home(Value(quests_event(1)));
  EXPECT_TRUE(home.s.get("events").visible());
  EXPECT_FALSE(home.s.get("no_events").visible());
  // An absent value is falsy, so the tile gives way to the banner.
  home.set("tileEvent", Value());
  EXPECT_FALSE(home.s.get("events").visible());
  EXPECT_TRUE(home.s.get("no_events").visible());
  home.set("hasActiveRace", true);
  EXPECT_FALSE(home.s.get("events").visible());
  EXPECT_FALSE(home.s.get("no_events").visible());
}

TEST(EventsTile, AnUnknownKindLeavesTheBodyEmptyWithoutAFault) {
  for (const Value& type : {Value("Race"), Value()}) {
    Record event{{"name", "r"}, {"title", "race"}};
    // For the second case the field is left out of the record, which tests a missing type and not
    // one stored as empty.
    if (present(type)) event.set("type", type);
    Home home{Value(event)};
    EXPECT_FALSE(home.s.get("events/column/body/scroll_content/invisible").visible());
    // The body must take no room at all, not merely draw nothing.
    EXPECT_EQ(home.s.scene().rect(home.s.get("events/column/body"))->h, 0);
    EXPECT_EQ(sent(home.s, true), std::vector<std::string>{});
  }
}

TEST(EventsTile, BonusRowsShowTheClaimableAndNextDayLevelsWithTheClaimLabelFirst) {
  Home home{Value(daily_bonus())};
  // The list keeps a row for each of the three levels; the third is hidden and not left out.
  const std::vector<Control*> rows = home.rows("daily_bonus/levels");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(rows[0]->visible());
  EXPECT_TRUE(rows[1]->visible());
  EXPECT_FALSE(rows[2]->visible()) << "neither claimable nor the next day's";
  const auto label = [&](Control* row) {
    return home.s.describe(*row->child("label_box")->child("label")).get("text");
  };
  EXPECT_EQ(label(rows[0]), Value("Claim"));
  EXPECT_EQ(label(rows[1]), Value("Tomorrow"));
  const layout::Rect award = *home.s.scene().rect(*rows[0]->child("award_box"));
  EXPECT_EQ(award.w, 50);
  EXPECT_EQ(award.h, 50);
  // The main award is a currency: its icon and, for this host, its amount.
  const Control& amount = home.s.get("daily_bonus_cell/award_box/award/currency_thumbnail/amount");
  EXPECT_TRUE(amount.visible());
  // The number 1500 is shown with a thousands separator.
  EXPECT_EQ(home.s.describe(amount).get("text"), Value("1,500"));
}

TEST(EventsTile, QuestRowsMarkDoneQuestsAndFillTheirBarAboveOnePercent) {
  Home home(Value(quests_event(1)));
  struct Case {
    double progress;
    bool mark, fill;
  };
  // The values sit on both sides of the two thresholds: 0.99 is not done but 1.0 is, and 0.01
  // leaves the bar empty while 0.02 fills it.
  for (const Case& c : {Case{0.99, false, true}, Case{1.0, true, true}, Case{0.01, false, false},
                        Case{0.02, false, true}}) {
    home.set("tileEvent.topQuests.0.progress", c.progress);
    const Control& row = home.s.get("quest_cell");
    EXPECT_EQ(row.child("line")->child("done")->visible(), c.mark) << c.progress;
    // The fill is reached by position, as the first child of the bar's second child, so reordering
    // those children breaks this lookup.
    const Control& fill = *row.child("progress")->children().at(1)->children().at(0);
    EXPECT_EQ(fill.visible(), c.fill) << c.progress;
  }
}

TEST(EventsTile, TheBodyGrowsWithItsRowsUpTo250PointsThenScrollsWithAScrollbar) {
  // Two quests are meant to fit in the body and ten to overflow it.
  for (int n : {2, 10}) {
    Home home(Value(quests_event(n)));
    home.s.frame(1);
    const double body = home.s.scene().rect(home.s.get("events/column/body"))->h;
    const double content = home.s.scene().rect(home.s.get("events/column/body/scroll_content"))->h;
    const std::string bar = states(home.s, "events/column/body/scrollbar");
    // The branch follows the measured height and not n. Content of exactly 250 points counts as
    // fitting, so the scrollbar stays hidden.
    if (content <= et::BODY_MAX_HEIGHT) {
      EXPECT_EQ(body, content) << n;
      EXPECT_NE(bar.find("hidden"), std::string::npos) << n << " " << bar;
    } else {
      EXPECT_EQ(body, et::BODY_MAX_HEIGHT) << n;
      EXPECT_NE(bar.find("visible"), std::string::npos) << n << " " << bar;
    }
    // Ties the measured heights back to the fixture. If a new row height made both counts fit or
    // both overflow, one branch would go untested, and this check fails instead.
    EXPECT_EQ(n == 10, content > et::BODY_MAX_HEIGHT)
        << "the fixture makes " << n << " quests " << content << " high";
  }
}

TEST(EventsTile, ADragOverTheBodyScrollsItAndSendsNothing) {
  Home home(Value(quests_event(10)));
  home.s.frame(1);
  home.s.take_output();
  const layout::Rect body = *home.s.scene().rect(home.s.get("events/column/body"));
  // Starts 200 points below the body's top and moves up by 120, so the finger ends at 80 and stays
  // inside the body.
  const Vec2 from{body.x + body.w / 2, body.y + 200};
  home.s.drag(from, {from.x, from.y - 120}, 0.5, 10);
  home.s.frame(1);
  // The 120 points of finger travel must move the content by more than 50; the exact distance is
  // left open.
  EXPECT_GT(input::scroll_report(home.s.runtime(), home.s.get("events/column/body"))->position.y,
            50);
  EXPECT_EQ(sent(home.s), std::vector<std::string>{}) << "neither the block nor the tile fires";
}

TEST(EventsTile, TheTimerShowsWhileTimeIsTruthyAndTurnsRedInItsLastTime) {
  Home home{Value(daily_bonus())};
  EXPECT_TRUE(home.s.get("events/column/title_strip/heading/timer").visible());
  EXPECT_EQ(states(home.s, "events/column/title_strip/heading/timer"), R"(["normal"])");
  home.set("tileEvent.isLastTime", true);
  EXPECT_EQ(states(home.s, "events/column/title_strip/heading/timer"), R"(["last_time"])");
  // timeStr still holds "1h" here, which shows that visibility follows time and not the text.
  home.set("tileEvent.time", 0);
  EXPECT_FALSE(home.s.get("events/column/title_strip/heading/timer").visible())
      << "a time text without time left";
  // The bonus record has no hasUnclaimedAwards field, and a missing one hides the badge.
  EXPECT_FALSE(home.s.get("events/column/award_badge").visible());
  home.set("tileEvent.hasUnclaimedAwards", true);
  EXPECT_TRUE(home.s.get("events/column/award_badge").visible());
}

}  // namespace
}  // namespace ui
