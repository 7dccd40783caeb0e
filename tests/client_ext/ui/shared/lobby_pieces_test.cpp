/*
 * Checks the pieces that a lobby screen is put together from: achievement tiles, holders for
 * injected screens, and the character cell. `Pieces` fills the view model, opens the fixture
 * screen in the `Lobby` flow state and throws away the output produced so far. Each test then
 * starts from its own fresh session, reads what the controls show, and compares the lines sent
 * after a click.
 */
#include "tests/fixtures/lobby_pieces.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::shown_text;

// The title and the count are the same for each achievement, so the tiles differ just by name and
// by the three flags. The name matters to the tests, which look up a tile's control by it.
Value achievement(std::string_view name, bool locked, bool hidden, bool favorite) {
  return Record{{"title", "Sharpshooter"},
                {"name", std::string(name)},
                {"description", "Win 10 battles"},
                {"frame", "/client_ext/sprites/achievements/gold.sprite"},
                {"locked", locked},
                {"hidden", hidden},
                {"favorite", favorite},
                {"count", 1200}};
}

// Holds the opened session as a public member, which the tests use directly as `p.s`.
class Pieces {
 public:
  Pieces() {
    // One plain favourite and one that is both locked and hidden, so the two tiles show opposite
    // looks.
    s.set("view_models.pieces_view.achievements",
          Value(list(achievement("sharpshooter", false, false, true),
                     achievement("survivor", true, true, false))));
    s.set("view_models.pieces_view.hero",
          Value(Record{{"name", "rex"},
                       {"title", "Rex"},
                       {"rank", Record{{"thumbnailPath", "/client_ext/sprites/ranks/3.sprite"},
                                       {"progress", 0.25}}},
                       {"thumbnailPath", "/client_ext/sprites/characters/rex.sprite"},
                       {"level", 3},
                       {"levelMax", 10},
                       {"locked", false},
                       {"craft", Record{{"hasDiscount", true}, {"hasFree", false}}}}));
    // The state is added before the screen is opened under it; the character event later carries
    // this state's name.
    s.client().flow().add_state("Lobby");
    s.open(fixtures::kLobbyPieces, "Lobby");
    s.frame(0.1);
    // Drops the output of opening, so that a test comparing the sent lines sees just what its own
    // actions caused.
    s.take_output();
  }
  Session s;
};

TEST(AchievementCell, ItShowsItsValuesAndALockedLook) {
  Pieces p;
  EXPECT_EQ(shown_text(p.s, "first_tile/texts/title"), Value("Sharpshooter"));
  // The count of 1200 is shown with a thousands separator and an `x` in front.
  EXPECT_EQ(shown_text(p.s, "first_tile/texts/count"), Value("x1,200"));
  EXPECT_TRUE(p.s.get("first_tile/favorite").visible());
  EXPECT_FALSE(p.s.get("first_tile/lock").visible());
  EXPECT_EQ(p.s.runtime().eval(p.s.get("sharpshooter"), state_var("tile_color")),
            Value(COLOR.WHITE));
  // Locked and hidden: dimmed, the lock over it, the texts away.
  EXPECT_TRUE(p.s.get("second_tile/lock").visible());
  EXPECT_FALSE(p.s.get("second_tile/texts").visible());
  EXPECT_FALSE(p.s.get("second_tile/favorite").visible());
  EXPECT_EQ(p.s.runtime().eval(p.s.get("survivor"), state_var("tile_color")),
            Value(COLOR.WHITE_ALPHA_05));
}

TEST(LobbyHolders, TheyStandInOrderAndTakeWhatTheFlowInjects) {
  Pieces p;
  const Control& lobby = *p.s.screens().front();
  std::vector<std::string> names;
  for (const auto& child : lobby.children()) names.push_back(child->name());
  // The order of the children is part of the check, so moving a holder in the fixture fails here
  // even if nothing else changes.
  EXPECT_EQ(names, (std::vector<std::string>{"first_tile", "second_tile", "cell",
                                             "matchmaking_panel_holder", "invite_dialog_mountpoint",
                                             "popup_messages_mountpoint"}));
  // The panel holder carries the matchmaking panel itself.
  EXPECT_EQ(p.s.get("matchmaking_panel_holder").children().size(), 1u);
  // Injected screens add up instead of replacing one another: one injection leaves one child, and
  // two of the same screen into the popup mountpoint leave two.
  p.s.inject("client_ext.ui.empty", "invite_dialog_mountpoint");
  p.s.inject("client_ext.ui.empty", "popup_messages_mountpoint");
  p.s.inject("client_ext.ui.empty", "popup_messages_mountpoint");
  EXPECT_EQ(p.s.get("invite_dialog_mountpoint").children().size(), 1u);
  EXPECT_EQ(p.s.get("popup_messages_mountpoint").children().size(), 2u);
}

TEST(DarkCharacterCell, ItShowsTheCharacterAndSendsItsEvent) {
  Pieces p;
  EXPECT_EQ(shown_text(p.s, "cell/content/title"), Value("Rex"));
  EXPECT_TRUE(p.s.get("cell/content/rank_icon").visible());
  EXPECT_TRUE(p.s.get("cell/content/badge_discount").visible());
  // Level 3 of 10 on an unlocked character gives `incomplete`.
  EXPECT_EQ(to_json(p.s.describe(p.s.get("cell/content/state_icon")).get("states")),
            R"(["incomplete"])");
  p.s.click("rex");
  // The flow event comes first and the click sound second; the comparison is exact, so an extra
  // line or another order fails.
  EXPECT_EQ(
      shared_test::sent(p.s),
      (std::vector<std::string>{
          R"({"flow_event":{"name":"character","data":{"characterName":"rex"},"target":"default","state":"Lobby"}})",
          shared_test::sound_line("click")}));
  // Locked: the picture greys and the sign shows the lock; no discount, no badge.
  p.s.set("view_models.pieces_view.hero.locked", Value(true));
  // No frame runs between these changes and the checks, so the new values have to show at once.
  // The level is still 3 of 10, which means the lock takes precedence over it in the sign.
  p.s.set("view_models.pieces_view.hero.craft.hasDiscount", Value(false));
  EXPECT_EQ(p.s.runtime().eval(p.s.get("rex"), state_var("thumbnail_color")), Value(COLOR.GRAY));
  EXPECT_EQ(to_json(p.s.describe(p.s.get("cell/content/state_icon")).get("states")),
            R"(["locked"])");
  EXPECT_FALSE(p.s.get("cell/content/badge_discount").visible());
}

}  // namespace
}  // namespace ui
