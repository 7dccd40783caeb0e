/*
 * Pins the battle style table `S` to literal values, so that a changed, added or dropped key shows
 * up as a failing test. `group_cases` pairs the entries of each group with the expected ones, and
 * both the key comparison and the search for fonts without a colour run over that one list.
 * `KILLFEED` is compared apart, because it nests the `CELL` record. The other tests cover what a
 * plain comparison doesn't show: reading groups as records, passing anchors to `Anchor`, alpha
 * bytes, and offsets derived from one another.
 */
#include "client_ext/ui/battle/styles.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib/anchor.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/record.hpp"
#include "tests/client_ext/ui/stdlib/style_table_expect.hpp"

namespace ui::battle {
namespace {

using ui::testing::BATTLE_FACE;
using ui::testing::expect_style_table;
using ui::testing::ExpectedEntry;
using ui::testing::font_record;
using ui::testing::hex_bytes;
using ui::testing::REGULAR_FACE;

// These constants name colours that several groups share. They are written out here and not read
// from `S`, otherwise the comparison would check the table against itself.
const Color kWhite(1, 1, 1, 1);
const Color kYellow(1, 1, 0, 1);
// The ally and enemy pair of the panels, capture points and grenade markers has an alpha of 0.9.
// The avatar marker's borders and icons use the opaque bright pair below, so the two pairs can't
// be swapped.
const Color kAllyBlue(0.16, 0.56, 0.92, 0.9);
const Color kEnemyRed(0.9, 0.09, 0.05, 0.9);
// Expected under the `ME` keys for borders, icons, pointers, the minimap and the kill feed.
// `MARKER_ME_COLOR` in `AVATAR_MARKER` is the exception: it equals `MARKER_ALLY_COLOR`.
const Color kOwnGold = Color::rgba(0xEAC547ff);
// The same holds for the squadmate keys, where `MARKER_SQUADMATE_COLOR` has a paler, translucent
// green of its own.
const Color kSquadGreen = Color::rgba(0x00D500ff);
const Color kBrightAllyBlue(0.16, 0.67, 0.99, 1);
const Color kBrightEnemyRed(0.91, 0.12, 0.08, 1);
// Stands in for a bare `true` in the font calls below; a plain `false` there means not bold.
constexpr bool kBold = true;

// Builds the record a font entry must equal. Leaving out the colour expects a font without one,
// which is not the same as expecting white: `OnlyTheNamedFontsCarryNoColour` lists the fonts for
// which that is right.
Value battle_font(double size, bool bold, std::optional<Color> color = std::nullopt) {
  return font_record(BATTLE_FACE, size, bold, false, color);
}
// The same with the regular face, which among these groups only `WINNER_MARKER` uses.
Value regular_font(double size, bool bold, std::optional<Color> color = std::nullopt) {
  return font_record(REGULAR_FACE, size, bold, false, color);
}

// The name labels failures and forms the prefix of the names that the font scan collects, so it
// has to be the group's path in `S`, as in `KILLFEED.CELL`.
struct GroupCase {
  const char* name;
  // Taken from `S` when the case is built; `expected` holds the hand-written counterpart.
  StyleEntries actual;
  std::vector<ExpectedEntry> expected;
};

// Lists fifteen cases, though not quite the fifteen top-level groups: `KILLFEED` is represented by
// its nested `CELL`, and its own two keys are compared in
// `KillfeedHoldsItsAnchorAndTheNestedCellRecord`. When a style value changes on purpose, its
// literal here has to change with it. A new group needs a case here as well as a name in
// `HoldExactlyTheFifteenGroupsInOrder`; with the name alone, neither its keys nor its fonts would
// be looked at.
std::vector<GroupCase> group_cases() {
  return {
      {"KILL_NOTIFICATIONS",
       S.KILL_NOTIFICATIONS.entries(),
       {
           {"FONT", battle_font(29, kBold, kWhite)},
           {"ALLY_COLOR", kAllyBlue},
           {"ENEMY_COLOR", kEnemyRed},
       }},
      {"SCORES_PANEL",
       S.SCORES_PANEL.entries(),
       {
           {"TOP_OFFSET", 40},
           {"TOP_OVERLAY_OFFSET", 70},
           {"HEIGHT", 25},
           {"PROGRESS_WIDTH", 170},
           {"PROGRESS_HEIGHT", 18},
           {"PROGRESS_FONT", battle_font(20, false, kWhite)},
           {"SCORE_WIDTH", 62},
           {"SCORE_HEIGHT", 28},
           {"SCORE_FONT", battle_font(34, kBold, kWhite)},
           {"PROGRESS_ALLY_COLOR", kAllyBlue},
           {"PROGRESS_ENEMY_COLOR", kEnemyRed},
           {"PROGRESS_BACKGROUND_COLOR", Color(0.85, 0.85, 0.85, 0.3)},
           {"TARGET_HEIGHT", 12},
           {"TIMER_WIDTH", 95},
           {"TIMER_FONT", battle_font(19, false, kWhite)},
           {"TARGET_FONT", battle_font(12, false, kWhite)},
           {"INVULNERABILITY_TIMER_FONT", battle_font(14, false, kWhite)},
           {"GAME_MODE_FONT", battle_font(22, false, kWhite)},
           {"WAIT_TIMER_FONT", battle_font(22, false, kYellow)},
           {"CAPTURE_POINT_SIZE", 26},
           {"CAPTURE_POINT_ALLY_COLOR", kAllyBlue},
           {"CAPTURE_POINT_ENEMY_COLOR", kEnemyRed},
           {"CAPTURE_POINT_BACKGROUND_COLOR", Color(0.15, 0.15, 0.15, 0.8)},
           {"CAPTURE_POINT_CONTOUR_BACKGROUND_COLOR", Color(1, 1, 1, 1)},
           {"CAPTURE_POINT_FONT", battle_font(14, false, kWhite)},
       }},
      {"PLAYER_PANEL",
       S.PLAYER_PANEL.entries(),
       {
           {"BOTTOM_OFFSET", 10},
           {"HEIGHT", 28},
           {"HP_WIDTH", 214},
           {"EQUIP_WIDTH", 92},
           {"ICON_SIZE", 14},
           {"SPACING", 4},
           {"PROGRESS_AP_COLOR", rgba(0xffffffff)},
           {"PROGRESS_HP_COLOR", rgba(0xffff00ff)},
           {"PROGRESS_BACKGROUND_COLOR", Color(0.15, 0.15, 0.15, 1)},
           {"PROGRESS_FONT", battle_font(14, kBold, kWhite)},
           {"ICON_COLOR", kWhite},
       }},
      {"WEAPON_PANEL",
       S.WEAPON_PANEL.entries(),
       {
           {"BOTTOM_OFFSET", 44},
           {"WIDTH", 128},
           {"HEIGHT", 49},
           {"SPACING", 0},
           {"SELECTION_ICON_WIDTH", 30},
           {"SELECTION_ICON_HEIGHT", 16},
           {"SELECTION_ICON_COLOR", Color(0.8, 0.8, 0.8, 1)},
           {"SELECTED_COLOR", Color(0.2, 0.2, 0.2, 1)},
           {"NORMAL_COLOR", Color(0.8, 0.8, 0.8, 0.7)},
           {"SELECTION_BORDER", 1.5},
           {"SELECTION_BORDER_COLOR", rgba(0xd4d5d6ff)},
           {"AMMO_FONT", battle_font(18, kBold, kWhite)},
           {"STOCK_FONT", battle_font(12, false, kWhite)},
           {"NAME_FONT", battle_font(12, false, kWhite)},
       }},
      {"EFFECTS_PANEL",
       S.EFFECTS_PANEL.entries(),
       {
           {"BOTTOM_OFFSET", 104},
           {"SPACING", 10},
           {"SIZE", 26},
           {"EFFECT_BACKGROUND_COLOR", Color(0.7, 0.7, 0.7, 0.9)},
           {"EFFECT_POSITIVE_COLOR", Color(0.56, 0.92, 0.16, 0.9)},
           {"EFFECT_NEGATIVE_COLOR", kEnemyRed},
           {"ICON_SIZE", 20},
       }},
      {"AVATAR_MARKER",
       S.AVATAR_MARKER.entries(),
       {
           {"NICK_HEIGHT", 20},
           {"NICK_FONT", battle_font(14, false)},
           {"CLAN_TAG_FONT", battle_font(14, false, kYellow)},
           {"NICK_SHADOW_COLOR", Color(0.2, 0.2, 0.2, 1)},
           {"CLAN_TAG_SHADOW_COLOR", Color(0.2, 0.2, 0.2, 1)},
           {"PROGRESS_HEIGHT", 11},
           {"EQUIP_WIDTH", 14},
           {"HP_WIDTH", 70},
           {"HP_SEGMENT_SPACE", 2},
           {"HP_SEGMENT_AMOUNT", 25},
           {"PARTIAL_HP_SEGMENT", true},
           {"SPACING", 3},
           {"BORDER", 2},
           {"PROGRESS_SQUADMATE_COLOR", kSquadGreen},
           {"PROGRESS_ALLY_COLOR", Color(0, 196 / 255.0, 1, 1)},
           {"PROGRESS_ENEMY_COLOR", Color(1, 0.25, 0.25, 1)},
           {"PROGRESS_SQUADMATE_BACKGROUND_COLOR", Color(0, 42 / 255.0, 122 / 255.0, 1)},
           {"PROGRESS_ALLY_BACKGROUND_COLOR", Color(0, 42 / 255.0, 122 / 255.0, 1)},
           {"PROGRESS_ENEMY_BACKGROUND_COLOR", Color(0.5, 0.1, 0.1, 1)},
           {"BORDER_ME_COLOR", kOwnGold},
           {"BORDER_SQUADMATE_COLOR", kSquadGreen},
           {"BORDER_ALLY_COLOR", kBrightAllyBlue},
           {"BORDER_ENEMY_COLOR", kBrightEnemyRed},
           {"ICON_SQUADMATE_COLOR", kSquadGreen},
           {"ICON_ME_COLOR", kOwnGold},
           {"ICON_ALLY_COLOR", kBrightAllyBlue},
           {"ICON_ENEMY_COLOR", kBrightEnemyRed},
           {"ICON_WIDTH", 48},
           {"ICON_HEIGHT", 24},
           {"MARKER_SQUADMATE_COLOR", Color(0.74, 1, 0.7, 0.7)},
           {"MARKER_ME_COLOR", Color(0.16, 0.83, 0.99, 0.7)},
           {"MARKER_ALLY_COLOR", Color(0.16, 0.83, 0.99, 0.7)},
           {"MARKER_ENEMY_COLOR", Color(0.91, 0.12, 0.08, 0.7)},
           {"DEBUFF_ICON_SIZE", 15},
           {"DEBUFF_ICON_COLOR", kWhite},
           {"ULT_LOADING_SIZE", 0.0},
           {"ULT_LOADING_VISIBLE", false},
           {"ULT_READY_SIZE", 1.0},
           {"ULT_READY_VISIBLE", true},
       }},
      {"SAFE_RING_OVERLAY",
       S.SAFE_RING_OVERLAY.entries(),
       {
           {"CURRENT_RING_COLOR", Color(0.7, 1, 0.7, 0.4)},
           {"NEXT_RING_COLOR", Color(0, 1, 0, 0.4)},
       }},
      {"CAPTURE_MARKER",
       S.CAPTURE_MARKER.entries(),
       {
           {"CAPTURE_POINT_SIZE", 26},
           {"CAPTURE_POINT_ALLY_COLOR", kAllyBlue},
           {"CAPTURE_POINT_ENEMY_COLOR", kEnemyRed},
           {"CAPTURE_POINT_BACKGROUND_COLOR", Color(0.15, 0.15, 0.15, 0.8)},
           {"CAPTURE_POINT_CONTOUR_BACKGROUND_COLOR", Color(1, 1, 1, 1)},
           {"CAPTURE_POINT_FONT", battle_font(14, false, kWhite)},
           {"CAPTURE_POINT_INDENT_TO_BORDER", 25},
           {"CAPTURE_POINT_TEXT_VSIZE", 17},
       }},
      {"GRENADE_MARKER",
       S.GRENADE_MARKER.entries(),
       {
           {"GRENADE_MARKER_SIZE", 26},
           {"GRENADE_MARKER_ALLY_COLOR", kAllyBlue},
           {"GRENADE_MARKER_ENEMY_COLOR", kEnemyRed},
           {"GRENADE_MARKER_NOT_THROWN_COLOR", Color(0.5, 0.5, 0.5, 1)},
       }},
      {"WINNER_MARKER",
       S.WINNER_MARKER.entries(),
       {
           {"MVP_FONT", regular_font(28, kBold, kWhite)},
           {"PLAYER_NAME_FONT", regular_font(25, false, kWhite)},
           {"CLAN_TAG_FONT", regular_font(20, false, kWhite)},
           {"FRIEND_REQUEST_FONT", regular_font(24, false)},
           {"FRIEND_REQUEST_BG_COLOR", rgba(0xb69b00ff)},
           {"POINTER_ME_COLOR", kOwnGold},
           {"POINTER_SQUADMATE_COLOR", kSquadGreen},
       }},
      {"AIM",
       S.AIM.entries(),
       {
           {"DASH_THICKNESS", 2.5},
           {"DASH_LENGTH", 13.5},
           {"MISS_DASH_LENGTH", 10},
           {"BLOCK_COLOR", Color(1, 0, 0, 1)},
           {"RELOAD_SIZE", 35},
           {"RELOAD_COLOR", kWhite},
           {"RELOAD_BACKGROUND_COLOR", Color(0, 0, 0, 0.3)},
           {"SHOOT_COOLDOWN_SIZE", 25},
           {"AUTOSHOOTING_COOLDOWN_COLOR", kWhite},
           {"AUTOSHOOTING_COOLDOWN_BACKGROUND_COLOR", Color(0, 0, 0, 0.3)},
           {"OUTGOING_HIT_RADIUS", 10},
           {"OUTGOING_HIT_DASH_THICKNESS", 2},
           {"OUTGOING_HIT_DASH_LENGTH", 7},
           {"OUTGOING_HIT_COLOR", kWhite},
           {"OUTGOING_HIT_FATAL_COLOR", Color(1, 0, 0, 1)},
       }},
      {"MINIMAP",
       S.MINIMAP.entries(),
       {
           {"ANCHOR", Record{{"left", 30}, {"top", 30}}},
           {"SIZE", 200},
           {"COLOR", Color(1, 1, 1, 0.7)},
           {"BORDER", 4},
           {"BORDER_COLOR", rgba(0xdfedf9ff)},
           {"AVATAR_MARKER_SIZE", 24},
           {"AVATAR_MARKER_ME_COLOR", kOwnGold},
           {"AVATAR_MARKER_ME_COPY_COLOR", rgba(0x45d9edff)},
           {"AVATAR_MARKER_SQUADMATE_COLOR", kSquadGreen},
           {"AVATAR_MARKER_ALLY_COLOR", kAllyBlue},
           {"AVATAR_MARKER_ENEMY_COLOR", kEnemyRed},
           {"CAPTURE_MARKER_SIZE", 16},
           {"CAPTURE_MARKER_ALLY_COLOR", kAllyBlue},
           {"CAPTURE_MARKER_ENEMY_COLOR", kEnemyRed},
           {"CAPTURE_MARKER_FREE_COLOR", Color(0.5, 0.5, 0.5, 0.8)},
       }},
      {"KILLFEED.CELL",
       S.KILLFEED.CELL.entries(),
       {
           {"WIDTH", 250},
           {"HEIGHT", 20},
           {"ME_COLOR", kOwnGold},
           {"SQUADMATE_COLOR", kSquadGreen},
           {"TEAMMATE_COLOR", Color(0.37, 0.69, 0.88, 1)},
           {"ENEMY_COLOR", Color(0.91, 0.28, 0.25, 1)},
           {"BG_COLOR", Color(0.15, 0.15, 0.15, 0)},
           {"FONT", battle_font(12, kBold)},
       }},
      {"DAMAGE_NOTIFICATIONS",
       S.DAMAGE_NOTIFICATIONS.entries(),
       {
           {"FONT", battle_font(17, kBold)},
           {"HEAD_FONT", battle_font(25, kBold)},
       }},
      {"KILLS_SCORE", S.KILLS_SCORE.entries(), {{"BOTTOM_OFFSET", 135}}},
  };
}

// Walks the table's own enumeration, so a group that is declared but not enumerated fails as well.
TEST(BattleStyles, HoldExactlyTheFifteenGroupsInOrder) {
  std::vector<std::string_view> names;
  for (const StyleEntry& e : S.entries()) {
    names.push_back(e.name);
    // A bare number or colour at the top level fails here: the outer table may hold nothing but
    // groups.
    EXPECT_TRUE(e.value.is_record()) << e.name;
  }
  // Comparing vectors makes the order count, so swapping two groups fails even with the same set
  // of names.
  EXPECT_EQ(names, (std::vector<std::string_view>{
                       "KILL_NOTIFICATIONS", "SCORES_PANEL", "PLAYER_PANEL", "WEAPON_PANEL",
                       "EFFECTS_PANEL", "AVATAR_MARKER", "SAFE_RING_OVERLAY", "CAPTURE_MARKER",
                       "GRENADE_MARKER", "WINNER_MARKER", "AIM", "MINIMAP", "KILLFEED",
                       "DAMAGE_NOTIFICATIONS", "KILLS_SCORE"}));
}

// Goes through the cases one by one, passing the group's name along to tell which table a mismatch
// belongs to.
TEST(BattleStyles, EveryGroupHoldsExactlyItsKeys) {
  for (const GroupCase& g : group_cases()) expect_style_table(g.actual, g.expected, g.name);
}

TEST(BattleStyles, KillfeedHoldsItsAnchorAndTheNestedCellRecord) {
  // The expected `CELL` is built from the table itself, so this checks that the record is nested
  // under the right key next to `ANCHOR`. The cell's values are held to literals by the
  // `KILLFEED.CELL` case in `group_cases`.
  expect_style_table(S.KILLFEED.entries(),
                     {
                         {"ANCHOR", Record{{"right", 30}, {"top", 30}}},
                         {"CELL", style_record(S.KILLFEED.CELL.entries())},
                     },
                     "KILLFEED");
}

// A group's record form is what the enumeration of the whole table hands on.
TEST(BattleStyles, GroupsReadAsRecordsByKey) {
  // The assignment turns the typed group into a generic value, after which its fields are reached
  // by key and no longer by member.
  const Value minimap = S.MINIMAP;
  EXPECT_EQ(minimap.get("BORDER"), Value(4));
  EXPECT_EQ(minimap.get("ANCHOR").get("left"), Value(30));
  const Value killfeed = S.KILLFEED;
  EXPECT_EQ(killfeed.get("CELL").get("WIDTH"), Value(250));
  // The cell must hold its own keys alone: the `ANCHOR` of the enclosing `KILLFEED` must not show
  // up in it.
  EXPECT_FALSE(present(killfeed.get("CELL").get("ANCHOR")));
}

// The anchor records are props of the anchor rule, passed whole to `Anchor`, which switches on
// only the sides they name.
TEST(BattleStyles, AnchorRecordsSwitchOnOnlyTheirSides) {
  // Pairs the node that `Anchor` makes from a style record with the sides that should be on.
  struct Case {
    const char* group;
    Node anchor;
    std::set<std::string> sides;
  };
  // The two records differ in one side: the minimap hangs from the top left corner, the kill feed
  // from the top right. If `Anchor` added a default for an unnamed side, the set would gain a
  // third name.
  const Case cases[] = {
      {"MINIMAP", Anchor(S.MINIMAP.ANCHOR), {"top", "left"}},
      {"KILLFEED", Anchor(S.KILLFEED.ANCHOR), {"top", "right"}},
  };
  for (const Case& c : cases) {
    std::set<std::string> on;
    // Looks at all named props of the node, not just the expected sides, so a surplus one is
    // caught by the set comparison below. Both records use 30 throughout, which is why one value
    // serves for every side.
    for (const auto& [key, value] : c.anchor.data().named()) {
      on.insert(key);
      EXPECT_EQ(value, Value(30)) << c.group << "." << key << "\n" << dump(c.anchor);
    }
    // A set is compared because the order in which the node keeps its props does not matter.
    EXPECT_EQ(on, c.sides) << dump(c.anchor);
  }
}

// A font without a colour leaves the colour to whoever draws the text, so dropping one by accident
// would go unnoticed in the table. The test therefore names the five fonts that may lack it; a
// sixth, or one of the five gaining a colour, fails.
TEST(BattleStyles, OnlyTheNamedFontsCarryNoColour) {
  std::set<std::string> colourless;
  // Recognises a font by its `face_set` key and not by its name, so numbers, colours and records
  // such as `MINIMAP.ANCHOR` are passed over. It looks one level deep, which suffices because
  // `KILLFEED.CELL` has a case of its own.
  const auto scan = [&](std::string_view group, const StyleEntries& entries) {
    for (const StyleEntry& e : entries)
      if (e.value.is_record() && present(e.value.get("face_set")) && !present(e.value.get("color")))
        colourless.insert(std::string(group) + "." + std::string(e.name));
  };
  for (const GroupCase& g : group_cases()) scan(g.name, g.actual);
  // The names are the case's name and the key joined by a dot, so the nested cell's font reads
  // `KILLFEED.CELL.FONT`.
  EXPECT_EQ(colourless,
            (std::set<std::string>{"WINNER_MARKER.FRIEND_REQUEST_FONT", "AVATAR_MARKER.NICK_FONT",
                                   "KILLFEED.CELL.FONT", "DAMAGE_NOTIFICATIONS.FONT",
                                   "DAMAGE_NOTIFICATIONS.HEAD_FONT"}));
}

TEST(BattleStyles, AvatarMarkerUsesItsOwnAllyBlueAndBrightTeamColours) {
  // The green part is given as 196 / 255, which must come back as exactly 196, or 0xC4, with blue
  // and alpha at 0xFF.
  EXPECT_EQ(hex_bytes(S.AVATAR_MARKER.PROGRESS_ALLY_COLOR.to_rgba()), "0x00C4FFFF");
  // Two groups use the key `PROGRESS_ALLY_COLOR` for different blues; this fails if one is made an
  // alias of the other.
  EXPECT_NE(S.AVATAR_MARKER.PROGRESS_ALLY_COLOR, S.SCORES_PANEL.PROGRESS_ALLY_COLOR);
  // `to_rgba` puts the alpha in the lowest byte, so the mask checks that these four are fully
  // opaque, unlike the 0.9 of the shared team colours.
  for (const Color c : {S.AVATAR_MARKER.BORDER_ALLY_COLOR, S.AVATAR_MARKER.BORDER_ENEMY_COLOR,
                        S.AVATAR_MARKER.ICON_ALLY_COLOR, S.AVATAR_MARKER.ICON_ENEMY_COLOR})
    EXPECT_EQ(c.to_rgba() & 0xFFu, 0xFFu) << hex_bytes(c.to_rgba());
}

TEST(BattleStyles, FeedLinesDrawNoBackground) {
  // The colour keeps 0.15 in red, green and blue, so it is the zero alpha byte, not a zero colour,
  // that makes the background vanish.
  EXPECT_EQ(S.KILLFEED.CELL.BG_COLOR.to_rgba() & 0xFFu, 0u);
}

TEST(BattleStyles, StackedBottomOffsetsAreSumsOfTheRowsBelow) {
  // Checked while compiling, which needs `S` to stay usable in constant expressions. The sums are
  // 30 + 10 + 4 = 44 and 60 + 44 = 104, the same numbers `group_cases` spells out, so moving the
  // weapon panel has to move the effects panel with it.
  static_assert(S.WEAPON_PANEL.BOTTOM_OFFSET == 30 + 10 + 4);
  static_assert(S.EFFECTS_PANEL.BOTTOM_OFFSET == 60 + S.WEAPON_PANEL.BOTTOM_OFFSET);
  EXPECT_EQ(Value(S.KILLS_SCORE.BOTTOM_OFFSET), Value(135));
}

TEST(BattleStyles, MinimapColourKeyIsNotTheColourTable) {
  // The member `COLOR` of the minimap and the global table `COLOR` share a name. The member is
  // white at alpha 0.7: 0.7 * 255 is about 178.5 and the byte kept is 178, or 0xB2.
  EXPECT_EQ(hex_bytes(S.MINIMAP.COLOR.to_rgba()), "0xFFFFFFB2");
  // Outside the group the name still means the colour table, whose white is fully opaque.
  EXPECT_EQ(COLOR.WHITE.to_rgba(), 0xFFFFFFFFu);
}

}  // namespace
}  // namespace ui::battle
