/*
 * Tests the battle pass tile inside a small host column that builds one tile for each event record
 * of the home's view model. The fixture writes the records, opens the host and clears the opening
 * output; tests then change single fields of the first event and read the tile's text, rectangles,
 * states or component fields. Field changes go through the model, so they also prove that a tile
 * already on screen follows its data. The tap test opens two passes to show that each tile works
 * on its own record.
 */
#include "client_ext/ui/lobby/main/battle_pass_tile.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::descendant;
using shared_test::Laid;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::sound_line;
using shared_test::states;

constexpr std::string_view kHost = "tests.lobby.battle_pass_tiles";

// The home's column of tiles: one per running battle pass of "lobby_home_view".
Node host() {
  // The column's width is fixed at 300 and its height is the sum of its tiles, so a tile's
  // measured height is its own and not stretched by the host.
  return vbox({{"static_spacing", 20}})({
      {"name", "passes"},
      Size({{"hfixed", 300}, {"vchildren_sum", 1}}),
      Anchor({{"left", 60}, {"top", 20}}),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "lobby_home_view"}}),
      DBForEach({{"expression", expr("view.activeBattlePass.events")},
                 {"prototype_key", lobby::main::BATTLE_PASS_TILE_KEY}}),
  });
}
// Constructed during static initialisation, so the key is already known when a test opens the
// host.
const PrototypeRegistration registration{kHost, &host};

// The first control named `name` at or below `c`, depth first.
const Control* named(const Control& c, std::string_view name) {
  if (c.name() == name) return &c;
  for (const auto& k : c.children())
    if (const Control* hit = named(*k, name)) return hit;
  return nullptr;
}

// The coin figures agree with each other (30 + 90 = 120), but the remainder is a field of its own:
// a test that changes the coins must change it too. The award's holder type is absent here and is
// set only by the trimming test.
Record pass(std::string_view name, double step) {
  return Record{{"eventName", std::string(name)},
                {"currentStep", step},
                {"challengeCoins", 30},
                {"currentStepCompletionChallengeCoins", 120},
                {"challengeCoinsLeft", 90},
                {"currentAwardThumbnailPath", "/award.sprite"},
                {"currentItemThumbnailPath", "/item.sprite"},
                {"currentAwardType", "Weapon"},
                {"hasUnclaimedAwards", false},
                {"hasPotentialAwards", false}};
}

class BattlePassTile : public ::testing::Test {
 protected:
  // The events are written before the host opens, so the first frame already builds the tiles.
  void open(std::vector<Record> passes) {
    List events;
    for (Record& p : passes) events.append(Value(std::move(p)));
    s.set("view_models.lobby_home_view.activeBattlePass.events", Value(std::move(events)));
    s.client().flow().add_state("Lobby");
    s.open(kHost, "Lobby");
    s.frame(0);
    s.take_output();
  }
  // Writes to event 0 only and runs a zero-length frame at once, so a caller can read the tile
  // straight after.
  void set(std::string_view field, const Value& v) {
    s.set("view_models.lobby_home_view.activeBattlePass.events.0." + std::string(field), v);
    s.frame(0);
  }
  // Used only where a single pass is open, so the path can mean just one tile.
  const Control& first(std::initializer_list<std::string_view> names) {
    return descendant(s, "passes/battle_pass_tile", names);
  }
  Session s;
};

TEST_F(BattlePassTile, StepBadgeShowsTheStepBeforeTheCurrentOneNudgedFromTen) {
  open({pass("spring", 1)});
  struct Case {
    double step;
    const char* shown;
    double nudge;
  };
  // The badge shows currentStep - 1, while the nudge depends on currentStep itself: step 10 still
  // reads "9" but is already shifted by half a point.
  for (const Case& c :
       {Case{1, "0", 0}, Case{9, "8", 0}, Case{10, "9", -0.5}, Case{11, "10", -0.5}}) {
    set("currentStep", c.step);
    Laid laid(s);
    const Control& stage = first({"level", "stage"});
    EXPECT_EQ(s.describe(stage).get("text"), Value(std::string(c.shown))) << c.step;
    const layout::Rect badge = laid.must("battle_pass_tile/level");
    const layout::Rect r = *s.scene().rect(stage);
    // Compares the centres of text and badge, so the result doesn't depend on the width of the
    // digits.
    EXPECT_NEAR(r.x + r.w / 2 - (badge.x + badge.w / 2), c.nudge, 1e-9) << c.step;
  }
}

TEST_F(BattlePassTile, TheBadgeOverhangsTheCardsCornerOutsideTheLayout) {
  open({pass("spring", 3)});
  Laid laid(s);
  const layout::Rect tile = laid.must("battle_pass_tile");
  const layout::Rect badge = laid.must("battle_pass_tile/level");
  // The badge starts 10 above the tile and is 110 high, so it ends 10 below a 90 high tile. Were
  // it part of the layout, the tile could not stay at 90.
  EXPECT_EQ(badge.x, tile.x - 50);
  EXPECT_EQ(badge.y, tile.y - 10);
  EXPECT_EQ(badge.w, 100);
  EXPECT_EQ(badge.h, 110);
  EXPECT_EQ(tile.w, 300);
  EXPECT_EQ(tile.h, 90) << "the hidden award label takes no room";
  EXPECT_EQ(laid.must("battle_pass_tile/card/row/award").w, 44);
}

