/*
 * Runs the tutorial's popup placements in a live session and checks what a player or the server
 * would notice: state, layer, rectangles, animations and sent lines. Most tests build a
 * PopupScreen, which wraps one button in the placement under test, then change view-model or world
 * values, step a frame and read the result. A change becomes visible after the next frame, so
 * setting a value and reading without stepping would compare old results. Geometry is checked
 * against the button's fixed place on a 1280 x 720 screen, and the last tests cover nesting,
 * refused props and several lessons on one button.
 */
#include "client_ext/ui/tutorial/popup.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/tutorial_layer.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"
#include "tests/fixtures/tutorial_lobby.hpp"

namespace ui {
namespace {

using shared_test::sent;

using Placement = Node (*)(const Record&, const Site&);

// A 100 x 50 button "target" (sends "pressed") wrapped by `place` of `props` in the middle of a
// 1280 x 720 screen with the lesson layer; `view` is the view model "lesson_view".
Node screen_with(Placement place, const Record& props) {
  // The context ties the name "view" to the model "lesson_view", so a prop such as bind("view.on")
  // reads view_models.lesson_view.on. The wrapper holds the anchor and the button holds the size,
  // which puts the button at ((1280 - 100) / 2, (720 - 50) / 2) = (590, 335).
  return tutorial_root()({
      {"name", "screen"},
      DBJavaScriptContext({{"name", "view"}, {"model_name", "lesson_view"}}),
      place(props, Site::current())({
          {"name", "wrapper"},
          Anchor({{"center", 0}}),
          button()({
              {"name", "target"},
              Size({{"hfixed", 100}, {"vfixed", 50}}),
              EmitFlowEvent({{"name", "pressed"}}),
          }),
      }),
      tutorial_layer(),
  });
}

// One open screen with a placement around the button, plus readers that evaluate state variables
// and hook fields in the scope of the wrapper, where the popup's states live.
class PopupScreen {
 public:
  // The order matters: model values go in before the screen opens, so its first evaluation already
  // sees them; {"on", 7} becomes view_models.lesson_view.on = 7. The frame lets the opening
  // settle, and take_output drops what it sent, so that a later sent() holds just the lines the
  // test caused.
  PopupScreen(Placement place, const Record& props, const Record& view = {}) {
    for (const auto& [k, v] : view.named()) s.set("view_models.lesson_view." + k, v);
    s.client().flow().add_state("Lobby");
    s.client().open(screen_with(place, props), "tests.tutorial.popup", "Lobby");
    s.frame(1);
    s.take_output();
  }

  Control& wrapper() { return s.get("wrapper"); }
  Value var(std::string_view name) {
    return s.runtime().eval(wrapper(), state_var(std::string(name)));
  }
  // A field may hold a binding or a state variable, so it is evaluated to the value the hook has
  // right now. The wrapper must carry a TutorialLesson component, as the pointer is used
  // unchecked.
  Value hook_field(std::string_view field) {
    return s.runtime().eval(wrapper(), wrapper().find_component("TutorialLesson")->field(field));
  }
  // No placement means the wrapper is still in its own place. The layer's name is compared too, so
  // being moved to some other layer does not count as raised.
  bool raised() {
    const auto placement = layer_placement(s.runtime(), wrapper());
    return placement && placement->layer->name() == "tutorial_layer";
  }
  // ADD_FAILURE is used because the ASSERT macros need a function that returns void. The test
  // fails but goes on with an all-zero rectangle, so later mismatches for the same query may just
  // follow from this one.
  layout::Rect rect(std::string_view query) {
    const auto r = input::input(s.runtime()).screen_rect(s.get(query));
    if (!r) ADD_FAILURE() << "no rectangle for " << query;
    return r.value_or(layout::Rect{});
  }

