/*
 * Opens the whole lobby with the home page in its content and checks the page from outside: which
 * parts show for given data, what clicks, drags and keys report, and where things are laid out and
 * drawn. A case passes its data to open_home as a JSON object of set paths, which is written
 * before the home is injected, and the lines of opening are dropped. After that, lines are read
 * with sent, which returns those made since the last read, so one session can check several
 * gestures in turn. The table-driven cases open a new session for each row, so no data carries
 * over.
 */
#include "client_ext/ui/lobby/main/home.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/client_ext/ui/lobby/main/home_session.hpp"

namespace ui {
namespace {

using home_test::flow_line;
using home_test::Lines;
using home_test::world_line;
using shared_test::Laid;
using shared_test::sent;
using shared_test::shown;
using shared_test::sound_line;

// One row of the visibility table: the data to open the home with, the control to look up and
// whether it must be shown. The description is printed when the row fails.
struct Shown {
  const char* what;
  const char* data;
  const char* control;
  bool visible;
};

// Many rows come in pairs that check both sides of a choice, such as the tile shown and the banner
// hidden for the same data. Rows with "{}" set nothing, so they fix what the page does while its
// data is still missing: no search, no running pass, no event.
TEST(Home, EachPartShowsByItsData) {
  const Shown cases[] = {
      {"a race takes the events slot", R"({"view_models.lobby_home_view.hasActiveRace": true,
         "view_models.lobby_home_view.tileEvent": {"type": "DailyBonus"}})",
       "experience_race_widget_mountpoint", true},
      {"no race, no race widget", R"({"view_models.lobby_home_view.hasActiveRace": false})",
       "experience_race_widget_mountpoint", false},
      {"a race hides the events tile", R"({"view_models.lobby_home_view.hasActiveRace": true,
         "view_models.lobby_home_view.tileEvent": {"type": "DailyBonus"}})",
       "events", false},
      {"a race hides the banner", R"({"view_models.lobby_home_view.hasActiveRace": true})",
       "no_events", false},
      {"an event without a race: its tile", R"({"view_models.lobby_home_view.tileEvent":
         {"type": "DailyBonus"}})",
       "events", true},
      {"an event without a race: no banner", R"({"view_models.lobby_home_view.tileEvent":
         {"type": "DailyBonus"}})",
       "no_events", false},
      {"no event, no race: the banner", "{}", "no_events", true},
      {"no event, no race: no tile", "{}", "events", false},
      {"no battle pass: the titled tile", R"({"view_models.lobby_home_view.activeBattlePass":
         {"events": []}})",
       "battle_pass/combat_pass", true},
      {"no battle pass: no tiles", R"({"view_models.lobby_home_view.activeBattlePass":
         {"events": []}})",
       "battle_pass/battle_pass_tiles", false},
      {"battle pass data missing: the titled tile", "{}", "battle_pass/combat_pass", true},
      {"a running pass: its tiles", R"({"view_models.lobby_home_view.activeBattlePass":
         {"events": [{"eventName": "season_1"}]}})",
       "battle_pass/battle_pass_tiles", true},
      {"a running pass: no titled tile", R"({"view_models.lobby_home_view.activeBattlePass":
         {"events": [{"eventName": "season_1"}]}})",
       "battle_pass/combat_pass", false},
      {"no search: game modes", R"({"view_models.matchmaking_view.active": false})",
       "game_modes_tile", true},
      {"no search: no widget", R"({"view_models.matchmaking_view.active": false})",
       "matchmaking_widget", false},
      {"no matchmaking data counts as no search", "{}", "game_modes_tile", true},
      {"search: the widget", R"({"view_models.matchmaking_view.active": true})",
       "matchmaking_widget", true},
      {"search: no game modes", R"({"view_models.matchmaking_view.active": true})",
       "game_modes_tile", false},
      {"outside a squad no markers", R"({"view_models.squad_view.inSquad": false,
         "view_models.lobby_home_view.characters": [{"member": null}]})",
       "squad_markers", false},
      {"in a squad the markers", R"({"view_models.squad_view.inSquad": true})", "squad_markers",
       true},
      {"in a squad the emote", R"({"view_models.squad_view.inSquad": true})", "emote_character",
       true},
      {"outside a squad no emote", R"({"view_models.squad_view.inSquad": false})",
       "emote_character", false},
      {"first purchase offered", R"({"view_models.lobby_home_view.firstPurchaseBonus":
         {"available": true}})",
       "first_purchase_bonus_tile", true},
      {"first purchase gone", R"({"view_models.lobby_home_view.firstPurchaseBonus":
         {"available": false}})",
       "first_purchase_bonus_tile", false},
      {"first purchase data missing", "{}", "first_purchase_bonus_tile", false},
      {"a bonus running", R"({"view_models.lobby_home_view.activeExperienceBonus":
         {"name": "x2 XP"}})",
       "bottom_group/account_bonus", true},
      {"no bonus", "{}", "bottom_group/account_bonus", false},
      {"developer mode", R"({"flow_data.GameOptionsModel.dev_mode": true})", "dev_row", true},
      {"no developer mode", R"({"flow_data.GameOptionsModel.dev_mode": false})", "dev_row", false},
      {"create squad outside a squad", "{}", "create_squad_button", true},
      {"create squad inside one", R"({"view_models.squad_view.inSquad": true})",
       "create_squad_button", true},
  };
  for (const Shown& c : cases) {
    // The session must be new for each row, or a flag set by an earlier row, such as inSquad,
    // would still hold for the "{}" rows.
    Session s;
    home_test::open_home(s, c.data);
    EXPECT_EQ(shown(s, c.control), c.visible) << c.what;
  }
}

