/*
 * Checks the play button as part of the home page and, through a small fixture, on its own. Model
 * values choose a mode, and the mode decides the text, the look, whether input is taken and which
 * event a click sends. Tests read the look and the mode from the button's states, then press or
 * click it and compare the lines sent, with the sound ahead of the event. The lesson test adds the
 * three wrappers around the button, which complete lessons when a battle is started.
 */
#include "client_ext/ui/lobby/main/play_button.hpp"

#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/lobby/main/shared_tiles.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "tests/client_ext/ui/lobby/main/home_session.hpp"
#include "tests/fixtures/home_pieces.hpp"

namespace ui {
namespace {

using home_test::flow_line;
using home_test::Lines;
using shared_test::sent;
using shared_test::shown_text;
using shared_test::sound_line;
using shared_test::states;

// Paths and values handed to open_home as JSON. Each text is different, so a button that used the
// wrong key would be noticed.
constexpr const char* kTexts = R"({
  "translations.button_play": "PLAY", "translations.button_leave_queue": "LEAVE",
  "translations.squad_ready_button": "READY", "translations.squad_not_ready_button": "NOT READY",
  "translations.quest_goto_button": "GO"})";

// One row holds the model values to set and everything the button should then show and send. The
// data is a JSON object from full model path to value, and "{}" changes nothing.
struct Row {
  const char* what;
  const char* data;  // set paths of matchmaking_view, squad_view and lobby_home_view
  const char* mode;
  const char* text;
  const char* normal_look;
  const char* pressed_look;  // "disabled" when the button takes no input
  std::string event;         // a click's flow event line, "" for none
};

// The play button tile on the home page: mode, text, looks, input and events over the
// matchmaking, squad and training fields, the nine rows of the button's rule.
TEST(PlayButtonTile, ModeLooksInputAndEventsFollowTheSearchTheSquadAndTraining) {
  // The rows also fix which rule wins. A search comes before the squad, and the squad before
  // training: the short squad has inTraining set and still gets "squad_disabled". Leaving needs
  // more than canLeaveQueue, because in a squad that is short of members the button stays disabled
  // even with that flag true.
  const Row rows[] = {
      {"alone", "{}", "play", "PLAY", "normal", "pressed", flow_line("lobby.battle")},
      {"alone in training", R"({"view_models.lobby_home_view.inTraining": true})", "training", "GO",
       "normal", "pressed", flow_line("lobby.training", "false")},
      {"squad short of members", R"({"view_models.squad_view.inSquad": true,
         "view_models.squad_view.hasEnoughMembers": false, "view_models.lobby_home_view.inTraining": true})",
       "squad_disabled", "READY", "disabled", "disabled", ""},
      {"full squad, not ready", R"({"view_models.squad_view.inSquad": true,
         "view_models.squad_view.hasEnoughMembers": true, "view_models.squad_view.isMeReady": false,
         "view_models.lobby_home_view.inTraining": true})",
       "squad_not_ready", "READY", "normal", "pressed", flow_line("squad.toggle_ready", "true")},
      {"full squad, ready", R"({"view_models.squad_view.inSquad": true,
         "view_models.squad_view.hasEnoughMembers": true, "view_models.squad_view.isMeReady": true})",
       "squad_ready", "NOT READY", "normal_leave", "pressed_leave",
       flow_line("squad.toggle_ready", "false")},
      {"search, leavable", R"({"view_models.matchmaking_view.active": true,
         "view_models.matchmaking_view.canLeaveQueue": true})",
       "leave", "LEAVE", "normal_leave", "pressed_leave", flow_line("lobby.battle.leave_queue")},
      {"search in a full squad", R"({"view_models.matchmaking_view.active": true,
         "view_models.matchmaking_view.canLeaveQueue": true, "view_models.squad_view.inSquad": true,
         "view_models.squad_view.hasEnoughMembers": true})",
       "leave", "LEAVE", "normal_leave", "pressed_leave", flow_line("lobby.battle.leave_queue")},
      {"search in a short squad", R"({"view_models.matchmaking_view.active": true,
         "view_models.matchmaking_view.canLeaveQueue": true, "view_models.squad_view.inSquad": true,
         "view_models.squad_view.hasEnoughMembers": false})",
       "leave", "LEAVE", "disabled", "disabled", ""},
      {"search past leaving", R"({"view_models.matchmaking_view.active": true,
         "view_models.matchmaking_view.canLeaveQueue": false})",
       "leave", "LEAVE", "disabled", "disabled", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Session s;
    home_test::open_home(s, kTexts);
    // The row's values are applied after the page is open, so the button has to follow a change
    // and not just start out right.
    home_test::set_all(s, r.data);
    s.take_output();
    // The states come as a JSON array with the look first and the mode second, for example
    // ["normal_leave","leave"].
    EXPECT_EQ(states(s, "play_button"),
              std::string(R"([")") + r.normal_look + R"(",")" + r.mode + R"("])");
    EXPECT_EQ(shown_text(s, "play_button/play_button_text"), Value(std::string(r.text)))
        << "a disabled look keeps the mode's text";
    // Press and release are separate steps so that the look in between can be checked. A disabled
    // button has to keep its disabled look while held.
    s.press("play_button");
    EXPECT_EQ(states(s, "play_button"),
              std::string(R"([")") + r.pressed_look + R"(",")" + r.mode + R"("])");
    // The prefix covers both "pressed" and "pressed_leave"; a disabled button shows no shading.
    EXPECT_EQ(s.get("play_button/pressed_shading").visible(),
              std::string_view(r.pressed_look).starts_with("pressed"));
    s.release("play_button");
    // A row without an event expects no output at all, so a disabled button must not play the
    // sound either.
    const Lines want = r.event.empty() ? Lines{} : Lines{sound_line("play"), r.event};
    EXPECT_EQ(sent(s), want) << "the play sound comes first";
  }
}

