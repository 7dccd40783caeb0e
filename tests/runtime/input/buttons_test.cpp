/*
 * Feeds pointer input to buttons and outside-press watchers on the test screen and compares the
 * sounds their triggers make, in order, or the state a button shows. Most tests run a table of
 * cases: open a screen, press at a point, read heard(), then close and settle so the next case
 * starts on an empty screen. Since heard() returns what came since its last call, each read must
 * take in all the sounds of its own case.
 */
#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

class InputButtons : public InputTest {};

TEST_F(InputButtons, EventModesDecideWhenTheClickComes) {
  struct Case {
    const char* what;
    Record props;
    Vec2 lift_at;
    int held_frames;
    Strings sounds;
  };
  const Vec2 inside{50, 50}, outside{300, 250};
  // Clicks in the continuous case add up as one on the press and one for each of the 3 held
  // frames, so 4. The pointer leaves the button only after those frames, and the lift outside adds
  // a release but no click.
  const Case cases[] = {
      {"on release, inside", {}, inside, 0, {"b:press", "b:release", "b:click"}},
      {"on release, let go outside", {}, outside, 0, {"b:press", "b:release"}},
      {"on release outside with emit_outside_rect",
       {{"emit_outside_rect", true}},
       outside,
       0,
       {"b:press", "b:release", "b:click"}},
      {"on press",
       {{"event_mode", ButtonEventMode.ON_PRESS}},
       outside,
       2,
       {"b:press", "b:click", "b:release"}},
      {"continuous: once on press and once a frame while held",
       {{"event_mode", ButtonEventMode.CONTINUOUS}},
       outside,
       3,
       {"b:press", "b:click", "b:click", "b:click", "b:click", "b:release"}},
  };
  for (const Case& c : cases) {
    Control& screen = open({probe("b", 0, 0, 100, 100, {}, c.props)});
    down(inside.x, inside.y);
    frames(c.held_frames);
    move(c.lift_at.x, c.lift_at.y);
    up(c.lift_at.x, c.lift_at.y);
    // Frames after the lift give a continuous button the chance to go on clicking, which it must
    // not do.
    frames(2);
    EXPECT_EQ(heard(), c.sounds) << c.what;
    client.close(screen);
    settle();
  }
}

TEST_F(InputButtons, FingersHoldButtonsApart) {
  open({probe("fire", 0, 0, 100, 100, {}, {{"event_mode", ButtonEventMode.CONTINUOUS}}),
        probe("jump", 200, 0, 100, 100)});
  down(50, 50, 0);
  frame();
  down(250, 50, 1);
  frame();
  // The second finger's lift clicks its own button only; the first keeps firing.
  up(250, 50, 1);
  frame();
  up(50, 50, 0);
  frame();
  EXPECT_EQ(heard(), (Strings{"fire:press", "fire:click", "fire:click", "jump:press", "fire:click",
                              "jump:release", "jump:click", "fire:click", "fire:release"}));
  // A finger already down that touches again is lifted first.
  down(250, 50, 1);
  // The lift this implies clicks "jump", so it counts as made over that button although the new
  // touch lands on "fire". The new touch then starts a press of its own, with the first click of a
  // continuous button.
  down(50, 50, 1);
  up(50, 50, 1);
  EXPECT_EQ(heard(), (Strings{"jump:press", "jump:release", "jump:click", "fire:press",
                              "fire:click", "fire:release"}));
}

TEST_F(InputButtons, RenamedTriggersAreRaisedInPlaceOfTheStandardOnes) {
  // `reports` still listens for the standard click, so a missing "b:click" shows that the new name
  // replaces the old trigger instead of joining it. Press and release are not renamed and sound as
  // before.
  open({button({{"on_click", "Tapped"}})(
      {{"name", "b"},
       placed(0, 0, 100, 100),
       reports("b"),
       EmitSoundEvent({{"trigger", "Tapped"}, {"name", "tapped"}})})});
  tap(50, 50);
  EXPECT_EQ(heard(), (Strings{"b:press", "b:release", "tapped"}));
}

TEST_F(InputButtons, StateSwitchFollowsRealInput) {
  open({button()(
      {{"name", "b"},
       placed(0, 0, 100, 100),
       StateHolder({{"state", "normal"},
                    StateList({{"normal", StateEntry()},
                               {"pressed", StateEntry()},
                               {"outside", StateEntry()},
                               {"hover", StateEntry()}})}),
       ButtonStateSwitch({{"pressed_outside_state", "outside"}, {"hovered_state", "hover"}})})});
  struct Step {
    const char* what;
    char act;  // down, move, up
    Vec2 at;
    std::string state;
  };
  // The steps share one button, and each starts from the state the last one left, so their order
  // matters. After the final lift at (60, 60) the pointer is still over the button, yet the state
  // is "normal": "hover" is expected after a move over it, not after a release.
  const Step steps[] = {
      {"a mouse over it", 'm', {50, 50}, "hover"},
      {"the mouse leaves", 'm', {200, 200}, "normal"},
      {"pressed", 'd', {50, 50}, "pressed"},
      {"moved off while pressed", 'm', {200, 200}, "outside"},
      {"back on", 'm', {60, 60}, "pressed"},
      {"let go", 'u', {60, 60}, "normal"},
  };
  for (const Step& s : steps) {
    if (s.act == 'd') down(s.at.x, s.at.y);
    if (s.act == 'm') move(s.at.x, s.at.y);
    if (s.act == 'u') up(s.at.x, s.at.y);
    EXPECT_EQ(state("b"), s.state) << s.what;
  }
}

