// Avatar markers over the HUD host: roles and their colours, the player's own avatar, the edge
// marker off screen, the team-lead plate, the death animation, reactions, debuffs and the
// nickname line.
#include "client_ext/ui/battle/avatar_markers/marker.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"

namespace ui {
namespace {

using battle::S;
using battle_test::at;
const auto& AM = S.AVATAR_MARKER;
constexpr std::string_view kType = "AvatarMarkersComponent";

// The baseline is a living enemy straight ahead with a visible marker and nickname. Tests pass
// just the fields that differ, so changing a default here changes what many of them check.
Record avatar(Record extra = {}) {
  Record r{{"order", 1},
           {"visible", true},
           {"source_transform", at(0, 0, 10)},
           {"show_out_screen", true},
           {"is_player", false},
           {"is_squadmate", false},
           {"is_teammate", false},
           {"is_dead", false},
           {"player_id", 7},
           {"nickname", "Rex"},
           {"clan_tag", ""},
           {"show_nickname", true},
           {"show_marker", true},
           {"show_squad", false},
           {"ability_state", 0},
           {"show_team_lead", false},
           {"team_lead_score", 0},
           {"show_bomb", false},
           {"show_debuffs", false},
           {"debuffs", Value(list())}};
  // Fields of `extra` replace the defaults of the same name.
  r.merge(extra);
  return r;
}

class AvatarMarkers : public ::testing::Test, public battle_test::BattleSession {
 protected:
  // The HUD opens before any avatar exists, so every marker in these tests is made while the
  // screen is already running.
  void SetUp() override { open(); }
  EntityId make(Record extra = {}) { return add(kType, avatar(std::move(extra))); }
  // Needs at least one live avatar, since front() on an empty list is undefined. With several it
  // returns the first cell, which is why tests remove an avatar before making the next one they
  // look at.
  Control& marker() { return *cells("markers_overlay").front(); }
  Control& part(std::string_view name) { return get(marker(), name); }
  // The search by name goes depth first and returns the first match. Names such as "fill" are
  // looked up in more than one block, so the outer part picks which one is meant.
  Control& part(std::string_view within, std::string_view name) { return get(part(within), name); }
  // Runs a zero-length frame after the write, so the next check sees the new value without
  // animations moving on.
  void change(EntityId id, std::string_view field, const Value& v) { set(id, kType, field, v); }
};

TEST_F(AvatarMarkers, TakeTheirRolesColours) {
  struct Case {
    // Just the flags that set the role; an empty record keeps the enemy defaults.
    Record flags;
    std::string role;
    Color border, icon, death;
  };
  const Case cases[] = {
      {{{"is_squadmate", true}, {"is_teammate", true}},
       "squadmate",
       AM.BORDER_SQUADMATE_COLOR,
       AM.ICON_SQUADMATE_COLOR,
       AM.MARKER_SQUADMATE_COLOR},
      {{{"is_teammate", true}},
       "teammate",
       AM.BORDER_ALLY_COLOR,
       AM.ICON_ALLY_COLOR,
       AM.MARKER_ALLY_COLOR},
      {{}, "enemy", AM.BORDER_ENEMY_COLOR, AM.ICON_ENEMY_COLOR, AM.MARKER_ENEMY_COLOR},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.role);
    const EntityId id = make(c.flags);
    // The list is compared whole, so the order counts: the placement state comes first and the
    // role second.
    EXPECT_EQ(states(marker()), (std::vector<std::string>{"on_screen", c.role}));
    EXPECT_EQ(color(part("marker_icon", "fill")), c.icon);
    change(id, "show_team_lead", true);
    // color() gives nothing for a control that draws no items, so this check also proves that the
    // crown is drawn.
    EXPECT_EQ(color(part("on_screen_marker", "fill")), c.icon) << "the crown";
    change(id, "show_team_lead", false);
    // At x = -100 and depth 10 the avatar is far off the left side of the view, which brings up
    // the edge square. It moves back ahead before it dies.
    change(id, "source_transform", at(-100, 0, 10));
    EXPECT_EQ(color(part("edge_square")), c.border);
    change(id, "source_transform", at(0, 0, 10));
    change(id, "is_dead", true);
    // Half a second into the death animation the fill is being drawn, so it has a colour to read.
    session.frame(0.5);
    EXPECT_EQ(color(part("death_fill")), c.death);
    // Without this the next case's marker() would still return this avatar's cell.
    remove(id);
  }
}

TEST_F(AvatarMarkers, ThePlayersOwnAvatarNeverShowsTheIconBlock) {
  const EntityId id =
      make({{"is_player", true}, {"show_squad", true}, {"ability_state", 1}, {"player_id", 3}});
  // Both team flags are false here, which would otherwise make the role "enemy"; is_player takes
  // precedence.
  EXPECT_EQ(states(marker()).back(), "player");
  EXPECT_FALSE(part("marker").visible());
  // The reaction reaches this marker because pinger_id equals the avatar's player_id, 3.
  event("PingUIReactionEvent", {{"pinger_id", 3}, {"icon_state", "attack"}});
  session.frame(1);
  ASSERT_TRUE(part("ping_reaction").visible()) << "its reactions still show";
  EXPECT_EQ(color(part("ping_reaction")), AM.ICON_ME_COLOR);
  change(id, "is_dead", true);
  EXPECT_FALSE(part("death_marker").visible());
}

TEST_F(AvatarMarkers, OffScreenShowTheEdgeSquareOrTheCrownOnlyWhenAsked) {
  const EntityId id = make({{"source_transform", at(-100, 0, 10)}, {"show_out_screen", false}});
  // "hidden" is a placement state of its own, in which neither the on-screen nor the off-screen
  // block shows.
  EXPECT_EQ(states(marker()).front(), "hidden");
  EXPECT_FALSE(part("on_screen_marker").visible());
  EXPECT_FALSE(part("off_screen_marker").visible());

  change(id, "show_out_screen", true);
  // The square is 10 points high, so y = 355 puts its middle at 360, half the height of the
  // screen.
  EXPECT_EQ(states(marker()).front(), "off_screen");
  // Held at the left edge 20 points in; the safe area does not count.
  EXPECT_EQ(must_rect(part("edge_square")), (layout::Rect{20, 355, 10, 10}));

  change(id, "show_team_lead", true);
  // The crown takes the place of the edge square; the two never show together here.
  EXPECT_FALSE(part("edge_square").visible());
  EXPECT_TRUE(part("off_screen_marker", "team_lead_crown").visible());
}

TEST_F(AvatarMarkers, TheTeamLeadModeTurnsTheIconIntoAScorePlate) {
  make({{"team_lead_score", 1234.4}});
  // The mode changes after the marker was made, so the existing marker has to switch its sprite,
  // size and score in place.
  session.set("worlds.BattleWorld.BattleStateInfoSingleComponent.game_mode", Value("team_lead"));
  EXPECT_EQ(sprite(part("marker_icon", "fill")),
            "/client_ext/sprites/battle/markers_team_lead_plate.sprite");
  EXPECT_DOUBLE_EQ(must_rect(part("marker_icon")).w, 64);
  ASSERT_TRUE(part("team_lead_score").visible());
  // The plate shows a whole number: 1234.4 reads "1234".
  EXPECT_EQ(text(part("team_lead_score")), "1234");

  session.set("worlds.BattleWorld.BattleStateInfoSingleComponent.game_mode", Value("deathmatch"));
  EXPECT_EQ(sprite(part("marker_icon", "fill")), "/client_ext/sprites/battle/markers.sprite");
  // Outside this mode the icon is scaled by 0.9, to 57.6 points; the plate uses the full 64.
  EXPECT_DOUBLE_EQ(must_rect(part("marker_icon")).w, 64 * 0.9);
  EXPECT_FALSE(part("team_lead_score").visible());
}

TEST_F(AvatarMarkers, TheAbilityHighlightShowsOnlyForALivingAvatarWithItsAbilityReady) {
  const EntityId id = make({{"ability_state", 0}});
  EXPECT_FALSE(part("ult_highlight").visible());
  change(id, "ability_state", 2);
  ASSERT_TRUE(part("ult_highlight").visible());
  EXPECT_DOUBLE_EQ(must_rect(part("ult_highlight")).w, 64) << "at its natural size";
  // The ability state stays at 2, so death alone hides the highlight.
  change(id, "is_dead", true);
  EXPECT_FALSE(part("ult_highlight").visible());
}

TEST_F(AvatarMarkers, DeathPlaysOnceAlsoForAnAvatarThatIsDeadWhenItsMarkerIsMade) {
  // plays() counts matching transitions of any control in the whole log, so the test compares with
  // a count taken just before instead of with a fixed number.
  std::size_t before = plays("hidden", "visible");
  const EntityId dead = make({{"is_dead", true}});
  // make() already ran a zero-length frame, so the transition of a marker made dead is logged by
  // now.
  EXPECT_EQ(plays("hidden", "visible"), before + 1);
  EXPECT_FALSE(part("icon").visible());
  EXPECT_FALSE(part("reactions").visible());
  session.frame(0.5);
  EXPECT_GT(must_rect(part("death_marker")).w, 0) << "seen while the animation runs";
  session.frame(2);
  // A control scaled to nothing may have no rectangle at all or one of zero width; either passes.
  EXPECT_TRUE(!rect(part("death_marker")) || rect(part("death_marker"))->w == 0)
      << "scaled to nothing at its end";
  EXPECT_EQ(plays("hidden", "visible"), before + 1) << "once";
  remove(dead);

  // The log keeps the earlier play, so the base count is taken again.
  before = plays("hidden", "visible");
  const EntityId living = make();
  change(living, "is_dead", true);
  // Covers both steps since the count: making a living avatar must not play the transition, and
  // its death must play it exactly once.
  EXPECT_EQ(plays("hidden", "visible"), before + 1);
}

TEST_F(AvatarMarkers, ReactionsOfThisPlayerOnlyOneAtATimeForTenSeconds) {
  // show_squad alone is enough to keep the reactions showing while show_marker is off.
  make({{"player_id", 7}, {"show_squad", true}, {"show_marker", false}});
  event("PingUIReactionEvent", {{"pinger_id", 8}, {"icon_state", "attack"}});
  EXPECT_TRUE(cells("reactions").empty()) << "another player's reaction";
  event("PingUIReactionEvent", {{"pinger_id", 7}, {"icon_state", "attack"}});
  session.frame(1);
  ASSERT_EQ(cells("reactions").size(), 1u);
  EXPECT_EQ(sprite(*cells("reactions")[0]), "/client_ext/sprites/battle/ping_attack.sprite");
  session.frame(4);
  // The second reaction comes 5 s after the first and replaces it, so there is still one cell.
  event("PingUIReactionEvent", {{"pinger_id", 7}, {"icon_state", "cover_me"}});
  session.frame(1);
  ASSERT_EQ(cells("reactions").size(), 1u);
  EXPECT_EQ(sprite(*cells("reactions")[0]), "/client_ext/sprites/battle/ping_cover_me.sprite");
  EXPECT_DOUBLE_EQ(must_rect(*cells("reactions")[0]).w, 26);
  // This frame ends 14.9 s after the first reaction and 9.9 s after the second. The first one's
  // ten seconds ran out on the way, and that must not take the second away.
  session.frame(8.9);
  EXPECT_EQ(cells("reactions").size(), 1u);
  session.frame(0.1);
  EXPECT_TRUE(cells("reactions").empty()) << "given back 10 s after the second reaction";
}

TEST_F(AvatarMarkers, WithoutMarkerOrSquadFlagTheIconAndReactionsHideAndTheRestFollowsItsFlags) {
  make({{"show_marker", false}, {"show_squad", false}, {"show_bomb", true}, {"clan_tag", "ABC"}});
  EXPECT_FALSE(part("marker").visible());
  EXPECT_FALSE(part("reactions").visible());
  EXPECT_TRUE(part("bomb_marker").visible());
  EXPECT_TRUE(part("nickname_line").visible());
  // The brackets and the trailing space belong to the tag's own text, so the nickname can follow
  // directly.
  EXPECT_EQ(text(part("clan_tag")), "[ABC] ");
  EXPECT_EQ(text(part("nickname")), "Rex");
}

TEST_F(AvatarMarkers, DebuffsStandRightOfTheBombDotAsFramesOfTheDebuffSprite) {
  const EntityId id =
      make({{"show_bomb", true}, {"show_debuffs", true}, {"debuffs", Value(list(3, 7))}});
  // One cell for each number in the list; the number itself is the frame of the sprite.
  const std::vector<Control*> icons = cells("debuffs_container");
  ASSERT_EQ(icons.size(), 2u);
  const auto first = items(*icons[0]), second = items(*icons[1]);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].sprite->frame, 3);
  EXPECT_EQ(second[0].sprite->frame, 7);
  const layout::Rect a = must_rect(*icons[0]), b = must_rect(*icons[1]);
  EXPECT_EQ(a.w, 15);
  // The icons are 15 points wide with a gap of 2 between them.
  EXPECT_EQ(b.x - a.right(), 2);
  EXPECT_GE(a.x, must_rect(part("bomb_marker")).right());
  change(id, "clan_tag", Value(""));
  EXPECT_EQ(text(part("clan_tag")), "");
}

}  // namespace
}  // namespace ui
