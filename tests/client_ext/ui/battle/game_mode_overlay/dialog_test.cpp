// The game mode overlay and header on small battle data: the start-battle button's countdown and
// the event it sends, the overlay's life by the tutorial flag (its animations alone show and
// hide it, and a missing file still ends right), the frame, the page it holds, and when the
// header shows.
#include "client_ext/ui/battle/game_mode_overlay/dialog.hpp"

#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/battle/game_mode_overlay/game_mode_header.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/json/json.hpp"
#include "runtime/states/animation.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/battle/battle_session.hpp"
#include "tests/client_ext/ui/battle/hud_session.hpp"

namespace ui {
namespace {

using battle::game_mode_overlay::DIALOG_KEY;
using battle::game_mode_overlay::HEADER_KEY;
using battle::game_mode_overlay::OVERLAY_APPEAR_ANIMATION;
using battle::game_mode_overlay::OVERLAY_DISAPPEAR_ANIMATION;
using battle_test::BattleSession;

// The trailing dot lets a test append a field name, so kTutorial plus "learn_cooldown_sec" is the
// full path of the cooldown in the session's data.
constexpr const char* kBattle = "worlds.BattleWorld.BattleStateInfoSingleComponent.";
constexpr const char* kTutorial = "worlds.Flow.TutorialModelSingleComponent.";
constexpr const char* kClasses = "worlds.BattleWorld.ClassSelectionSingleComponent.";

// The data starts with the overlay flag on and a cooldown of 3, so a test that needs a pressable
// button must first bring the cooldown to 0. The $callable entries name functions, so a test
// steers them through fields such as client_state rather than by overwriting them.
constexpr const char* kMatch = R"({
  "translations": {"game_mode_overlay_play_button": "Play", "mode_cp": "Capture points",
                   "mode_cp_description": "Hold the points", "capture_point_attack": "Attack",
                   "capture_point_defend": "Defend",
                   "game_mode_capture_point_neutral_description": "Free",
                   "game_mode_capture_point_ally_description": "Ours",
                   "game_mode_capture_point_enemy_description": "Theirs"},
  "worlds": {
    "BattleWorld": {
      "singles": {
        "BattleStateInfoSingleComponent": {
          "client_state": "waiting", "player_first_pick": false,
          "is_tutorial": {"$callable": "battle.is_tutorial"},
          "before_countdown": {"$callable": "battle.before_countdown"},
          "game_mode": "capture_point", "game_mode_title": "mode_cp",
          "game_mode_description": "mode_cp_description",
          "game_mode_thumbnail_path": "/client_ext/sprites/battle/game_modes/cp.sprite",
          "game_mode_description_view_module":
              {"$prototype": "client_ext.ui.battle.game_mode_overlay.capture_point"}
        },
        "ClassSelectionSingleComponent": {"first_selection": false, "selection_active": false}
      }
    },
    "Flow": {"singles": {"TutorialModelSingleComponent": {"battle_game_mode_overlay": true,
                                                          "learn_cooldown_sec": 3}}}
  }
})";

// A full-screen button under the holder that the overlay is put into, which tells whether a tap
// went through.
Node under_host() {
  // The holder comes after the button and fills the same area, so an overlay shown in it covers
  // the button. A tap that gets past the overlay leaves a tapped_the_battle event in the output,
  // which the tests read back.
  return control()({
      {"name", "host"},
      Anchor({{"fill", 0}}),
      button()({
          {"name", "battle_view"},
          Anchor({{"fill", 0}}),
          EmitFlowEvent({{"name", "tapped_the_battle"}}),
      }),
      flow_view_holder({{"name", "overlay_holder"}})({Anchor({{"fill", 0}})}),
  });
}

