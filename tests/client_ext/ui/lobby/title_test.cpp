/*
 * Checks the lobby's title and the back buttons that sit in it. open_header() builds the chain in
 * the order the mountpoints need: the lobby, the header inside it, then the title inside the
 * header; a back button goes into the title afterwards. The first tests measure the layout with an
 * empty and a filled back slot, and the last ones compare what a tap and Esc send under different
 * flow states, gates and lessons.
 */
#include "client_ext/ui/lobby/header/title.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/lobby/header/back_button.hpp"
#include "client_ext/ui/lobby/header/header.hpp"
#include "client_ext/ui/lobby/lobby.hpp"
#include "client_ext/ui/lobby/main/title_back_button.hpp"
#include "client_ext/ui/lobby/news/title.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::Laid;
using shared_test::sent;
using shared_test::sound_line;

// The context named "view" is attached to the title itself and points at title_view, so changing
// that model changes the text of a title that is already open.
Node bound_title() {
  return lobby::title::text_title({{"text", bind("view.title")}})({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "title_view"}}),
  });
}
Node side_title() {
  return lobby::title::sidemenu_text_title({{"text", "Shop"}});
}
const PrototypeRegistration r1{"tests.lobby.bound_title", &bound_title};
const PrototypeRegistration r2{"tests.lobby.side_title", &side_title};

// Each injection needs a holder that the one before it brought along, so the calls can't be
// reordered. Values that the title reads from the start are set by the tests before this call.
void open_header(Session& s, std::string_view title) {
  s.client().flow().add_state("Lobby");
  s.open(lobby::LOBBY_KEY, "Lobby");
  s.inject(lobby::header::HEADER_KEY, "header_tab_mountpoint");
  s.inject(title, "lobby_title_holder");
  s.frame(0);
  s.take_output();
}

TEST(LobbyTitle, WithoutABackButtonTheTextStartsAfterBothPaddings) {
  Session s;
  s.set("translations.news", Value("News"));
  open_header(s, lobby::news::TITLE_KEY);
  Laid laid(s);
  EXPECT_DOUBLE_EQ(laid.must("back_slot").w, 0);
  // The row keeps its spacing after the empty slot.
  EXPECT_DOUBLE_EQ(laid.must("title_text").x - laid.must("title").x, 3 + 2 + 22);
  EXPECT_EQ(shared_test::shown_text(s, "title_text"), Value("News"));
  EXPECT_DOUBLE_EQ(laid.must("title").h, 69);
}

TEST(LobbyTitle, ABoundTextResizesTheTitle) {
  Session s;
  s.set("view_models.title_view.title", Value("Hi"));
  open_header(s, "tests.lobby.bound_title");
  Laid laid(s);
  // Kept as a number, because update() below measures the tree again with the longer text.
  const double narrow = laid.must("title").w;
  s.set("view_models.title_view.title", Value("A much longer title"));
  s.frame(0);
  laid.update();
  EXPECT_GT(laid.must("title").w, narrow);
}

TEST(LobbyTitle, TheInjectedBackButtonWidensTheSlot) {
  struct Case {
    std::string_view key;
    double width;
  };
  for (const Case& c :
       {Case{lobby::header::BACK_BUTTON_KEY, 90}, Case{lobby::main::TITLE_BACK_BUTTON_KEY, 96}}) {
    Session s;
    open_header(s, lobby::news::TITLE_KEY);
    s.inject(c.key, "lobby_back_holder");
    s.frame(0);
    Laid laid(s);
    EXPECT_DOUBLE_EQ(laid.must("back_slot").w, c.width) << c.key;
    // The text moves by the width of the slot: with 90 it starts at 117 and with 96 at 123,
    // against 27 for the empty slot.
    EXPECT_DOUBLE_EQ(laid.must("title_text").x - laid.must("title").x, 3 + c.width + 2 + 22);
  }
}

TEST(LobbyTitle, TheSidemenuTitleIsClippedAtItsLeftEdge) {
  Session s;
  open_header(s, "tests.lobby.side_title");
  Laid laid(s);
  EXPECT_DOUBLE_EQ(laid.must("title").x, 0.5);
  // The frame starts 4 to the left of the title, at -3.5, so its left end falls outside the title.
  EXPECT_DOUBLE_EQ(laid.must("title_frame").x, 0.5 - 4);
  // The side menu title has no slot for a back button at all, whereas the text title keeps one of
  // zero width.
  EXPECT_EQ(s.find("back_slot"), nullptr);
}

