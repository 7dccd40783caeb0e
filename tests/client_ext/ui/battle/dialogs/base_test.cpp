/*
 * Opens confirm dialogs with different props and checks what they send, which controls they build,
 * where these stand and how they are coloured. The fixture stores the view model, enters the flow
 * state, opens the dialog and lets it expand before a test touches it. Output from opening is
 * discarded, so the lines a test reads come from its own taps and keys. Cases in a table get a
 * fresh dialog each, because an answer closes the one it was given to.
 */
#include "client_ext/ui/battle/dialogs/base.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/states/states.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown;
using shared_test::sound_line;

// A confirm dialog of `props` opened in the flow state "Battle" on a 1280 x 720 screen, expanded,
// with the view model "ask_view" as `view`.
class Confirm {
 public:
  // The view values are stored before the dialog opens, so its bindings find them from the first
  // frame on.
  explicit Confirm(const Record& props, const Record& view = {}) {
    for (const auto& [k, v] : view.named()) s.set("view_models.ask_view." + k, v);
    s.set("view_models.dialog_close_view.state", Value("normal"));
    s.client().flow().add_state("Battle");
    s.client().open(confirm_dialog(props)({
                        DBJavaScriptContext({{"name", "view"}, {"model_name", "ask_view"}}),
                    }),
                    "tests.confirm", "Battle");
    // Layout tests need the expanded dialog, so a full second passes first; the output is emptied
    // last, to drop whatever opening produced.
    s.frame(1);
    s.take_output();
  }
  layout::Rect rect(std::string_view query) { return shared_test::Laid(s).must(query); }
  Session s;
};

// Closing is addressed to the target "owner", while the answers go to "default"; both carry the
// state the dialog was opened in.
const std::string kClose = flow_line("close_dialog", "owner", "Battle");
std::string event(const char* name) {
  return flow_line(name, "default", "Battle");
}

// The order differs by way out: a button sends its answer before closing, while a tap outside or a
// key closes first and then sends dialog.no. Here "yes" has no event of its own and falls back to
// dialog.yes, and "no" has no sound and falls back to "click". The two answers carrying data are
// written out as JSON, with the string quoted and the number 7 bare.
TEST(ConfirmDialog, EachWayOutSendsItsEventsInOrder) {
  const Record props{{"title", "Leave?"},    {"message", "Really?"},
                     {"no_caption", "Stay"}, {"no_event", "x"},
                     {"no_data", 7},         {"yes_caption", "Leave"},
                     {"yes_data", "now"},    {"yes_sound_event", "play"}};
  struct Case {
    const char* way;
    // A plain function pointer, so the lambdas can capture nothing and receive the session of the
    // dialog made for their case.
    void (*act)(Session&);
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"yes",
       [](Session& s) { s.click("yes"); },
       {R"({"flow_event":{"name":"dialog.yes","data":"now","target":"default","state":"Battle"}})",
        kClose, sound_line("play")}},
      {"no sends its own event and data",
       [](Session& s) { s.click("no"); },
       {R"({"flow_event":{"name":"x","data":7,"target":"default","state":"Battle"}})", kClose,
        sound_line("click")}},
      {"a tap outside sends dialog.no without data",
       [](Session& s) {
         // The dialog's band is 432 of the 720 points high, and a point 20 below the screen's top
         // lies above it.
         s.click(Vec2{640, 20});
       },
       {kClose, event("dialog.no"), sound_line("close")}},
      {"Esc plays nothing", [](Session& s) { s.key("Esc"); }, {kClose, event("dialog.no")}},
      {"Back plays nothing", [](Session& s) { s.key("Back"); }, {kClose, event("dialog.no")}},
      {"a tap on the message does nothing", [](Session& s) { s.click("message"); }, {}},
  };
  for (const Case& c : cases) {
    Confirm d(props);
    c.act(d.s);
    EXPECT_EQ(sent(d.s), c.lines) << c.way;
  }
}

TEST(ConfirmDialog, AClosedOffDialogIsLeftOnlyByItsAnswers) {
  Confirm d(Record{{"message", "m"}, {"yes_caption", "OK"}, {"can_close", false}});
  d.s.click(Vec2{640, 20});
  d.s.key("Esc");
  // Nothing may have been sent up to here, so the list read after the tap on "yes" holds that
  // answer's lines alone.
  EXPECT_EQ(sent(d.s), std::vector<std::string>{});
  d.s.click("yes");
  EXPECT_EQ(sent(d.s),
            (std::vector<std::string>{event("dialog.yes"), kClose, sound_line("click")}));
}

// A button's existence hangs on its caption being given, not on the caption's current text:
// "view.none" is never set, yet the bound case still builds the row and the "no" button.
TEST(ConfirmDialog, ButtonsExistOnlyForTheCaptionsGiven) {
  struct Case {
    const char* label;
    Record props;
    bool row, no, yes;
  };
  const Case cases[] = {
      {"no captions", {{"message", "m"}}, false, false, false},
      {"only yes", {{"yes_caption", "OK"}}, true, false, true},
      {"both", {{"no_caption", "N"}, {"yes_caption", "Y"}}, true, true, true},
      {"a bound caption, empty for now", {{"no_caption", bind("view.none")}}, true, true, false},
  };
  for (const Case& c : cases) {
    Confirm d(c.props);
    // Tests whether the control exists at all; a hidden one would still count as found.
    const auto has = [&](std::string_view q) { return d.s.find(q) != nullptr; };
    EXPECT_EQ(has("buttons"), c.row) << c.label;
    EXPECT_EQ(has("no"), c.no) << c.label;
    EXPECT_EQ(has("yes"), c.yes) << c.label;
  }
}