// Opens the host, puts the overlay into its holder and runs one frame of zero length. Everything
// the overlay reads at load must therefore come in through the constructor, and a later set() only
// tests a change.
struct Overlay : BattleSession {
  explicit Overlay(bool with_files = true, const char* overrides = nullptr) {
    load_client_fixture(parse_json(kMatch, "match"), session.data(), "match");
    // Loaded second, so its values win over those of kMatch and a test needs to spell out just the
    // field it changes.
    if (overrides) load_client_fixture(parse_json(overrides, "overrides"), session.data(), "more");
    // The library is swapped before the overlay is injected, because a flag that is already set
    // starts the appear animation at load and would otherwise find its file.
    if (!with_files) animations(session.runtime()) = AnimationLibrary("/nonexistent");
    session.client().open(under_host(), "tests.game_mode_overlay.host", "Battle");
    session.inject(DIALOG_KEY, "overlay_holder");
    // A frame of zero length settles the bindings and starts the appear animation without moving
    // it forward.
    session.frame(0);
  }
  Control& root() { return get("game_mode_overlay_dialog"); }
  Control& button() { return get("start_battle"); }
  // Writes one value and settles it with no time passing, so a check right after it sees the first
  // moment of any animation the write has started.
  void set(std::string_view path, const Value& v) {
    session.set(path, v);
    session.frame(0);
  }
  // Reading takes the output away, so a bare call to this before a click throws out earlier events
  // and the next call returns those of the click alone.
  std::vector<Value> events() {
    std::vector<Value> out;
    // Output lines that carry no flow_event record are other traffic and are passed over.
    for (const Value& line : session.take_output())
      if (line.get("flow_event").is_record()) out.push_back(line.get("flow_event"));
    return out;
  }
  // Each message adds at least a line break, so an empty string proves that there were no
  // diagnostics at all.
  std::string diagnostics() {
    std::string out;
    for (const Diagnostic& d : session.data().diagnostics().all()) out += d.message + "\n";
    return out;
  }
  // The text of the control or of the first control inside it that shows one.
  std::string caption(Control& c) {
    // The control's own text wins, then the children are searched depth first in their order. A
    // button without text that holds a label "Play" gives "Play", and a tree with no text gives an
    // empty string.
    if (const std::string t = text(c); !t.empty()) return t;
    for (const auto& child : c.children())
      if (const std::string t = caption(*child); !t.empty()) return t;
    return "";
  }
  // Only the "disabled" state counts against it, so a control in any other state, or in none, is
  // taken as enabled.
  bool enabled(Control& c) {
    const auto names = states(c);
    return std::find(names.begin(), names.end(), "disabled") == names.end();
  }
};

// The caption drops the fraction, so 2.6 reads "2". At 0.4 it reads "0" while the button is still
// disabled, so enabling has to follow the cooldown itself and not the rounded number.
TEST(GameModeOverlay, StartButtonCountsTheCooldownDown) {
  struct Row {
    const char* what;
    // An empty Value stands for a cooldown that the data does not give.
    Value cooldown;
    const char* text;
    bool enabled;
  } rows[] = {
      {"whole seconds left", 2.6, "2", false},
      {"under a second still waits", 0.4, "0", false},
      {"run out", 0, "Play", true},
      {"past", -1, "Play", true},
      {"not given counts as run out", Value(), "Play", true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Overlay o;
    // A second is enough for the appear animation to end, so the button is tried on an overlay at
    // rest.
    o.session.frame(1);
    // This replaces the 3 from kMatch, and no time passes before the caption is read, so the row's
    // exact value is what gets judged.
    o.set(std::string(kTutorial) + "learn_cooldown_sec", r.cooldown);
    Control& b = o.button();
    EXPECT_TRUE(b.visible());
    EXPECT_EQ(o.caption(b), r.text);
    EXPECT_EQ(o.enabled(b), r.enabled);
    o.events();
    // The click is made on a disabled button too, since the rows with time left must prove that it
    // sends nothing.
    o.session.click(b);
    const std::vector<Value> sent = o.events();
    if (r.enabled) {
      // The check must stop the test here, because the lines below index the first event.
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].get("name"), Value("tutorial.battle.mode_learned"));
      EXPECT_EQ(sent[0].get("target"), Value("owner"));
      EXPECT_EQ(sent[0].get("data"), Value("capture_point"));
    } else {
      EXPECT_TRUE(sent.empty());
    }
  }
}

// The mode sent is the one of the moment of the click, not of the overlay's creation.
TEST(GameModeOverlay, TheEventCarriesTheModeAtTheClick) {
  Overlay o;
  o.session.frame(1);
  // With the cooldown of 3 from kMatch the button would be disabled and no event would come.
  o.set(std::string(kTutorial) + "learn_cooldown_sec", 0);
  // The overlay was built while the mode was capture_point, so a mode remembered at creation would
  // show up in the event as the wrong name.
  o.set(std::string(kBattle) + "game_mode", Value("skirmish"));
  o.events();
  o.session.click("start_battle");
  const auto sent = o.events();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].get("data"), Value("skirmish"));
}

