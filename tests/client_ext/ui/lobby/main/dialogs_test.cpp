/*
 * Opens the confirm, exit, demo and rate dialogs over the "Lobby" state, answers or dismisses
 * them, and compares the report lines that come out, order included. A typical case builds a
 * Session, opens one dialog by its key, acts on it by key, tap or click, and reads the lines with
 * sent, which yields what was reported since the previous read. The ways of leaving a dialog sit
 * in one shared table, so a case can loop over it and adjust the expected lines for taps. Other
 * cases look at texts, laid-out rectangles or animation states instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client_ext/ui/lobby/main/confirm.hpp"
#include "client_ext/ui/lobby/main/demo.hpp"
#include "client_ext/ui/lobby/main/exit_game_dialog.hpp"
#include "client_ext/ui/lobby/main/rate_app.hpp"
#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::lobby::main {
namespace {

using shared_test::flow_line;
using shared_test::open_dialog;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::sound_line;
using Lines = std::vector<std::string>;

// Closing is addressed to "owner", while the answers below go to "default".
const std::string kCloseDialog = flow_line("close_dialog", "owner");

// One way to leave a dialog without answering it.
struct Dismissal {
  const char* name;
  std::function<void(Session&)> act;
  bool tap;  // taps play the close sound, keys do not
};

// The table is built on the first call and lives until the program ends, so callers can loop over
// the returned reference.
const std::vector<Dismissal>& dismissals() {
  static const std::vector<Dismissal> all{
      {"Esc", [](Session& s) { s.key("Esc"); }, false},
      {"Back", [](Session& s) { s.key("Back"); }, false},
      {"outside tap",
       [](Session& s) {
         // This point near the corner must stay outside the dialog's window, or the tap would no
         // longer count as a dismissal.
         s.click(Vec2{10, 10});
       },
       true},
      {"close button", [](Session& s) { s.click("close_btn"); }, true},
  };
  return all;
}

// The model is written before the dialog opens, so its first frame already has the texts. The
// message is pasted into the JSON unescaped: it must not contain quotes or backslashes.
void open_confirm(Session& s, const char* message) {
  s.set("view_models.message_dlg_view",
        parse_json(std::string(R"({"title": "Leave squad?", "message": ")") + message +
                   R"(", "no_caption": "", "no_event": "squad.stay",
                       "yes_caption": "Leave", "yes_event": "squad.leave", "yes_data": {"id": 7}})"));
  open_dialog(s, CONFIRM_KEY, "Lobby");
}

TEST(LobbyConfirmDialog, ShowsTheModelsTextsAndBothButtonsEvenWithAnEmptyCaption) {
  Session s;
  open_confirm(s, "You will lose your place");
  EXPECT_EQ(shown_text(s, "upperbar/title"), Value("Leave squad?"));
  EXPECT_EQ(shown_text(s, "message"), Value("You will lose your place"));
  EXPECT_TRUE(shown(s, "no"));
  EXPECT_TRUE(shown(s, "yes"));
  EXPECT_EQ(shown_text(s, "yes/label"), Value("Leave"));
  EXPECT_FALSE(shown(s, "close_btn"));
  // Changes the model under an open dialog; the frame that follows brings the change to the
  // controls before the check.
  s.set("view_models.message_dlg_view.message", Value(""));
  s.frame(0);
  EXPECT_FALSE(shown(s, "message")) << "no message, no message row";
}

TEST(LobbyConfirmDialog, CannotBeDismissed) {
  Session s;
  open_confirm(s, "");
  for (const Dismissal& d : dismissals()) {
    // The name is a C string, so one side is made a std::string to compare characters and not
    // pointers.
    if (d.name == std::string("close button")) continue;  // there is none
    d.act(s);
    EXPECT_EQ(sent(s), Lines{}) << d.name;
    EXPECT_TRUE(shown(s, "notification_window")) << d.name;
  }
}

TEST(LobbyConfirmDialog, AnAnswerSendsItsBoundEventAndDataThenClosesWithAClick) {
  Session s;
  open_confirm(s, "");
  s.click("yes");
  // The answer comes first, then the close request, then the sound. The request is only reported
  // here: the dialog stays up, which is why "no" can still be clicked afterwards in the same
  // session.
  EXPECT_EQ(
      sent(s),
      (Lines{
          R"({"flow_event":{"name":"squad.leave","data":{"id":7},"target":"default","state":"Lobby"}})",
          kCloseDialog, sound_line("click")}));
  s.click("no");
  EXPECT_EQ(sent(s),
            (Lines{flow_line("squad.stay", "default"), kCloseDialog, sound_line("click")}));
}

TEST(ExitGameDialog, EveryDismissalAnswersNo) {
  for (const Dismissal& d : dismissals()) {
    // A fresh session for each way of leaving, so no dismissal starts from the state left by the
    // one before.
    Session s;
    open_dialog(s, EXIT_GAME_DIALOG_KEY, "Lobby");
    d.act(s);
    // A dismissal closes first and answers second; a click on a button, tested below, gives the
    // two lines in the opposite order.
    Lines want{kCloseDialog, flow_line("dialog.no", "default")};
    if (d.tap) want.push_back(sound_line("close"));
    EXPECT_EQ(sent(s), want) << d.name;
  }
}

TEST(ExitGameDialog, AnswersAreTranslatedAndSendTheirEvents) {
  Session s;
  // The first entry spells out std::pair so that the element type of the list can be deduced; the
  // others are then plain braces.
  for (const auto& [key, text] : {std::pair{"exit_game_title", "Exit"},
                                  {"exit_game_message", "Leave?"},
                                  {"button_yes", "Yes"},
                                  {"button_no", "No"}})
    s.set(std::string("translations.") + key, Value(std::string(text)));
  open_dialog(s, EXIT_GAME_DIALOG_KEY, "Lobby");
  EXPECT_EQ(shown_text(s, "upperbar/title"), Value("Exit"));
  EXPECT_EQ(shown_text(s, "message"), Value("Leave?"));
  EXPECT_EQ(shown_text(s, "no/label"), Value("No"));
  s.click("no");
  EXPECT_EQ(sent(s), (Lines{flow_line("dialog.no", "default"), kCloseDialog, sound_line("click")}));
  s.click("yes");
  EXPECT_EQ(sent(s),
            (Lines{flow_line("lobby.exit_game", "default"), kCloseDialog, sound_line("click")}));
}

TEST(DemoDialog, ShowsItsNoticeInAFrameOfSixTenthsOfTheScreen) {
  Session s;
  open_dialog(s, DEMO_KEY, "Lobby");
  EXPECT_EQ(shown_text(s, "message"), Value("UNDER CONSTRUCTION"));
  shared_test::Laid laid(s);
  // On a screen 500 points high, for example, the window must be 300 high.
  EXPECT_DOUBLE_EQ(laid.must("notification_window").h, 0.6 * s.device().height);
  const layout::Rect box = laid.must("box"), message = laid.must("message");
  EXPECT_NEAR(message.y + message.h / 2, box.y + box.h / 2, 1e-6) << "between equal gaps";
  EXPECT_NEAR(message.x + message.w / 2, box.x + box.w / 2, 1e-6);
}

TEST(DemoDialog, ClosesAsAnyFrame) {
  for (const Dismissal& d : dismissals()) {
    Session s;
    open_dialog(s, DEMO_KEY, "Lobby");
    d.act(s);
    // The same lines as for the exit dialog but without an answer, since this notice asks nothing.
    Lines want{kCloseDialog};
    if (d.tap) want.push_back(sound_line("close"));
    EXPECT_EQ(sent(s), want) << d.name;
  }
}

TEST(RateAppDialog, EscAndBackOnlyClose) {
  for (const char* key : {"Esc", "Back"}) {
    Session s;
    open_dialog(s, RATE_APP_KEY, "Lobby");
    s.key(key);
    EXPECT_EQ(sent(s), Lines{kCloseDialog}) << key;
  }
}

TEST(RateAppDialog, TheCloseButtonAlsoCancelsSilentlyAndTheRateButtonConfirms) {
  Session s;
  open_dialog(s, RATE_APP_KEY, "Lobby");
  EXPECT_TRUE(shown(s, "rate_app_dialog"));
  s.click("close_btn");
  // Unlike the close button of the other frames, this one adds a cancel event and plays no sound.
  EXPECT_EQ(sent(s), (Lines{kCloseDialog, flow_line("lobby.rate_app_cancel", "default")}));
  s.click("buy_btn");
  // Here the sound leads and the close request ends the list, so the order differs from the
  // confirm dialog's buttons.
  EXPECT_EQ(sent(s), (Lines{sound_line("click"), flow_line("lobby.rate_app_confirm", "default"),
                            kCloseDialog}));
}

TEST(RateAppDialog, TheContentTakesEightTenthsOfTheScreenWithTheRateButtonAstrideItsBottom) {
  Session s;
  open_dialog(s, RATE_APP_KEY, "Lobby");
  shared_test::Laid laid(s);
  const layout::Rect content = laid.must("rate_app_dialog/content");
  EXPECT_DOUBLE_EQ(content.w, 0.8 * s.device().width);
  EXPECT_DOUBLE_EQ(content.h, 0.8 * s.device().height);
  const layout::Rect close = laid.must("close_btn"), rate = laid.must("buy_btn");
  EXPECT_DOUBLE_EQ(close.x + close.w, content.x + content.w);
  EXPECT_DOUBLE_EQ(close.y, content.y);
  // The button's centre lies on the content's bottom edge, so half of its height hangs below it.
  EXPECT_DOUBLE_EQ(rate.y + rate.h / 2, content.y + content.h);
  EXPECT_DOUBLE_EQ(rate.x + rate.w / 2, content.x + content.w / 2);
}

TEST(RateAppDialog, FadesWithTheCloseView) {
  Session s;
  open_dialog(s, RATE_APP_KEY, "Lobby");
  // The fade is driven by the model's state; the longer frame gives the transition time to finish
  // before the state is read.
  s.set("view_models.dialog_close_view.state", Value("collapsed"));
  s.frame(2);
  EXPECT_EQ(shared_test::states(s, "fade_dialog"), R"(["collapsed"])");
}

}  // namespace
}  // namespace ui::lobby::main
