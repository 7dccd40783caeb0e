// The character selection dialog in the HUD stand-in's pop-up mountpoint: when it shows, the
// round banner, the class row, the countdown and the respawn button, and where Esc goes.
#include "client_ext/ui/battle/class_selection/dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "tests/client_ext/ui/battle/class_selection/class_selection_data.hpp"
#include "tests/client_ext/ui/battle/popup_session.hpp"

namespace ui {
namespace {

using battle::class_selection::DIALOG_KEY;
using battle_test::flow;
using battle_test::kClasses;
using battle_test::kClickSound;

// Opens the dialog on the shared data; classes() changes one field of the class selection
// component, such as "time_to_spawn". Table rows build their own instance, so they do not depend
// on their order.
struct Dialog : battle_test::PopupSession {
  Dialog() : PopupSession(DIALOG_KEY, battle_test::kClassSelectionData) {}
  void classes(std::string_view field, const Value& v) {
    set(std::string(kClasses) + "." + std::string(field), v);
  }
};

// Visibility follows the truth of the flag and not its type: the number 1 shows the dialog, while
// a removed flag counts as false.
TEST(ClassSelectionDialog, ShowsWhileItsFlowStateIsActive) {
  struct Case {
    const char* label;
    Value active;  // absent: the flag removed
    bool shown;
  };
  const Case cases[] = {
      {"active", Value(true), true},
      {"left", Value(false), false},
      {"never named", Value(), false},
      {"a truthy number", Value(1), true},
  };
  for (const Case& c : cases) {
    Dialog d;
    d.set("flow.active_states.BattleSelectClass", c.active);
    EXPECT_EQ(d.shown("class_selection"), c.shown) << c.label;
    EXPECT_EQ(d.shown("characters_dialog"), c.shown) << c.label;
  }
}

// The rules are tried in order: a battle of one round, the first selection, the last round, one
// point short of the target, then the plain number. The third row satisfies two of them, since
// index 2 is the last of 3 and score 2 is one short of 3, and the last round wins. The second row
// would read "Round 2" if the first selection did not hide it.
TEST(ClassSelectionDialog, TheRoundBannerNamesTheRoundByTheFirstRuleThatMatches) {
  struct Case {
    const char* label;
    double round_index, round_max_count;
    Value first_selection;
    double max_team_score, target_score;
    const char* banner;  // "" when hidden
  };
  const Case cases[] = {
      {"a battle of one round", 0, 1, Value(false), 0, 3, ""},
      {"the first selection", 1, 3, Value(true), 0, 3, ""},
      {"the last round beats one point short", 2, 3, Value(false), 2, 3, "Final round"},
      {"one point short of the target", 1, 3, Value(false), 2, 3, "Match point"},
      {"round index 0 of 3 reads 1", 0, 3, Value(false), 0, 3, "Round 1"},
      {"no first selection reported counts as after it", 1, 5, Value(), 0, 3, "Round 2"},
  };
  for (const Case& c : cases) {
    Dialog d;
    d.set("worlds.BattleWorld.BattleStateInfoSingleComponent.round_index", c.round_index);
    d.set("worlds.BattleWorld.BattleStateInfoSingleComponent.round_max_count", c.round_max_count);
    d.set("worlds.BattleWorld.RoundInfoSingleComponent.max_team_score", c.max_team_score);
    d.set("worlds.BattleWorld.RoundInfoSingleComponent.target_score", c.target_score);
    d.classes("first_selection", c.first_selection);
    const bool shown = *c.banner != 0;
    EXPECT_EQ(d.shown("round_banner"), shown) << c.label;
    // The text is checked only where a banner is expected.
    if (shown) {
      EXPECT_EQ(d.text("round_index"), c.banner) << c.label;
    }
  }
}

// The figures assume a 1280 by 720 screen: the banner starts at (1280 - 760) / 2 = 260, and the
// middle of the column lies at 380 instead of 360.
TEST(ClassSelectionDialog, TheBannerIsCentredAboveTheStripeInTheCentreColumn) {
  Dialog d;
  const layout::Rect column = d.rect("player_info").value();
  const layout::Rect banner = d.rect("round_banner").value();
  const layout::Rect stripe = d.rect("central_stripe").value();
  EXPECT_DOUBLE_EQ(banner.w, 760);
  EXPECT_DOUBLE_EQ(banner.x, (1280 - 760) / 2.0);
  EXPECT_DOUBLE_EQ(stripe.y, banner.y + banner.h + 5);
  EXPECT_DOUBLE_EQ(column.x, 0);
  EXPECT_DOUBLE_EQ(column.y + column.h / 2, 360 + 20) << "20 points below the centre";
}

TEST(ClassSelectionDialog, OneCardPerAccessibleEntryInListOrder) {
  Dialog d;
  // The reference is kept across the change of the list further down, so the test also relies on
  // the row surviving while its cells are replaced.
  const Control& row = d.get("class_row");
  std::vector<std::string> tags;
  for (const auto& cell : row.children())
    if (cell->visible()) tags.push_back(to_json(d.s.describe(*cell).get("tag")));
  EXPECT_EQ(tags, (std::vector<std::string>{R"("assault")", R"("sniper")", R"("medic")"}));
  ASSERT_EQ(row.children().size(), 4u) << "the inaccessible entry keeps its cell, hidden";
  // Each card takes a sixth of the free width; the three share what is left around them.
  const layout::Rect r = d.rect("class_row").value();
  // Three visible cards leave two gaps of 10; the hidden fourth cell takes neither width nor a
  // gap. With 600 points free, a card would be 100 wide and 150 would remain on each side of the
  // group.
  const double free = r.w - 2 * 10;
  const layout::Rect first = d.rect("assault").value();
  const layout::Rect second = d.rect("sniper").value();
  EXPECT_NEAR(first.w, free / 6, 1e-9);
  EXPECT_NEAR(second.x - (first.x + first.w), 10, 1e-9);
  EXPECT_NEAR(first.x - r.x, (free - 3 * free / 6) / 2, 1e-9) << "centred";
  // Replaces four entries with one that has only some of the fields. The surplus cells must go,
  // not just hide, and the remaining cell must take the new entry's tag.
  d.set_json(std::string(kClasses) + ".classes",
             R"([{"descriptor_index": 9, "name": "scout", "accessible": true, "enabled": true}])");
  ASSERT_EQ(row.children().size(), 1u);
  EXPECT_EQ(d.s.describe(*row.children()[0]).get("tag"), Value("scout"));
}

// The number decides whether the line shows, and it has to be above 0, so both 0 and -1 hide it.
// The text comes from the separate time_to_spawn_str, "0:03" in the data.
TEST(ClassSelectionDialog, TheCountdownShowsOnlyWhileTimeIsLeft) {
  for (const auto& [time, shown] : {std::pair{3.0, true}, {0.0, false}, {-1.0, false}}) {
    Dialog d;
    d.classes("time_to_spawn", time);
    EXPECT_EQ(d.shown("time_to_respawn"), shown) << time;
    if (shown) {
      EXPECT_EQ(d.text("time_to_respawn"), "Respawn in 0:03");
    }
  }
}

// The button keeps 50 points from the right edge and 40 from the bottom, so it ends at 1230 and
// 680. Its click sound comes before the event, the reverse of the class cards.
TEST(ClassSelectionDialog, TheRespawnButtonAsksTheOwnerWhileRespawnIsEnabled) {
  Dialog d;
  const layout::Rect button = d.rect("respawn_button").value();
  EXPECT_DOUBLE_EQ(button.w, 300);
  EXPECT_DOUBLE_EQ(button.h, 45);
  EXPECT_DOUBLE_EQ(button.x + button.w, 1280 - 50);
  EXPECT_DOUBLE_EQ(button.y + button.h, 720 - 40);
  d.s.click("respawn_button");
  EXPECT_EQ(d.sent(),
            (std::vector<std::string>{kClickSound, flow("battle.force_respawn", "owner")}));

  // Disabling leaves the button on screen and silences it: neither the event nor the click sound
  // goes out. The earlier sent() has already taken the first click's lines, so the empty list
  // speaks for the second click alone.
  d.classes("respawn_enabled", false);
  EXPECT_TRUE(d.shown("respawn_button"));
  EXPECT_EQ(d.state("respawn_button"), "disabled");
  d.s.click("respawn_button");
  EXPECT_EQ(d.sent(), std::vector<std::string>{});
}

// The recipient tells who handled the key. The open dialog sends "battle.service" to "owner"; once
// it is hidden, the HUD sends the same event to "default".
TEST(ClassSelectionDialog, OneEscOrBackSendsOneServiceEventToTheOwner) {
  for (const char* key : {"Esc", "Back"}) {
    Dialog d;
    d.s.key(key);
    EXPECT_EQ(d.sent(), std::vector<std::string>{flow("battle.service", "owner")}) << key;
    EXPECT_TRUE(d.shown("characters_dialog")) << "the dialog does not close itself";
  }
  // Hidden, it leaves Esc to the HUD beneath.
  Dialog d;
  d.set("flow.active_states.BattleSelectClass", false);
  d.s.key("Esc");
  EXPECT_EQ(d.sent(), std::vector<std::string>{flow("battle.service", "default")});
}

// Although the dialog is open, this button addresses "default", unlike Esc, which goes to "owner".
// Its right edge is at 1260 and its top at 20.
TEST(ClassSelectionDialog, TheServiceButtonStandsAtItsLayoutPlaceAndAsksForTheMenu) {
  Dialog d;
  const layout::Rect r = d.rect("hud_button").value();
  EXPECT_DOUBLE_EQ(r.x + r.w, 1280 - 20);
  EXPECT_DOUBLE_EQ(r.y, 20);
  d.s.click("hud_button");
  EXPECT_EQ(d.sent(), (std::vector<std::string>{flow("battle.service", "default"), kClickSound}));
}

// Builds the tiles on a bare session without the dialog or its data, so what is drawn comes from
// the properties given here and from the builders' own defaults.
TEST(ClassSelectionDialog, TheTileBuildersDrawTheirPartsAndTags) {
  using namespace battle::class_selection;
  Session s;
  s.client().flow().add_state("Battle");
  s.client().open(control()({
                      {"name", "screen"},
                      Anchor({{"fill", 0}}),
                      hbox()({
                          Size({{"fill", 1}}),
                          class_tile({{"title", "Assault"},
                                      {"tag", "class"},
                                      {"ability_icon", "/client_ext/sprites/battle/dash.sprite"},
                                      {"ability_title", "Dash"}})({Size({{"fixed", 300}})}),
                          weapon_tile({{"title", "Rifle"},
                                       {"tag", "weapon"},
                                       {"has_weapon", false},
                                       {"icon_sprite", "/client_ext/sprites/battle/ak.sprite"}})(
                              {Size({{"fixed", 300}})}),
                          vline({{"thickness", 2}})({{"name", "separator"}}),
                          level_widget()({{"name", "level"}}),
                      }),
                  }),
                  "tests.class_tiles", "Battle");
  s.frame(0);
  // The lookup goes by the tag handed to the builder, while the control keeps the builder's own
  // name, by which the paths below find its parts.
  EXPECT_EQ(s.get("class").name(), "class_tile");
  EXPECT_EQ(shared_test::shown_text(s, "class_tile/content/description"), Value("Dash"));
  EXPECT_EQ(s.get("weapon").name(), "weapon_tile");
  // has_weapon decides: the picture is hidden even though an icon sprite was given.
  EXPECT_FALSE(s.get("weapon_tile/content/weapon").visible()) << "no weapon: no picture";
  // A level widget built without properties reads 0.
  EXPECT_EQ(shared_test::shown_text(s, "level/level_text"), Value("0"));
  const layout::Rect line = shared_test::Laid(s).must("separator");
  // The thickness sets only the line's width. Its height is that of the row, which fills the
  // 720-point screen.
  EXPECT_DOUBLE_EQ(line.w, 2);
  EXPECT_DOUBLE_EQ(line.h, 720);
}

}  // namespace
}  // namespace ui