// Enabling needs both a non-empty event list and the funnel flag. The cases are a flag without
// events, both together, and events without the flag; only the second enables the lesson.
TEST(Home, TheBattlePassLessonIsEnabledOnlyWithARunningPass) {
  struct Case {
    const char* events;
    bool funnel;
    bool enabled;
  };
  for (const Case& c : {Case{"[]", true, false}, Case{R"([{"eventName": "s1"}])", true, true},
                        Case{R"([{"eventName": "s1"}])", false, false}}) {
    Session s;
    // The event list and the flags are pasted in as JSON text, which is why the boolean is spelled
    // out as a word.
    home_test::open_home(
        s, std::string(R"({"view_models.lobby_home_view.activeBattlePass.events": )") + c.events +
               R"(, "view_models.funnel_view.battlePassLessonsEnabled": )" +
               (c.funnel ? "true" : "false") +
               R"(, "worlds.Flow.TutorialModelSingleComponent.lessons.open_battle_pass": true})");
    const Value lesson = s.describe(s.get("battle_pass_block")).get("lesson");
    EXPECT_EQ(lesson.get("name"), Value("open_battle_pass"));
    EXPECT_EQ(lesson.get("event"), Value("lobby.battle_pass"));
    EXPECT_EQ(lesson.get("enabled"), Value(c.enabled)) << c.events << " " << c.funnel;
    // The lesson is flagged in each of the three cases, and the block is raised in each of them,
    // even where the lesson is not enabled. The layer therefore depends on the flag and not on
    // enabled.
    EXPECT_EQ(s.describe(s.get("battle_pass_block")).get("layer"), Value("tutorial_layer"))
        << "the flagged lesson raises the block over the dimming";
  }
}

TEST(Home, TheMatchmakingWidgetRisesWhileItsLessonIsFlagged) {
  Session s;
  home_test::open_home(s, R"({"view_models.matchmaking_view.active": true,
      "worlds.Flow.TutorialModelSingleComponent.lessons.play_battle_matchmaking": true})");
  EXPECT_EQ(s.describe(s.get("matchmaking_widget")).get("layer"), Value("tutorial_layer"));
  // The lookup must return null: the button may not exist in the tree at all, not even hidden.
  EXPECT_EQ(s.find("matchmaking_widget/leave_button"), nullptr) << "no leave button of its own";
  // Clears the flag on the open page; set_all also runs a frame, so the widget has taken the
  // change before it is described again.
  home_test::set_all(
      s, R"({"worlds.Flow.TutorialModelSingleComponent.lessons.play_battle_matchmaking": false})");
  // The layer must be gone from the description, not replaced by another name.
  EXPECT_TRUE(s.describe(s.get("matchmaking_widget")).get("layer").is_absent());
}

