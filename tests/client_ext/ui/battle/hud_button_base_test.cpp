// The round HUD button driven by real touches inside the HUD host, over a look surface that
// takes what transparent inputs hand on.
#include "client_ext/ui/battle/hud_button_base.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/fixtures/hud_buttons.hpp"
#include "tests/fixtures/hud_host.hpp"
#include "tests/runtime/flow/flow_fixture.hpp"

namespace ui {
namespace {

// Eight 100-point buttons in a row, 120 points apart, 200 points down.
std::string layout_json() {
  std::string descr, state;
  const char* ids[] = {"on_default", "on_release", "on_press", "continuous",
                       "switched",   "opaque",     "movable",  "labelled"};
  int x = 20;
  for (const char* id : ids) {
    const std::string key = std::string("\"") + id + "\": ";
    descr += (descr.empty() ? "" : ",") + key +
             R"({"size": [100, 100], "color": [1, 1, 1, 0.5],
                 "x_anchor": {"$enum": "PositionAnchor.LEADING"},
                 "y_anchor": {"$enum": "PositionAnchor.LEADING"}})";
    state += (state.empty() ? "" : ",") + key + "{\"position\": [" + std::to_string(x) + ", 200]}";
    x += 120;
  }
  return R"({"get_size": {"$callable": "hud.get_size"},
             "get_color": {"$callable": "hud.get_color"},
             "switched_enabled": true,
             "layout_descr": {"controls": {)" +
         descr + R"(}}, "layout_state": {"controls": {)" + state + "}}}";
}

class HudButtons : public ::testing::Test {
 protected:
  HudButtons() {
    s.set("worlds.BattleWorld.HudConfigSingleComponent", parse_json(layout_json()));
    // The intro shows the hints.
    s.set("worlds.BattleWorld.BattleStateInfoSingleComponent.state", BattleState.BATTLE_INTRO);
    s.open(fixtures::kHudHost, "Battle");
    s.inject(fixtures::kHudButtons, "touchscreen_mountpoint");
    s.frame(0);
    s.take_output();
    s.client().clear_records();
  }

  input::Input& in() { return input::input(s.runtime()); }
  Control& circle(const std::string& id) { return *s.get(id).child("hud_button"); }
  Vec2 centre(const std::string& id) { return *s.centre_of(circle(id), "the button"); }
  layout::Rect rect(const std::string& query) {
    return in().screen_rect(s.get(query)).value_or(layout::Rect{});
  }
  std::string state(const std::string& id) { return current_state(circle(id)).value_or("?"); }

  // What was sent since the last call, one letter each: P, D, R the button's press, click
  // (down) and release actions, p, c, r its press, click and release flow events, s the click
  // sound, L and l the look surface's press and release actions, M a finished drag of a
  // movable element.
  std::string sent() {
    std::string out;
    for (const SentRecord& r : s.client().sent()) {
      const std::string line = testing::describe(r);
      if (line.starts_with("sound"))
        out += "s";
      else if (line.starts_with("moved"))
        out += "M";
      else if (line.find("look_press") != std::string::npos)
        out += "L";
      else if (line.find("look_release") != std::string::npos)
        out += "l";
      else if (line.find("_press once") != std::string::npos)
        out += "P";
      else if (line.find("_down once") != std::string::npos)
        out += "D";
      else if (line.find("_release once") != std::string::npos)
        out += "R";
      else if (line.find(".press>") != std::string::npos)
        out += "p";
      else if (line.find(".click>") != std::string::npos)
        out += "c";
      else if (line.find(".release>") != std::string::npos)
        out += "r";
      else
        out += "[" + line + "]";
    }
    s.client().clear_records();
    return out;
  }

  void frame() { s.frame(1.0 / 60); }
  // Brings live values and layout up to date without a frame, in which a continuous button
  // would click.
  void settle() {
    s.runtime().settle();
    s.client().flow().dispatch();
    s.scene();
  }
  void down(Vec2 at) {
    in().pointer_down(at);
    settle();
  }
  void move(Vec2 at) {
    in().pointer_move(at);
    settle();
  }
  void up(Vec2 at) {
    in().pointer_up(at);
    settle();
  }