TEST_F(InputButtons, ABorderedButtonDisabledByItsBindingShowsItAndTakesNoInput) {
  // Set before the screen opens, so the button is disabled from its first layout and the state is
  // read without any input before it.
  client.data().view_model("form").set("ready", false);
  open({
      DBJavaScriptContext({{"name", "form"}, {"model_name", "form"}}),
      bordered_button({{"enabled", bind("form.ready")}, {"text", "OK"}})(
          {{"name", "ok"}, placed(0, 0, 100, 50), reports("ok")}),
      bordered_button({{"text", "Plain"}})({{"name", "plain"}, placed(0, 100, 100, 50)}),
  });
  EXPECT_EQ(state("ok"), "disabled");
  tap(50, 25);
  EXPECT_EQ(heard(), Strings{});
  EXPECT_EQ(state("ok"), "disabled");

  client.data().view_model("form").set("ready", true);
  settle();
  EXPECT_EQ(state("ok"), "normal");
  // Pressed and lifted in separate calls, unlike a tap, so that the "pressed" state can be seen in
  // between.
  down(50, 25);
  EXPECT_EQ(state("ok"), "pressed");
  up(50, 25);
  EXPECT_EQ(heard(), (Strings{"ok:press", "ok:release", "ok:click"}));
  // Without `enabled` there is no input switch: it never shows "disabled" on its own.
  EXPECT_FALSE(input::input_disabled(rt(), find("plain")));
  EXPECT_EQ(state("plain"), "normal");
}

TEST_F(InputButtons, OutsidePressWatcherCountsWhatItTracks) {
  struct Case {
    const char* what;
    Record props;
    Vec2 at;
    bool fires;
  };
  // The popup covers 0 to 100 both ways and its box 120 to 180, so `child` at (150, 150) is
  // outside the parent's rectangle but on the child's. That point tells whether children are
  // tracked.
  const Vec2 self{20, 20}, child{150, 150}, elsewhere{350, 250};
  const Case cases[] = {
      {"outside everything", {}, elsewhere, true},
      {"on its own rectangle", {}, self, false},
      {"on a child, children untracked", {}, child, true},
      {"on a child, children tracked", {{"track_children", true}}, child, false},
      {"own rectangle untracked", {{"track_self", false}}, self, true},
      {"inside, emitting inside too", {{"emit_inside_rect", true}}, self, true},
  };
  for (const Case& c : cases) {
    Control& screen = open({control()({
        {"name", "popup"},
        placed(0, 0, 100, 100),
        OverlayButton(c.props),
        EmitSoundEvent({{"name", "closed"}}),
        control()({{"name", "box"}, placed(120, 120, 60, 60)}),
    })});
    tap(c.at.x, c.at.y);
    EXPECT_EQ(heard() == Strings{"closed"}, c.fires) << c.what;
    client.close(screen);
    settle();
  }
}

TEST_F(InputButtons, AnOutsidePressWatcherBeneathAModalBlockerSeesNothing) {
  struct Case {
    const char* what;
    bool blocker_shown;
    bool watcher_on_blocker;  // the watcher sits on the blocking control itself
    Vec2 at;
    Strings heard;
  };
  const Vec2 body{200, 150}, beside{380, 280};
  const Case cases[] = {
      {"a tap on the dialog's body",
       true,
       false,
       body,
       {"body:press", "body:release", "body:click"}},
      {"a tap beside the dialog", true, false, beside, {}},
      {"the blocker hidden", false, false, beside, {"closed"}},
      {"the watcher on the blocker itself", true, true, beside, {"closed"}},
  };
  for (const Case& c : cases) {
    // With its own rectangle untracked, the watcher fires wherever the press lands, so silence can
    // come only from the blocker. The last case needs this too: the dialog's root fills the
    // device, so (380, 280) lies on the watcher's own control.
    const Value watcher =
        list(OverlayButton({{"track_self", false}}), EmitSoundEvent({{"name", "closed"}}));
    Control& below = open({control()(
        {{"name", "popup"}, placed(0, 0, 100, 100), c.watcher_on_blocker ? Value() : watcher})});
    // Opened after the popup's screen, which puts the blocker above the watcher in the cases where
    // the two are on different controls.
    Control& dialog =
        open({kind_root("ModalInputBlocker")(), Visibility({{"visible", c.blocker_shown}}),
              c.watcher_on_blocker ? watcher : Value(), probe("body", 150, 100, 100, 100)},
             "Dialog");
    tap(c.at.x, c.at.y);
    EXPECT_EQ(heard(), c.heard) << c.what;
    client.close(dialog);
    client.close(below);
    settle();
  }
}

TEST_F(InputButtons, ADragPastReleaseOnDragLetsGoWithoutAClick) {
  open({probe("b", 0, 0, 200, 200, {kind_root("ReleaseOnDrag")({{"threshold", 0.15}})})});
  // Three points of travel stay under the threshold and the click survives; the 50 points of the
  // next drag go past it. Both drags end on the 200 x 200 button, so the lost click cannot come
  // from letting go outside. The single release shows that the final lift adds no second one.
  drag({50, 50}, {53, 50}, 2);
  EXPECT_EQ(heard(), (Strings{"b:press", "b:release", "b:click"}));
  drag({50, 50}, {100, 50}, 4);
  EXPECT_EQ(heard(), (Strings{"b:press", "b:release"}));
}

}  // namespace
}  // namespace ui::input_test
