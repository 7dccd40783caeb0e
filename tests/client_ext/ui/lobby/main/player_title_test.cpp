/*
 * Drives the player's title block of the lobby header through a test Session and checks what it
 * shows, how it is laid out and what it sends. A test writes view models, mounts the screen with
 * open_title, then reads controls by name or collects the output lines with sent. Home data goes
 * in through home_view before the mount, so the first frame already sees it, while later writes
 * with set check that the open screen follows its models. Opening discards its own output, so the
 * exact line lists compared after a click hold just what came later.
 */
#include "client_ext/ui/lobby/main/player_title.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "client_ext/ui/lobby/header/header.hpp"
#include "client_ext/ui/lobby/lobby.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::Laid;
using shared_test::sent;
using shared_test::shown_text;
using shared_test::sound_line;

// Replaces the whole home record at once, so a section the JSON leaves out is truly absent from
// the model. The trophy road tile's tests depend on that difference.
void home_view(Session& s, std::string_view json) {
  s.set("view_models.lobby_home_view", parse_json(json, "lobby_home_view"));
}

// Mounts from the outside in: the lobby, the header, then the title, the last two into holders
// given by name. The "Lobby" state is added before the screen opens in it, and the wallet is an
// empty list from the start. One frame runs before the output is dropped, so lines from opening
// cannot slip into a later comparison.
void open_title(Session& s) {
  s.set("view_models.lobby_view.wallet", Value(list()));
  s.client().flow().add_state("Lobby");
  s.open(lobby::LOBBY_KEY, "Lobby");
  s.inject(lobby::header::HEADER_KEY, "header_tab_mountpoint");
  s.inject(lobby::main::PLAYER_TITLE_KEY, "lobby_title_holder");
  s.frame(1);
  s.take_output();
}

// The fill of a dark progress bar, the one part of it that shows the progress.
const Control& fill_of(Session& s, std::string_view bar) {
  // The path goes by position: second child of the bar, then that child's first child. A layer
  // inserted ahead of either one makes the bar tests read another control without any name failing
  // to resolve.
  return *s.get(bar).children().at(1)->children().at(0);
}

// The limit of twelve counts characters, not bytes. "Александр Великий" keeps nine letters, the
// space and two more letters, which is 23 bytes in UTF-8; a cut at twelve bytes would leave six
// letters. A name of exactly twelve characters comes through whole, and no ellipsis marks a cut.
TEST(PlayerTitle, ShowsTheFirstTwelveCharactersOfTheName) {
  struct Case {
    const char* name;
    const char* shown;
  };
  Session s;
  open_title(s);
  for (const Case& c :
       {Case{"Max", "Max"}, Case{"TwelveLetter", "TwelveLetter"},
        Case{"ThirteenChars", "ThirteenChar"}, Case{"Александр Великий", "Александр Ве"},
        Case{"Ёжик_в_тумане_", "Ёжик_в_туман"}}) {
    // The name changes on the screen that is already open, so each case also checks that the text
    // follows its model without a new mount.
    s.set("view_models.lobby_view.playerName", Value(std::string(c.name)));
    EXPECT_EQ(shown_text(s, "player_name"), Value(std::string(c.shown))) << c.name;
  }
}

