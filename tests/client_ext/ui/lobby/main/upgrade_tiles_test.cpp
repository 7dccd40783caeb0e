/*
 * Checks the upgrade tiles and the trophy road tile, from the record behind each one to the texts,
 * bars and events it produces. A test passes a JSON view to open_tiles, which mounts the fixture
 * screen, and then inspects slot_0 through in_slot or the trophy tile by name. Texts are gathered
 * from the described control tree, while colours are read from the draw list. Each case gets its
 * own Session, since a case is defined by the data present at the mount.
 */
#include "tests/fixtures/upgrade_tiles.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "client_ext/ui/lobby/main/upgrade_stat_row.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::lobby::main {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown_text;
using shared_test::sound_line;
using Lines = std::vector<std::string>;

// The view replaces the whole upgrades record, so fields missing from the JSON are missing from
// the model. Reading the lines with sent also takes them out of the output, so the click checks
// that follow start empty.
void open_tiles(Session& s, const char* view) {
  s.set("view_models.upgrades_view", parse_json(view));
  s.client().flow().add_state("Lobby");
  s.open(fixtures::kUpgradeTiles, "Lobby");
  s.frame(0);
  // Whatever a slot lacks for a face it does not show is no fault of the slot's bindings.
  for (const std::string& line : sent(s, true))
    EXPECT_EQ(line.find("item."), std::string::npos) << line;
}

TEST(UpgradeStatRow, ShowsNameValueAndGreenChangeOnOneBaseline) {
  Session s;
  open_tiles(s, R"({"stats": [{"title": "Damage", "value": "120", "delta": "+15"}]})");
  const Control& row = *s.get("stats").children().at(0);
  // Searches the row's direct children alone and throws when the name is missing, because a
  // returned reference cannot stand for "not found".
  const auto part = [&](std::string_view name) -> const Control& {
    for (const auto& kid : row.children())
      if (kid->name() == name) return *kid;
    throw std::runtime_error("no " + std::string(name));
  };
  EXPECT_EQ(s.describe(part("title")).get("text"), Value("Damage"));
  EXPECT_EQ(s.describe(part("value")).get("text"), Value("120"));
  EXPECT_EQ(s.describe(part("delta")).get("text"), Value("+15"));
  // Brings the scene up to date before any rectangle is read, since the measurements below depend
  // on the finished layout.
  s.scene().update();
  const layout::Rect r = *s.scene().rect(row);
  double widths = 0;
  for (const char* name : {"title", "value", "delta"}) {
    const layout::Rect p = *s.scene().rect(part(name));
    // Comparing bottom edges puts the three texts on one line even if their heights differ;
    // comparing their y would not.
    EXPECT_DOUBLE_EQ(p.y + p.h, r.y + r.h) << name << " on the row's bottom";
    widths += p.w;
  }
  // Three texts have two gaps of 10 between them, so the row is exactly 20 wider than the sum of
  // its texts and does not stretch to fill its parent.
  EXPECT_DOUBLE_EQ(r.w, widths + 2 * 10) << "as wide as its texts and their gaps";
  const auto delta = shared_test::items_of(shared_test::drawn(s), part("delta"));
  ASSERT_EQ(delta.size(), 1u);
  EXPECT_EQ(delta[0].color, UPGRADE_DELTA_COLOR);
}

// Every text under the control, in tree order.
void texts_of(const Value& described, std::vector<std::string>& out) {
  // Adds the control's own text before going down into its children, which gives the tree order
  // the callers compare against. Something other than text is skipped, and a control whose
  // children are not a record ends the recursion.
  if (const Value& t = described.get("text"); t.is_text()) out.push_back(std::string(t.text()));
  const Value& kids = described.get("children");
  if (kids.is_record())
    for (const Value& kid : kids.record().positional()) texts_of(kid, out);
}
std::vector<std::string> texts_under(Session& s, const Control& c) {
  std::vector<std::string> out;
  texts_of(s.describe(c), out);
  return out;
}

