// The touch-control layer injected into the battle HUD root, on the battle of its scenario
// (tests/scenarios/battle_hud_touchscreen.json): a HUD configuration whose action names differ
// from every literal ("lf_press", "zoom_in", ...), with every control of the battle tutorial on.
#include "client_ext/ui/battle/hud_touchscreen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/hud.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/battle/tutorial_hint_cases.hpp"
#include "tests/fixtures/touch_controls_preview.hpp"
#include "tests/runtime/flow/flow_fixture.hpp"

namespace ui::battle {
namespace {

// One step of a sixtieth of a second. Tests that hold a finger down count these steps, because a
// button that repeats sends once more for each.
constexpr double kFrame = 1.0 / 60;

// Single components, entities and translations of a scenario file, as the scenario runner loads
// them.
void load_battle(Session& s, const std::string& scenario) {
  // The two strings are joined with nothing between them, so UI_SOURCE_ROOT has to end in a path
  // separator for a scenario such as "tests/scenarios/battle_hud_touchscreen.json" to be found.
  const Value doc = load_json_file(std::string(UI_SOURCE_ROOT) + scenario);
  for (const auto& [world, content] : doc.get("worlds").record().named()) {
    for (const auto& [type, value] : content.record().named()) {
      // Every key of a world except "entities" names a single component, which is written whole at
      // worlds.<world>.<type>. The tests later overwrite single fields below the same paths.
      if (type != "entities") {
        s.set("worlds." + world + "." + type, value);
        continue;
      }
      World& w = s.data().world(world);
      for (const Value& entity : value.record().positional()) {
        // Each list element becomes one new entity, created in file order, and then receives all
        // of its named components.
        const EntityId id = w.create_entity();
        for (const auto& [component, fields] : entity.record().named())
          w.add_component(id, component, fields);
      }
    }
  }
  for (const auto& [key, text] : doc.get("translations").record().named())
    s.set("translations." + key, text);
}

// Searches the descendants depth first and never tests the starting control itself. A child's name
// is compared before its subtree is entered, and a subtree is finished before the next sibling, so
// with duplicate names the first in declaration order wins. The result is nullptr when nothing
// matches; otherwise the pointer stays owned by the tree.
const Control* find_named(const Control& c, std::string_view name) {
  for (const auto& child : c.children()) {
    if (child->name() == name) return child.get();
    if (const Control* found = find_named(*child, name)) return found;
  }
  return nullptr;
}

// The HUD root with a view injected into its touch mountpoint.
class TouchSession : public ::testing::Test {
 protected:
  // The order matters. The scenario data goes in before the HUD opens, and the view is injected
  // once the root that holds the mountpoint exists. The zero-length frame then lets the tree
  // settle without moving time.
  explicit TouchSession(std::string_view view) {
    load_battle(s, "tests/scenarios/battle_hud_touchscreen.json");
    s.open(HUD_KEY, "HUD");
    s.inject(view, "touchscreen_mountpoint");
    s.frame(0);
    // Output and records left by opening are dropped here, so the first sent() or take_output() of
    // a test reports what the test itself caused.
    s.take_output();
    s.client().clear_records();
  }

  // Takes a path below BattleWorld and the value as JSON text. "true" is therefore a boolean,
  // "0.25" a number, and a string would need its own quotes. Data outside that world has to go
  // through s.set with a full path.
  void set(const std::string& path, const char* json) {
    s.set("worlds.BattleWorld." + path, parse_json(json));
  }
  // Compares with the boolean true, so any other value of "visible" counts as not shown.
  bool shown(const Control& c) { return s.describe(c).get("visible") == Value(true); }
  bool shown(std::string_view query) { return shown(s.get(query)); }
  // The controls container's children in table order: the fourteen buttons, then the service
  // button, the panel, the weapons hint and the weapons.
  Control& item(std::size_t i) { return *s.get("controls").children().at(i); }
  // Found by position, as the third child. Inserting or moving a control ahead of it changes this
  // index, and item(14) and item(16) in the tests depend on the table order in the same way.
  Control& cancel() { return item(2); }
  // A missing piece throws with its name and the path of the control searched, which lets callers
  // use the reference directly without a null check.
  const Control& inside(const Control& c, std::string_view name) {
    const Control* found = find_named(c, name);
    if (!found) throw DriverError("no " + std::string(name) + " inside " + c.path());
    return *found;
  }
  // A control with no current state reads as "?", so a comparison fails with a readable value
  // instead of reading an empty optional.
  std::string state(const Control& c) { return current_state(c).value_or("?"); }
  std::string hint_state(const Control& c) { return state(inside(c, "hint_text")); }

