/*
 * Opens the training room's cells, folding section, row parts and titles in a Session and checks
 * the layout, visual states, drawn items and sent lines that result. Except for the titles, every
 * test starts from open_room, which fills the view model, opens the fixture under the Training
 * flow state and drops the output of opening. A test then taps or changes values, and steps the
 * clock with frame where a transition has to run. Sent lines are compared as whole lists, so an
 * extra line fails a test just as a missing one does. Each test and each loop case makes its own
 * Session, so no state carries over.
 */
#include <gtest/gtest.h>

#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "client_ext/ui/lobby/training/edit_room_title.hpp"
#include "client_ext/ui/lobby/training/invite_room_title.hpp"
#include "client_ext/ui/lobby/training/prototypes.hpp"
#include "client_ext/ui/lobby/training/title.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"
#include "tests/fixtures/training_room.hpp"

namespace ui::lobby::training {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown;
using shared_test::sound_line;
using Lines = std::vector<std::string>;

// `count` elements whose `index` is their place plus `index_offset`.
Value elements(int count, int index_offset = 0) {
  // The array is written as JSON text, with a comma before each element but the first: elements(2,
  // 100) holds indices 100 and 101, and a count of 0 gives an empty array.
  std::string out = "[";
  for (int i = 0; i < count; ++i)
    out += (i ? "," : "") + std::string(R"({"index": )") + std::to_string(i + index_offset) +
           R"(, "title": "t", "thumbnailPath": "/client_ext/sprites/lobby/cell.sprite"})";
  return parse_json(out + "]");
}

// The translation, lists and player are set before the screen opens, so the first frame already
// has them. The output is dropped last, so that a later sent(s) holds only what the test itself
// caused.
void open_room(Session& s, int modes, int maps, int index_offset = 0) {
  s.set_device(Device{.width = 1280, .height = 1400});
  s.set("translations.t", Value("Title"));
  s.set("view_models.training_room_view.modes", elements(modes, index_offset));
  s.set("view_models.training_room_view.maps", elements(maps, index_offset));
  s.set("view_models.training_room_view.player",
        parse_json(R"({"room": "Ann's room", "size": "3/10", "online": true, "ready": false,
                       "mic": true, "nick": "Ann"})"));
  s.client().flow().add_state("Training");
  s.open(fixtures::kTrainingRoom, "Training");
  s.frame(0);
  s.take_output();
}

// The number of cells on each line of the flow, top to bottom.
std::vector<int> line_lengths(Session& s, std::string_view flow) {
  // The rectangles are read straight from the scene, so the layout has to be brought up to date
  // first.
  s.scene().update();
  // Keyed by the cells' y, the map counts cells per line and iterates from the smallest y. Keys
  // are compared exactly, so the cells of one line must share the very same y. A cell without a
  // rectangle is not counted.
  std::map<double, int> lines;
  for (const auto& cell : s.get(flow).children())
    if (const std::optional<layout::Rect> r = s.scene().rect(*cell)) ++lines[r->y];
  std::vector<int> out;
  for (const auto& [y, n] : lines) out.push_back(n);
  return out;
}

TEST(TrainingCells, ModesBreakAfterEveryThirdAndMapsAfterEveryFifth) {
  struct Case {
    int modes, maps;
    std::vector<int> mode_lines, map_lines;
  };
  // Seven modes make lines of 3, 3 and 1. Exactly 3 modes or 5 maps must fill one line without
  // starting a second, and no elements must give no lines.
  for (const Case& c : {Case{7, 11, {3, 3, 1}, {5, 5, 1}}, Case{3, 5, {3}, {5}},
                        Case{2, 4, {2}, {4}}, Case{0, 0, {}, {}}}) {
    Session s;
    open_room(s, c.modes, c.maps);
    EXPECT_EQ(line_lengths(s, "modes"), c.mode_lines) << c.modes << " modes";
    EXPECT_EQ(line_lengths(s, "maps"), c.map_lines) << c.maps << " maps";
  }
}

TEST(TrainingCells, ATapSendsTheRepeaterKeyNotTheIndex) {
  Session s;
  // Indices far from the places, so that a cell sending its index would show.
  open_room(s, 3, 3, 100);
  const auto& modes = s.get("modes").children();
  const auto& maps = s.get("maps").children();
  ASSERT_EQ(modes.size(), 3u);
  // The third cell has index 102 but must send its zero-based place, 2.
  s.click(*modes[2]);
  EXPECT_EQ(
      sent(s),
      (Lines{
          R"({"flow_event":{"name":"room.toggle_game_mode","data":2,"target":"default","state":"Training"}})",
          sound_line("click")}));
  // Only this tap's lines are expected, which relies on the earlier sent(s) having emptied the
  // output.
  s.click(*maps[1]);
  EXPECT_EQ(
      sent(s),
      (Lines{
          R"({"flow_event":{"name":"room.toggle_map","data":1,"target":"default","state":"Training"}})",
          sound_line("click")}));
}

TEST(TrainingCells, CellsShowTheTranslatedTitleWithTheirSizes) {
  Session s;
  open_room(s, 1, 1);
  // Both kinds of cell have a part named caption, so each is looked up by its path below its own
  // list.
  const Control& mode_caption = shared_test::descendant(s, "modes", {"game_mode_cell", "caption"});
  const Control& map_caption = shared_test::descendant(s, "maps", {"map_cell", "caption"});
  EXPECT_EQ(s.describe(mode_caption).get("text"), Value("Title"));
  EXPECT_EQ(s.describe(map_caption).get("text"), Value("Title"));
  s.scene().update();
  const layout::Rect mode = *s.scene().rect(*s.get("modes").children()[0]);
  const layout::Rect map = *s.scene().rect(*s.get("maps").children()[0]);
  EXPECT_EQ(mode.w, 250);
  EXPECT_EQ(mode.h, 150);
  EXPECT_EQ(map.w, 150);
  const layout::Rect caption = *s.scene().rect(mode_caption);
  // The caption ends 15 above the cell's bottom edge: in a cell 150 high, that is 135 below its
  // top.
  EXPECT_DOUBLE_EQ(mode.y + mode.h - (caption.y + caption.h), 15);
  EXPECT_DOUBLE_EQ(caption.x - mode.x, 10);
  const layout::Rect map_text = *s.scene().rect(map_caption);
  EXPECT_DOUBLE_EQ(map_text.y + map_text.h, map.y + map.h) << "at the bottom";
}

TEST(TrainingSection, StartsOpenAndTwoHeaderTapsCloseAndReopenIt) {
  Session s;
  open_room(s, 0, 0);
  EXPECT_EQ(shared_test::states(s, "section"), R"(["open"])");
  EXPECT_TRUE(shown(s, "player_row"));
  s.click("section_header");
  EXPECT_EQ(shared_test::states(s, "section"), R"(["closed"])");
  EXPECT_FALSE(shown(s, "section_content")) << "hidden as soon as it is closed";
  EXPECT_EQ(sent(s), Lines{}) << "the header sends nothing";
  // The content hides at once, but the icon turns over time, so a whole second is let pass before
  // its angle is read.
  s.frame(1);
  {
    shared_test::Laid laid(s);
    // For a plain rotation xx is the cosine of the angle: -1 at half a turn and 1 when upright. It
    // is compared with a tolerance because the sine and cosine are rounded.
    const layout::Affine turn = laid.transform("drop_icon");
    EXPECT_NEAR(turn.xx, -1, 1e-9) << "half a turn";
  }
  s.click("section_header");
  EXPECT_EQ(shared_test::states(s, "section"), R"(["open"])");
  EXPECT_TRUE(shown(s, "player_row"));
  s.frame(1);
  shared_test::Laid laid(s);
  EXPECT_DOUBLE_EQ(laid.must("section_content").h, 50);
  EXPECT_NEAR(laid.transform("drop_icon").xx, 1, 1e-9);
}

TEST(TrainingSection, TheContentGrowsBackWithTheTransition) {
  Session s;
  open_room(s, 0, 0);
  s.click("section_header");
  // The section must finish closing first, so that the reopening below starts from the closed
  // height and not from part of the way.
  s.frame(1);
  s.click("section_header");
  s.frame(0.125);  // half of the default transition
  {
    shared_test::Laid laid(s);
    const double h = laid.must("section_content").h;
    // Only the bounds are checked, so the test does not depend on the curve the transition
    // follows.
    EXPECT_GT(h, 0);
    EXPECT_LT(h, 50);
    EXPECT_TRUE(shown(s, "player_row")) << "shown as soon as it opens";
  }
  s.frame(1);
  shared_test::Laid laid(s);
  EXPECT_DOUBLE_EQ(laid.must("section_content").h, 50);
}

TEST(TrainingPrototypes, RowPartsTakeTheirWidthsAndStates) {
  Session s;
  open_room(s, 0, 0);
  shared_test::Laid laid(s);
  EXPECT_DOUBLE_EQ(laid.must("room_size").w, 80);
  EXPECT_DOUBLE_EQ(laid.must("status").w, 30);
  EXPECT_DOUBLE_EQ(laid.must("ready_icon").w, 50);
  // Other parts also contain an icon, so the path names the row this one belongs to.
  EXPECT_DOUBLE_EQ(laid.must("player_row/icon").w, 50);
  EXPECT_DOUBLE_EQ(laid.must("player_row/icon").h, 25) << "half the row's height";
  EXPECT_EQ(shared_test::shown_text(s, "room_size/value"), Value("3/10"));
  EXPECT_EQ(shared_test::shown_text(s, "room_name"), Value("Ann's room"));
  EXPECT_EQ(shared_test::states(s, "status"), R"(["online"])");
  EXPECT_EQ(shared_test::states(s, "ready_icon"), R"(["off"])");
  EXPECT_TRUE(shown(s, "enabled_icon/icon"));
  s.set("view_models.training_room_view.player.online", Value(false));
  s.set("view_models.training_room_view.player.ready", Value(true));
  s.set("view_models.training_room_view.player.mic", Value(false));
  // A frame of no length applies the three new values without moving the clock.
  s.frame(0);
  EXPECT_EQ(shared_test::states(s, "status"), R"(["offline"])");
  EXPECT_EQ(shared_test::states(s, "ready_icon"), R"(["on"])");
  EXPECT_FALSE(shown(s, "enabled_icon/icon"));
  const draw::DrawList list = shared_test::drawn(s);
  const auto mark = shared_test::items_of(list, s.get("ready_icon/mark"));
  // The assertion stops the test before mark[0] would be read from an empty list.
  ASSERT_EQ(mark.size(), 1u);
  ASSERT_TRUE(mark[0].sprite);
  EXPECT_EQ(mark[0].sprite->path, READY_SPRITE);
  const auto dot = shared_test::items_of(list, s.get("status/dot"));
  ASSERT_EQ(dot.size(), 1u);
  EXPECT_EQ(dot[0].color, Color::rgba(0xBF2827FF));
}

TEST(TrainingPrototypes, TheActiveButtonFadesWhilePressedAndSendsItsCallersEvent) {
  Session s;
  open_room(s, 0, 0);
  // The button is held down while the drawing is taken, since the fade belongs to the pressed
  // state.
  s.press("start");
  const auto title = shared_test::items_of(shared_test::drawn(s), s.get("start/title"));
  ASSERT_EQ(title.size(), 1u);
  EXPECT_DOUBLE_EQ(title[0].color.a, 0.5);
  s.release("start");
  // The output is read once, after the release, so this covers the whole tap: one event and no
  // sound line.
  EXPECT_EQ(sent(s), Lines{flow_line("room.start", "default", "Training")});
}

TEST(TrainingTitles, EachShowsItsTranslation) {
  // The list's element type is deduced from the first entry alone, so only that one spells out
  // std::pair; the bare braces after it are converted to the same type.
  for (const auto& [key, tr_key] : {std::pair{TITLE_KEY, "training_title"},
                                    {EDIT_ROOM_TITLE_KEY, "create_training_room_title"},
                                    {INVITE_ROOM_TITLE_KEY, "invite_training_room_title"}}) {
    Session s;
    s.set(std::string("translations.") + tr_key, Value(std::string("Text of ") + tr_key));
    s.open(key);
    s.frame(0);
    EXPECT_EQ(shared_test::shown_text(s, "title_text"), Value(std::string("Text of ") + tr_key));
  }
}

}  // namespace
}  // namespace ui::lobby::training