// One control handles both gestures, so the test runs a tap, a tiny drag and a real drag in turn
// and expects each to give only its own kind of line.
TEST(Home, ADragOverTheSceneTurnsTheCameraAndATapSwitchesTheWeapon) {
  Session s;
  home_test::open_home(s);
  // The point is worked out once and used as the start of both drags.
  const Vec2 at = s.centre_of(s.get("preview_holder_button"), "preview").value();
  s.click("preview_holder_button");
  EXPECT_EQ(sent(s), Lines{flow_line("switch_weapon")});
  s.drag(at, {at.x + 3, at.y + 2}, 0.2, 3);
  EXPECT_EQ(sent(s), Lines{flow_line("switch_weapon")}) << "a wobble below the threshold is a tap";
  // The drag is made in three moves, so 60 and -30 points split into steps of 20 and -10. Each
  // step is reported as a difference from the one before and not as the total.
  s.drag(at, {at.x + 60, at.y - 30}, 0.2, 3);
  EXPECT_EQ(sent(s), (Lines{world_line("rotate", "[20,-10]"), world_line("rotate", "[20,-10]"),
                            world_line("rotate", "[20,-10]"), world_line("end_rotate")}))
      << "one turn per move, one end, and no weapon switch";
  // The columns lie over the scene: a drag on one of their buttons stays that button's.
  const Vec2 squad = s.centre_of(s.get("create_squad_button"), "squad").value();
  // Starts on the squad button and ends 60 points to its right, and still counts as a click on it,
  // with no rotation reported for the scene below.
  s.drag(squad, {squad.x + 60, squad.y}, 0.2, 3);
  EXPECT_EQ(sent(s), (Lines{flow_line("lobby.squad"), sound_line("click")}));
}

TEST(Home, EscAndBackAskForTheExitDialogOnceEachWithoutASound) {
  Session s;
  home_test::open_home(s);
  // Both keys go to the same session. The first request is only reported and opens nothing here,
  // so the home is still on top to take the second key.
  for (const char* key : {"Esc", "Back"}) {
    s.key(key);
    EXPECT_EQ(sent(s), Lines{shared_test::flow_line("lobby.exit_game_dialog", "owner")}) << key;
  }
}

TEST(Home, TheFirstPurchaseTileOpensTheGoldBundlesThenReportsTheBanner) {
  Session s;
  // The title is a translation key: "offer_title" must come out as "Starter pack". The thumbnail
  // path is used again below as the banner's name in the analytics event.
  home_test::open_home(s, R"({"view_models.lobby_home_view.firstPurchaseBonus": {"available": true,
      "thumbnail": "/client_ext/sprites/lobby/offer.sprite", "title": "offer_title"},
      "translations.offer_title": "Starter pack"})");
  EXPECT_EQ(shared_test::shown_text(s, "first_purchase_bonus_tile/title"), Value("Starter pack"));
  s.click("first_purchase_bonus_tile");
  // The shop event must come before the analytics one, and no click sound is expected.
  EXPECT_EQ(sent(s), (Lines{flow_line("lobby.shop.bundles", R"({"category":"gold"})"),
                            flow_line("analytics.banner_click",
                                      R"({"banner":"/client_ext/sprites/lobby/offer.sprite",)"
                                      R"("shape":"rectangular","size":"small"})")}));
}

