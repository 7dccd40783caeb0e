/*
 * Opens the game mode selection dialog in a test session and checks what it shows and sends for
 * given view data. Data flows one way: the string builders nest mode records into lists and lists
 * into sections, Dialog writes the JSON under the dialog's view path, and the tests read back
 * states, rectangles, draw items or sent lines. Taps just send events here, so a test that wants
 * the view to change writes the field itself and runs a frame. Cases in a loop build their own
 * Dialog, which keeps view fields and unread output from leaking between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/game_mode_selection/dialog.hpp"
#include "client_ext/ui/lobby/game_mode_selection/game_mode_cell.hpp"
#include "client_ext/ui/lobby/game_mode_selection/map_cell.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using namespace lobby::game_mode_selection;
using shared_test::sent;
using shared_test::sound_line;

// These keys go into a section's "cellPrototype" and decide the kind of cell its modes get. The
// tests below tell the kinds apart by height (168 for rating, 341 for event) and by state, as a
// training cell is "on" even while locked.
constexpr const char* kRating = "client_ext.ui.lobby.game_mode_selection.rating_game_mode_cell";
constexpr const char* kEvent = "client_ext.ui.lobby.game_mode_selection.event_game_mode_cell";
constexpr const char* kTraining = "client_ext.ui.lobby.game_mode_selection.training_game_mode_cell";

// A mode record: unlocked with every reason satisfied, overridden by `extra` (JSON members).
std::string mode(const std::string& name, const std::string& extra = "") {
  // `extra` comes last on purpose: an override such as "unlocked": false repeats a member written
  // earlier, and the later one has to win when the text is parsed. mode("m0") yields the title
  // "title_m0" and the big picture "/big_m0.sprite"; the name also serves as the cell's tag in the
  // tests.
  return R"({"name": ")" + name + R"(", "title": "title_)" + name +
         R"(", "thumbnailPath": "/small_)" + name + R"(.sprite", "thumbnailBigPath": "/big_)" +
         name +
         R"(.sprite", "isNew": false, "unlocked": true, "unlockedByTime": true,
             "unlockTimeStr": "", "unlockedByRating": true, "unlockRating": 0,
             "unlockedBySquadOwner": true, "lockTimeStr": "", "experienceBonus": "")" +
         (extra.empty() ? "" : ", " + extra) + "}";
}

// Names count up from zero, so modes(2) lists m0 and m1, and modes(0) gives a plain "[]". Two
// sections in one dialog need different prefixes if a test looks their cells up by tag.
std::string modes(int n, const std::string& prefix = "m") {
  std::string out = "[";
  for (int k = 0; k < n; ++k) out += (k ? ", " : "") + mode(prefix + std::to_string(k));
  return out + "]";
}

// `modes` is a finished JSON list, not a count, and inside this function it hides the builder of
// the same name. An empty `game_type` leaves the member out altogether instead of writing an empty
// string, which is how a test gets a section without a game type. `extra` goes last so that it can
// replace "unlocked" or "selectedModes".
std::string section(const std::string& game_type, const std::string& cell, const std::string& modes,
                    const std::string& extra = "") {
  return R"({)" + (game_type.empty() ? "" : R"("gameType": ")" + game_type + R"(", )") +
         R"("title": "Section )" + game_type + R"(", "unlocked": true, "cellPrototype": ")" + cell +
         R"(", "selectedModes": {}, "modes": )" + modes + (extra.empty() ? "" : ", " + extra) + "}";
}

// The dialog in a session of its own, on the lobby's flow state.
struct Dialog {
  // Opens the dialog over a view of `sections` (a JSON list) and further view fields.
  void open(const std::string& sections, const std::string& fields = "") {
    // The defaults describe a player outside a squad who has chosen something, with the first
    // section selected and no maps. They are written before `fields`, so a field named there
    // replaces its default.
    view("gameModes", sections);
    view("selectedSection", "0");
    view("hasSelectedModes", "true");
    view("isSquadMode", "false");
    view("isSquadOwner", "false");
    view("availableMaps", "[]");
    if (!fields.empty()) {
      // Wrapping the members in braces lets them be parsed as one object, which is then split
      // again: each member is set at its own path. A field is therefore replaced as a whole, while
      // fields not named keep their defaults.
      const Value more = parse_json("{" + fields + "}");
      for (const auto& [k, v] : more.record().named())
        s.set("view_models.game_mode_selection_view." + k, v);
    }
    shared_test::open_dialog(s, DIALOG_KEY, "Lobby");
  }
  void view(const std::string& path, const std::string& json) {
    s.set("view_models.game_mode_selection_view." + path, parse_json(json));
  }
  // Switches the lesson's own flag and the top lesson together, then runs a frame so the dialog
  // reacts. Switching off also clears the top lesson, whichever one was there. Call it after
  // open(), since the tests look at controls of the opened dialog next.
  void lesson(const std::string& name, bool on) {
    s.set("worlds.Flow.TutorialModelSingleComponent.lessons." + name, Value(on));
    s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value(on ? name : ""));
    s.frame(1);
  }
  std::string state_of(std::string_view tag) { return shared_test::states(s, tag); }
  bool part_shown(std::string_view tag, std::initializer_list<std::string_view> names) {
    return part(tag, names).visible();
  }
  // The grayscale parameter the big picture of the cell `tag` hands its material.
  std::optional<Vec2> grayscale(std::string_view tag) {
    // Finds the picture among the items actually drawn, by the control's address, and takes its
    // first shader parameter. A picture that is not drawn, or is drawn without parameters, gives
    // nullopt, so the comparison fails with a readable message.
    const Control& picture = part(tag, {"tap_area", "big_thumbnail"});
    for (const draw::DrawItem& item : shared_test::drawn(s).items)
      if (item.control == &picture && !item.shader_params.empty())
        return item.shader_params.front().second;
    return std::nullopt;
  }
  // The colour the part of the cell `tag` is drawn in.
  std::optional<Color> colour(std::string_view tag, std::initializer_list<std::string_view> names) {
    // Yields the colour of the first item drawn for the part, or nullopt if it is not drawn at
    // all.
    const Control& c = part(tag, names);
    for (const draw::DrawItem& item : shared_test::drawn(s).items)
      if (item.control == &c) return item.color;
    return std::nullopt;
  }
  // A control without a rectangle gives an empty one, so a check of its size fails instead of
  // dereferencing nothing.
  layout::Rect rect(std::string_view q) {
    return s.scene().rect(s.get(q)).value_or(layout::Rect{});
  }
  // Reading the sent lines also uses them up, so the result holds what this tap caused, provided
  // earlier output has been read.
  std::vector<std::string> tap(std::string_view q) {
    s.click(q);
    return sent(s);
  }
  // The descendant of the control tagged `tag` reached by child names in turn.
  Control& part(std::string_view tag, std::initializer_list<std::string_view> names) {
    // Walks down from the tagged cell through direct children only, because names such as
    // "info_button" repeat from cell to cell. If siblings share a name, the last one is taken. A
    // missing name throws, and gtest reports the exception as a failure that names the step that
    // was not found.
    Control* c = &s.get(tag);
    for (std::string_view name : names) {
      Control* next = nullptr;
      for (const auto& kid : c->children())
        if (kid->name() == name) next = kid.get();
      if (!next) throw std::runtime_error("no " + std::string(name) + " in " + std::string(tag));
      c = next;
    }
    return *c;
  }
  std::vector<std::string> tap_part(std::string_view tag,
                                    std::initializer_list<std::string_view> names) {
    s.click(part(tag, names));
    return sent(s);
  }
  Value text_of(std::string_view tag, std::initializer_list<std::string_view> names) {
    return s.describe(part(tag, names)).get("text");
  }

  // Left open to the tests, which set the device size, translations or the funnel gate on it
  // before calling open().
  Session s;
};

// Pins the precedence of the states: training is "on" regardless of its lock, then a lock beats a
// choice, then a choice gives "on", and what remains is "off". A mode counts as chosen if
// "selectedGameType" holds its name, or if it is in the "selectedModes" of the section that is
// selected. The grayscale pair follows the state: {0, 0} for on, {1.0, 0.2} for off and {1.0, 0.8}
// for locked.
TEST(GameModeSelection, ACellsStateAndGrayscaleFollowLockSectionAndChoice) {
  struct Case {
    const char* what;
    const char* cell;
    const char* mode_extra;
    const char* section_extra;
    const char* fields;
    const char* state;
    Vec2 grayscale;
  };
  const Case cases[] = {
      {"locked", kRating, R"("unlocked": false)", "", "", R"(["locked"])", {1.0, 0.8}},
      {"unlocked, nothing chosen", kRating, "", "", "", R"(["off"])", {1.0, 0.2}},
      {"the selected game type",
       kEvent,
       "",
       "",
       R"("selectedGameType": "m0")",
       R"(["on"])",
       {0, 0}},
      {"chosen in the selected section",
       kRating,
       "",
       R"("selectedModes": {"m0": true})",
       "",
       R"(["on"])",
       {0, 0}},
      {"chosen, but in a section not selected",
       kRating,
       "",
       R"("selectedModes": {"m0": true})",
       R"("selectedSection": 1)",
       R"(["off"])",
       {1.0, 0.2}},
      {"locked wins over chosen",
       kEvent,
       R"("unlocked": false)",
       "",
       R"("selectedGameType": "m0")",
       R"(["locked"])",
       {1.0, 0.8}},
      {"training is on even while locked",
       kTraining,
       R"("unlocked": false)",
       "",
       "",
       R"(["on"])",
       {0, 0}},
  };
  for (const Case& c : cases) {
    Dialog d;
    // The section keeps the game type "rating" even for event and training cells, so differences
    // between the cases come from the cell prototype and the extra members. With one section at
    // index 0, "selectedSection": 1 makes it an unselected one.
    d.open("[" + section("rating", c.cell, "[" + mode("m0", c.mode_extra) + "]", c.section_extra) +
               "]",
           c.fields);
    EXPECT_EQ(d.state_of("m0"), c.state) << c.what;
    EXPECT_EQ(d.grayscale("m0"), std::optional<Vec2>(c.grayscale)) << c.what;
    // The state's fill lies beneath the picture without tinting it.
    EXPECT_EQ(d.colour("m0", {"tap_area", "big_thumbnail"}), std::optional<Color>(COLOR.WHITE))
        << c.what;
    // The expected colour is evaluated from the fill's own "bg_color" state variable, so the check
    // holds when the palette changes: it asks whether the fill is drawn in the colour of its
    // current state, not for a fixed colour.
    EXPECT_EQ(
        d.colour("m0", {"tap_area", "fill"}),
        std::optional<Color>(
            d.s.runtime().eval(d.part("m0", {"tap_area", "fill"}), state_var("bg_color")).color()))
        << c.what;
  }
}

// Separates the three reasons inside the lock from the timer beside it. Several reasons may show
// together, but a choice barred by the squad owner hides the other two and the timer.
TEST(GameModeSelection, LockReasonsAndTheLockTimer) {
  struct Case {
    const char* what;
    const char* extra;
    bool lock, time, rating, owner, timer;
  };
  // The timer depends on "lockTimeStr" and not on the lock: "2h" shows it on an unlocked cell, and
  // "1h" shows it on one locked by time and rating. In the last case the same "1h" and a rating of
  // 1500 are present, yet "unlockedBySquadOwner": false leaves just the owner's reason.
  const Case cases[] = {
      {"unlocked, locking later", R"("lockTimeStr": "2h")", false, false, false, false, true},
      {"by time", R"("unlocked": false, "unlockedByTime": false, "unlockTimeStr": "3d")", true,
       true, false, false, false},
      {"by time and rating", R"("unlocked": false, "unlockedByTime": false,
         "unlockedByRating": false, "unlockRating": 1500, "lockTimeStr": "1h")",
       true, true, true, false, true},
      {"by a rating of zero shows no rating reason",
       R"("unlocked": false, "unlockedByRating": false, "unlockRating": 0)", true, false, false,
       false, false},
      {"the squad owner's choice replaces the rest and the timer", R"("unlocked": false,
         "unlockedByTime": false, "unlockedByRating": false, "unlockRating": 1500,
         "unlockedBySquadOwner": false, "lockTimeStr": "1h")",
       true, false, false, true, false},
  };
  for (const Case& c : cases) {
    Dialog d;
    d.open("[" + section("rating", kRating, "[" + mode("m0", c.extra) + "]") + "]");
    EXPECT_EQ(d.part_shown("m0", {"lock"}), c.lock) << c.what;
    EXPECT_EQ(d.part_shown("m0", {"lock", "time_reason"}), c.lock && c.time) << c.what;
    EXPECT_EQ(d.part_shown("m0", {"lock", "rating_reason"}), c.lock && c.rating) << c.what;
    EXPECT_EQ(d.part_shown("m0", {"lock", "squad_owner_reason"}), c.lock && c.owner) << c.what;
    EXPECT_EQ(d.part_shown("m0", {"lock_timer"}), c.timer) << c.what;
    // The number can be checked only where the rating reason shows; 1500 is expected with a
    // thousands separator.
    if (c.rating) {
      EXPECT_EQ(d.text_of("m0", {"lock", "rating_reason", "currency", "text"}), Value("1,500"));
    }
  }
}

// Expected lines are compared as whole lists, so a missing sound, an extra event or a changed
// order fails as well.
TEST(GameModeSelection, TapsOnCellsSectionsAndTheInfoButton) {
  Dialog d;
  // Section 0 is the selected one by default, so r0 and r1 are in the selected section while e0,
  // l0 and t0 are not. The last section has no "gameType", which matters for t0: there is no type
  // to select, and the tap has to reach the cell itself.
  d.open("[" +
         section("rating", kRating,
                 "[" + mode("r0") + ", " + mode("r1", R"("unlocked": false)") + "]") +
         ", " + section("event", kEvent, "[" + mode("e0") + "]") + ", " +
         section("locked_type", kEvent, "[" + mode("l0") + "]", R"("unlocked": false)") + ", " +
         section("", kTraining, "[" + mode("t0") + "]") + "]");
  // The common tail of the expected lines. It starts after the event's data and closes both the
  // inner object and the line, so the prefixes below stop right after their data.
  const std::string owner = R"(,"target":"owner","state":"Lobby"}})";
  EXPECT_EQ(d.tap("r0"), (std::vector<std::string>{
                             R"({"flow_event":{"name":"toggle_game_mode","data":"r0")" + owner,
                             sound_line("click")}));
  EXPECT_EQ(d.tap("r1"), std::vector<std::string>{}) << "a locked cell takes no taps";
  EXPECT_EQ(d.tap_part("r1", {"top_right", "info_button"}),
            (std::vector<std::string>{
                R"({"flow_event":{"name":"show_game_mode_description","data":{"gameMode":"r1"})" +
                owner}))
      << "the info button of a locked mode still asks, silently";
  const layout::Rect info =
      *input::input(d.s.runtime()).screen_rect(d.part("r0", {"top_right", "info_button"}));
  // The click lands 8 points left of the icon at half its height, which is outside the picture but
  // inside the 10 point margin. A toggle of r0 here would mean the cell beneath had taken the tap.
  d.s.click(Vec2{info.x - 8, info.y + info.h / 2});
  EXPECT_EQ(sent(d.s),
            (std::vector<std::string>{
                R"({"flow_event":{"name":"show_game_mode_description","data":{"gameMode":"r0"})" +
                owner}))
      << "the info button's hit area reaches 10 points past its icon";
  EXPECT_EQ(d.tap("e0"), (std::vector<std::string>{
                             R"({"flow_event":{"name":"select_game_type","data":"event")" + owner,
                             sound_line("click")}))
      << "an unselected section's overlay takes the tap on its cell";
  EXPECT_EQ(d.tap("l0"), std::vector<std::string>{}) << "a locked section sends nothing";
  EXPECT_EQ(d.tap("t0"), (std::vector<std::string>{
                             R"({"flow_event":{"name":"toggle_game_mode","data":"t0")" + owner,
                             sound_line("click")}))
      << "a section without a game type has no overlay";
  // The tap on e0 asked for "event", yet "rating" is still the selected section: the dialog
  // follows the view's "selectedSection", which nothing has changed.
  EXPECT_EQ(d.state_of("event"), R"(["not_selected"])");
  EXPECT_EQ(d.state_of("rating"), R"(["selected"])");
}

// Cells are counted as first row when they share m0's y, so the test needs no knowledge of where
// the strip starts.
TEST(GameModeSelection, RatingCellsBreakIntoTwoRowsAndTallCellsSpanBoth) {
  for (int n : {1, 5, 6}) {
    Dialog d;
    d.open("[" + section("rating", kRating, modes(n)) + "]");
    int first_row = 0;
    for (int k = 0; k < n; ++k)
      if (d.rect("m" + std::to_string(k)).y == d.rect("m0").y) ++first_row;
    // The first row takes the odd cell: 5 cells split into 3 and 2, 6 into 3 and 3, and a single
    // cell stands alone in the first row.
    EXPECT_EQ(first_row, (n + 1) / 2) << n;
    EXPECT_DOUBLE_EQ(d.rect("m0").h, 168);
  }
  Dialog d;
  d.open("[" + section("event", kEvent, modes(2)) + "]");
  // An event cell fills the height of both rating rows: 2 * 168 + 5 = 341.
  EXPECT_DOUBLE_EQ(d.rect("m0").h, 341);
  EXPECT_DOUBLE_EQ(d.rect("m1").y, d.rect("m0").y) << "no line break between event cells";
}

// The second section is there as a control: without it, a dialog that showed no section at all
// would pass too.
TEST(GameModeSelection, AnEmptySectionHidesTitleAndAll) {
  Dialog d;
  d.open("[" + section("rating", kRating, "[]") + ", " + section("event", kEvent, modes(1)) + "]");
  EXPECT_FALSE(shared_test::shown(d.s, "rating"));
  EXPECT_TRUE(shared_test::shown(d.s, "event"));
}

// The button works when something is chosen and the player is either outside a squad or its owner.
// The caption changes for a squad member who is not the owner. The maps box follows the choice
// alone, so it stays visible for that member although the button is disabled.
TEST(GameModeSelection, TheCommitButtonNeedsAChoiceAndTheRightToCommit) {
  struct Case {
    bool has, squad, owner;
    bool enabled;
    const char* caption;
  };
  for (const Case& c : {Case{true, false, false, true, "game_mode_select"},
                        Case{false, false, false, false, "game_mode_select"},
                        Case{true, true, true, true, "game_mode_select"},
                        Case{true, true, false, false, "game_mode_select_owner"},
                        Case{false, true, true, false, "game_mode_select"}}) {
    Dialog d;
    d.open("[" + section("rating", kRating, modes(1)) + "]",
           std::string(R"("hasSelectedModes": )") + (c.has ? "true" : "false") +
               R"(, "isSquadMode": )" + (c.squad ? "true" : "false") + R"(, "isSquadOwner": )" +
               (c.owner ? "true" : "false"));
    // Labels a failure with the three flags in the order choice, squad, owner; "110" is a squad
    // member who is not the owner.
    const std::string what =
        std::to_string(c.has) + std::to_string(c.squad) + std::to_string(c.owner);
    EXPECT_EQ(d.text_of("confirm_modes_button", {"label"}), Value(std::string(c.caption))) << what;
    EXPECT_EQ(shared_test::shown(d.s, "maps_box"), c.has) << what;
    d.s.click("confirm_modes_button");
    const std::vector<std::string> lines = sent(d.s);
    if (c.enabled) {
      // The click sound comes before the event here, the reverse of a tap on a cell, and the list
      // comparison fixes that order.
      EXPECT_EQ(
          lines,
          (std::vector<std::string>{
              sound_line("click"),
              R"({"flow_event":{"name":"commit_game_modes","target":"owner","state":"Lobby"}})"}))
          << what;
    } else {
      // A disabled button stays silent too: neither the event nor the click sound is sent.
      EXPECT_TRUE(lines.empty()) << what;
    }
  }
}

// No field written here carries the number. The dialog fills the placeholder of the translation
// with 15 by itself, even with no mode chosen.
TEST(GameModeSelection, TheMatchmakingTimeIsAlwaysFifteen) {
  Dialog d;
  d.s.set("translations.game_mode_matchmaking_time", Value("About {} s"));
  d.open("[" + section("rating", kRating, modes(1)) + "]", R"("hasSelectedModes": false)");
  EXPECT_EQ(shared_test::shown_text(d.s, "matchmaking_time"), Value("About 15 s"));
}

// Both keys send the same "back" event without a sound. The dialog does not close itself: the
// second key and the close button still find it open, since closing is left to whoever handles the
// event.
TEST(GameModeSelection, EscSendsBackAndTheCloseButtonClosesWithItsSound) {
  Dialog d;
  d.open("[" + section("rating", kRating, modes(1)) + "]");
  for (const char* key : {"Esc", "Back"}) {
    d.s.key(key);
    EXPECT_EQ(sent(d.s), (std::vector<std::string>{
                             R"({"flow_event":{"name":"back","target":"owner","state":"Lobby"}})"}))
        << key;
  }
  d.s.click("close_btn");
  EXPECT_EQ(sent(d.s),
            (std::vector<std::string>{
                R"({"flow_event":{"name":"close_dialog","target":"owner","state":"Lobby"}})",
                sound_line("close")}));
}

TEST(GameModeSelection, LessonsRiseIntoTheDialogsOwnLayerAndAStripTapLearnsThem) {
  Dialog d;
  d.open("[" + section("rating", kRating, modes(1)) + "]");
  d.lesson("introduce_game_modes", true);
  // The last screen is the dialog, lying over what was opened before it. Its address is needed
  // below because a layer's name alone would not tell which screen the layer belongs to.
  const Control& dialog_root = *d.s.screens().back();
  for (std::string_view q : {"game_modes_tutorial", "maps_tutorial"}) {
    const auto at = layer_placement(d.s.runtime(), d.s.get(q));
    ASSERT_TRUE(at.has_value()) << q;
    EXPECT_EQ(at->layer->name(), "tutorial_layer");
    EXPECT_EQ(&at->layer->instance_root(), &dialog_root) << q << ": the dialog's own layer";
  }
  // This control belongs to the lesson "select_game_mode", which is not running, so it must stay
  // out of the layers.
  EXPECT_FALSE(layer_placement(d.s.runtime(), d.s.get("select_game_mode_tutorial")).has_value());
  d.s.click("game_modes");
  const std::vector<std::string> lines = sent(d.s);
  // Asks for at least two lines because only the first two are of interest, and it stops the test
  // before they are indexed. The learned event must come before the completion.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(
      lines[0],
      R"({"flow_event":{"name":"introduce_game_modes_learned","data":"introduce_game_modes","target":"default","state":"Lobby"}})");
  EXPECT_EQ(
      lines[1],
      R"({"lesson_completed":{"lesson":"introduce_game_modes","event":"introduce_game_modes_learned"}})");
}

// The gate does not decide whether the button is raised, which happens in both runs, but whether
// the tap on it completes the lesson.
TEST(GameModeSelection, TheCommitLessonNeedsAChoiceAndTheFunnelGate) {
  for (bool gate : {false, true}) {
    Dialog d;
    d.s.set("view_models.funnel_view.selectGameModeLessonEnabled", Value(gate));
    d.open("[" + section("rating", kRating, modes(1)) + "]");
    d.lesson("select_game_mode", true);
    EXPECT_TRUE(layer_placement(d.s.runtime(), d.s.get("select_game_mode_tutorial")).has_value());
    d.s.click("confirm_modes_button");
    const std::vector<std::string> lines = sent(d.s);
    bool completed = false;
    for (const std::string& l : lines) completed |= l.find("lesson_completed") != std::string::npos;
    EXPECT_EQ(completed, gate);
  }
}

TEST(GameModeSelection, MapsByStateAndOnlyVisibleOnesMadeInANarrowBox) {
  Dialog d;
  // The list is left open here: the loop adds 30 more maps to these three, and the closing bracket
  // follows in the call of open().
  std::string maps = R"([{"state": "visible", "thumbnail": "/a.sprite"},
                         {"state": "invisible", "thumbnail": "/b.sprite"},
                         {"state": "semitransparent", "thumbnail": "/c.sprite"})";
  for (int k = 0; k < 30; ++k) maps += R"(, {"state": "visible", "thumbnail": "/x.sprite"})";
  // A narrow device makes 33 maps too wide for their box, which is what leaves some of them as
  // placeholders. It is set before opening so that the first layout already uses it.
  d.s.set_device(Device{640, 720});
  d.open("[" + section("rating", kRating, modes(1)) + "]", R"("availableMaps": )" + maps + "]");
  const Control& row = d.s.get("maps_row");
  ASSERT_EQ(row.children().size(), 33u);
  EXPECT_FALSE(row.children()[1]->visible());
  const layout::Rect first = *d.s.scene().rect(*row.children()[0]);
  const layout::Rect third = *d.s.scene().rect(*row.children()[2]);
  // One step between neighbouring maps is 65, so the third map stands where the hidden second one
  // would have been; had that kept its room, the distance would be 130.
  EXPECT_DOUBLE_EQ(third.x, first.x + 65) << "an invisible map takes no room";
  const layout::Rect box = d.rect("maps_box");
  EXPECT_DOUBLE_EQ(first.y + first.h / 2, box.y + box.h / 2) << "maps stand centred in the box";
  // A child counts as made once its prototype is the real map cell. The bounds are loose on
  // purpose: more than two must exist, but fewer than the 33 children.
  std::size_t made = 0;
  for (const auto& k : row.children()) made += k->prototype_key() == MAP_CELL_KEY;
  EXPECT_GT(made, 2u);
  EXPECT_LT(made, 33u) << "maps beyond the box stay placeholders";
  EXPECT_EQ(draw::effective_color(d.s.runtime(), *row.children()[2]).a, 0.5);
}

// Changes one member of an open dialog's section, by the path of index 0. The key is wrapped in
// quotes because view() parses its argument as JSON, and a frame has to run before the new height
// can be read.
TEST(GameModeSelection, ASectionsCellKindFollowsItsData) {
  Dialog d;
  d.open("[" + section("rating", kRating, modes(2)) + "]");
  EXPECT_DOUBLE_EQ(d.rect("m0").h, 168);
  d.view("gameModes.0.cellPrototype", std::string("\"") + kEvent + "\"");
  d.s.frame(0);
  EXPECT_DOUBLE_EQ(d.rect("m0").h, 341);
}

TEST(GameModeSelection, ANarrowScreenHoldsFullCellsOnlyWhereTheStripShowsThem) {
  Dialog d;
  d.s.set_device(Device{640, 720});
  // The section names the placeholder as its cell prototype, so a child whose prototype reads as
  // the event cell must have been swapped in by the dialog.
  d.open("[" +
         section("event", "client_ext.ui.lobby.game_mode_selection.event_game_mode_placeholder",
                 modes(20)) +
         "]");
  const auto full = [&] {
    std::vector<int> out;
    const auto& cells = d.s.get("cells").children();
    for (std::size_t k = 0; k < cells.size(); ++k)
      if (cells[k]->prototype_key() == kEvent) out.push_back(static_cast<int>(k));
    return out;
  };
  const double width = d.rect("cells").w;
  // Cells are 238 wide with gaps of 5, so they start every 243 points. Cell 2 starts at 486, still
  // on the 640 wide screen, while cell 3 would start at 729.
  EXPECT_EQ(full(), (std::vector<int>{0, 1, 2}));
  const layout::Rect strip = *input::input(d.s.runtime()).screen_rect(d.s.get("game_modes"));
  // 2430 is exactly 10 steps of 243, so the visible cells move from 0 to 2 on to 10 to 12. The
  // exact list also shows that the cells left behind went back to placeholders.
  d.s.wheel(Vec2{strip.x + strip.w / 2, strip.y + strip.h / 2}, Vec2{2430, 0});
  d.s.frame(1);
  EXPECT_EQ(full(), (std::vector<int>{10, 11, 12}));
  EXPECT_DOUBLE_EQ(d.rect("cells").w, width) << "swapping changes no width";
  // 20 cells and 19 gaps make 4855. Placeholders must be as wide as full cells, or the strip would
  // shift under the player during scrolling.
  EXPECT_DOUBLE_EQ(width, 20 * 238 + 19 * 5);
}

}  // namespace
}  // namespace ui