// Covers an absent clan tag, an empty one and a real one; the first two both leave the control
// hidden. The badge likewise stays hidden until its flag is set to true.
TEST(PlayerTitle, ShowsClanLevelAndBadgeOnlyWithTheirData) {
  Session s;
  // The key itself contains the braces. The level replaces them in the translated text, so 7 gives
  // "Level 7".
  s.set("translations.lvl_{}", Value("Level {}"));
  s.set("view_models.lobby_view.playerLevel", Value(7));
  open_title(s);
  EXPECT_EQ(shown_text(s, "experience"), Value("Level 7"));
  EXPECT_FALSE(s.get("clan_tag").visible());
  s.set("view_models.lobby_view.playerClanTag", Value(""));
  EXPECT_FALSE(s.get("clan_tag").visible());
  s.set("view_models.lobby_view.playerClanTag", Value("ABC"));
  EXPECT_TRUE(s.get("clan_tag").visible());
  EXPECT_EQ(shown_text(s, "clan_tag"), Value("ABC"));
  // A tag too long for the line has to give way: it must end at or before the level's left edge,
  // and the level must still end exactly at the line's right edge.
  s.set("view_models.lobby_view.playerClanTag", Value("TheLongestClanTagOfAll"));
  Laid laid(s);
  const layout::Rect line = laid.must("profile_level_line");
  EXPECT_LE(laid.must("clan_tag").right(), laid.must("experience").x);
  EXPECT_DOUBLE_EQ(laid.must("experience").right(), line.right()) << "the level keeps its place";
  EXPECT_FALSE(s.get("profile_tile/avatars_badge").visible());
  s.set("view_models.lobby_view.hasNewAvatars", Value(true));
  EXPECT_TRUE(s.get("profile_tile/avatars_badge").visible());
}

// The threshold is strict: 0.01 leaves the fill hidden and 0.02 shows it. A null progress counts
// as no progress. Both bars run through the same cases, each with its own model path.
TEST(PlayerTitle, BarsFillOnlyAboveOneHundredth) {
  struct Case {
    Value progress;
    bool filled;
  };
  Session s;
  // The trophyRoad record has to exist before the mount, as its section shows only with it; the
  // loop then writes playerProgress inside that record.
  home_view(s, R"({"trophyRoad": {"divisionTitle": "III", "rating": 1200}})");
  open_title(s);
  for (const char* bar : {"level_progress", "trophy_road_progress"}) {
    const std::string model = std::string(bar) == "level_progress"
                                  ? "view_models.lobby_view.playerProgress"
                                  : "view_models.lobby_home_view.trophyRoad.playerProgress";
    for (const Case& c : {Case{Value(0), false}, Case{Value(0.01), false}, Case{Value(0.02), true},
                          Case{Value(1), true}, Case{Value(), false}}) {
      s.set(model, c.progress);
      EXPECT_EQ(fill_of(s, bar).visible(), c.filled) << bar << " " << to_json(c.progress);
    }
    // Progress is put back to 1 because the last case left it null and the fill hidden. At 1 the
    // fill must be as wide as the whole bar, 128.
    s.set(model, Value(1));
    const std::optional<layout::Rect> whole = s.scene().rect(s.get(bar));
    const std::optional<layout::Rect> fill = s.scene().rect(fill_of(s, bar));
    ASSERT_TRUE(whole && fill) << bar;
    EXPECT_DOUBLE_EQ(whole->w, 128) << bar;
    EXPECT_DOUBLE_EQ(fill->w, 128) << "full at 1: " << bar;
  }
}

// Which section shows depends on which record the home view holds, not on a separate flag. With
// neither record both sections are hidden, yet the tile still takes the click and opens the trophy
// road.
TEST(PlayerTitle, TheTrophyRoadTileShowsTheSectionWhoseRecordIsThere) {
  struct Case {
    const char* home_view;
    bool trophy_road, calibration;
  };
  for (const Case& c :
       {Case{R"({"trophyRoad": {"rating": 1234}})", true, false},
        Case{R"({"calibration": {"total": 10, "left": 4, "statues": []}})", false, true},
        Case{R"({})", false, false}}) {
    Session s;
    home_view(s, c.home_view);
    open_title(s);
    EXPECT_EQ(s.get("trophy_road_section").visible(), c.trophy_road) << c.home_view;
    EXPECT_EQ(s.get("calibration_section").visible(), c.calibration) << c.home_view;
    s.click("trophy_road");
    EXPECT_EQ(sent(s, true), (std::vector<std::string>{flow_line("lobby.trophy_road", "default"),
                                                       sound_line("click")}))
        << c.home_view;
  }
}