// Resolves the path below slot_0, the one slot these tests fill, so callers name just the controls
// inside it.
const Control& in_slot(Session& s, std::initializer_list<std::string_view> path) {
  return shared_test::descendant(s, "slot_0", path);
}

// The uid is looked at first: a non-empty one shows the item whatever premiumLock says. With an
// empty uid, true shows the lock and false the empty face. A missing premiumLock is not the same
// as false and shows no face, just as a record without a uid does. The tile itself stays visible
// in all seven cases.
TEST(UpgradeTile, TheSlotRecordChoosesAtMostOneFace) {
  struct Case {
    const char* slot;
    bool lock, empty, item;
  };
  const Case cases[] = {
      {R"({"uid": "", "premiumLock": true})", true, false, false},
      {R"({"uid": "", "premiumLock": false})", false, true, false},
      {R"({"uid": ""})", false, false, false},
      {R"({})", false, false, false},
      {R"({"uid": "w1", "premiumLock": true, "title": "AK", "level": 1})", false, false, true},
      {R"({"uid": "w1", "premiumLock": false, "title": "AK", "level": 1})", false, false, true},
      {R"({"uid": "w1", "title": "AK", "level": 1})", false, false, true},
  };
  for (const Case& c : cases) {
    Session s;
    // Wraps the single record in a slots list. The temporary string lives until the call ends, so
    // passing its c_str is valid here.
    open_tiles(s, (std::string(R"({"slots": [)") + c.slot + "]}").c_str());
    EXPECT_EQ(in_slot(s, {"upgrade_tile", "lock_face"}).visible(), c.lock) << c.slot;
    EXPECT_EQ(in_slot(s, {"upgrade_tile", "empty_face"}).visible(), c.empty) << c.slot;
    EXPECT_EQ(in_slot(s, {"upgrade_tile", "item_face"}).visible(), c.item) << c.slot;
    EXPECT_TRUE(in_slot(s, {"upgrade_tile"}).visible()) << c.slot << ": the blur stays";
  }
}

TEST(UpgradeTile, TheLockAsksForTheSubscription) {
  Session s;
  open_tiles(s, R"({"slots": [{"uid": "", "premiumLock": true}]})");
  s.click("unlock_slot_button");
  EXPECT_EQ(sent(s),
            (Lines{sound_line("click"), flow_line("lobby.subscription.bonuses", "default")}));
}

// The holder's name is added in brackets only if it is not empty: "Bob" gives "AK (Bob)" and ""
// gives plain "AK", with no empty brackets. Level 4 is shown beside the one after it, 5. The click
// forwards gotoEvent and gotoData from the record as they are, so the tile needs no knowledge of
// where the item leads.
TEST(UpgradeTile, TheItemFaceTitlesShowsLevelsAndSendsItsEvent) {
  struct Case {
    const char* holder;
    const char* title;
  };
  // The holder values are raw JSON with their own quotation marks, because they are pasted into
  // the view text below.
  for (const Case& c : {Case{R"("")", "AK"}, Case{R"("Bob")", "AK (Bob)"}}) {
    Session s;
    open_tiles(
        s, (std::string(R"({"slots": [{"uid": "w1", "title": "AK", "holderTitle": )") + c.holder +
            R"(, "level": 4, "progress": 0.5, "thumbnail": "/client_ext/sprites/ak.sprite",
                       "gotoEvent": "lobby.weapons", "gotoData": {"weapon": "w1"}}]})")
               .c_str());
    EXPECT_EQ(
        s.describe(in_slot(s, {"upgrade_tile", "item_face", "title_panel", "title"})).get("text"),
        Value(std::string(c.title)));
    const std::vector<std::string> levels =
        texts_under(s, in_slot(s, {"upgrade_tile", "item_face", "body", "upgrade_item"}));
    EXPECT_EQ(levels, (std::vector<std::string>{"4", "5"}));
    s.click("upgrade_btn");
    EXPECT_EQ(
        sent(s),
        (Lines{
            R"({"flow_event":{"name":"lobby.weapons","data":{"weapon":"w1"},"target":"default","state":"Lobby"}})",
            sound_line("click")}));
  }
}