  Session s;
};

enum class Gesture { Tap, Hold, SlideOut, Drag };

struct GestureCase {
  std::string id;
  Gesture gesture;
  std::string on_down;    // sent when the finger goes down
  std::string meanwhile;  // while it is held (frames and moves)
  std::string on_up;      // when it lifts
  std::string state_meanwhile;
};

TEST_F(HudButtons, EachEventModeTurnsEachGestureIntoItsActionsEventsAndSound) {
  const std::string dcs3 = "DcsDcsDcs";
  const std::vector<GestureCase> cases = {
      {"on_default", Gesture::Tap, "PpL", "", "RrDcsl", ""},
      {"on_default", Gesture::Hold, "PpL", "", "RrDcsl", "pressed"},
      // Slid off, the button still clicks on the lift: it emits outside its rectangle.
      {"on_default", Gesture::SlideOut, "PpL", "", "RrDcsl", "normal"},
      // Without a literal event mode it keeps its press however far the finger goes.
      {"on_default", Gesture::Drag, "PpL", "", "RrDcsl", "pressed"},
      {"on_release", Gesture::Tap, "PpL", "", "RrDcsl", ""},
      {"on_release", Gesture::Hold, "PpL", "", "RrDcsl", "pressed"},
      {"on_release", Gesture::SlideOut, "PpL", "Rr", "l", "normal"},
      {"on_release", Gesture::Drag, "PpL", "Rr", "l", "normal"},
      {"on_press", Gesture::Tap, "PpDcsL", "", "Rrl", ""},
      {"on_press", Gesture::Hold, "PpDcsL", "", "Rrl", "pressed"},
      {"on_press", Gesture::SlideOut, "PpDcsL", "", "Rrl", "normal"},
      {"on_press", Gesture::Drag, "PpDcsL", "", "Rrl", "pressed"},
      {"continuous", Gesture::Tap, "PpDcsL", "", "Rrl", ""},
      {"continuous", Gesture::Hold, "PpDcsL", dcs3, "Rrl", "pressed"},
      // Slid off, it goes on clicking every frame and looks normal.
      {"continuous", Gesture::SlideOut, "PpDcsL", "DcsDcs", "Rrl", "normal"},
      {"continuous", Gesture::Drag, "PpDcsL", "DcsDcs", "Rrl", "pressed"},
  };
  for (const GestureCase& c : cases) {
    const std::string what = c.id + " gesture " + std::to_string(static_cast<int>(c.gesture));
    const Vec2 at = centre(c.id);
    down(at);
    EXPECT_EQ(sent(), c.on_down) << what;
    Vec2 last = at;
    switch (c.gesture) {
      case Gesture::Tap:
        break;
      case Gesture::Hold:
        for (int i = 0; i < 3; ++i) frame();
        break;
      case Gesture::SlideOut:
        frame();
        last = {at.x, at.y + 120};
        move(last);
        frame();
        break;
      case Gesture::Drag:  // 20 points: past the threshold, still inside the circle
        frame();
        last = {at.x + 20, at.y};
        move(last);
        frame();
        break;
    }
    EXPECT_EQ(sent(), c.meanwhile) << what;
    if (!c.state_meanwhile.empty()) {
      EXPECT_EQ(state(c.id), c.state_meanwhile) << what;
    }
    up(last);
    EXPECT_EQ(sent(), c.on_up) << what;
    EXPECT_EQ(state(c.id), "normal") << what;
  }
}

TEST_F(HudButtons, ActionsCarryTheirDigitalValuesAndProcessOnceOnlyWhereTheyDoNotRepeat) {
  const auto actions = [&](const std::string& id) {
    down(centre(id));
    up(centre(id));
    std::vector<std::string> out;
    for (const SentRecord& r : s.client().sent())
      if (const auto* a = std::get_if<WorldActionRecord>(&r))
        if (a->action.action != "look_press" && a->action.action != "look_release")
          out.push_back(testing::describe(r));
    s.client().clear_records();
    return out;
  };
  EXPECT_EQ(actions("on_press"), (std::vector<std::string>{
                                     "action BattleWorld/on_press_press once=true digital=1",
                                     "action BattleWorld/on_press_down once=true digital=2",
                                     "action BattleWorld/on_press_release once=false digital=3",
                                 }));
  EXPECT_EQ(actions("continuous"), (std::vector<std::string>{
                                       "action BattleWorld/continuous_press once=false digital=1",
                                       "action BattleWorld/continuous_down once=false digital=2",
                                       "action BattleWorld/continuous_release once=false digital=3",
                                   }));
}

TEST_F(HudButtons, TheCornersOfTheSquareAreNotTheButtons) {
  const layout::Rect r = rect("on_default");
  down({r.x + 5, r.y + 5});
  EXPECT_EQ(state("on_default"), "normal");
  up({r.x + 5, r.y + 5});
  EXPECT_EQ(sent(), "Ll");
  // An opaque button keeps its touches from the look surface.
  down(centre("opaque"));
  up(centre("opaque"));
  EXPECT_EQ(sent(), "PpRrDcs");
}

TEST_F(HudButtons, ASwitchedOffButtonLooksDisabledAndSendsNothing) {
  s.set("worlds.BattleWorld.HudConfigSingleComponent.switched_enabled", false);
  EXPECT_EQ(state("switched"), "disabled");
  down(centre("switched"));
  EXPECT_EQ(state("switched"), "disabled");
  up(centre("switched"));
  EXPECT_EQ(sent(), "Ll");
  s.set("worlds.BattleWorld.HudConfigSingleComponent.switched_enabled", true);
  EXPECT_EQ(state("switched"), "normal");
  down(centre("switched"));
  up(centre("switched"));
  EXPECT_EQ(sent(), "PpLRrDcsl");
}

TEST_F(HudButtons, AReplacedInputSendsNothingLooksNormalAndMovesWithItsHintInTheEditor) {
  s.client().attach_hud_editor(true);
  const layout::Rect box = rect("movable");
  const layout::Rect hint = rect("movable_hint");
  const Vec2 at = centre("movable");
  down(at);
  EXPECT_EQ(state("movable"), "normal");
  move({at.x + 30, at.y - 40});
  up({at.x + 30, at.y - 40});
  ASSERT_EQ(s.client().hud_moves().size(), 1u);
  EXPECT_EQ(s.client().hud_moves()[0].id, "movable");
  EXPECT_EQ(sent(), "M");
  EXPECT_EQ(s.data()
                .world("BattleWorld")
                .single("HudConfigSingleComponent")
                .get("layout_state.controls.movable.position"),
            Value(Vec2{770, 160}));
  const layout::Rect moved = rect("movable");
  EXPECT_EQ(moved.x, box.x + 30);
  EXPECT_EQ(moved.y, box.y - 40);
  EXPECT_EQ(rect("movable_hint").x, hint.x + 30);
  EXPECT_EQ(rect("movable_hint").y, hint.y - 40);
}

TEST_F(HudButtons, TheBoxIsTheCircleAndTheHintHangsAboveIt) {
  const layout::Rect box = rect("on_default");
  EXPECT_EQ(box.w, 100);
  EXPECT_EQ(box.h, 100);
  EXPECT_EQ(box.x, 20);
  EXPECT_EQ(box.y, 200);
  const layout::Rect hint = rect("on_default_hint");
  EXPECT_EQ(hint.y + hint.h, box.y - 10);
  EXPECT_EQ(hint.x + hint.w / 2, box.x + 50);
  // Icon at 0.7 of the button, centred; a labelled button has its label and no icon.
  const layout::Rect icon =
      in().screen_rect(*circle("on_default").child("icon")).value_or(layout::Rect{});
  EXPECT_EQ(icon.w, 70);
  EXPECT_EQ(icon.x, box.x + 15);
  Control& labelled = circle("labelled");
  EXPECT_EQ(labelled.child("icon"), nullptr);
  ASSERT_NE(labelled.child("label"), nullptr);
  EXPECT_EQ(s.describe(*labelled.child("label")).get("text"), Value("FPP"));
}

}  // namespace
}  // namespace ui
