/*
 * Checks which control a touch lands on, mostly by the name of the target at a point or by the
 * press, release and click sounds a touch leaves. Later siblings and later screens lie over
 * earlier ones; the tests then vary what changes that order or cuts it short, such as clips,
 * margins, transparent inputs, modal backgrounds, layers and hidden controls. When a view model
 * changes on an open screen, settle() or frame() runs before the next look. The last test also
 * checks how the scene reports which controls moved since a given revision.
 */
#include "tests/runtime/input/fixture.hpp"

namespace ui::input_test {
namespace {

// Uses the shared fixture unchanged and only gives these tests a suite name of their own.
class InputHits : public InputTest {};

TEST_F(InputHits, TopmostHitControlTakesTheTouch) {
  // "under" lies beneath "over" (declared first); "clipped" sits half outside a clip region.
  Record ellipse{{"name", "round"},
                 placed(200, 0, 100, 100),
                 kind_root("PointerInput")({{"hit_test", HitTestShape.ELLIPSE}})};
  // The order of declaration matters: "over" covers "under" where they overlap, and the ellipse
  // lies over "base", which has the same square.
  open({
      probe("under", 0, 0, 100, 100),
      probe("over", 50, 50, 100, 100),
      probe("base", 200, 0, 100, 100),
      control()(ellipse),
      probe("margined", 0, 200, 20, 20,
            {kind_root("HitMargin")({{"left", 10}, {"right", 10}, {"top", 10}, {"bottom", 10}})}),
      control()(
          {{"name", "clip"}, placed(300, 200, 50, 50), Clip(), probe("clipped", 25, 0, 50, 50)}),
      probe("hidden", 100, 200, 50, 50, {Visibility({{"visible", false}})}),
      probe("zero", 160, 200, 0, 0),
  });
  struct Case {
    const char* what;
    Vec2 at;
    std::string target;
  };
  // The ellipse has its centre at (250, 50) and radius 50, so (205, 5), about 64 points away,
  // misses it. "margined" reaches from -10 to 30 across, so -5 hits and -11 does not. "clipped"
  // spans 325 to 375 but its clip ends at 350, so 340 hits and 360 does not.
  const Case cases[] = {
      {"only the lower one there", {10, 10}, "under"},
      {"the later sibling is above", {75, 75}, "over"},
      {"inside the inscribed ellipse", {250, 50}, "round"},
      {"a corner of the ellipse's square reaches what lies beneath", {205, 5}, "base"},
      {"the hit margin widens the rectangle", {-5, 195}, "margined"},
      {"outside the margin", {-11, 195}, ""},
      {"inside the clip", {340, 225}, "clipped"},
      {"clipped away", {360, 225}, ""},
      {"hidden controls take nothing", {120, 220}, ""},
      {"nothing at all", {390, 290}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(target_at(c.at.x, c.at.y), c.target) << c.what;
}

TEST_F(InputHits, ModalBlockerSwallowsEverythingBeneathIt) {
  open({
      probe("beneath", 0, 0, 100, 100),
      modal_background()({{"name", "blocker"}, probe("inside", 200, 200, 50, 50)}),
  });
  struct Case {
    Vec2 at;
    Strings sounds;
  };
  const Case cases[] = {
      {{50, 50}, {}},
      {{225, 225}, {"inside:press", "inside:release", "inside:click"}},
  };
  for (const Case& c : cases) {
    tap(c.at.x, c.at.y);
    // heard() hands out only the sounds since its last call, so each case sees its own tap.
    EXPECT_EQ(heard(), c.sounds) << c.at.x;
  }
  const std::vector<input::Hit> hits = in().hit({50, 50});
  // The blocker is the only entry: the list ends with it, and "beneath" does not appear although
  // it covers the point.
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_TRUE(hits[0].blocker);
  EXPECT_EQ(hits[0].control->name(), "blocker");
}

TEST_F(InputHits, OnlyTheInnermostOfNestedButtonsFires) {
  open({probe("outer", 0, 0, 200, 200, {probe("inner", 50, 50, 50, 50)})});
  // This point lies in both buttons and only the inner one answers; (150, 150) lies in the outer
  // one alone.
  tap(60, 60);
  EXPECT_EQ(heard(), (Strings{"inner:press", "inner:release", "inner:click"}));
  tap(150, 150);
  EXPECT_EQ(heard(), (Strings{"outer:press", "outer:release", "outer:click"}));
}

TEST_F(InputHits, TransparentInputHandsTheTouchToThoseThatAcceptIt) {
  // The sounds are named after the control, so the order of the presses in a case also shows who
  // got the touch first.
  const auto surface = [](const std::string& name, bool accepts) {
    return control()({{"name", name},
                      placed(0, 0, 400, 300),
                      reports(name),
                      Button(),
                      kind_root("PointerInput")({{"accept_transparent", accepts}})});
  };
  const auto hud_button = [](bool transparent) {
    return control()({{"name", "hud"},
                      placed(0, 0, 50, 50),
                      reports("hud"),
                      Button(),
                      kind_root("PointerInput")({{"transparent", transparent}})});
  };
  // A button between the two that does not accept what is handed on.
  const Node between = control()({{"name", "joy"},
                                  placed(0, 0, 200, 300),
                                  reports("joy"),
                                  Button(),
                                  kind_root("PointerInput")()});
  struct Case {
    const char* what;
    bool transparent, accepts, with_between;
    Strings pressed;
  };
  const Case cases[] = {
      {"handed on", true, true, false, {"hud:press", "look:press"}},
      {"not accepted beneath", true, false, false, {"hud:press"}},
      {"an opaque button keeps it", false, true, false, {"hud:press"}},
      {"passed over a control that does not accept it",
       true,
       true,
       true,
       {"hud:press", "look:press"}},
  };
  for (const Case& c : cases) {
    // The look surface is declared first and lies lowest, the button last and on top. An empty
    // value stands in the list when a case has no control between them.
    Control& screen = open({surface("look", c.accepts), c.with_between ? Value(between) : Value(),
                            hud_button(c.transparent)});
    down(10, 10);
    EXPECT_EQ(heard(), c.pressed) << c.what;
    up(10, 10);
    // Throws away the sounds of the lift, which would otherwise be counted in the next case's
    // presses.
    heard();
    client.close(screen);
    settle();
  }
}

TEST_F(InputHits, LayerRedirectDrawsAndHitsAboveLaterSiblings) {
  open({
      probe("popup", 0, 0, 100, 100, {MoveToLayer({{"layer", "popup_layer"}})}),
      probe("later", 0, 0, 100, 100),
      control()({{"name", "popup_layer"}, Size({{"fill", 1}})}),
  });
  // "popup" is declared before "later" and would lie under it; it wins because the layer it is
  // raised into is declared last.
  EXPECT_EQ(target_at(50, 50), "popup");
}

// Puts the model "test_view" in scope as "vm", the name the bindings in the next two tests start
// with.
Node vm_in_scope() {
  return DBJavaScriptContext({{"name", "vm"}, {"model_name", "test_view"}});
}

// A modal layer (a lesson layer) takes every touch beneath it, but controls raised into it lie
// above its own button and keep theirs; a hidden layer neither blocks nor takes anything.
TEST_F(InputHits, ControlsRaisedIntoAModalLayerStillTakeTheirTouches) {
  DataTree& vm = client.data().view_model("test_view");
  vm.set("dim", true);
  // The layer is a button of its own as well as a modal background, so a touch that hits nothing
  // raised into it sounds as "layer" and does not fall through.
  const auto layer = [] {
    return modal_background()({
        {"name", "tutorial_layer"},
        reports("layer"),
        Button(),
        kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
        Visibility({{"visible", bind("vm.dim")}}),
    });
  };
  open({
      vm_in_scope(),
      probe("raised", 0, 0, 100, 100, {MoveToLayer({{"layer", "tutorial_layer"}})}),
      probe("beneath", 200, 0, 100, 100),
      layer(),
  });
  tap(50, 50);
  EXPECT_EQ(heard(), (Strings{"raised:press", "raised:release", "raised:click"}));
  tap(250, 50);
  EXPECT_EQ(heard(), (Strings{"layer:press", "layer:release", "layer:click"}));
  // Hiding the layer must also end its blocking: the same point that sounded as "layer" now
  // reaches "beneath".
  vm.set("dim", false);
  settle();
  tap(250, 50);
  EXPECT_EQ(heard(), (Strings{"beneath:press", "beneath:release", "beneath:click"}));
}

// Redirects nested in one another, into one layer: each control switched on is drawn and hit in
// the layer, the inner above the outer; one switched off goes with the control around it.
TEST_F(InputHits, NestedRedirectsIntoOneLayerKeepTheirOrder) {
  DataTree& vm = client.data().view_model("test_view");
  vm.set("outer", true);
  vm.set("inner", true);
  open({
      vm_in_scope(),
      probe("outer", 0, 0, 200, 200,
            {MoveToLayer({{"layer", "layer"}, {"enabled", bind("vm.outer")}}),
             probe("inner", 50, 50, 50, 50,
                   {MoveToLayer({{"layer", "layer"}, {"enabled", bind("vm.inner")}})})}),
      probe("cover", 0, 0, 400, 300),
      control()({{"name", "layer"}, Size({{"fill", 1}})}),
  });
  struct Case {
    bool outer, inner;
    std::string at_inner, at_outer;
  };
  // At (60, 60) both buttons lie under the point, at (150, 150) only the outer one. With only the
  // outer redirect on, the inner goes up inside it and still wins. With only the inner on, it
  // rises alone and the outer stays under "cover".
  const Case cases[] = {
      {true, true, "inner", "outer"},
      {true, false, "inner", "outer"},
      {false, true, "inner", "cover"},
      {false, false, "cover", "cover"},
  };
  // The screen stays open through all the cases, so each one also checks that a redirect can be
  // switched while the control is shown.
  for (const Case& c : cases) {
    vm.set("outer", c.outer);
    vm.set("inner", c.inner);
    settle();
    EXPECT_EQ(target_at(60, 60), c.at_inner) << c.outer << c.inner;
    EXPECT_EQ(target_at(150, 150), c.at_outer) << c.outer << c.inner;
  }
}

TEST_F(InputHits, AControlDrawnInAHiddenLayerIsHiddenAndTakesNoTouch) {
  struct Case {
    const char* what;
    bool layer_shown;
    bool declared_parent_shown;
    bool popup_visible;
  };
  // The popup needs both places: the layer it is drawn in and the parent it is declared in. Hiding
  // either one hides it.
  const Case cases[] = {
      {"layer and declared place shown", true, true, true},
      {"layer hidden", false, true, false},
      {"declared place hidden", true, false, false},
  };
  for (const Case& c : cases) {
    Control& screen = open({
        probe("under", 0, 0, 100, 100),
        control()({{"name", "holder"},
                   Size({{"fill", 1}}),
                   Visibility({{"visible", c.declared_parent_shown}}),
                   probe("popup", 0, 0, 100, 100, {MoveToLayer({{"layer", "popup_layer"}})})}),
        control()({{"name", "popup_layer"},
                   Size({{"fill", 1}}),
                   Visibility({{"visible", c.layer_shown}})}),
    });
    // Visibility, hit test and screen rectangle are checked together because they must agree; a
    // hidden popup has no rectangle and leaves the touch to "under".
    EXPECT_EQ(find("popup").visible(), c.popup_visible) << c.what;
    EXPECT_EQ(target_at(50, 50), c.popup_visible ? "popup" : "under") << c.what;
    EXPECT_EQ(in().screen_rect(find("popup")).has_value(), c.popup_visible) << c.what;
    client.close(screen);
    settle();
  }
}

TEST_F(InputHits, LaterScreensLieOverEarlierOnes) {
  open({probe("first", 0, 0, 100, 100)});
  open({probe("second", 0, 0, 100, 100)}, "Other");
  EXPECT_EQ(target_at(50, 50), "second");
}

TEST_F(InputHits, TheHitListFollowsControlsThatMoved) {
  // "mover" (with a hit margin) and the clip region around "clipped" sit where the view says;
  // "still" never moves; "toggled" is shown by the view.
  DataTree& view = client.data().view_model("hits_view");
  view.set("x", 0);
  view.set("clip_x", 300);
  view.set("shown", true);
  open({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "hits_view"}}),
      button()({{"name", "mover"},
                Size({{"hfixed", 20}, {"vfixed", 20}}),
                Anchor({{"left", bind("view.x")}, {"top", 0}}),
                kind_root("HitMargin")({{"right", 10}})}),
      probe("still", 200, 0, 50, 50),
      probe("toggled", 0, 100, 50, 50, {Visibility({{"visible", bind("view.shown")}})}),
      control()({{"name", "clip"},
                 Size({{"hfixed", 50}, {"vfixed", 50}}),
                 Anchor({{"left", bind("view.clip_x")}, {"top", 200}}),
                 Clip(),
                 probe("clipped", 25, 0, 50, 50)}),
  });
  struct Case {
    const char* what;
    Vec2 at;
    std::string target;
  };
  // Runs a set of points against the screen as it stands; the label tells which stage of the test
  // failed.
  auto check = [&](const char* when, std::initializer_list<Case> cases) {
    for (const Case& c : cases)
      EXPECT_EQ(target_at(c.at.x, c.at.y), c.target) << when << ": " << c.what;
  };
  check("at first", {{"mover", {5, 5}, "mover"},
                     {"its margin", {25, 5}, "mover"},
                     {"inside the clip", {340, 210}, "clipped"},
                     {"clipped away", {360, 210}, ""}});
  std::vector<const Control*> moved;
  // Taken before the model changes, so that moved_since() below covers just those changes.
  const std::uint64_t before = scene.revision();
  view.set("x", 100);
  view.set("clip_x", 320);
  frame();
  // True means that moves alone explain the difference, and the list then names the controls
  // concerned: "mover" is in it, "still" is not.
  ASSERT_TRUE(scene.moved_since(before, moved));
  EXPECT_NE(std::find(moved.begin(), moved.end(), &find("mover")), moved.end());
  EXPECT_EQ(std::find(moved.begin(), moved.end(), &find("still")), moved.end());
  // "mover" now spans 100 to 120 and its margin ends at 130, so 125 hits and 131 does not. The
  // clip spans 320 to 370 and "clipped" 345 to 395, so 360, cut off before, now hits and 385 does
  // not.
  check("after the moves", {{"where mover was", {5, 5}, ""},
                            {"where it is", {105, 5}, "mover"},
                            {"its margin moved with it", {125, 5}, "mover"},
                            {"past the margin", {131, 5}, ""},
                            {"still", {210, 10}, "still"},
                            {"inside the moved clip", {360, 210}, "clipped"},
                            {"clipped away", {385, 210}, ""}});
  // A fresh starting point, so the earlier moves do not count in the check after hiding.
  const std::uint64_t shown = scene.revision();
  view.set("shown", false);
  frame();
  moved.clear();
  EXPECT_FALSE(scene.moved_since(shown, moved));  // more than a move: the list starts again
  // After the restart the list must have dropped "toggled" and must still find "mover" at its new
  // place.
  check("after hiding", {{"toggled", {10, 110}, ""}, {"mover", {105, 5}, "mover"}});
}

}  // namespace
}  // namespace ui::input_test