  // What was sent since the last call, one line each; the look surface's own actions only
  // with `look`.
  std::vector<std::string> sent(bool look = false) {
    std::vector<std::string> out;
    for (const SentRecord& r : s.client().sent()) {
      const std::string line = testing::describe(r);
      // The filter works on the described text: "/look_" matches look_press and look_release, and
      // "/input_look" matches the line sent for each camera move.
      if (!look && (line.find("/look_") != std::string::npos ||
                    line.find("/input_look") != std::string::npos))
        continue;
      out.push_back(line);
    }
    // Clearing covers the filtered lines as well. A call whose result is ignored therefore serves
    // as a reset before the next gesture.
    s.client().clear_records();
    return out;
  }
  // A finger on the control, a frame while it holds, and the lift.
  void hold_a_frame(Control& c) {
    // The press can send at once, the frame adds a repeat for buttons that act while held, and the
    // lift is not followed by another frame. For a fire button this gives press, hold, hold,
    // release: one hold from the press and one from the frame.
    s.press(c);
    s.frame(kFrame);
    s.release(c);
  }
  Vec2 centre(Control& c) { return *s.centre_of(c, "the control"); }

  Session s;
};

// Injects the view used in play. The preview fixture further down shares the same base, scenario
// and mountpoint, so the two differ only in the view injected and in the helpers they add.
class TouchLayer : public TouchSession {
 protected:
  TouchLayer() : TouchSession(HUD_TOUCHSCREEN_KEY) {}
};

TEST_F(TouchLayer, FireAndCancelButtonsFollowTheFireAndCancelSwitches) {
  struct Case {
    const char* fire;
    const char* cancel;
    bool fire_left, cancel_button, fire_right;
  };
  // All four combinations of the two switches. With both on, the cancel button takes the place of
  // the left fire button while the right one stays. With fire off and cancel on, the cancel button
  // still shows alone.
  for (const Case& c :
       {Case{"true", "false", true, false, true}, Case{"true", "true", false, true, true},
        Case{"false", "false", false, false, false}, Case{"false", "true", false, true, false}}) {
    set("HudConfigSingleComponent.show_fire_button", c.fire);
    set("HudConfigSingleComponent.show_cancel_button", c.cancel);
    EXPECT_EQ(shown("fire_left"), c.fire_left) << c.fire << " " << c.cancel;
    EXPECT_EQ(shown(cancel()), c.cancel_button) << c.fire << " " << c.cancel;
    EXPECT_EQ(shown("fire_right"), c.fire_right) << c.fire << " " << c.cancel;
  }
  set("BattleTutorialUISingleComponent.controls.fire", "false");
  // The last case left show_cancel_button on, so the tutorial's fire flag is the one thing that
  // changed and it alone hides the button here.
  EXPECT_FALSE(shown(cancel())) << "the tutorial has not shown the fire controls yet";
  // Both buttons are hidden by now, yet their rectangles can still be compared, because a hidden
  // control keeps its place in the layout.
  EXPECT_EQ(s.describe(inside(cancel(), "icon")).get("rect"),
            s.describe(inside(s.get("fire_left"), "icon")).get("rect"))
      << "both stand where the layout puts \"fire_left\"";
}

TEST_F(TouchLayer, AFlyingAvatarSwapsJumpAndCrouchForFlyUpAndDown) {
  // The places are read while jump and crouch are the visible pair, to be compared with the flying
  // pair after the swap.
  const Value jump_at = s.describe(s.get("jump")).get("rect");
  const Value crouch_at = s.describe(s.get("crouch")).get("rect");
  // The flying case comes last, so the loop ends with fly_up on screen, ready for the press below.
  for (const bool flying : {false, true}) {
    set("BattleStateInfoSingleComponent.controlling_flying_avatar", flying ? "true" : "false");
    EXPECT_EQ(shown("jump"), !flying);
    EXPECT_EQ(shown("crouch"), !flying);
    EXPECT_EQ(shown("fly_up"), flying);
    EXPECT_EQ(shown("fly_down"), flying);
  }
  EXPECT_EQ(s.describe(s.get("fly_up")).get("rect"), jump_at);
  EXPECT_EQ(s.describe(s.get("fly_down")).get("rect"), crouch_at);
  s.press("fly_up");
  s.frame(kFrame);
  s.frame(kFrame);
  s.release("fly_up");
  s.frame(kFrame);
  // Three equal lines: one from the press and one from each of the two frames. The frame after the
  // lift adds none, which is what shows that the repeat has stopped.
  EXPECT_EQ(sent(), std::vector<std::string>(3, "action BattleWorld/fly_up once=false"))
      << "on the press and at each frame while held, nothing after the lift";
}

// Every button held for one frame, with the switch that shows it.
TEST_F(TouchLayer, EveryButtonSendsItsOwnActions) {
  struct Case {
    std::string button;  // a tag, or "cancel", or "service"
    std::string show;    // a field of "BattleWorld" set true first, if any
    std::vector<std::string> want;
  };
  const std::string fire = " once=false digital=7";
  // Each list is in sending order for one press, one frame and one lift. Buttons that repeat while
  // held, such as "smile", show their action twice, and those marked once=true, such as "reload",
  // show it once. "aim" has a separate action for each of the three moments, and "ability" adds a
  // flow event on the lift.
  const std::vector<Case> cases = {
      {"fire_left",
       "",
       {"action BattleWorld/lf_press" + fire, "action BattleWorld/lf_hold" + fire,
        "action BattleWorld/lf_hold" + fire, "action BattleWorld/lf_release" + fire}},
      {"fire_right",
       "",
       {"action BattleWorld/rf_press" + fire, "action BattleWorld/rf_hold" + fire,
        "action BattleWorld/rf_hold" + fire, "action BattleWorld/rf_release" + fire}},
      {"cancel",
       "HudConfigSingleComponent.show_cancel_button",
       {"action BattleWorld/fire_cancel once=true"}},
      {"aim",
       "",
       {"action BattleWorld/zoom_in once=true", "action BattleWorld/zoom_hold once=true",
        "action BattleWorld/zoom_out once=false"}},
      {"reload", "", {"action BattleWorld/reload once=true"}},
      {"jump", "", {"action BattleWorld/jump once=true"}},
      {"crouch", "", {"action BattleWorld/crouch_trigger once=true"}},
      {"fly_up",
       "BattleStateInfoSingleComponent.controlling_flying_avatar",
       {"action BattleWorld/fly_up once=false", "action BattleWorld/fly_up once=false"}},
      {"fly_down",
       "BattleStateInfoSingleComponent.controlling_flying_avatar",
       {"action BattleWorld/fly_down once=false", "action BattleWorld/fly_down once=false"}},
      {"emote", "", {"action BattleWorld/emote_0 once=true"}},
      {"ping", "", {"action BattleWorld/ping_emit_context_dependent once=true"}},
      {"person_mode", "", {"action BattleWorld/switch_person_mode once=true"}},
      {"smile",
       "",
       {"action BattleWorld/select_hologram_weapon once=false",
        "action BattleWorld/select_hologram_weapon once=false"}},
      {"ability",
       "",
       {"action BattleWorld/ability once=false", "action BattleWorld/ability once=false",
        "flow ability_button_released>default[HUD]"}},
      {"service", "", {"flow battle.service>default[HUD]", "sound click"}},
  };
  for (const Case& c : cases) {
    // The switch is on for its own case and off again at the end of it, because it hides other
    // buttons: the cancel switch takes away fire_left, and flying takes away jump and crouch.
    if (!c.show.empty()) set(c.show, "true");
    // The cancel and service buttons are reached by their place in the table. The service button
    // is item(14) because the fourteen buttons before it take 0 to 13.
    Control& button = c.button == "cancel"    ? cancel()
                      : c.button == "service" ? item(14)
                                              : s.get(c.button);
    // Drops whatever the switch or the previous case sent, so the list compared below belongs to
    // this button alone.
    sent(true);
    hold_a_frame(button);
    EXPECT_EQ(sent(), c.want) << c.button;
    if (!c.show.empty()) set(c.show, "false");
  }
}

TEST_F(TouchLayer, HintsFollowTheTutorialBattleOrTheIntro) {
  const Control& joypad = s.get("joypad holder");
  const Control& panel = s.get("hp_ap");
  // The rows come from a table in tutorial_hint_cases.hpp. Each gives the tutorial flag, the hint
  // flag, the tutorial state and the battle state, with the state the hint must then take.
  for (const battle_test::TutorialHintCase& c : battle_test::tutorial_hint_cases()) {
    set("BattleTutorialUISingleComponent.is_tutorial_battle", c.tutorial_battle);
    // One hint value goes to four controls at once, so each row checks that the reload button, the
    // joypad, the panel and the weapons all follow the same rule.
    for (const char* control : {"reload", "joy", "hp_ap", "weapons"})
      set(std::string("BattleTutorialUISingleComponent.hints.") + control, c.hint);
    // The tutorial model lives in the Flow world, so its path is written in full; the fixture's
    // set would put BattleWorld in front of it.
    s.set("worlds.Flow.TutorialModelSingleComponent.battle_tutorial_state",
          parse_json(c.tutorial_state));
    set("BattleStateInfoSingleComponent.state", c.battle_state);
    const std::string why = battle_test::describe(c);
    EXPECT_EQ(hint_state(s.get("reload")), c.want) << why;
    EXPECT_EQ(hint_state(joypad), c.want) << why;
    EXPECT_EQ(hint_state(panel), c.want) << why;
    // Index 16 is the weapons hint: the buttons take 0 to 13, the service button 14 and the panel
    // 15.
    EXPECT_EQ(hint_state(item(16)), c.want) << "the weapons hint; " << why;
  }
  // One control's flag lights only its own hint.
  set("BattleTutorialUISingleComponent.is_tutorial_battle", "true");
  set("BattleTutorialUISingleComponent.hints.reload", "true");
  set("BattleTutorialUISingleComponent.hints.aim", "false");
  EXPECT_EQ(hint_state(s.get("reload")), "active");
  EXPECT_EQ(hint_state(s.get("aim")), "hidden");
}

TEST_F(TouchLayer, TheAimHintNamesAutoshootingOnlyWhileItIsOn) {
  // A lambda rather than a stored value, since the text has to be read again after each change of
  // the data.
  const auto hint = [&] { return s.describe(inside(s.get("aim"), "hint_text")).get("text"); };
  EXPECT_EQ(hint(), Value("Hint 11"));
  set("AutoshootingSingleComponent.is_enabled", "true");
  EXPECT_EQ(hint(), Value("Hint 10"));
  // An empty value replaces the whole component, which was enabled a moment ago. Going back to
  // "Hint 11" shows that a missing component counts as autoshooting being off.
  s.set("worlds.BattleWorld.AutoshootingSingleComponent", Value());
  EXPECT_EQ(hint(), Value("Hint 11")) << "no autoshooting component";
}

TEST_F(TouchLayer, TheHologramIsDisabledUnderItsShadeDuringTheCooldown) {
  // The hologram button carries the tag "smile", although its action is select_hologram_weapon and
  // its movable id in the preview is "hologram".
  Control& hologram = s.get("smile");
  const Control& circle = inside(hologram, "hud_button");
  const Control& shade = inside(hologram, "cooldown_shade");
  EXPECT_FALSE(shown(shade));
  set("WeaponInfoSingleComponent.hologram_launcher_cooldown_in_progress", "true");
  set("WeaponInfoSingleComponent.hologram_launcher_cooldown_progress", "0.25");
  EXPECT_EQ(state(circle), "disabled");
  // The press goes to the same button that sends two actions when ready. While the circle is
  // disabled the list has to stay empty.
  hold_a_frame(hologram);
  EXPECT_EQ(sent(), std::vector<std::string>{});
  s.scene();
  input::Input& in = input::input(s.runtime());
  // The button's rectangle is copied once and serves as the fixed measure for all the checks
  // below, while the shade is measured again after its progress changes.
  const layout::Rect button = *in.screen_rect(circle);
  const layout::Rect covered = *in.screen_rect(shade);
  EXPECT_EQ(covered.y, button.y) << "from the button's top";
  EXPECT_EQ(covered.x, button.x);
  EXPECT_EQ(covered.w, button.w);
  // The shade covers the part of the cooldown still to run: progress 0.25 leaves 1 - 0.25 = 0.75
  // of the height, and 0.5 leaves half. Its top edge stays at the button's top.
  EXPECT_EQ(covered.h, 0.75 * button.h) << "over the upper three quarters";
  // The disk is the shade's first child but is sized and centred on the whole button. At progress
  // 0.25 the shade is three quarters as tall as the button, and the disk's centre still matches
  // the button's centre.
  const layout::Rect disk = *in.screen_rect(*shade.children().at(0));
  EXPECT_EQ(disk.w, 0.9 * button.w) << "the disk, 0.9 of the button about its centre";
  EXPECT_EQ(disk.x + disk.w / 2, button.x + button.w / 2);
  EXPECT_EQ(disk.y + disk.h / 2, button.y + button.h / 2);
  set("WeaponInfoSingleComponent.hologram_launcher_cooldown_progress", "0.5");
  EXPECT_EQ(in.screen_rect(shade)->h, 0.5 * button.h) << "the shade clears from the bottom up";
  set("WeaponInfoSingleComponent.hologram_launcher_cooldown_in_progress", "false");
  EXPECT_EQ(state(circle), "normal");
  hold_a_frame(hologram);
  // One line for the press and one for the held frame, the same pair as in the table of all
  // buttons.
  EXPECT_EQ(sent().size(), 2u) << "ready again";
}

TEST_F(TouchLayer, ReleasingTheAbilityCompletesItsLessonOnlyWhenNearlyCharged) {
  struct Case {
    bool funnel;
    const char* progress;
    bool completes;
  };
  // The limit is strict: 0.995 and 1 complete the lesson, while exactly 0.99 does not. The third
  // row has enough charge but the funnel flag off, so both conditions are needed.
  for (const Case& c : {Case{true, "0.995", true}, Case{true, "0.99", false},
                        Case{false, "0.995", false}, Case{true, "1", true}}) {
    s.set("view_models.funnel_view.abilityBattleLessonEnabled", Value(c.funnel));
    set("AbilityInfoSingleComponent.ability_progress", c.progress);
    // Press and lift follow each other without a frame, so "ability" is sent once here and not
    // twice as in a held press.
    s.press("ability");
    s.release("ability");
    std::vector<std::string> want = {"action BattleWorld/ability once=false",
                                     "flow ability_button_released>default[HUD]"};
    // The lesson line comes last, after the flow event of the same lift.
    if (c.completes) want.push_back("lesson battle_use_ability by ability_button_released");
    EXPECT_EQ(sent(), want) << c.funnel << " " << c.progress;
  }
}

// Drags of one finger from a point, 40 points right (on the joypad: ahead) in two moves.
TEST_F(TouchLayer, DragsTurnTheCameraWhereNoControlKeepsTheTouch) {
  struct Case {
    std::string from;  // a tag, or "right" / "left" for empty ground on that half
    std::vector<std::string> want;
  };
  // The drag of 40 points is split into two equal moves, so each look line carries 20 points and
  // there are two of them.
  const std::string look = "action BattleWorld/input_look analog=vec2(20, 0)";
  const std::string hold = "action BattleWorld/rf_hold once=false digital=7";
  const std::vector<Case> cases = {
      {"right", {"action BattleWorld/look_press", look, look, "action BattleWorld/look_release"}},
      {"left",
       {"action BattleWorld/move analog=vec2(0, 1)", "action BattleWorld/move analog=vec2(0, 0)"}},
      {"minimap", {"action BattleWorld/look_press", look, look, "action BattleWorld/look_release"}},
      {"fire_right",
       {"action BattleWorld/rf_press once=false digital=7", hold, "action BattleWorld/look_press",
        hold, look, hold, look, "action BattleWorld/rf_release once=false digital=7",
        "action BattleWorld/look_release"}},
  };
  for (const Case& c : cases) {
    // The two fixed points have to lie clear of every control. If the layout puts one under them,
    // the touch goes to that control and the lists no longer hold.
    const Vec2 at = c.from == "right"  ? Vec2{800, 300}
                    : c.from == "left" ? Vec2{200, 220}
                                       : centre(s.get(c.from));
    sent(true);
    const Vec2 to = c.from == "left" ? Vec2{at.x, at.y - 40} : Vec2{at.x + 40, at.y};
    // On "fire_right" one finger does both jobs: rf_hold is sent with the press and again with
    // each move, the camera turns by 20 points per move, and the lift ends the shot and then the
    // look. On the joypad the two moves give a single vec2(0, 1), and the lift sends vec2(0, 0).
    s.drag(at, to, 0.1, 2);
    EXPECT_EQ(sent(true), c.want) << c.from;
  }
}

TEST_F(TouchLayer, DeathHidesTheControlsAndTheJoypadButNotTheMinimap) {
  set("BattleStateInfoSingleComponent.player_is_alive", "false");
  EXPECT_FALSE(shown("controls"));
  EXPECT_FALSE(shown("joypad holder"));
  // The minimap answers to its own visible flag, which is switched off next, and not to whether
  // the player is alive.
  EXPECT_TRUE(shown("minimap"));
  set("MinimapSingleComponent.visible", "false");
  EXPECT_FALSE(shown("minimap"));
  set("BattleStateInfoSingleComponent.player_is_alive", "true");
  EXPECT_TRUE(shown("controls"));
  EXPECT_TRUE(shown("joypad holder"));
  set("BattleTutorialUISingleComponent.controls.joy", "false");
  // The player is alive again at this point, so the tutorial's "joy" flag is the sole reason for
  // the joypad to be hidden.
  EXPECT_FALSE(shown("joypad holder")) << "until the tutorial shows it";
}

TEST_F(TouchLayer, TheControlsDrawInOneMaterialAndTheLockIconAboveThem) {
  const Value drawn = s.draw("controls");
  // Drawing must leave no diagnostic behind. The fixture emptied the output after opening, so
  // start-up lines cannot fail this check.
  for (const Value& line : s.take_output())
    EXPECT_FALSE(line.get("diagnostic").is_text()) << to_json(line);
  std::size_t items = 0;
  for (const Value& i : drawn.get("items").record().positional()) {
    ++items;
    EXPECT_EQ(i.get("material"), Value("/materials/ui/texture.mat")) << to_json(i);
  }
  // Without this count an empty draw list would pass the loop above unnoticed.
  EXPECT_GT(items, 14u);
  EXPECT_EQ(s.describe(s.get("lock_icon")).get("layer"), Value("lock_icon_layer"));
  const auto& layer = s.get("hud_touchscreen").children();
  EXPECT_EQ(layer.back()->name(), "lock_icon_layer") << "drawn after every button";
}

// The ready ability's effect leaves the one-packet controls layer for the root's particle layer,
// the last of the HUD's children, so nothing of the HUD covers it.
TEST_F(TouchLayer, TheReadyAbilitysEffectDrawsAboveTheWholeHud) {
  set("AbilityInfoSingleComponent.state", R"({"$enum": "AbilityButtonState.READY_TO_USE"})");
  s.set("worlds.BattleWorld.FollowCamInfoSingleComponent.active", true);
  s.frame(kFrame);
  // Plain auto copies the list, so it outlives the temporary value that draw returns.
  const auto items = s.draw("hud").get("items").record().positional();
  // The checks below read the last item, which does not exist in an empty list, so the test has to
  // stop here in that case.
  ASSERT_FALSE(items.empty());
  EXPECT_EQ(items.back().get("kind"), Value("Particles")) << to_json(items.back());
  EXPECT_EQ(items.back().get("control"), Value("effect"));
  for (const Value& line : s.take_output())
    EXPECT_FALSE(line.get("diagnostic").is_text()) << to_json(line);
  EXPECT_EQ(s.get("hud").children().back()->name(), "particles_layer");
}

// The layout editor's preview: sample data, movable elements, nothing sent.
class TouchControlsPreview : public TouchSession {
 protected:
  TouchControlsPreview() : TouchSession(fixtures::kTouchControlsPreview) {}