// The page is put together by hand here, with no model values set. The order follows the nesting:
// the lobby, then its content, then the home page inside that content. The button has to fall back
// to plain "play" and start a battle.
TEST(PlayButtonTile, MissingModelsCountAsNoSearchNoSquadAndNoTraining) {
  Session s;
  s.client().flow().add_state("Lobby");
  s.open(lobby::LOBBY_KEY, "Lobby");
  s.inject(lobby::CONTENT_KEY, "content_tab_mountpoint");
  s.inject(lobby::main::HOME_KEY, lobby::LOBBY_CONTENT_MOUNTPOINT);
  s.frame(0);
  s.take_output();
  EXPECT_EQ(states(s, "play_button"), R"(["normal","play"])");
  s.click("play_button");
  EXPECT_EQ(sent(s), (Lines{sound_line("play"), flow_line("lobby.battle")}));
}

// The line a finished lesson sends; completed(2) names "play_battle_2". Each of the three waits
// for the same event.
std::string completed(int n) {
  return R"({"lesson_completed":{"lesson":"play_battle_)" + std::to_string(n) +
         R"(","event":"lobby.battle"}})";
}

// The three first-battle lessons around the button: each bubble up while the tutorial flags its
// lesson, the wrapper then drawn in the lesson layer; the battle the play mode starts completes
// every lesson that the funnel enables and whose bubble is up, the innermost first.
TEST(PlayButtonTile, TheFirstBattleLessonsRiseWhileFlaggedAndCompleteOnTheBattle) {
  // Index 0 in the arrays stands for lesson 1. Enabled goes to the funnel model and flagged to the
  // tutorial model, and a lesson needs both to complete.
  struct Case {
    const char* what;
    bool enabled[3];
    bool flagged[3];
    bool in_squad;
    Lines after_sound;
  };
  // In the second case lesson 1 is flagged but not enabled, so its bubble is up and yet only
  // lesson 2 completes. In the last case all three are enabled and flagged, but the click sends
  // squad.toggle_ready, which is not the event they wait for.
  const Case cases[] = {
      {"all on",
       {true, true, true},
       {true, true, true},
       false,
       {flow_line("lobby.battle"), completed(3), completed(2), completed(1)}},
      {"the middle one alone",
       {false, true, false},
       {true, true, false},
       false,
       {flow_line("lobby.battle"), completed(2)}},
      {"enabled but not flagged",
       {true, true, true},
       {false, false, false},
       false,
       {flow_line("lobby.battle")}},
      {"a squad mode sends no battle",
       {true, true, true},
       {true, true, true},
       true,
       {flow_line("squad.toggle_ready", "true")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string data = "{";
    // Each round ends in a comma, which is valid only because the squad fields are always added
    // afterwards and close the object.
    for (int n = 1; n <= 3; ++n) {
      const std::string k = std::to_string(n);
      data += R"("view_models.funnel_view.lessons.play_battle_)" + k + R"(": )" +
              (c.enabled[n - 1] ? "true" : "false") +
              R"(, "worlds.Flow.TutorialModelSingleComponent.lessons.play_battle_)" + k + R"(": )" +
              (c.flagged[n - 1] ? "true" : "false") + ", ";
    }
    // The lesson layer shows while a lesson is on top.
    if (c.flagged[0] || c.flagged[1] || c.flagged[2])
      data += R"("worlds.Flow.TutorialModelSingleComponent.top_lesson": "play_battle", )";
    // With isMeReady left unset, a full squad is in the not ready mode, so the click asks for
    // "true".
    data += R"("view_models.squad_view.inSquad": )" + std::string(c.in_squad ? "true" : "false") +
            R"(, "view_models.squad_view.hasEnoughMembers": true})";
    Session s;
    home_test::open_home(s, data);
    // The wrappers are nested, lesson 1 outermost, and each one holds the next as its last child.
    // A child added after it would make this walk pick the wrong control.
    const Control& outer = s.get("play_tutorial_button");
    const Control& middle = *outer.children().back();
    const Control& inner = *middle.children().back();
    const Control* wrappers[] = {&outer, &middle, &inner};
    // A wrapper whose lesson is not flagged has no layer of its own, so the value expected for it
    // is null and not another layer's name.
    for (int n = 0; n < 3; ++n)
      EXPECT_EQ(s.describe(*wrappers[n]).get("layer"),
                c.flagged[n] ? Value("tutorial_layer") : Value())
          << "play_battle_" << n + 1;
    s.click("play_button");
    Lines want{sound_line("play")};
    want.insert(want.end(), c.after_sound.begin(), c.after_sound.end());
    EXPECT_EQ(sent(s), want);
  }
}

// The looks a mode names, its drawing: the look's sprite in its material and tint, the text in
// the look's colour.
TEST(PlayButton, TheLookDrawsItsSpriteMaterialTintAndTextColour) {
  // The search begins past the point of leaving, which is a disabled look, so the sprite is grey
  // in both material and tint, and the text is grey as well.
  Session s;
  home_test::open_home(s, R"({"view_models.matchmaking_view.active": true,
      "view_models.matchmaking_view.canLeaveQueue": false})");
  const Control& bg = s.get("play_button/play_button_bg");
  const Control& label = s.get("play_button/play_button_text");
  // Draws again on each call, so it sees the look as it is now. Anything but one item is reported
  // as a failure, and an empty list then gives a blank item instead of reading past its end.
  auto item_of = [&](const Control& c) {
    const auto items = shared_test::items_of(shared_test::drawn(s), c);
    EXPECT_EQ(items.size(), 1u);
    return items.empty() ? draw::DrawItem{} : items.front();
  };
  draw::DrawItem picture = item_of(bg);
  ASSERT_TRUE(picture.sprite);
  EXPECT_EQ(picture.sprite->path, lobby::main::PLAY_NORMAL_SPRITE);
  EXPECT_EQ(picture.material, MATERIALS.TEXTURE_GRAYSCALE);
  EXPECT_EQ(picture.color, COLOR.DARK_GRAY);
  EXPECT_EQ(item_of(label).color, COLOR.DARK_GRAY);

  // Only the permission to leave changes. The same control has to swap its sprite, material, tint
  // and text colour without the page being opened again.
  home_test::set_all(s, R"({"view_models.matchmaking_view.canLeaveQueue": true})");
  picture = item_of(bg);
  ASSERT_TRUE(picture.sprite);
  EXPECT_EQ(picture.sprite->path, lobby::main::LEAVE_NORMAL_SPRITE);
  EXPECT_EQ(picture.material, MATERIALS.TEXTURE);
  EXPECT_EQ(picture.color, COLOR.WHITE);
  EXPECT_EQ(item_of(label).color, Color::rgba(0xFBF44CFF));

  // Pressed, the shading darkens the button from the top down, its lower corners cut.
  s.press("play_button");
  // The first two corners are the darker ones: their alpha is 0x70, or 112 of 255, against 0x30,
  // or 48, for the other two.
  const draw::DrawItem shading = item_of(s.get("play_button/pressed_shading"));
  ASSERT_TRUE(shading.corners);
  EXPECT_EQ((*shading.corners)[0], Color::rgba(0x00000070));
  EXPECT_EQ((*shading.corners)[1], Color::rgba(0x00000070));
  EXPECT_EQ((*shading.corners)[2], Color::rgba(0x00000030));
  EXPECT_EQ((*shading.corners)[3], Color::rgba(0x00000030));
  // Cutting the two lower corners of a rectangle turns four points into six. On a shading 100 wide
  // and 100 high at the origin, the first point would be at (3, 100) and the third at a height of
  // 80.
  ASSERT_EQ(shading.points.size(), 6u);
  const layout::Rect r = shading.rect;
  EXPECT_DOUBLE_EQ(shading.points[0].x, r.x + 0.03 * r.w);
  EXPECT_DOUBLE_EQ(shading.points[0].y, r.y + r.h);
  EXPECT_DOUBLE_EQ(shading.points[2].y, r.y + 0.8 * r.h);
  // The shading is inset from the button: it starts 7 units in from the left and is 18 units less
  // high.
  const layout::Rect button = s.scene().rect(s.get("play_button")).value();
  EXPECT_DOUBLE_EQ(r.x, button.x + 7);
  EXPECT_DOUBLE_EQ(r.h, button.h - 18);
}

// The builder on its own: a mode without an event plays the sound and sends nothing; without
// `enabled` the button always takes input.
TEST(PlayButton, AModeWithoutAnEventOnlyPlaysAndNoEnablingMeansAlwaysOn) {
  // The look says "disabled" for this mode, yet the button has no InputSwitch and the click still
  // plays the sound. A look alone does not block input.
  Session s;
  s.client().flow().add_state("Lobby");
  s.set("view_models.lobby_home_view.mode", Value("blocked"));
  s.open(fixtures::kHomePieces, "Lobby");
  s.frame(0);
  s.take_output();
  EXPECT_EQ(states(s, "bare/play_button"), R"(["disabled","blocked"])");
  EXPECT_EQ(s.get("bare/play_button").find_component("InputSwitch"), nullptr);
  s.click("bare/play_button");
  EXPECT_EQ(sent(s), Lines{sound_line("play")});
  // The same button with a mode that does have an event now sends it after the sound, so the
  // silence above came from the mode and not from the fixture.
  s.set("view_models.lobby_home_view.mode", Value("training"));
  s.frame(0);
  s.click("bare/play_button");
  EXPECT_EQ(sent(s), (Lines{sound_line("play"), flow_line("lobby.training", "false")}));
}

}  // namespace
}  // namespace ui