// The badge shows if either flag is set; the four cases are the full truth table.
TEST(Home, TheCreateSquadBadgeShowsForNewSquadMessagesOrANewSquad) {
  struct Case {
    bool messages, is_new;
  };
  for (const Case& c :
       {Case{false, false}, Case{true, false}, Case{false, true}, Case{true, true}}) {
    Session s;
    home_test::open_home(
        s, std::string(R"({"view_models.new_chat_message_view.hasNewMessagesByType.squad": )") +
               (c.messages ? "true" : "false") + R"(, "view_models.squad_view.isNew": )" +
               (c.is_new ? "true" : "false") + "}");
    EXPECT_EQ(shown(s, "squad_create_button/badge"), c.messages || c.is_new)
        << c.messages << " " << c.is_new;
  }
  Session s;
  home_test::open_home(s);
  s.click("create_squad_button");
  EXPECT_EQ(sent(s), (Lines{flow_line("lobby.squad"), sound_line("click")}));
  // A press without a release, so the button is still held down when its state is read.
  s.press("create_squad_button");
  EXPECT_EQ(shared_test::states(s, "create_squad_button"), R"(["pressed"])");
}

// With the shipped picture sizes the right column's pictures and the bonus title's icon are
// drawn within their own controls: nothing reaches up over the header or onto the tile below.
TEST(Home, PicturesStayInsideTheControlsThatDrawThem) {
  Session s;
  // The data switches on everything that is measured below: a running pass with a step and
  // unclaimed awards, squad messages for the dot, a bonus for its icon and a bundle with a timer.
  // Without one of them the matching lookup would have no laid-out control to measure.
  home_test::open_home(s, R"({"view_models.lobby_home_view.activeBattlePass":
      {"events": [{"eventName": "season_1", "currentStep": 3, "hasUnclaimedAwards": true}]},
      "view_models.new_chat_message_view.hasNewMessagesByType.squad": true,
      "view_models.lobby_home_view.activeExperienceBonus": {"name": "+50% XP"},
      "view_models.lobby_home_view.tiles.bundles": {"currentBundle": 0, "bundles": [
        {"id": 1, "title": "weekly", "showTitle": true, "timer": "5h", "isLastTime": false}]}})");
  const draw::DrawList list = shared_test::drawn(s);
  // Dereferences the result unchecked, so the query must name a control that has been laid out.
  const auto rect_of = [&](std::string_view query) { return *s.scene().rect(s.get(query)); };
  // Edges may touch: a box at 10 with width 20 is within a rectangle at 10 with width 20. There is
  // no tolerance, so even a tiny overhang fails.
  const auto within = [](const draw::Rect& in, const draw::Rect& out) {
    return in.x >= out.x && in.y >= out.y && in.x + in.w <= out.x + out.w &&
           in.y + in.h <= out.y + out.h;
  };
  const draw::Rect home = rect_of("home");
  for (const char* query : {"battle_pass_tile/card", "battle_pass_tile/level",
                            "squad_create_button/badge", "account_bonus/tag_body/xp_icon"}) {
    const std::vector<draw::DrawItem> items = shared_test::items_of(list, s.get(query));
    // Each control must draw exactly one item. This stops the test before items[0] is read from an
    // empty list, and the next check does the same for the sprite.
    ASSERT_EQ(items.size(), 1u) << query;
    ASSERT_TRUE(items[0].sprite) << query;
    EXPECT_TRUE(within(items[0].sprite->box, items[0].rect)) << query;
    // Staying inside its own control is not enough if that control itself sticks out, so the
    // picture's top is also compared with the top of the home.
    EXPECT_GE(items[0].sprite->box.y, home.y) << query << " reaches over the header";
  }
  const draw::Rect button = rect_of("create_squad_button");
  const draw::Rect dot = rect_of("squad_create_button/badge");
  EXPECT_TRUE(within(dot, button)) << "the new-messages dot sits on the button's corner";
  // The dot is set in by 5 points from the button's top and right edges.
  EXPECT_DOUBLE_EQ(dot.y, button.y + 5);
  EXPECT_DOUBLE_EQ(dot.x + dot.w, button.x + button.w - 5);
  EXPECT_TRUE(within(rect_of("account_bonus/tag_body/xp_icon"), rect_of("account_bonus")));
  const draw::Rect badge = rect_of("timer_badge");
  const draw::Rect hourglass = rect_of("timer_badge/timer/hourglass");
  // Only the vertical fit is checked for the hourglass.
  EXPECT_GE(hourglass.y, badge.y) << "the offer's timer icon fits its badge";
  EXPECT_LE(hourglass.y + hourglass.h, badge.y + badge.h);
}

