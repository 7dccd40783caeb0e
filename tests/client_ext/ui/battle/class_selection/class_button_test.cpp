// The class cards of the character selection dialog, each driven through the dialog that places
// it: its look and event by state, the charge button's four conditions, the ability ring, and
// the lesson bubbles with their sides and completions.
#include "client_ext/ui/battle/class_selection/class_button.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/class_selection/dialog.hpp"
#include "tests/client_ext/ui/battle/class_selection/class_selection_data.hpp"
#include "tests/client_ext/ui/battle/popup_session.hpp"

namespace ui {
namespace {

using battle::class_selection::DIALOG_KEY;
using battle_test::flow;
using battle_test::flow_with;
using battle_test::kClasses;
using battle_test::kClickSound;

// The flags of the lessons live under "lessons" and the name of the current one under
// "top_lesson"; flag() writes both.
constexpr const char* kLessons = "worlds.Flow.TutorialModelSingleComponent";

// Opens the whole dialog on the shared test data and adds shortcuts to the cards in it. Cases
// build a fresh instance each, so a changed entry or a flagged lesson does not reach the next one.
// sent() returns what was sent since it was last called, which lets a test check one click at a
// time.
struct Cards : battle_test::PopupSession {
  Cards() : PopupSession(DIALOG_KEY, battle_test::kClassSelectionData) {}