// The two parts of a big progress bar: its fill and its rest.
std::pair<bool, bool> bar_parts(const Control& bar) {
  // Reads by position: the bar's first child is the row, whose first two children are the fill and
  // the rest. Swapping them would exchange the two flags.
  const Control& row = *bar.children().at(0);
  return {row.children().at(0)->visible(), row.children().at(1)->visible()};
}

// The fill shows strictly above 0.01 and the rest shows below 1, so both are visible in between,
// as at 0.5. At either end a single part is left: the rest at 0 and at 0.01, the fill at 1.
TEST(UpgradeTile, TheBarFillsAboveOneHundredthAndEmptiesBelowOne) {
  for (const auto& [progress, fill, rest] :
       {std::tuple{0.0, false, true}, {0.01, false, true}, {0.5, true, true}, {1.0, true, false}}) {
    Session s;
    // std::to_string writes six decimals, so 0.01 becomes 0.010000 and sits exactly on the
    // threshold after parsing.
    open_tiles(s, (R"({"slots": [{"uid": "w1", "level": 1, "progress": )" +
                   std::to_string(progress) + "}]}")
                      .c_str());
    const Control& bar =
        in_slot(s, {"upgrade_tile", "item_face", "body", "upgrade_item", "progress"});
    EXPECT_EQ(bar_parts(bar), std::pair(fill, rest)) << progress;
  }
}

// A member without its enclosing braces; trophy_view adds them and puts the progress in place of
// the marker.
constexpr const char* kTrophy =
    R"("trophyRoad": {"leagueThumbnailPath": "/client_ext/sprites/league.sprite",
                      "divisionTitle": "III", "rating": 1250, "playerProgress": %s,
                      "nextAwardThumbnailPath": "/client_ext/sprites/award.sprite",
                      "nextItemThumbnailPath": "/client_ext/sprites/item.sprite"})";

// Swaps the two characters of the marker for the given text, so the progress arrives as a JSON
// number spelled exactly as the test wrote it. If the marker were removed from kTrophy, find would
// return npos and replace would throw std::out_of_range.
std::string trophy_view(const char* progress) {
  std::string t = kTrophy;
  t.replace(t.find("%s"), 2, progress);
  return "{" + t + "}";
}

TEST(TrophyRoadTile, ShowsTheStandingAndOpensTheTrophyRoad) {
  Session s;
  s.set("translations.trophy_road_title", Value("Trophy road"));
  open_tiles(s, trophy_view("0.5").c_str());
  EXPECT_EQ(shown_text(s, "trophy_road_tile/title_panel/title"), Value("Trophy road"));
  // The title bar's translucent black does not fade its white title.
  const auto title =
      shared_test::items_of(shared_test::drawn(s), s.get("trophy_road_tile/title_panel/title"));
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].color, COLOR.WHITE);
  // Expects exactly one text under the rank, grouped by thousands: 1250 reads "1,250".
  EXPECT_EQ(texts_under(s, s.get("rank")), (std::vector<std::string>{"1,250"}));
  EXPECT_EQ(shown_text(s, "trophy_road_tile/body/league_block/division"), Value("III"));
  s.click("trophy_road_tile");
  EXPECT_EQ(sent(s), (Lines{flow_line("lobby.trophy_road", "default"), sound_line("click")}));
}

// This bar's lower threshold is one tenth, ten times that of the upgrade tile's bar. A progress of
// 0.05 therefore shows no fill here, though it would there. The upper end is the same: at 1.0 the
// rest disappears.
TEST(TrophyRoadTile, TheBarFillsAboveOneTenthAndEmptiesBelowOne) {
  for (const auto& [progress, fill, rest] : {std::tuple{"0.05", false, true},
                                             {"0.1", false, true},
                                             {"0.5", true, true},
                                             {"1.0", true, false}}) {
    Session s;
    open_tiles(s, trophy_view(progress).c_str());
    EXPECT_EQ(bar_parts(s.get("player_progress")), std::pair(fill, rest)) << progress;
  }
}

}  // namespace
}  // namespace ui::lobby::main