TEST(Home, TheDeveloperButtonOpensTheDeveloperMenu) {
  Session s;
  home_test::open_home(s, R"({"flow_data.GameOptionsModel.dev_mode": true})");
  EXPECT_EQ(shared_test::shown_text(s, "dev_button/text"), Value("DEV MENU"));
  s.click("dev_menu_dutton");
  // The sound comes before the event here, the opposite of the create squad button.
  EXPECT_EQ(sent(s), (Lines{sound_line("click"), flow_line("game.dev")}));
}

TEST(Home, TheColumnsShareTheScreenBesideTheSideMenu) {
  Session s;
  Device d;
  // The inset of 20 points is what the bottom distances below have to include.
  d.safe_area = {0, 0, 0, 20};
  // The device is set before the home opens, so the page is laid out with the inset from the
  // start.
  s.set_device(d);
  home_test::open_home(s, R"({"flow_data.GameOptionsModel.dev_mode": true})");
  Laid laid(s);
  const layout::Rect home = laid.must("home");
  const layout::Rect tiles = laid.must("tiles_row/tiles_column");
  const layout::Rect right = laid.must("home_content/right_column");
  const layout::Rect play = laid.must("play_button");
  const layout::Rect bottom = laid.must("bottom_group");
  // The left column starts 17 points in and is 236 wide, so it ends 253 points from the home's
  // left edge.
  EXPECT_DOUBLE_EQ(tiles.x, home.x + 17);
  EXPECT_DOUBLE_EQ(tiles.w, 236);
  EXPECT_DOUBLE_EQ(right.w, 290);
  EXPECT_DOUBLE_EQ(right.x + right.w, home.x + home.w - 27);
  EXPECT_DOUBLE_EQ(play.h, 65);
  // The button's bottom is 20 + 27 + 10 = 57 points above the home's bottom; with its height of
  // 65, its top is 122 points above it.
  EXPECT_DOUBLE_EQ(play.y + play.h, home.y + home.h - 20 - 27 - 10)
      << "the bottom inset, the last filler at its full 27 points and the spacing";
  // The bottom group ends 40 points above the home's bottom: the inset and a margin of 20.
  EXPECT_DOUBLE_EQ(bottom.y + bottom.h, home.y + home.h - 20 - 20);
  EXPECT_DOUBLE_EQ(bottom.x + bottom.w / 2, home.x + home.w / 2);
  EXPECT_DOUBLE_EQ(bottom.w, 300) << "as wide as the developer row";
  EXPECT_DOUBLE_EQ(laid.must("characters_preview").w, home.w);
  EXPECT_DOUBLE_EQ(laid.must("piggy_bank_widget_mountpoint").h, 80);
  // The 3D scene places the characters in the room between the columns.
  const layout::Rect between = laid.must("characters_preview_bg");
  // The region starts where the left column ends but runs on to the right margin, so it also spans
  // the right column. Its width is the home's less 253 and 27: a home 1000 points wide leaves 720.
  EXPECT_DOUBLE_EQ(between.x, tiles.x + tiles.w);
  EXPECT_DOUBLE_EQ(between.x + between.w, home.x + home.w - 27);
  // Guards the call to back below, which needs at least one reported region.
  ASSERT_FALSE(s.client().screen_regions().empty());
  const ScreenRegionOut& told = s.client().screen_regions().back().region;
  EXPECT_EQ(told.world, "BackgroundFxWorld");
  EXPECT_EQ(told.control, "characters_preview_bg");
  // The region told to the 3D scene must match the control's laid-out rectangle, or the characters
  // would be placed by other bounds than the page has. Left edge, width and height are compared.
  EXPECT_DOUBLE_EQ(told.origin.x, between.x);
  EXPECT_DOUBLE_EQ(told.size.x, between.w);
  EXPECT_DOUBLE_EQ(told.size.y, between.h);
}

}  // namespace
}  // namespace ui
