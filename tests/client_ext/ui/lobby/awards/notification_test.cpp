// The award notification: which button row shows, the close gate and its flip at run time, what
// the buttons send and in what order, the lesson that points at the discover button, where the
// scroll area goes first, and the records with their inert award cells.
#include "client_ext/ui/lobby/awards/notification.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/award_records.hpp"

namespace ui {
namespace {

namespace aw = lobby::awards;
using award_records::Award;
using shared_test::flow_line;
using shared_test::sound_line;

// Ends with a dot so that a lesson's name can be appended to form the full path of its flag.
constexpr std::string_view kLessons = "worlds.Flow.TutorialModelSingleComponent.lessons.";

// One award filed under the given list, with the flag that shows the list's row ("characters"
// gives "hasCharacters"). The same award is repeated under `total`. The list name must not be
// empty, as its first letter is raised in place.
Value awards_record(Award award, std::string_view list) {
  Record r;
  r.set(list, award_records::records({award}));
  std::string flag = "has" + std::string(list);
  flag[3] = static_cast<char>(std::toupper(flag[3]));
  r.set(flag, Value(true));
  r.set("total", award_records::records({award}));
  return Value(r);
}

// The two records differ on purpose, and later tests lean on it: the first has an info text and no
// lesson, the second has no info but a discount with `discountTutorial` set. Without that second
// record the scroll area would have no discount to go to.
Value two_records() {
  return Value(list(Value(Record{{"reason", "Level up!"},
                                 {"info", "level_up_info"},
                                 {"awards", awards_record(Award::Character, "characters")}}),
                    Value(Record{{"reason", "Season"},
                                 {"awards", awards_record(Award::Discount, "discounts")},
                                 {"discountTutorial", true}})));
}

// Opens the notification over the given view fields. `can_close` is the funnel's permission and is
// false by default, which matters only when the discover event is the trophy road's. Both view
// models are written before the dialog opens, so it starts in the state under test.
struct Dialog {
  explicit Dialog(const Record& view, bool can_close = false) {
    Record v = view;
    // Records are filled in only when the caller gave none, so a test about buttons need not list
    // any and a test about records keeps its own.
    if (!v.has("records")) v.set("records", two_records());
    s.set("view_models.awards_notification_view", Value(v));
    s.set("view_models.funnel_view.canCloseTrophyRoadAwards", Value(can_close));
    shared_test::open_dialog(s, aw::NOTIFICATION_KEY, "Lobby");
  }
  bool shown(std::string_view query) { return shared_test::shown(s, query); }
  // Returns what was sent since the output was last read. Several clicks in a row on one dialog
  // can therefore each be compared with a complete list of their own lines.
  std::vector<std::string> click(std::string_view query) {
    s.click(query);
    return shared_test::sent(s);
  }
  std::vector<std::string> key(std::string_view name) {
    s.key(name);
    return shared_test::sent(s);
  }
  // The text comes back as JSON, quotes included, hence the raw strings in the expectations.
  std::string part_text(std::string_view query, std::initializer_list<std::string_view> names) {
    return to_json(s.describe(shared_test::descendant(s, query, names)).get("text"));
  }
  layout::Rect rect(std::string_view query) {
    return s.scene().rect(s.get(query)).value_or(layout::Rect{});
  }
  // Returns the anchor name the scroll area is told to go to, as JSON. An empty target gives two
  // quote characters, while an area without the component gives "none", so a missing component
  // cannot pass for a target that is merely unset.
  std::string target() {
    const Control& area = s.get("scroll");
    for (std::size_t i = 0; i < area.component_count(); ++i)
      if (area.component(i).kind_name() == "ScrollDynamicContentTarget")
        return to_json(s.runtime().field(area, i, "target_anchor"));
    return "none";
  }
  Session s;
};

TEST(AwardNotificationTest, TheChestRowReplacesTheOtherButtons) {
  // The expected flags are in the order chest row, buttons row, discover button, purchase button.
  struct Case {
    Record view;
    bool chest, row, discover, purchase;
  };
  // A chest name wins over both events: the first case has all three fields and still shows the
  // chest row alone. Without a chest the buttons row shows if at least one event is set, with just
  // the buttons whose events are there. With no fields at all neither row shows.
  const Case cases[] = {
      {{{"singleChestName", "gold_chest"},
        {"discoverEvent", "lobby.shop"},
        {"purchaseEvent", "lobby.buy"}},
       true,
       false,
       false,
       false},
      {{{"singleChestName", "gold_chest"}}, true, false, false, false},
      {{{"discoverEvent", "lobby.shop"}, {"purchaseEvent", "lobby.buy"}}, false, true, true, true},
      {{{"discoverEvent", "lobby.shop"}}, false, true, true, false},
      {{{"purchaseEvent", "lobby.buy"}}, false, true, false, true},
      {{}, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(to_json(Value(c.view)));
    // Each case opens a dialog in a session of its own, so nothing carries over from the case
    // before.
    Dialog d(c.view);
    EXPECT_EQ(d.shown("open_chest_row"), c.chest);
    EXPECT_EQ(d.shown("buttons_row"), c.row);
    EXPECT_EQ(d.shown("check_button"), c.discover);
    EXPECT_EQ(d.shown("purchase_button"), c.purchase);
  }
}

TEST(AwardNotificationTest, ButtonRowsLieBelowTheScrollAreaAndHiddenOnesTakeNoRoom) {
  Dialog both(Record{{"discoverEvent", "lobby.shop"}, {"purchaseEvent", "lobby.buy"}});
  const layout::Rect scroll = both.rect("scroll"), row = both.rect("buttons_row");
  EXPECT_EQ(row.h, 70);
  // The row begins exactly where the scroll area ends, with no gap for the chest row that is
  // hidden here.
  EXPECT_EQ(row.y, scroll.y + scroll.h);
  const layout::Rect purchase = both.rect("purchase_button"), discover = both.rect("check_button");
  // The buttons are packed against the right edge: purchase ends 20 before the row's end, discover
  // 20 before purchase starts, and 10 is left above them in the 70-high row.
  EXPECT_EQ(purchase.x + purchase.w, row.x + row.w - 20);
  EXPECT_EQ(discover.x + discover.w, purchase.x - 20);
  EXPECT_EQ(purchase.y, row.y + 10);

  Dialog purchase_only(Record{{"purchaseEvent", "lobby.buy"}});
  const layout::Rect alone = purchase_only.rect("purchase_button");
  const layout::Rect its_row = purchase_only.rect("buttons_row");
  // With discover hidden, purchase keeps its place at the right edge.
  EXPECT_EQ(alone.x + alone.w, its_row.x + its_row.w - 20);

  Dialog chest(Record{{"singleChestName", "gold_chest"}});
  const layout::Rect chest_row = chest.rect("open_chest_row");
  const layout::Rect open = chest.rect("open_chest_button");
  // The chest button is centred, unlike the other two. Its row follows the scroll area directly,
  // so the hidden buttons row takes no height either.
  EXPECT_EQ(open.x + open.w / 2, chest_row.x + chest_row.w / 2);
  EXPECT_EQ(chest_row.y, chest.rect("scroll").y + chest.rect("scroll").h);
}

TEST(AwardNotificationTest, ButtonsSendTheirEventsInOrder) {
  // The chest button closes with "close_notification" sent to "default", while the other two send
  // "close_dialog" to "owner". In each case the click sound comes first, then the close, then the
  // button's own event.
  Dialog chest(Record{{"singleChestName", "gold_chest"}});
  EXPECT_EQ(
      chest.click("open_chest_button"),
      (std::vector<std::string>{
          sound_line("click"), flow_line("close_notification", "default"),
          R"({"flow_event":{"name":"lobby.cellar.chest","data":{"chestName":"gold_chest"},"target":"default","state":"Lobby"}})"}));

  // Event data is passed on as it is, whatever its type: a record for discover, a bare number for
  // purchase.
  Dialog buttons(Record{{"discoverEvent", "lobby.shop"},
                        {"discoverEventData", Value(Record{{"tab", "offers"}})},
                        {"purchaseEvent", "lobby.buy"},
                        {"purchaseEventData", 7}});
  EXPECT_EQ(
      buttons.click("check_button"),
      (std::vector<std::string>{
          sound_line("click"), flow_line("close_dialog", "owner"),
          R"({"flow_event":{"name":"lobby.shop","data":{"tab":"offers"},"target":"default","state":"Lobby"}})"}));
  // The dialog is still there after the first click, because closing is only an event it sends, so
  // the same one can take the second click.
  EXPECT_EQ(
      buttons.click("purchase_button"),
      (std::vector<std::string>{
          sound_line("click"), flow_line("close_dialog", "owner"),
          R"({"flow_event":{"name":"lobby.buy","data":7,"target":"default","state":"Lobby"}})"}));
}

TEST(AwardNotificationTest, TheTrophyRoadGateClosesEveryWayOutUntilTheFunnelOpensIt) {
  // The gate applies because the discover event is the trophy road's and the funnel's permission
  // is left at false. All three ways out are tried: the close button, a tap outside the buttons
  // and Esc.
  Dialog d(Record{{"discoverEvent", std::string(aw::TROPHY_ROAD_EVENT)}});
  EXPECT_FALSE(d.shown("close_btn"));
  d.s.click(Vec2{5, 5});
  EXPECT_TRUE(shared_test::sent(d.s).empty());
  EXPECT_TRUE(d.key("Esc").empty());

  d.s.set("view_models.funnel_view.canCloseTrophyRoadAwards", Value(true));
  // The permission changes while the dialog is open; a frame is run so the change reaches the
  // controls before they are read.
  d.s.frame(0);
  EXPECT_TRUE(d.shown("close_btn"));
  // Esc closes without a sound. The tap outside and the close button send the sound too, after the
  // close event, where the action buttons play theirs first.
  EXPECT_EQ(d.key("Esc"), std::vector<std::string>{flow_line("close_dialog", "owner")});
  d.s.click(Vec2{5, 5});
  EXPECT_EQ(shared_test::sent(d.s),
            (std::vector<std::string>{flow_line("close_dialog", "owner"), sound_line("close")}));
  EXPECT_EQ(d.click("close_btn"),
            (std::vector<std::string>{flow_line("close_dialog", "owner"), sound_line("close")}));

  // Any other event leaves the gate open whatever the funnel says.
  Dialog other(Record{{"discoverEvent", "lobby.shop"}});
  EXPECT_TRUE(other.shown("close_btn"));
  EXPECT_EQ(other.key("Esc"), std::vector<std::string>{flow_line("close_dialog", "owner")});
}

TEST(AwardNotificationTest, DiscoveringTheTrophyRoadCompletesTheCheckAwardsLesson) {
  Dialog d(Record{{"discoverEvent", std::string(aw::TROPHY_ROAD_EVENT)},
                  {"discoverEventData", Value(Record{{"step", 3}})}});
  // The pop-up is set up by two values: the lesson's flag and its name as the top lesson.
  d.s.set(std::string(kLessons) + "check_awards", Value(true));
  d.s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value("check_awards"));
  d.s.frame(1);
  // Drops what was sent while the lesson came up, so the lists below hold only the answers to the
  // key and the click.
  d.s.take_output();
  EXPECT_EQ(shared_test::states(d.s, "check_awards_tutorial"), R"(["active"])");
  EXPECT_EQ(to_json(d.s.describe(d.s.get("check_awards_tutorial")).get("layer")),
            R"("tutorial_layer")");
  // The lesson layer on top answers Esc; the raised button still takes its tap.
  EXPECT_EQ(
      d.key("Esc"),
      std::vector<std::string>{
          R"({"flow_event":{"name":"tutorial.popup_canceled","data":"check_awards","target":"owner","state":"Lobby"}})"});
  // The completion line comes last, after the close and the discover event, and names the event
  // that completed the lesson.
  EXPECT_EQ(
      d.click("check_button"),
      (std::vector<std::string>{
          sound_line("click"), flow_line("close_dialog", "owner"),
          R"({"flow_event":{"name":"lobby.trophy_road","data":{"step":3},"target":"default","state":"Lobby"}})",
          R"({"lesson_completed":{"lesson":"check_awards","event":"lobby.trophy_road"}})"}));

  // Completed when enabled alone: the pop-up need not be up.
  Dialog quiet(Record{{"discoverEvent", std::string(aw::TROPHY_ROAD_EVENT)}}, true);
  // Neither the lesson's flag nor the top lesson is set for this dialog, yet the click still
  // reports the completion as its last line.
  const std::vector<std::string> lines = quiet.click("check_button");
  // An assertion rather than an expectation, because back() on an empty list is undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(),
            R"({"lesson_completed":{"lesson":"check_awards","event":"lobby.trophy_road"}})");
  // The lesson belongs to the trophy road event alone. With another discover event it stays hidden
  // although its flag is on, and the click reports no completion.
  Dialog elsewhere(Record{{"discoverEvent", "lobby.shop"}});
  elsewhere.s.set(std::string(kLessons) + "check_awards", Value(true));
  elsewhere.s.frame(1);
  EXPECT_EQ(shared_test::states(elsewhere.s, "check_awards_tutorial"), R"(["hidden"])");
  for (const std::string& l : elsewhere.click("check_button"))
    EXPECT_EQ(l.find("lesson_completed"), std::string::npos) << l;
}

TEST(AwardNotificationTest, TheScrollAreaGoesToTheDiscountBeforeTheDiscoverButton) {
  struct Case {
    bool discounts, check_awards;
    std::string_view target;
  };
  // The four cases cover both flags. A discount lesson takes the target even when the other lesson
  // is on too; with neither on, the target is empty.
  for (const Case& c : {Case{true, true, R"("discount")"}, Case{true, false, R"("discount")"},
                        Case{false, true, R"("check_awards")"}, Case{false, false, R"("")"}}) {
    // The event has to be the trophy road's, since the check_awards lesson does not show for
    // another one. The discount comes from the second default record.
    Dialog d(Record{{"discoverEvent", std::string(aw::TROPHY_ROAD_EVENT)}});
    d.s.set(std::string(kLessons) + "discounts", Value(c.discounts));
    d.s.set(std::string(kLessons) + "check_awards", Value(c.check_awards));
    d.s.frame(0);
    EXPECT_EQ(d.target(), c.target) << c.discounts << c.check_awards;
  }
}

TEST(AwardNotificationTest, RecordsAreTaggedByIndexAndTheirAwardsTakeNoTaps) {
  Dialog d(Record{});
  // The record's `info` is a translation key, so the text shows once the translation is set and a
  // frame has run. Its `reason` is shown directly.
  d.s.set("translations.level_up_info", Value("You reached a new level"));
  d.s.frame(1);
  const layout::Rect first = d.rect("reward_0"), second = d.rect("reward_1");
  EXPECT_EQ(second.y - (first.y + first.h), 30);
  EXPECT_EQ(d.part_text("reward_0", {"heading", "reason"}), R"("Level up!")");
  EXPECT_EQ(d.part_text("reward_0", {"info"}), R"("You reached a new level")");
  // The second record has no info and the first no potential awards, and the parts for them are
  // hidden rather than shown empty.
  EXPECT_FALSE(shared_test::descendant(d.s, "reward_1", {"info"}).visible());
  EXPECT_FALSE(shared_test::descendant(d.s, "reward_0", {"potential"}).visible());
  // The award is drawn by a cell that could be tapped elsewhere; inside the notification a click
  // on it must send nothing, not even a sound.
  d.s.click("view_award");
  EXPECT_TRUE(shared_test::sent(d.s).empty());
}

TEST(AwardNotificationTest, ModelTextsAreShownAsTheyCome) {
  // The braces and the percent sign would be changed or rejected if a model text were ever used as
  // a format string. Both the reason and the potential reason are covered, so neither may be
  // passed as a pattern.
  Record record{{"reason", "{} {:n} 100%"},
                {"awards", awards_record(Award::Chest, "chests")},
                {"potentialAwards", Value(Record{{"hasAny", true}})},
                {"potentialAwardsReason", "{0}"}};
  Dialog d(Record{{"records", Value(list(Value(record)))}});
  EXPECT_EQ(d.part_text("reward_0", {"heading", "reason"}), R"("{} {:n} 100%")");
  // `hasAny` alone is enough to show the potential part; the record lists no potential awards
  // here.
  EXPECT_TRUE(shared_test::descendant(d.s, "reward_0", {"potential"}).visible());
  EXPECT_EQ(d.part_text("reward_0", {"potential", "potential_reason"}), R"("{0}")");
}

// Over the lobby, which has a lesson layer of its own beneath the dialog, the raised discover
// button goes into the dialog's layer: there it lies above both dimmings and still takes its tap.
TEST(AwardNotificationTest, ItsLessonsRiseIntoItsOwnLayerOverTheLobby) {
  // The session is built by hand because the Dialog helper opens the notification alone, and this
  // test needs the lobby beneath it.
  Session s;
  s.client().flow().add_state("Lobby");
  s.set("view_models.dialog_close_view.state", Value("normal"));
  s.set("view_models.awards_notification_view",
        Value(Record{{"records", two_records()},
                     {"discoverEvent", std::string(aw::TROPHY_ROAD_EVENT)}}));
  s.set(std::string(kLessons) + "check_awards", Value(true));
  s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value("check_awards"));
  s.open("client_ext.ui.lobby.lobby", "Lobby");
  // Opened second so that it lies over the lobby. The lesson's values are set before either screen
  // opens.
  s.open(aw::NOTIFICATION_KEY, "Lobby");
  s.frame(1);
  s.take_output();
  // A layer's name does not tell which screen it belongs to. The click below settles that, as it
  // would not arrive if the button lay under the dialog's dimming.
  EXPECT_EQ(to_json(s.describe(s.get("check_awards_tutorial")).get("layer")),
            R"("tutorial_layer")");
  s.click("check_button");
  const std::vector<std::string> lines = shared_test::sent(s);
  // The event is looked for among the lines instead of comparing the whole list, so other lines do
  // not matter. It carries no data field because the view sets no discoverEventData.
  EXPECT_NE(
      std::find(
          lines.begin(), lines.end(),
          R"({"flow_event":{"name":"lobby.trophy_road","target":"default","state":"Lobby"}})"),
      lines.end());
}

}  // namespace
}  // namespace ui