TEST(GameModeOverlay, AFlagSetAtLoadPlaysTheAppear) {
  Overlay o;
  // The constructor's zero frame has already logged the change from invisible to visible, before
  // any time has passed.
  EXPECT_EQ(o.plays("invisible", "visible"), 1u);
  EXPECT_EQ(transition_log(o.session.runtime()).back().file, OVERLAY_APPEAR_ANIMATION);
  // The root must be visible from the start of the animation, or the fade could not be seen.
  EXPECT_TRUE(o.root().visible());
  o.session.frame(1);
  EXPECT_TRUE(o.root().visible());
  // Once the animation is over "visible" is the only state left, with nothing remaining from the
  // transition.
  EXPECT_EQ(o.states(o.root()), std::vector<std::string>{"visible"});
  EXPECT_EQ(o.diagnostics(), "");
  // It takes the taps over the battle.
  o.events();
  // The point lies far to the left of the card, which is centred on x 640, so the tap is taken by
  // the overlay's wider area and not by the card.
  o.session.click(Vec2{100, 400});
  EXPECT_TRUE(o.events().empty());
}

TEST(GameModeOverlay, AFlagClearAtLoadLeavesItHiddenAndTapsGoThrough) {
  Overlay o(true, R"({"worlds": {"Flow": {"singles": {"TutorialModelSingleComponent":
      {"battle_game_mode_overlay": false}}}}})");
  o.session.frame(1);
  // Starting out hidden is no transition, so the log stays empty and no disappear is played at
  // load.
  EXPECT_TRUE(transition_log(o.session.runtime()).empty());
  EXPECT_FALSE(o.root().visible());
  o.events();
  // The same point that a shown overlay takes must now reach the full-screen button beneath it.
  o.session.click(Vec2{100, 400});
  const auto sent = o.events();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].get("name"), Value("tapped_the_battle"));
}

// Cleared while the cooldown still runs, the overlay plays its disappear and hides, the button
// with it; set again, it appears again. Pressing the button alone hides nothing.
TEST(GameModeOverlay, TheFlagShowsAndHidesItThroughItsAnimations) {
  // Both rounds expect the same states and visibility, so a transition whose file cannot be loaded
  // must still reach its end. Only the diagnostics differ.
  for (bool files : {true, false}) {
    SCOPED_TRACE(files ? "with the animation files" : "with the files missing");
    Overlay o(files);
    o.session.frame(1);
    ASSERT_TRUE(o.root().visible());
    o.set(std::string(kTutorial) + "learn_cooldown_sec", 0);
    o.session.click("start_battle");
    o.session.frame(1);
    EXPECT_TRUE(o.root().visible()) << "the button does not close the overlay";

    // A running cooldown disables the button again, so the hiding below cannot depend on a button
    // that is ready to press.
    o.set(std::string(kTutorial) + "learn_cooldown_sec", 2);
    o.set(std::string(kTutorial) + "battle_game_mode_overlay", Value(false));
    EXPECT_EQ(o.plays("visible", "invisible"), 1u);
    EXPECT_EQ(transition_log(o.session.runtime()).back().file, OVERLAY_DISAPPEAR_ANIMATION);
    // The button is already hidden in the zero frame that starts the disappear, while the root is
    // checked only after a second has passed.
    EXPECT_FALSE(o.button().visible());
    o.session.frame(1);
    EXPECT_FALSE(o.root().visible());
    o.events();
    o.session.click(Vec2{100, 400});
    EXPECT_EQ(o.events().size(), 1u) << "a hidden overlay takes no tap";

    o.set(std::string(kTutorial) + "battle_game_mode_overlay", Value(true));
    // The log keeps growing over the overlay's life, so the count is 2: the appear at load and
    // this one.
    EXPECT_EQ(o.plays("invisible", "visible"), 2u);
    o.session.frame(1);
    EXPECT_TRUE(o.root().visible());
    EXPECT_TRUE(o.button().visible());
    const std::string said = o.diagnostics();
    if (files) {
      EXPECT_EQ(said, "");
    } else {
      // The search includes the quote that closes the path, so the message has to name exactly
      // this animation file.
      EXPECT_NE(said.find(std::string(OVERLAY_APPEAR_ANIMATION) + "\", which is missing"),
                std::string::npos)
          << said;
      EXPECT_NE(said.find(std::string(OVERLAY_DISAPPEAR_ANIMATION) + "\", which is missing"),
                std::string::npos)
          << said;
    }
  }
}