// The rating is rounded to a whole number and grouped by thousands, so 12345.6 reads "12,346";
// cutting the fraction off would give 12,345.
TEST(PlayerTitle, TheTrophyRoadSectionShowsDivisionRatingAndTheNextAward) {
  Session s;
  home_view(s, R"({"trophyRoad": {"divisionTitle": "Gold II", "rating": 12345.6,
                   "leagueThumbnailPath": "/league.sprite", "nextAwardType": "Weapon",
                   "nextAwardThumbnailPath": "/award.sprite", "nextItemThumbnailPath": "/item.sprite"}})");
  open_title(s);
  EXPECT_EQ(shown_text(s, "division"), Value("Gold II"));
  EXPECT_EQ(shown_text(s, "rank"), Value("12,346"));
  const Control& award = s.get("next_award");
  // Looks the shape up by its kind, so the order of the award's components does not matter. It
  // reads the live field on each call, which lets the same lambda check the value before and after
  // the award type changes.
  auto trim = [&] {
    for (std::size_t i = 0; i < award.component_count(); ++i)
      if (award.component(i).kind_name() == "RectShape") return s.runtime().field(award, i, "trim");
    return Value();
  };
  EXPECT_EQ(trim(), Value(true));
  s.set("view_models.lobby_home_view.trophyRoad.nextAwardType", Value("Character"));
  EXPECT_EQ(trim(), Value(false));
}

// The count is the matches played, total minus left, over the total: 10 and 7 give "3/10". With
// 10.7 and 3.2 the difference is 7.5 and the text is "7/10", so fractions are dropped and not
// rounded up. The marks come from the statues list alone, which is why three marks can stand
// beside seven matches. An empty or unknown result such as "draw" becomes "undef".
TEST(PlayerTitle, CalibrationCountsWholeMatchesAndMarksFollowTheList) {
  struct Case {
    const char* calibration;
    const char* count;
    std::vector<std::string> marks;
  };
  for (const Case& c : {Case{R"({"total": 10, "left": 10, "statues": []})", "0/10", {}},
                        Case{R"({"total": 10, "left": 7, "statues": ["win", "lose", "tie"]})",
                             "3/10",
                             {"win", "lose", "tie"}},
                        Case{R"({"total": 10.7, "left": 3.2, "statues": ["", "win", "draw"]})",
                             "7/10",
                             {"undef", "win", "undef"}}}) {
    Session s;
    home_view(s, std::string(R"({"calibration": )") + c.calibration + "}");
    open_title(s);
    EXPECT_EQ(shown_text(s, "count"), Value(std::string(c.count))) << c.calibration;
    const Control& row = s.get("calibration_marks");
    std::vector<std::string> marks;
    // Skips hidden children and takes the first state name of each remaining one, in row order, so
    // the comparison covers both the number of marks and their sequence.
    for (const auto& kid : row.children())
      if (kid->visible()) marks.push_back(state_names(*kid).at(0));
    EXPECT_EQ(marks, c.marks) << c.calibration;
  }
}

// The new list changes the first entry from "win" to "lose" and adds a second. The mark in the
// first place must take the new state and be drawn in the new colour, not keep the one it was
// mounted with.
TEST(PlayerTitle, AMarkTakesItsResultsColourAndFollowsItsEntry) {
  Session s;
  home_view(s, R"({"calibration": {"total": 3, "left": 2, "statues": ["win"]}})");
  open_title(s);
  s.set("view_models.lobby_home_view.calibration.statues", parse_json(R"(["lose", "win"])", "x"));
  // Runs a frame after the list is replaced and before the row's children are counted and drawn.
  s.frame(1);
  const Control& row = s.get("calibration_marks");
  ASSERT_EQ(row.children().size(), 2u);
  EXPECT_EQ(state_names(*row.children()[0]).at(0), "lose");
  const draw::DrawList list = shared_test::drawn(s);
  const std::vector<draw::DrawItem> items = shared_test::items_of(list, *row.children()[0]);
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(to_json(Value(items[0].color)), to_json(Value(Color::rgba(0xBC2626FF))));
}