  // A field of the class entry at `position` in the list.
  void entry(int position, std::string_view field, const Value& v) {
    set(std::string(kClasses) + ".classes." + std::to_string(position) + "." + std::string(field),
        v);
  }
  // Takes a descriptor index, which in the test data is one more than the list position entry()
  // takes: the sniper is select(2) but entry(1, ...).
  void select(double index) {
    set(std::string(kClasses) + ".selected_class_avatar.descriptor_index", index);
  }
  // The tutorial flags `lesson` and puts it on top.
  void flag(std::string_view lesson) {
    set(std::string(kLessons) + ".lessons." + std::string(lesson), true);
    set(std::string(kLessons) + ".top_lesson", std::string(lesson));
  }
  // Evaluates a state variable in the scope of the card's face, so it yields the value that the
  // face's current state supplies.
  Value face_var(std::string_view card, std::string name) {
    return s.runtime().eval(inside(card, "face"), state_var(std::move(name)));
  }
  std::string face_state(std::string_view card) { return state_names(inside(card, "face")).at(0); }
  // The four bubbles of a card by their kind: the class cell itself (top-left), the pop-up that
  // wraps the card (top-right), the charge area (bottom-left) and the one that wraps the charge
  // button (bottom-right).
  Control& top_left(std::string_view card) { return get(card); }
  // The two right-hand bubbles are reached as direct parents of the parts they wrap. A container
  // put between wrapper and part would make these helpers return that container instead.
  Control& top_right(std::string_view card) { return *inside(card, "character_cell").parent(); }
  Control& bottom_left(std::string_view card) { return inside(card, "charge_area"); }
  Control& bottom_right(std::string_view card) { return *inside(card, "charge_button").parent(); }
  // The first state name of a bubble, "active" or "hidden" in the tests below.
  static std::string popup(const Control& wrapper) { return state_names(wrapper).at(0); }
};

// Being locked is decided before being selected: in the last row the assault is the selected
// class, index 1, and still looks "disabled". The event depends on the lock alone, so clicking the
// class that is already selected sends "class_selected" again.
TEST(ClassCard, LooksAndEventFollowTheStateChain) {
  struct Case {
    const char* label;
    bool enabled;
    double selected;  // the descriptor index of the selected class
    const char* state;
    Color background, tint;
    const char* event;
  };
  const Color white(1, 1, 1, 1);
  const Case cases[] = {
      {"enabled, another selected", true, 2, "normal", Color(1, 1, 1, 0.3), white,
       "class_selected"},
      {"enabled and selected", true, 1, "selected", white, white, "class_selected"},
      {"locked", false, 2, "disabled", Color(1, 1, 1, 0.15), Color(1, 1, 1, 0.3),
       "locked_class_selected"},
      {"locked and selected looks locked", false, 1, "disabled", Color(1, 1, 1, 0.15),
       Color(1, 1, 1, 0.3), "locked_class_selected"},
  };
  for (const Case& c : cases) {
    Cards d;
    d.entry(0, "enabled", c.enabled);
    d.select(c.selected);
    EXPECT_EQ(d.face_state("assault"), c.state) << c.label;
    EXPECT_EQ(d.face_var("assault", "background"), Value(c.background)) << c.label;
    EXPECT_EQ(d.face_var("assault", "tint"), Value(c.tint)) << c.label;
    d.s.click(d.inside("assault", "content"));
    // The payload "1" is the assault's descriptor index, not its position 0. The flow event goes
    // out before the click sound.
    EXPECT_EQ(d.sent(), (std::vector<std::string>{flow_with(c.event, "1", "default"), kClickSound}))
        << c.label;
  }
}

TEST(ClassCard, ThePictureTakesOnlyTheAlphaOfTheStateTint) {
  Cards d;
  // Searches the draw items of the card for the picture. If it is not among them the result is an
  // empty Value, which fails the comparison instead of stopping the test.
  const auto picture_colour = [&] {
    for (const Value& item : d.s.draw("assault").get("items").record().positional())
      if (item.get("control") == Value("class_picture")) return item.get("color");
    return Value();
  };
  EXPECT_EQ(picture_colour(), Value("#ffffffff"));
  d.entry(0, "enabled", false);
  // 0.3 * 255 is 76.5, rounded to 77, or 4d in hex. The colour digits stay ffffff.
  EXPECT_EQ(picture_colour(), Value("#ffffff4d")) << "locked: at the tint's alpha, 0.3";
}

// The button needs a selected card, an available reserve, a progress below 1 and an extra progress
// of at least 0.05. The table varies the last three on the sniper, which the data already selects;
// the selection is covered after the loop.
TEST(ClassCard, TheChargeButtonNeedsAllFourConditions) {
  struct Case {
    const char* label;
    bool reserve;
    double progress, extra;
    bool shown;
  };
  const Case cases[] = {
      {"all four hold", true, 0.4, 0.3, true},
      {"a reserve of exactly 0.05", true, 0.4, 0.05, true},
      {"a reserve just below 0.05", true, 0.4, 0.049, false},
      {"a full charge", true, 1.0, 0.3, false},
      {"beyond full", true, 1.2, 0.3, false},
      {"no reserve to spend", false, 0.4, 0.3, false},
  };
  for (const Case& c : cases) {
    Cards d;
    d.entry(1, "is_reserve_available", c.reserve);
    d.entry(1, "progress", c.progress);
    d.entry(1, "extra_progress", c.extra);
    // The area around the button stays visible in every row, so a missing button is its own doing
    // and not that of a hidden parent.
    EXPECT_TRUE(d.inside("sniper", "charge_area").visible()) << c.label;
    EXPECT_EQ(d.inside("sniper", "charge_button").visible(), c.shown) << c.label;
    EXPECT_EQ(d.s.describe(d.bottom_left("sniper")).get("lesson").get("enabled"), Value(c.shown))
        << c.label << ": the reserve lesson is enabled exactly while the button shows";
  }
  // Never on a card that is not the selected one, whatever its reserve.
  Cards d;
  // In the test data the assault has a reserve, progress 0.5 and extra progress 0.3, so it meets
  // the other three conditions and lacks only the selection.
  EXPECT_FALSE(d.inside("assault", "charge_area").visible());
  EXPECT_FALSE(d.inside("assault", "charge_button").visible());
}

// The list is compared in order: the world action that refills the ability must come first, then
// the flow event, then the click sound. The button's height is fixed at 30, while its width is
// only held to a minimum of 130.
TEST(ClassCard, ChargingRefillsTheAbilityThenReportsTheReserve) {
  Cards d;
  const layout::Rect button = d.s.scene().rect(d.inside("sniper", "charge_button")).value();
  EXPECT_GE(button.w, 130);
  EXPECT_DOUBLE_EQ(button.h, 30);
  d.s.click(d.inside("sniper", "charge_button"));
  EXPECT_EQ(d.sent(),
            (std::vector<std::string>{
                R"({"world_action":{"world":"BattleWorld","action":"refill_ability",)"
                R"("process_once":true,"digital":2}})",
                flow("battle.class_selection.reserve_activated", "default"), kClickSound}));
}

// The ring needs both the funnel's permission and an unlocked class; either one missing hides it.
TEST(ClassCard, TheAbilityRingShowsForEnabledClassesWhileTheFunnelAllowsIt) {
  struct Case {
    bool funnel, enabled, shown;
  };
  for (const Case& c :
       {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
    Cards d;
    d.set("view_models.funnel_view.abilityReserveVisible", c.funnel);
    d.entry(0, "enabled", c.enabled);
    EXPECT_EQ(d.inside("assault", "ability_progress").visible(), c.shown)
        << c.funnel << " " << c.enabled;
  }
}

// The lesson picks the pair of bubbles, top for the ability and bottom for the reserve, and the
// class's range picks the side. With the sniper selected and "class_use_ability" flagged,
// is_low_range is true, so the top-right bubble is active and the top-left one hidden.
TEST(ClassCard, ALessonShowsOneBubbleOnTheSelectedCardOnTheSideOfItsRange) {
  struct Case {
    const char* label;
    const char* lesson;
    double selected;
    const char* card;
    const char* left;  // state of the left-hand and right-hand bubbles of `card`
    const char* right;
  };
  const Case cases[] = {
      {"a long-range class: left", "class_use_ability", 1, "assault", "active", "hidden"},
      {"a low-range class: right", "class_use_ability", 2, "sniper", "hidden", "active"},
      {"only on the selected card", "class_use_ability", 2, "assault", "hidden", "hidden"},
      {"the reserve, low range", "battle_use_ability_reserve", 2, "sniper", "hidden", "active"},
  };
  for (const Case& c : cases) {
    Cards d;
    d.select(c.selected);
    d.flag(c.lesson);
    const bool ability = std::string_view(c.lesson) == "class_use_ability";
    Control& left = ability ? d.top_left(c.card) : d.bottom_left(c.card);
    Control& right = ability ? d.top_right(c.card) : d.bottom_right(c.card);
    EXPECT_EQ(Cards::popup(left), c.left) << c.label;
    EXPECT_EQ(Cards::popup(right), c.right) << c.label;
    // Only the other lesson's bubbles stay down.
    Control& other = ability ? d.bottom_left(c.card) : d.top_left(c.card);
    EXPECT_EQ(Cards::popup(other), "hidden") << c.label;
  }
}

// Follows one lesson through three inputs: a click on the raised card, a tap beside it and Esc.
// Each check sees only the lines of its own step.
TEST(ClassCard, AFlaggedCardRisesAboveTheLessonLayerAndItsClickCompletesTheLesson) {
  Cards d;
  d.flag("class_use_ability");
  EXPECT_TRUE(d.shown("tutorial_layer"));
  // The sniper is of low range: its right-hand bubble rises, with the card it wraps.
  EXPECT_EQ(d.s.describe(d.top_right("sniper")).get("layer"), Value("tutorial_layer"));
  // An empty Value means that the control has no layer of its own and stays beneath the dimming.
  EXPECT_EQ(d.s.describe(d.top_left("sniper")).get("layer"), Value());
  EXPECT_EQ(d.s.describe(d.top_right("assault")).get("layer"), Value()) << "the others stay";
  d.s.click(d.inside("sniper", "content"));
  // The selection is sent before the completion, which names the event that completed the lesson.
  // The click sound closes the list.
  EXPECT_EQ(d.sent(),
            (std::vector<std::string>{flow_with("class_selected", "2", "default"),
                                      R"({"lesson_completed":{"lesson":"class_use_ability",)"
                                      R"("event":"class_selected"}})",
                                      kClickSound}));
  // A card beneath the dimming is out of reach: the layer takes the tap.
  d.s.click(Vec2{d.s.scene().rect(d.get("assault"))->x + 10, 300});
  // The covered card sends no "class_selected" and there is no click sound. The lesson name
  // carries its own quotes because flow_with() takes the payload as JSON text. A tap is addressed
  // to "default", while Esc below sends the same event to "owner".
  EXPECT_EQ(d.sent(), (std::vector<std::string>{flow_with("tutorial.popup_canceled",
                                                          R"("class_use_ability")", "default")}));
  // Esc goes to the layer now, not to the characters dialog.
  d.s.key("Esc");
  EXPECT_EQ(d.sent(), (std::vector<std::string>{flow_with("tutorial.popup_canceled",
                                                          R"("class_use_ability")", "owner")}));
}

// The lesson is flagged and on top as before, but with the funnel's switch off the click sends two
// lines instead of three: the completion is missing and the selection itself still works.
TEST(ClassCard, ALessonTheFunnelHoldsBackIsNotCompleted) {
  Cards d;
  d.set("view_models.funnel_view.abilityDialogLessonEnabled", false);
  d.flag("class_use_ability");
  d.s.click(d.inside("sniper", "content"));
  EXPECT_EQ(d.sent(),
            (std::vector<std::string>{flow_with("class_selected", "2", "default"), kClickSound}));
}

// The same click as in the charging test, with one more line: the completion comes third, after
// the refill action and the flow event that it names, and before the click sound.
TEST(ClassCard, SpendingTheReserveCompletesItsLesson) {
  Cards d;
  d.flag("battle_use_ability_reserve");
  d.s.click(d.inside("sniper", "charge_button"));
  const std::vector<std::string> lines = d.sent();
  // Guards the index below: with fewer lines lines[2] would read past the end.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], R"({"lesson_completed":{"lesson":"battle_use_ability_reserve",)"
                      R"("event":"battle.class_selection.reserve_activated"}})");
}

}  // namespace
}  // namespace ui