// The four corners lie 5 points outside the card's corners, the mirrored ones where they stand;
// the dimming and the frame fade with the state; the mode's page stands on the background.
TEST(GameModeOverlay, FrameCardAndPage) {
  Overlay o;
  o.session.frame(1);
  const layout::Rect block = o.must_rect(o.get("card_block"));
  const layout::Rect card = o.must_rect(o.get("card_block/game_mode"));
  // The block is no larger than the card, so corner places worked out from the block hold for the
  // card as well.
  EXPECT_EQ(battle_test::rect_text(block), battle_test::rect_text(card));
  EXPECT_NEAR(block.y, 30, 1e-9);
  EXPECT_NEAR(block.x + block.w / 2, 640, 1e-9);
  const double side = 32;  // the corner picture's stand-in size
  struct Corner {
    const char* name;
    double x, y;
  } corners[] = {
      {"bottom_left", block.x - 5, block.y + block.h + 5 - side},
      {"bottom_right", block.x + block.w + 5 - side, block.y + block.h + 5 - side},
      {"top_left", block.x - 5, block.y - 5},
      {"top_right", block.x + block.w + 5 - side, block.y - 5},
  };
  for (const Corner& c : corners) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(battle_test::rect_text(o.must_rect(o.get(std::string("card_block/") + c.name))),
              battle_test::rect_text(layout::Rect{c.x, c.y, side, side}));
    // Plain white with full alpha shows that the fade has ended and left the corner untinted.
    EXPECT_EQ(o.color(o.get(std::string("card_block/") + c.name)), COLOR.WHITE);
  }
  // The last byte is the alpha: 0xE6 is 230 of 255, so the black covers about 90 percent once the
  // overlay is fully shown.
  EXPECT_EQ(o.color(o.get("dimming")), Color::rgba(0x000000E6));
  EXPECT_EQ(o.caption(o.get("game_mode/title")), "Capture points") << "translated live";
  // This path exists only if the page named by game_mode_description_view_module was built under
  // the card's background.
  EXPECT_NE(o.session.find("content/background/capture_point/neutral/point_a"), nullptr);

  o.set(std::string(kTutorial) + "battle_game_mode_overlay", Value(false));
  // The disappear has to finish first, so that the next appear starts from the full invisible
  // look. Then the zero frame inside set() catches the dimming at alpha 0.
  o.session.frame(1);
  o.set(std::string(kTutorial) + "battle_game_mode_overlay", Value(true));
  EXPECT_EQ(o.color(o.get("dimming"))->a, 0) << "fades in from the invisible look";
}

// Opens the header on its own, with no overlay and no holder, on the same data as the overlay
// tests.
struct Header : BattleSession {
  Header() {
    load_client_fixture(parse_json(kMatch, "match"), session.data(), "match");
    session.open(HEADER_KEY, "Battle");
    session.frame(0);
  }
};

// The header shows if any one of three things holds: the battle waits for its countdown, the first
// class selection is open, or the first pick has not been made. Most rows set first_pick to true
// to rule out the third and test the other two.
TEST(GameModeHeader, ShowsBeforeTheCountdownDuringTheFirstPickOrUntilIt) {
  struct Row {
    const char* what;
    const char* client_state;
    bool first_selection, selection_active, first_pick, shown;
  } rows[] = {
      {"a battle waiting for its countdown", "waiting", false, false, true, true},
      {"a battle in its countdown", "countdown", false, false, true, false},
      {"a tutorial before its countdown", "tutorial", false, false, true, false},
      {"a tutorial in the first class selection", "tutorial", true, true, true, true},
      {"a selection that is not the first", "battle", false, true, true, false},
      {"the first selection, closed", "battle", true, false, true, false},
      {"the first pick still to come", "battle", false, false, false, true},
      {"a tutorial before the first pick", "tutorial", false, false, false, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Header h;
    // All four values are written before the one frame that follows, so the header is judged on
    // the whole row and never on a mix with the fixture's values.
    h.session.set(std::string(kBattle) + "client_state", Value(std::string(r.client_state)));
    h.session.set(std::string(kClasses) + "first_selection", Value(r.first_selection));
    h.session.set(std::string(kClasses) + "selection_active", Value(r.selection_active));
    h.session.set(std::string(kBattle) + "player_first_pick", Value(r.first_pick));
    h.session.frame(0);
    Control& header = h.get("game_mode_header");
    EXPECT_EQ(header.visible(), r.shown);
    if (r.shown) {
      // Place and text are checked only in the rows where the header is on screen.
      EXPECT_NEAR(h.must_rect(header).y, 30, 1e-9);
      EXPECT_EQ(h.text(h.get("game_mode_header/description")), "Hold the points");
    }
  }
}

}  // namespace
}  // namespace ui
