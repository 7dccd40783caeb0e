/*
 * Checks how the tutorial's backdrop and its hint texts follow two outside values, the battle's
 * state and the tutorial's own. TutorialHud sets both, opens a fixture screen and settles it; the
 * tests then read states, variables, rectangles and the transition log. The later tests put hint
 * texts on a bare screen instead, to try their size props and an explicit state without the root
 * around them.
 */
#include "client_ext/ui/tutorial/tutorial_hud.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/draw/draw_list.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/tutorial_hud.hpp"

namespace ui {
namespace {

using shared_test::states;

constexpr const char* kBattleState = "worlds.BattleWorld.BattleStateInfoSingleComponent.state";
constexpr const char* kTutorialState =
    "worlds.Flow.TutorialModelSingleComponent.battle_tutorial_state";

// Both values are in place before the screen opens, so the first state is chosen from them instead
// of being reached by a change.
class TutorialHud {
 public:
  // The battle state comes first here, while the case tables list the tutorial state first. Both
  // are plain Values, so the compiler would not notice a swap.
  TutorialHud(Value battle_state, Value tutorial_state) {
    s.set(kBattleState, battle_state);
    s.set(kTutorialState, tutorial_state);
    s.open(fixtures::kTutorialHud, "Battle");
    s.frame(1);
    s.take_output();
  }
  // Evaluated in the scope of the queried control, so the root and a hint can each be asked for a
  // variable of the same name.
  Value var(std::string_view query, std::string_view name) {
    return s.runtime().eval(s.get(query), state_var(std::string(name)));
  }
  // A missing rectangle is reported as a failure and the test goes on with zeros.
  layout::Rect rect(std::string_view query) {
    const auto r = input::input(s.runtime()).screen_rect(s.get(query));
    if (!r) ADD_FAILURE() << "no rectangle for " << query;
    return r.value_or(layout::Rect{});
  }
  Session s;
};

// The two inputs and what they must lead to: the root's state, whether the hints show, and the
// backdrop's sprite.
struct DefaultStateCase {
  Value tutorial_state;
  Value battle_state;
  std::string state;
  bool hints_shown;
  Value sprite;
};

// The default state, as the root and the hints both read it.
TEST(TutorialHudRoot, TheDefaultStateFollowsTheTutorialAndTheBattle) {
  const Value picture(TUTORIAL_HUD_PICTURE);
  // The tutorial state is looked at first: HIDDEN gives "disabled" even during the intro.
  // Otherwise the intro gives "active", and any other battle state, an absent one included, gives
  // "hidden". An absent tutorial state counts as visible. The picture stays set in "hidden", where
  // the backdrop still has to fade out.
  const DefaultStateCase cases[] = {
      {BattleTutorialUIState.HIDDEN, BattleState.BATTLE_INTRO, "disabled", false, Value("")},
      {BattleTutorialUIState.HIDDEN, BattleState.BATTLE, "disabled", false, Value("")},
      {BattleTutorialUIState.VISIBLE, BattleState.BATTLE_INTRO, "active", true, picture},
      {Value(), BattleState.BATTLE_INTRO, "active", true, picture},
      {BattleTutorialUIState.VISIBLE, BattleState.BATTLE, "hidden", false, picture},
      {BattleTutorialUIState.VISIBLE, Value(), "hidden", false, picture},
  };
  for (const DefaultStateCase& c : cases) {
    TutorialHud h(c.battle_state, c.tutorial_state);
    const std::string label =
        c.state + " " + dump_scalar(c.tutorial_state) + " " + dump_scalar(c.battle_state);
    EXPECT_EQ(states(h.s, "hud"), "[\"" + c.state + "\"]") << label;
    EXPECT_EQ(h.var("hud", "tutorial_hud_sprite"), c.sprite) << label;
    EXPECT_EQ(h.s.get("Jump").visible(), c.hints_shown) << label;
    EXPECT_EQ(h.s.get("Health").visible(), c.hints_shown) << label;
    // Whatever the state, the HUD itself shows.
    EXPECT_TRUE(h.s.get("status").visible()) << label;
    EXPECT_TRUE(h.s.get("jump_button").visible()) << label;
  }
}

// A start and an end for both values, with the animation files expected on the way. An empty list
// means the change must happen without an animation.
struct ChangeCase {
  Value from_tutorial, from_battle, to_tutorial, to_battle;
  std::vector<std::string> files;  // played by the root's holder
};

TEST(TutorialHudRoot, OnlyHiddenAndActiveAnimateBetweenEachOther) {
  const std::string appear(HUD_APPEAR_ANIMATION), disappear(HUD_DISAPPEAR_ANIMATION);
  const Value visible(BattleTutorialUIState.VISIBLE), hidden(BattleTutorialUIState.HIDDEN);
  const Value intro(BattleState.BATTLE_INTRO), battle(BattleState.BATTLE);
  // Each case changes one of the two values. Only the battle's change moves between "hidden" and
  // "active" and plays a file; going into or out of "disabled" plays none.
  const ChangeCase cases[] = {
      {visible, battle, visible, intro, {appear}}, {visible, intro, visible, battle, {disappear}},
      {visible, intro, hidden, intro, {}},         {hidden, intro, visible, intro, {}},
      {visible, battle, hidden, battle, {}},       {hidden, battle, visible, battle, {}},
  };
  for (const ChangeCase& c : cases) {
    TutorialHud h(c.from_battle, c.from_tutorial);
    // Drops the opening's entries, so what is left was caused by the change.
    clear_transition_log(h.s.runtime());
    h.s.set(kTutorialState, c.to_tutorial);
    h.s.set(kBattleState, c.to_battle);
    h.s.frame(1);
    // The log covers the whole screen, so entries of other controls are filtered out by path.
    std::vector<std::string> files;
    for (const TransitionRecord& r : transition_log(h.s.runtime()))
      if (r.path == "hud") files.push_back(r.file);
    EXPECT_EQ(files, c.files);
  }
}

TEST(TutorialHudRoot, TheBackdropFadesWithItsState) {
  TutorialHud h(BattleState.BATTLE_INTRO, BattleTutorialUIState.VISIBLE);
  EXPECT_EQ(h.var("hud", "tutorial_hud_color"), Value(COLOR.WHITE));
  h.s.set(kBattleState, Value(BattleState.BATTLE));
  h.s.frame(1);
  // The colour stays white and only the alpha goes to 0, so the picture fades without a change of
  // tint.
  EXPECT_EQ(h.var("hud", "tutorial_hud_color"), Value(Color(1, 1, 1, 0)));
  const ComponentTemplate* image = h.s.get("tutorial_hud_backdrop").find_component("SpriteImage");
  // Stops the test here if the image is missing, since the next line reads through the pointer.
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->field("atlas"), Value(BATTLE_ATLAS));
}

TEST(HudHint, DuringTheIntroTheHintShowsInYellowTaggedWithItsText) {
  TutorialHud h(BattleState.BATTLE_INTRO, BattleTutorialUIState.VISIBLE);
  Control& hint = h.s.get("Jump");
  // The query "Jump" finds a control whose name is "hint_text", so it was matched by its tag and
  // not by its name.
  EXPECT_EQ(hint.name(), "hint_text");
  EXPECT_EQ(shared_test::shown_text(h.s, "Jump"), Value("Jump"));
  EXPECT_EQ(h.var("Jump", "tutorial_hud_color"), Value(Color(1, 0.87, 0, 1)));
  EXPECT_EQ(hint.find_component("Text")->field("font").get("size"), Value(18));
  // The hint hangs 10 points over the button's top edge, centred on it, taking no room.
  const layout::Rect button = h.rect("jump_button"), text = h.rect("Jump");
  EXPECT_EQ(h.rect("tutorial_hud").bottom(), button.y - 10);
  EXPECT_DOUBLE_EQ(text.x + text.w / 2, button.x + button.w / 2);
  // The wrapper keeps exactly the button's rectangle, which shows that the hint adds nothing to
  // the layout.
  EXPECT_EQ(h.rect("jump_hint"), button);
}

TEST(HudHint, WithoutTextItHoldsOnlyItsControl) {
  TutorialHud h(BattleState.BATTLE_INTRO, BattleTutorialUIState.VISIBLE);
  const Control& box = h.s.get("fire_hint");
  // One child means that no empty text control is left beside the button. The check is fatal
  // because front() needs a child.
  ASSERT_EQ(box.children().size(), 1u);
  EXPECT_EQ(box.children().front()->name(), "fire_button");
}

// Both texts lie outside the holder with a gap of 10, one ending before its left edge and the
// other starting after its right edge, each centred on the holder's height.
TEST(HudHint, SideTextsStandOutsideTheirHolders) {
  TutorialHud h(BattleState.BATTLE_INTRO, BattleTutorialUIState.VISIBLE);
  const layout::Rect left = h.rect("left_end"), right = h.rect("right_end");
  const layout::Rect health = h.rect("Health"), armour = h.rect("Armour");
  EXPECT_EQ(health.right(), left.x - 10);
  EXPECT_DOUBLE_EQ(health.y + health.h / 2, left.y + left.h / 2);
  EXPECT_EQ(armour.x, right.right() + 10);
  EXPECT_DOUBLE_EQ(armour.y + armour.h / 2, right.y + right.h / 2);
}

// Props of the hint text on a bare screen: a fixed width, a share of the parent, the size.
TEST(HudHint, TheTextBoxFollowsWidthOrShareOrItsText) {
  // No battle or tutorial value is set here, so each hint is given its state to make it show.
  Session s;
  s.client().open(
      control()({
          {"name", "screen"},
          Size({{"fill", 1}}),
          control()({{"name", "fixed"},
                     Size({{"hfixed", 400}, {"vfixed", 100}}),
                     hud_hint_text_center({{"text", "Go"}, {"width", 140}, {"state", "active"}})}),
          control()({{"name", "share"},
                     Size({{"hfixed", 400}, {"vfixed", 100}}),
                     Anchor({{"top", 200}}),
                     hud_hint_text_bottom(
                         {{"text", "Go"}, {"hfill", 0.5}, {"offset", 5}, {"state", "active"}})}),
          control()({{"name", "own"},
                     Size({{"hfixed", 400}, {"vfixed", 100}}),
                     Anchor({{"top", 400}}),
                     hud_hint_text_center({{"text", "Go"}, {"size", 30}, {"state", "active"}})}),
      }),
      "tests.tutorial.hints", "Battle");
  s.frame(1);
  const auto rect = [&](std::string_view query) {
    return input::input(s.runtime()).screen_rect(s.get(query)).value_or(layout::Rect{});
  };
  EXPECT_EQ(rect("fixed/hint_text").w, 140);
  // Centred in the 400 point parent: (400 - 140) / 2 = 130.
  EXPECT_EQ(rect("fixed/hint_text").x, 130);
  // Half of the parent's 400 points. The bottom is the parent's own, 200 + 100, less the offset of
  // 5, which gives 295.
  EXPECT_EQ(rect("share/hint_text").w, 200);
  EXPECT_EQ(rect("share/hint_text").bottom(), 295);
  // With neither width nor share the box shrinks to the text, so even at size 30 the short word
  // stays narrower than 140, yet taller than the same word at the default size.
  EXPECT_LT(rect("own/hint_text").w, 140);
  EXPECT_GT(rect("own/hint_text").h, rect("fixed/hint_text").h);
}

TEST(HudHint, AnExplicitStateTakesOverTheWholeChoice) {
  Session s;
  // Left to itself the hint would be disabled by this value; the given state must win over it
  // completely, not be combined with it.
  s.set(kTutorialState, Value(BattleTutorialUIState.HIDDEN));
  s.client().open(control()({{"name", "screen"},
                             Size({{"fill", 1}}),
                             hud_hint_text_center({{"text", "Go"}, {"state", "active"}})}),
                  "tests.tutorial.own_state", "Battle");
  s.frame(1);
  EXPECT_TRUE(s.get("Go").visible());
}

}  // namespace
}  // namespace ui