TEST(ConfirmDialog, TheFreeWidthIsSharedAroundTheButtons) {
  {
    Confirm d(Record{{"yes_caption", "OK"}});
    const layout::Rect row = d.rect("buttons");
    const layout::Rect yes = d.rect("yes");
    EXPECT_DOUBLE_EQ(yes.w, 250);
    EXPECT_DOUBLE_EQ(yes.h, 50);
    // The margin left of the button must equal the margin right of it.
    EXPECT_DOUBLE_EQ(yes.x - row.x, row.x + row.w - (yes.x + yes.w)) << "centred";
  }
  Confirm d(Record{{"no_caption", "N"}, {"yes_caption", "Y"}});
  const layout::Rect row = d.rect("buttons");
  const layout::Rect no = d.rect("no");
  const layout::Rect yes = d.rect("yes");
  // Two buttons of 250 points leave the rest of the row in three equal parts: before, between and
  // after them. A row of 1100 points, say, would give gaps of 200. The division by three is why
  // the checks below allow a tiny tolerance.
  const double gap = (row.w - 500) / 3;
  EXPECT_NEAR(no.x - row.x, gap, 1e-9);
  EXPECT_NEAR(yes.x - (no.x + no.w), gap, 1e-9);
}

TEST(ConfirmDialog, AnswersTakeTheirStateColours) {
  Confirm d(Record{{"yes_caption", "OK"}});
  Control& yes = d.s.get("yes");
  // Evaluates the variable on the button at the moment of the call, so the same lambda reads the
  // colours before and after the press.
  const auto var = [&](const char* name) { return d.s.runtime().eval(yes, state_var(name)); };
  EXPECT_EQ(var("fill_color"), Value(D.BOX_SECTION_BG));
  EXPECT_EQ(var("text_color"), Value(D.SECTION_CONTENT));
  d.s.press("yes");
  EXPECT_EQ(var("fill_color"), Value(D.BOX_BRIGHT_BG));
  EXPECT_EQ(var("text_color"), Value(D.SECTION_CONTENT_ALPHA_30));
}

TEST(ConfirmDialog, TheMessageRowFollowsMessageVisible) {
  struct Case {
    const char* label;
    Record props;
    bool shown;
  };
  // In the last case the message prop is "m" but the view model holds no message, so the binding
  // is false and the row stays hidden: the flag decides, not the prop's text.
  const Case cases[] = {
      {"absent shows it", {{"message", "m"}}, true},
      {"false hides it", {{"message", "m"}, {"message_visible", false}}, false},
      {"a binding switches it",
       {{"message", "m"}, {"message_visible", bind("truthy(view.message)")}},
       false},
  };
  for (const Case& c : cases) {
    Confirm d(c.props);
    EXPECT_EQ(shown(d.s, "message"), c.shown) << c.label;
  }
  // The same binding as in the table, now with a message in the view model, turns the row on.
  Confirm d(
      Record{{"message", bind("view.message")}, {"message_visible", bind("truthy(view.message)")}},
      {{"message", "Lost"}});
  EXPECT_TRUE(shown(d.s, "message"));
  EXPECT_EQ(shared_test::shown_text(d.s, "message"), Value("Lost"));
}

TEST(ConfirmDialog, ABandOfTheScreenUnlessAutosized) {
  {
    Confirm d(Record{{"message", "m"}});
    const layout::Rect frame = d.rect("body_bound");
    EXPECT_DOUBLE_EQ(frame.w, 1280);
    EXPECT_DOUBLE_EQ(frame.h, 0.6 * 720);
  }
  // Autosized: as high as the content, kept 100 points from the sides unless told otherwise.
  for (const auto& [paddings, inset] : {std::pair{Value(), 100.0}, std::pair{Value(0), 0.0}}) {
    // An absent padding gives the default inset of 100, whereas an explicit 0 counts as given and
    // puts the box flush with the window's side.
    Confirm d(Record{{"message", "m"}, {"autosize", true}, {"body_paddings", paddings}});
    const layout::Rect body = d.rect("notification_window");
    const layout::Rect box = d.rect("box");
    EXPECT_LT(body.h, 0.6 * 720);
    EXPECT_DOUBLE_EQ(box.x - body.x, inset);
  }
}

TEST(ConfirmDialog, DynamicSpacingIsOnUnlessTurnedOff) {
  // Measures from the top of the box to the top of the message, in a dialog built for this one
  // measurement.
  const auto spread = [](const Record& props) {
    Confirm d(props);
    return d.rect("message").y - d.rect("box").y;
  };
  // With the fixed spacing at 0, whatever distance remains above the message comes from dynamic
  // spacing alone.
  const Record base{{"message", "m"}, {"spacing", 0}};
  Record off = base;
  off.set("dynamic_spacing", false);
  EXPECT_GT(spread(base), 1.0) << "the free height is shared before the message";
  EXPECT_DOUBLE_EQ(spread(off), 0.0);
}

}  // namespace
}  // namespace ui