TEST_F(BattlePassTile, TheBarFillsByTheShareOfTheStepAndShowsNoFillAtOrBelowOnePercent) {
  open({pass("spring", 3)});
  struct Case {
    double coins, needed;
    bool fill;
    const char* left;
  };
  // The fill needs a share above 0.01: 1 of 100 is exactly that and stays hidden, 1.5 of 100
  // shows. The 98.5 coins then left read as "99". With 0 of 0 there is no share to compute, and
  // the fill must simply be hidden.
  for (const Case& c : {Case{100, 100, true, "0"}, Case{1, 100, false, "99"},
                        Case{1.5, 100, true, "99"}, Case{0, 0, false, "0"}}) {
    set("challengeCoins", c.coins);
    set("currentStepCompletionChallengeCoins", c.needed);
    set("challengeCoinsLeft", c.needed - c.coins);
    const Control& bar = first({"card", "row", "info", "progress"});
    // The fill is reached by position, as the first child of the bar's second child, so reordering
    // the bar's children breaks this lookup.
    const Control& fill = *bar.children().at(1)->children().at(0);
    EXPECT_EQ(fill.visible(), c.fill) << c.coins << "/" << c.needed;
    EXPECT_EQ(s.describe(first({"card", "row", "info", "coins", "coins_left"})).get("text"),
              Value(std::string(c.left)));
  }
  // Each set ran its own frame, so this also covers the mixed states on the way, such as 100 coins
  // of the former 120.
  EXPECT_EQ(sent(s, true), std::vector<std::string>{}) << "no coins needed is no fault";
}

TEST_F(BattlePassTile, TheAwardLabelIsStillForPotentialAndAnimatedForUnclaimedAwards) {
  open({pass("spring", 3)});
  struct Case {
    bool unclaimed, potential;
    bool shown;
    const char* state;
  };
  // Either flag shows the label, but only unclaimed awards animate it; when both hold, unclaimed
  // wins.
  for (const Case& c : {Case{false, false, false, "normal"}, Case{false, true, true, "normal"},
                        Case{true, false, true, "animate"}, Case{true, true, true, "animate"}}) {
    set("hasUnclaimedAwards", c.unclaimed);
    set("hasPotentialAwards", c.potential);
    s.frame(2);
    EXPECT_EQ(shown(s, "battle_pass_tile/award_label"), c.shown);
    const Control& label = first({"award_label"});
    // The state is carried by the label's first child, not by the label control itself.
    const Value report = s.describe(*label.children().front());
    EXPECT_EQ(to_json(report.get("states")), std::string("[\"") + c.state + "\"]")
        << c.unclaimed << c.potential;
  }
}

TEST_F(BattlePassTile, WeaponsAndWeaponSkinsAreDrawnTrimmed) {
  open({pass("spring", 3)});
  struct Case {
    const char* type;
    const char* holder;
    bool trim;
  };
  // The holder type matters only for a "Customization": it is trimmed when the holder is "Weapon".
  // Both fields are written for each case, because values from the case before would otherwise
  // stay in the model.
  for (const Case& c : {Case{"Weapon", "", true}, Case{"Customization", "Weapon", true},
                        Case{"Customization", "Character", false}, Case{"Character", "", false},
                        Case{"Customization", "", false}}) {
    set("currentAwardType", Value(std::string(c.type)));
    set("currentAwardHolderType", Value(std::string(c.holder)));
    const Control* picture = named(first({"card", "row", "award", "award_thumbnail"}), "thumbnail");
    ASSERT_NE(picture, nullptr);
    // Fields are read by component index, so the index of the RectShape is looked up rather than
    // assumed.
    std::size_t image = 0;
    while (picture->component(image).kind_name() != "RectShape") ++image;
    EXPECT_EQ(to_json(s.runtime().field(*picture, image, "trim")), to_json(Value(c.trim)))
        << c.type << " " << c.holder;
  }
}

TEST_F(BattlePassTile, EachTapOpensItsOwnPassThenReportsTheBannerAndClicks) {
  open({pass("spring", 3), pass("summer", 5)});
  const auto& tiles = s.get("passes").children();
  ASSERT_EQ(tiles.size(), 2u);
  // Tapping the second tile tells its own record from the first one: a tile bound to the wrong
  // event would send "spring".
  s.click(*tiles[1]);
  EXPECT_EQ(
      sent(s),
      (std::vector<std::string>{
          R"({"flow_event":{"name":"lobby.battle_pass","data":{"eventName":"summer"},"target":"default","state":"Lobby"}})",
          R"({"flow_event":{"name":"analytics.banner_click","data":{"banner":{"path":"battle_pass"},"shape":"rectangular","size":"small"},"target":"default","state":"Lobby"}})",
          sound_line("click")}));
}

}  // namespace
}  // namespace ui