// Both a tap and Esc follow the gate; "back" completes each enabled go-back lesson.
TEST(LobbyBackButton, TheBackGateFollowsTheCharacterScreens) {
  struct Case {
    const char* state;   // active flow state, or none
    const char* gate;    // funnel gate set true, or none
    const char* lesson;  // lesson flag set true, or none
    bool works;
  };
  // Each screen accepts its own gate or its own lesson, and either is enough. The fifth row sets
  // both for the other screen and still expects the button to be blocked, so the flags must not be
  // mixed up. With no such state active there is nothing to wait for.
  for (const Case& c : {
           Case{nullptr, nullptr, nullptr, true},
           Case{"WarehouseCharacterWeapon", nullptr, nullptr, false},
           Case{"WarehouseCharacterWeapon", "canBackFromCharacterWeapon", nullptr, true},
           Case{"WarehouseCharacterWeapon", nullptr, "go_back_primary_weapon", true},
           Case{"WarehouseCharacterWeapon", "canBackFromCharacters", "go_back_characters", false},
           Case{"Characters", nullptr, nullptr, false},
           Case{"Characters", "canBackFromCharacters", nullptr, true},
           Case{"Characters", nullptr, "go_back_characters", true},
       }) {
    Session s;
    if (c.state) s.set(std::string("flow.active_states.") + c.state, Value(true));
    if (c.gate) s.set(std::string("view_models.funnel_view.") + c.gate, Value(true));
    if (c.lesson) {
      s.set(std::string("worlds.Flow.TutorialModelSingleComponent.lessons.") + c.lesson,
            Value(true));
      // The lesson is also made the top one, in addition to its flag.
      s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value(std::string(c.lesson)));
    }
    open_header(s, lobby::news::TITLE_KEY);
    s.inject(lobby::header::BACK_BUTTON_KEY, "lobby_back_holder");
    s.frame(1);
    s.take_output();
    s.click("back_button");
    std::vector<std::string> tap;
    // sent() drains the output, so what Esc sends below is collected separately from the tap.
    for (const std::string& l : sent(s)) tap.push_back(l);
    s.key("Esc");
    std::vector<std::string> esc = sent(s);
    const std::string label = std::string(c.state ? c.state : "-") + "/" + (c.gate ? c.gate : "-") +
                              "/" + (c.lesson ? c.lesson : "-");
    if (c.works) {
      // The list is exact, so no line about a completed lesson may appear, even in the rows with a
      // lesson: they set the flag in the world's model but not the one in funnel_view.
      EXPECT_EQ(tap, (std::vector<std::string>{sound_line("back"), flow_line("back", "default")}))
          << label;
      EXPECT_EQ(esc, std::vector<std::string>{flow_line("back", "owner")}) << label;
    } else {
      // A blocked button gives no sign at all: no event and no sound.
      EXPECT_TRUE(tap.empty()) << label << ::testing::PrintToString(tap);
      EXPECT_TRUE(esc.empty()) << label << ::testing::PrintToString(esc);
    }
  }
}

TEST(LobbyBackButton, OneBackCompletesBothEnabledGoBackLessons) {
  Session s;
  for (const char* l : {"go_back_characters", "go_back_primary_weapon"}) {
    // Both places are filled. With the world's flag alone, as in the test above, back sends no
    // completion.
    s.set(std::string("view_models.funnel_view.lessons.") + l, Value(true));
    s.set(std::string("worlds.Flow.TutorialModelSingleComponent.lessons.") + l, Value(true));
  }
  // Only one lesson can be on top, yet both must be completed by the same key press.
  s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value("go_back_characters"));
  open_header(s, lobby::news::TITLE_KEY);
  s.inject(lobby::header::BACK_BUTTON_KEY, "lobby_back_holder");
  s.frame(1);
  s.take_output();
  s.key("Esc");
  int completed = 0;
  // Counts the lines that mention a completion, adding 1 for each match; the back event and other
  // output don't count.
  for (const std::string& l : sent(s)) completed += l.find("lesson_completed") != std::string::npos;
  EXPECT_EQ(completed, 2);
}

}  // namespace
}  // namespace ui