  // The movable ids under the control, in declaration order.
  std::vector<std::string> movable_ids(const Control& c) {
    // Collects the control's own ids before those of its children, which gives the declaration
    // order that the test compares. The id is read through the runtime by component index.
    std::vector<std::string> out;
    for (std::size_t i = 0; i < c.component_count(); ++i)
      if (c.component(i).kind_name() == "MovableHudElement")
        out.push_back(s.runtime().field(c, i, "id").text());
    for (const auto& child : c.children()) {
      const std::vector<std::string> inner = movable_ids(*child);
      out.insert(out.end(), inner.begin(), inner.end());
    }
    return out;
  }
};

TEST_F(TouchControlsPreview, EveryElementIsMovableByItsId) {
  // "fire_left" appears twice because the cancel button, third among the controls, shares the id
  // of the button it replaces. Moving that one id moves both.
  EXPECT_EQ(movable_ids(s.get("touch_controls_preview")),
            (std::vector<std::string>{"minimap", "fire_left", "fire_right", "fire_left", "aim",
                                      "reload", "jump", "crouch", "fly_up", "fly_down", "emote",
                                      "ping", "person_mode", "hologram", "ability", "service",
                                      "hp_ap", "weapon_1"}));
}

TEST_F(TouchControlsPreview, NothingSendsAndTheEditorMovesWhatIsDragged) {
  std::vector<Control*> targets = {&s.get("minimap"), &s.get("hp_ap"), &s.get("weapon_1")};
  // Picks the visible hints that contain a round button and so leaves out the panel and the
  // weapons. Of the fourteen buttons, cancel, fly_up and fly_down are hidden, which leaves eleven;
  // the service button makes twelve.
  for (const auto& c : s.get("controls").children())
    if (shown(*c) && c->name() == "hud_hint" && find_named(*c, "hud_button"))
      targets.push_back(c.get());
  ASSERT_EQ(targets.size(), 3u + 12u) << "twelve buttons with the service button";
  for (Control* c : targets) {
    hold_a_frame(*c);
    // Look actions are included in this list, so a touch that leaks through to the camera fails as
    // well. An empty list passes, since a hold need not move anything.
    for (const std::string& line : sent(true))
      EXPECT_TRUE(line.starts_with("moved ")) << c->path() << ": " << line;
  }
  // From here the client answers as a layout editor, which is why the drag below changes the
  // button's rectangle and is not merely reported.
  s.client().attach_hud_editor(true);
  const Value before = s.describe(s.get("reload")).get("rect");
  const Vec2 from = centre(s.get("reload"));
  s.drag(from, {from.x - 30, from.y + 10}, 0.1, 2);
  // The two moves of the drag arrive as one line with the total offset, not as two halves of
  // vec2(-15, 5).
  EXPECT_EQ(sent(true), std::vector<std::string>{"moved reload by vec2(-30, 10)"});
  const Value after = s.describe(s.get("reload")).get("rect");
  const auto x_of = [](const Value& rect) { return rect.record().positional().at(0).number(); };
  EXPECT_EQ(x_of(after), x_of(before) - 30) << "the layout moved it";
}

TEST_F(TouchControlsPreview, SampleValuesStandInForTheBattle) {
  // A battle that would hide or change everything the samples fix.
  set("BattleTutorialUISingleComponent.is_tutorial_battle", "true");
  set("BattleTutorialUISingleComponent.controls",
      R"({"joy": false, "fire": false, "aim": false, "reload": false, "jump": false,
          "crouch": false, "emote": false, "ping": false, "hologram": false, "ability": false,
          "hp_ap": false, "weapons": false})");
  set("BattleTutorialUISingleComponent.hints.reload", "true");
  set("BattleStateInfoSingleComponent.controlling_flying_avatar", "true");
  set("HudConfigSingleComponent.show_cancel_button", "true");
  set("AbilityInfoSingleComponent.ability_progress", "0.2");
  // The tutorial flags above would hide nearly all of these controls in a live battle, so their
  // being shown proves that the preview does not read those flags.
  for (const char* shown_tag : {"fire_left", "fire_right", "aim", "reload", "jump", "crouch",
                                "emote", "ping", "person_mode", "smile", "ability", "hp_ap"})
    EXPECT_TRUE(shown(shown_tag)) << shown_tag;
  // The battle says that the avatar is flying, yet the preview keeps the jump and crouch pair and
  // leaves the flying pair hidden.
  for (const char* hidden_tag : {"fly_up", "fly_down"}) EXPECT_FALSE(shown(hidden_tag));
  EXPECT_FALSE(shown(cancel()));
  EXPECT_TRUE(shown("weapons"));
  // Children without a "hint_text" are skipped, because not every control in the table has a hint.
  for (const auto& c : s.get("controls").children()) {
    if (const Control* hint = find_named(*c, "hint_text")) {
      EXPECT_EQ(state(*hint), "disabled") << c->path();
    }
  }
  EXPECT_EQ(hint_state(s.get("hp_ap")), "disabled");
  const Control& gauge = s.get("ability_progress");
  EXPECT_EQ(state(gauge), "ready_to_use");
  // Evaluates the binding as the gauge sees it. The battle's progress is 0.2, so the value 1.0 can
  // only come from the samples, and it agrees with the ready_to_use state above.
  EXPECT_EQ(s.runtime().eval(gauge, bind("ability_progress")), Value(1.0));
  EXPECT_EQ(s.runtime().eval(gauge, bind("thumbnail")),
            Value("/battle/sprites/thumbnails/abilities/tactical.sprite"));
  EXPECT_EQ(s.runtime().eval(gauge, bind("show_charge_progress")), Value(false));
}

TEST_F(TouchControlsPreview, LayoutMapAndLifeStayLive) {
  // The sample map: the framed picture, or for a radar the picture over a darkened square.
  // Each drawn item by its picture, or its colour where it has none.
  const auto drawn = [&] {
    std::vector<std::string> out;
    for (const Value& i : s.draw("minimap").get("items").record().positional())
      out.push_back(std::string(i.get(i.get("sprite").is_text() ? "sprite" : "color").text()));
    return out;
  };
  const std::string map = "/client_ext/sprites/battle/maps/harbour.sprite";
  // Items are listed in drawing order. The framed map draws its picture first and the coloured
  // item after it; with the radar on, the dark square comes first and so lies under the picture.
  EXPECT_EQ(drawn(), (std::vector<std::string>{map, "#dfedf9ff"}));
  set("MinimapSingleComponent.radar_enabled", "true");
  EXPECT_EQ(drawn(), (std::vector<std::string>{"#00000040", map}));
  set("MinimapSingleComponent.visible", "false");
  EXPECT_FALSE(shown("minimap"));
  set("HudConfigSingleComponent.layout_state.controls.aim.position", "[300, 100]");
  // The saved position moves the button even in the preview. The numbers fit offsets from the
  // right and bottom edges of a 1280 by 720 screen: 1280 - 300 - 100 = 880 and 720 - 100 - 100 =
  // 520.
  EXPECT_EQ(s.describe(s.get("aim")).get("rect"), parse_json("[880, 520, 100, 100]"));
  set("AbilityInfoSingleComponent.stockpile", "5");
  EXPECT_EQ(s.describe(s.get("stockpile")).get("text"), Value("5"));
  set("AutoshootingSingleComponent.is_enabled", "true");
  EXPECT_EQ(s.describe(inside(s.get("aim"), "hint_text")).get("text"), Value("Hint 10"));
  set("WeaponInfoSingleComponent.hologram_launcher_cooldown_in_progress", "true");
  // Unlike the charge of the ability, which the samples fix, the hologram's cooldown still follows
  // the battle.
  EXPECT_TRUE(shown(inside(s.get("smile"), "cooldown_shade")));
  set("BattleStateInfoSingleComponent.player_is_alive", "false");
  EXPECT_FALSE(shown("controls"));
}

}  // namespace
}  // namespace ui::battle