  Session s;
};

// The mode the hook is expected to carry when the props give none: both flags joined, not one of
// them.
Value both_flags() {
  return LessonCompletionMode.WHEN_ENABLED | LessonCompletionMode.WHEN_POPUP_ACTIVE;
}

// The props of one popup and the evaluated hook fields expected from them. A Value left as {}
// means the field must be absent.
struct HookCase {
  const char* label;
  Record props;
  Value lesson_name, completion_event, completion_mode, enabled;
};

// The bound case expects 7 instead of true, which proves that the bound value reaches the hook as
// it is, neither replaced by the default nor turned into a bool.
TEST(LessonPopup, TheHookCarriesTheLessonWithItsDefaults) {
  const HookCase cases[] = {
      {"defaults",
       {{"lesson", "open_shop"}, {"width", 512}},
       Value("open_shop"),
       {},
       both_flags(),
       Value(true)},
      {"enabled false stays false",
       {{"lesson", "open_shop"}, {"width", 512}, {"enabled", false}},
       Value("open_shop"),
       {},
       both_flags(),
       Value(false)},
      {"a bound enabled",
       {{"lesson", "open_shop"}, {"width", 512}, {"enabled", bind("view.on")}},
       Value("open_shop"),
       {},
       both_flags(),
       Value(7)},
      {"a given mode replaces the pair",
       {{"lesson", "x"},
        {"width", 512},
        {"completion_event", "lobby.shop"},
        {"completion_mode", LessonCompletionMode.ALWAYS}},
       Value("x"),
       Value("lobby.shop"),
       Value(LessonCompletionMode.ALWAYS),
       Value(true)},
      {"when enabled alone",
       {{"lesson", "x"}, {"width", 512}, {"completion_mode", LessonCompletionMode.WHEN_ENABLED}},
       Value("x"),
       {},
       Value(LessonCompletionMode.WHEN_ENABLED),
       Value(true)},
      {"no lesson: a hook without a name", {{"width", 512}}, {}, {}, both_flags(), Value(true)},
  };
  for (const HookCase& c : cases) {
    // Each case gets the model value 7, but only the bound case reads it.
    PopupScreen p(&tutorial_popup_top, c.props, {{"on", 7}});
    EXPECT_EQ(p.hook_field("lesson_name"), c.lesson_name) << c.label;
    EXPECT_EQ(p.hook_field("completion_event"), c.completion_event) << c.label;
    EXPECT_EQ(p.hook_field("completion_mode"), c.completion_mode) << c.label;
    EXPECT_EQ(p.hook_field("enabled"), c.enabled) << c.label;
    // Here the raw field is compared, not its value: it has to be the state variable itself, so
    // that the hook follows the popup's state. The evaluated check further down would also pass
    // with a fixed true.
    EXPECT_EQ(p.wrapper().find_component("TutorialLesson")->field("popup_active"),
              state_var("popup_visible"))
        << c.label;
    EXPECT_EQ(p.hook_field("popup_active"), Value(true)) << c.label;
  }
}

TEST(LessonPopup, WithoutALessonItShowsByStateAloneInPlace) {
  PopupScreen p(&tutorial_popup_bottom_right, {{"text", "Auto fire"}, {"width", 480}});
  EXPECT_EQ(shared_test::states(p.s, "wrapper"), R"(["active"])");
  // Without this component nothing can lift the wrapper into the lesson layer, whatever its state
  // does.
  EXPECT_EQ(p.wrapper().find_component("MoveToLayer"), nullptr);
  // A long step, to show that the bubble does not go away with time.
  p.s.frame(10);
  EXPECT_TRUE(p.s.get("tutorial_popup").visible());
  EXPECT_FALSE(p.raised());
  // Nothing dims: the lesson layer stays hidden, and the button takes its tap.
  p.s.click("target");
  // The whole list is compared, so the tap must give exactly one line; a lesson_completed line
  // would fail the test, since there is no lesson to complete.
  EXPECT_EQ(sent(p.s),
            std::vector<std::string>{
                R"({"flow_event":{"name":"pressed","target":"default","state":"Lobby"}})"});
}

// The shared state rule follows the tutorial's flag of the lesson, and its binding names the
// declaration that placed the lesson, not the rule's own file.
TEST(LessonPopup, TheLessonStateRuleShowsTheBubbleWhileTheTutorialFlagsTheLesson) {
  // The rule has to be declared on the very next line: Site::current() gives this line and the + 1
  // stands for the one below. Putting anything between the two breaks the check, and renaming this
  // file breaks the one on the file name.
  const std::uint_least32_t line = Site::current().line() + 1;
  const Value state = lesson_popup_state("open_shop");
  // The declaration site is compared in debug builds only.
  if (is_debug()) {
    EXPECT_EQ(state.expression().site.line, line);
    EXPECT_TRUE(std::string_view(state.expression().site.file).ends_with("popup_test.cpp"));
  }
  PopupScreen p(&tutorial_popup_bottom,
                {{"lesson", "open_shop"}, {"width", 320}, {"state", state}});
  EXPECT_EQ(shared_test::states(p.s, "wrapper"), R"(["hidden"])") << "no flag yet";
  // Both directions are tried in turn, so a rule that reacts to the flag being set but not to its
  // being cleared would fail.
  for (bool on : {true, false}) {
    p.s.set("worlds.Flow.TutorialModelSingleComponent.lessons.open_shop", Value(on));
    p.s.frame(1);
    EXPECT_EQ(shared_test::states(p.s, "wrapper"), on ? R"(["active"])" : R"(["hidden"])");
    EXPECT_EQ(p.hook_field("popup_active"), Value(on));
  }
}

// A lesson's wrapper is raised into the lesson layer exactly while its bubble shows, and its
// control keeps its place.
TEST(LessonPopup, ALessonIsRaisedWhileItsBubbleShows) {
  // Walks one lesson through hidden, shown, fading and hidden again by switching view.on, and
  // compares the layer, the bubble and the button's rectangle at each stage.
  PopupScreen p(&tutorial_popup_bottom,
                {{"lesson", "open_shop"},
                 {"width", 320},
                 {"state", bind(R"(if view.on then "active" else "hidden")")}},
                {{"on", false}});
  // The lesson is on top, so the layer it is raised into shows.
  p.s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value("open_shop"));
  p.s.frame(1);
  // Measured while the wrapper is still in its own place; the rectangles after raising and after
  // lowering are held against this one.
  const layout::Rect in_place = p.rect("target");
  EXPECT_FALSE(p.raised());
  EXPECT_FALSE(p.s.get("tutorial_popup").visible());
  EXPECT_EQ(p.hook_field("popup_active"), Value(false));