TEST(PlayerTitle, EachResultHasItsOwnMarkColour) {
  Session s;
  home_view(s,
            R"({"calibration": {"total": 5, "left": 1, "statues": ["win", "lose", "tie", ""]}})");
  open_title(s);
  const Control& row = s.get("calibration_marks");
  ASSERT_EQ(row.children().size(), 4u);
  const draw::DrawList list = shared_test::drawn(s);
  // Same order as the statues list above: colours[i] belongs to entry i, and the last one is for
  // the empty result. Reordering either list alone breaks the pairing.
  const std::uint32_t colours[] = {0x6DC24FFF, 0xBC2626FF, 0xDF7528FF, 0xC4C4C4FF};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::vector<draw::DrawItem> items = shared_test::items_of(list, *row.children()[i]);
    ASSERT_FALSE(items.empty()) << i;
    EXPECT_EQ(to_json(Value(items[0].color)), to_json(Value(Color::rgba(colours[i])))) << i;
  }
}

// The first click happens while the lesson flag is unset and must send no lesson line. Once the
// flag is true the same click adds lesson_completed between the flow event and the sound, and the
// order of the three lines is part of the check.
TEST(PlayerTitle, TheProfileTileOpensTheAccountAndCompletesItsLessonWhenEnabled) {
  Session s;
  open_title(s);
  s.click("profile_button");
  EXPECT_EQ(sent(s, true),
            (std::vector<std::string>{flow_line("lobby.account", "default"), sound_line("click")}));
  s.set("view_models.funnel_view.openProfileLessonEnabled", Value(true));
  s.take_output();
  s.click("profile_button");
  EXPECT_EQ(sent(s, true),
            (std::vector<std::string>{
                flow_line("lobby.account", "default"),
                R"({"lesson_completed":{"lesson":"open_profile","event":"lobby.account"}})",
                sound_line("click")}))
      << "its bubble is hidden";
}

TEST(PlayerTitle, TheHeldTileDimsItsName) {
  Session s;
  s.set("view_models.lobby_view.playerName", Value("Max"));
  open_title(s);
  // Draws the scene anew on each call, so it sees the colour at that moment. With nothing drawn it
  // returns "none", which matches neither expected colour and fails the test instead of indexing
  // an empty vector.
  auto name_color = [&] {
    const draw::DrawList list = shared_test::drawn(s);
    const std::vector<draw::DrawItem> items = shared_test::items_of(list, s.get("player_name"));
    return items.empty() ? std::string("none") : to_json(Value(items[0].color));
  };
  EXPECT_EQ(name_color(), to_json(Value(COLOR.WHITE)));
  s.press("profile_button");
  // A frame of zero length lets the press take effect before the drawing is read, without moving
  // time on.
  s.frame(0);
  EXPECT_EQ(name_color(), to_json(Value(COLOR.WHITE_ALPHA_05)));
  s.release("profile_button");
}

// The profile tile may grow with its content, so its width has just a lower bound. The trophy tile
// is therefore placed from the profile's measured right edge plus a gap of 16, not at a fixed x.
TEST(PlayerTitle, StandsAfterTheBackSlotInTheHeader) {
  Session s;
  home_view(s, R"({"trophyRoad": {"rating": 1}})");
  open_title(s);
  Laid laid(s);
  const layout::Rect title = laid.must("player_title");
  const layout::Rect profile = laid.must("profile_tile");
  const layout::Rect trophy = laid.must("trophy_road_tile");
  EXPECT_DOUBLE_EQ(title.h, 69);
  EXPECT_GE(profile.w, 236);
  EXPECT_DOUBLE_EQ(trophy.x, profile.x + profile.w + 16);
}

}  // namespace
}  // namespace ui