  // Forgets the transitions of the opening, so that the log holds just the appear and the
  // disappear started below.
  clear_transition_log(p.s.runtime());
  p.s.set("view_models.lesson_view.on", Value(true));
  p.s.frame(1);
  EXPECT_TRUE(p.raised());
  EXPECT_TRUE(p.s.get("tutorial_popup").visible());
  EXPECT_EQ(p.hook_field("popup_active"), Value(true));
  EXPECT_EQ(p.rect("target"), in_place);

  p.s.set("view_models.lesson_view.on", Value(false));
  // A step shorter than the fade, to look at the wrapper in the middle of it. The state is already
  // "hidden" by then, so the layer must follow the bubble's visibility and not the state's name;
  // lowering it at once would cut the fade off.
  p.s.frame(0.1);
  EXPECT_TRUE(p.raised()) << "it stays raised while the bubble fades";
  p.s.frame(1);
  EXPECT_FALSE(p.raised());
  EXPECT_EQ(p.rect("target"), in_place);
  const auto& log = transition_log(p.s.runtime());
  // Fatal on purpose: with fewer than two entries the indexing below would read past the end of
  // the log.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].file, POPUP_APPEAR_ANIMATION);
  EXPECT_EQ(log[1].file, POPUP_DISAPPEAR_ANIMATION);
}

// The hidden state must zero the sizes as well as the alpha. The colours keep their red, green and
// blue, as with the font: white (1, 1, 1) at alpha 0.
TEST(LessonPopup, HiddenTheBubbleHasNoSizeAndNoColour) {
  PopupScreen p(&tutorial_popup_top, {{"width", 512}, {"state", "hidden"}});
  EXPECT_EQ(p.var("popup_visible"), Value(false));
  EXPECT_EQ(p.var("popup_offset"), Value(0));
  EXPECT_EQ(p.var("arrow_scale"), Value(0));
  EXPECT_EQ(p.var("body_vscale"), Value(0));
  EXPECT_EQ(p.var("arrow_color"), Value(Color(0, 0.65, 1, 0)));
  EXPECT_EQ(p.var("body_color"), Value(Color(0, 0.65, 1, 0)));
  EXPECT_EQ(p.var("font_color"), Value(Color(1, 1, 1, 0)));
  EXPECT_FALSE(p.s.get("tutorial_popup").visible());

  // With neither lesson nor state given, the popup starts active, which gives the shown values to
  // set against the hidden ones.
  PopupScreen shown(&tutorial_popup_top, {{"width", 512}});
  EXPECT_EQ(shown.var("arrow_color"), Value(POPUP_BUBBLE_COLOR));
  EXPECT_EQ(shown.var("body_color"), Value(POPUP_BUBBLE_COLOR));
  EXPECT_EQ(shown.var("font_color"), Value(COLOR.WHITE));
  EXPECT_EQ(shown.var("body_vscale"), Value(1));
}

// One placement with its bubble width and the expected shift of the body. The label is more than a
// message: the loop reads it to choose which edges to compare, so it has to match the placement.
struct GeometryCase {
  Placement place;
  const char* label;
  double width;
  double body_from_arrow;  // body centre minus arrow centre, along the control's edge
};

// The control is 100 x 50 at (590, 335); arrows are 32 x 16 (vertical) or 16 x 32 (horizontal).
TEST(LessonPopup, PlacementsPutTheBubbleBesideTheControl) {
  // For the corner placements the body reaches 24 points past the arrow's centre, so the shift is
  // half the width less 24: 512 / 2 - 24 = 232 and 480 / 2 - 24 = 216. For top_left the body's
  // centre is 640 - 232 = 408, and it spans 152 to 664.
  const GeometryCase cases[] = {
      {&tutorial_popup_top, "top", 512, 0},
      {&tutorial_popup_top_left, "top_left", 512, -232},
      {&tutorial_popup_top_right, "top_right", 512, 232},
      {&tutorial_popup_bottom, "bottom", 480, 0},
      {&tutorial_popup_bottom_left, "bottom_left", 480, -216},
      {&tutorial_popup_bottom_right, "bottom_right", 480, 216},
      {&tutorial_popup_left, "left", 512, 0},
      {&tutorial_popup_right, "right", 512, 0},
  };
  for (const GeometryCase& c : cases) {
    PopupScreen p(c.place, {{"width", c.width}, {"text", "Short"}});
    const std::string label = c.label;
    const layout::Rect control = p.rect("target"), body = p.rect("popup_body"),
                       arrow = p.rect("popup_arrow");
    EXPECT_EQ(control, (layout::Rect{590, 335, 100, 50})) << label;
    EXPECT_EQ(body.w, c.width) << label;
    EXPECT_EQ(body.h, 64) << label << ": a short text still gets 64 points";
    // Top and bottom, corners included, stack vertically. With "top" the arrow fills 319 to 335
    // and the body 255 to 319; with "bottom" the arrow fills 385 to 401 and the body 401 to 465.
    if (label.starts_with("top") || label.starts_with("bottom")) {
      EXPECT_EQ(arrow.x + arrow.w / 2, 640) << label << ": the arrow points at the centre";
      EXPECT_EQ(body.x + body.w / 2 - (arrow.x + arrow.w / 2), c.body_from_arrow) << label;
      if (label.starts_with("top")) {
        EXPECT_EQ(arrow.bottom(), control.y) << label;
        EXPECT_EQ(body.bottom(), arrow.y) << label;
      } else {
        EXPECT_EQ(arrow.y, control.bottom()) << label;
        EXPECT_EQ(body.y, arrow.bottom()) << label;
      }
    } else {
      // Side placements are centred on the control's middle height, 335 + 50 / 2 = 360. With
      // "left" the arrow spans 574 to 590 and the body 62 to 574; with "right" they span 690 to
      // 706 and 706 to 1218.
      EXPECT_EQ(arrow.y + arrow.h / 2, 360) << label;
      EXPECT_EQ(body.y + body.h / 2, 360) << label;
      // An exact match is enough, because top_left and bottom_left went through the branch above.
      if (label == "left") {
        EXPECT_EQ(arrow.right(), control.x) << label;
        EXPECT_EQ(body.right(), arrow.x) << label;
      } else {
        EXPECT_EQ(arrow.x, control.right()) << label;
        EXPECT_EQ(body.x, arrow.right()) << label;
      }
    }
  }
}

// The offset moves arrow and body together along the control's edge: horizontally for a top
// placement, 640 - 50 = 590, and vertically for a side one, 360 + 24.5 = 384.5. The half point
// must survive, so nothing may round it.
TEST(LessonPopup, ArrowOffsetShiftsTheWholeBubble) {
  PopupScreen p(&tutorial_popup_top, {{"width", 512}, {"arrow_offset", -50}});
  EXPECT_EQ(p.rect("popup_arrow").x + p.rect("popup_arrow").w / 2, 590);
  EXPECT_EQ(p.rect("popup_body").x + p.rect("popup_body").w / 2, 590);
  PopupScreen side(&tutorial_popup_right, {{"width", 512}, {"arrow_offset", 24.5}});
  EXPECT_EQ(side.rect("popup_arrow").y + side.rect("popup_arrow").h / 2, 384.5);
}

TEST(LessonPopup, TheTextBlockGrowsWithTheTextAndTheStripsStraddleTheEdges) {
  PopupScreen p(&tutorial_popup_top,
                {{"width", 300},
                 {"text",
                  "Tap the shop to see today's offers, then pick the bundle that suits you "
                  "best and buy it with the coins you won in your first battles."}});
  const layout::Rect body = p.rect("popup_body"), block = p.rect("popup_text");
  // The text is long enough to wrap past the least height of 64 at this width; a shorter one would
  // leave the growth untested.
  EXPECT_GT(block.h, 64);
  EXPECT_EQ(body.h, block.h);
  // The block is inset by 10 points on either side, so a 300 point body leaves 280 for the text.
  EXPECT_EQ(block.x, body.x + 10);
  EXPECT_EQ(block.w, body.w - 20);
  // The holder is only a handle: the strip measured is its first child. With no rectangle the
  // result is all zeros, which the comparisons below then report.
  const auto strip = [&](std::string_view holder) {
    const Control& c = *p.s.get(holder).children().front();
    return input::input(p.s.runtime()).screen_rect(c).value_or(layout::Rect{});
  };
  // Each strip is 1 point wide and centred on a side edge of the body, half a point inside and
  // half outside, over its full height.
  EXPECT_EQ(strip("ppa_correction_left"), (layout::Rect{body.x - 0.5, body.y, 1, body.h}));
  EXPECT_EQ(strip("ppa_correction_right"), (layout::Rect{body.right() - 0.5, body.y, 1, body.h}));
}

TEST(LessonPopup, NestedWrappersWithTheirLessonsOffLeaveTheLayoutAlone) {
  // The reference is the same button on a plain screen with no wrappers, no tutorial root and no
  // lesson layer.
  Session bare;
  bare.client().open(control()({{"name", "screen"},
                                Size({{"fill", 1}}),
                                button()({{"name", "target"},
                                          Anchor({{"center", 0}}),
                                          Size({{"hfixed", 100}, {"vfixed", 50}})})}),
                     "tests.tutorial.bare", "Lobby");
  bare.frame(0);
  const auto alone = input::input(bare.runtime()).screen_rect(bare.get("target"));
  // Needed for the last check to mean anything: both sides there are optionals, and two empty ones
  // would compare equal.
  ASSERT_TRUE(alone);

  // Shared by all three wrappers, so every bubble around the button is hidden.
  const Record off{{"lesson", "a"}, {"width", 512}, {"state", "hidden"}};
  Session nested;
  nested.client().open(
      tutorial_root()({{"name", "screen"},
                       tutorial_popup_left(off)({
                           {"name", "outer"},
                           Anchor({{"center", 0}}),
                           tutorial_popup_top(off)({
                               tutorial_popup_right(off)({button()(
                                   {{"name", "target"}, Size({{"hfixed", 100}, {"vfixed", 50}})})}),
                           }),
                       }),
                       tutorial_layer()}),
      "tests.tutorial.nested", "Lobby");
  nested.frame(1);
  EXPECT_EQ(input::input(nested.runtime()).screen_rect(nested.get("target")), alone);
}

// The refusal must name the placement that was called and the prop at fault, and for an unknown
// state the value in quotes as well, so that the mistake can be found from the message.
TEST(LessonPopup, APlacementNeedsAWidth) {
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return tutorial_popup_top({{"lesson", "x"}});
      },
      {"tutorial_popup_top", "width"}));
  EXPECT_TRUE(test::RefusedNaming(
      [] {
        return tutorial_popup_left({{"width", 512}, {"state", "shown"}});
      },
      {"tutorial_popup_left", "state", "\"shown\""}));
}

// Three lessons around the play button, only the middle one on: only its bubble shows, the
// button is raised with all three wrappers, and a tap sends its event once and completes only
// the lesson whose bubble shows.
TEST(LessonPopup, ThreeLessonsAroundOneButton) {
  Session s;
  s.client().flow().add_state("Lobby");
  for (const char* lesson : {"play_battle_1", "play_battle_2", "play_battle_3"}) {
    // The funnel flag is true for all three lessons while the tutorial flags just the second, so
    // the tutorial's flag alone tells them apart.
    s.set(std::string("view_models.funnel_view.lessons.") + lesson, Value(true));
    s.set(std::string("worlds.Flow.TutorialModelSingleComponent.lessons.") + lesson,
          Value(std::string(lesson) == "play_battle_2"));
  }
  s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value("play_battle_2"));
  s.open(fixtures::kLessonNesting, "Lobby");
  s.frame(1);
  s.take_output();
  const auto bubble_of = [&](std::string_view lesson) {
    return s.get(std::string(lesson) + "/tutorial_popup").visible();
  };
  EXPECT_FALSE(bubble_of("play_battle_1"));
  EXPECT_TRUE(bubble_of("play_battle_2"));
  EXPECT_FALSE(bubble_of("play_battle_3"));
  // Asked of the middle lesson's wrapper, the one that has a reason to be raised.
  const auto placement = layer_placement(s.runtime(), s.get("play_battle_2"));
  ASSERT_TRUE(placement);
  EXPECT_EQ(placement->layer->name(), "tutorial_layer");

  s.click("play_button");
  // The exact list fixes the order, the tap's event before the completion, and rules out a
  // repeated event from the nested wrappers or a completion of the first or third lesson.
  EXPECT_EQ(sent(s),
            (std::vector<std::string>{
                R"({"flow_event":{"name":"lobby.battle","target":"default","state":"Lobby"}})",
                R"({"lesson_completed":{"lesson":"play_battle_2","event":"lobby.battle"}})"}));
}

}  // namespace
}  // namespace ui
