/*
 * Drives the rename dialog through a session: the fixture fills the translations and the view
 * model, opens the dialog, and the tests then change model fields or click, type and press keys.
 * The model's state and freeRename together decide which warning, entry field and button content
 * show. Output is checked as exact lines, so an extra event or sound fails a test.
 */
#include "client_ext/ui/lobby/account/change_player_name.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/json/json.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui::lobby::account {
namespace {

using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using Lines = std::vector<std::string>;

class RenameDialog : public ::testing::Test {
 protected:
  // The texts and the model are in place before the dialog opens, which starts it on the free
  // warning step.
  RenameDialog() {
    s.set("translations.account_accept_paid_rename", Value("Accept"));
    s.set("translations.common_confirm", Value("Confirm"));
    s.set("view_models.change_player_name_view",
          parse_json(R"({"state": "rename_warning", "freeRename": true,
                         "renamePrice": {"currency": "gold", "amount": 100},
                         "playerName": "", "maxLength": 16})"));
    shared_test::open_dialog(s, CHANGE_PLAYER_NAME_KEY, "Account");
  }
  // Writes one model field and runs a frame with no time passing, so that the controls have taken
  // up the change before the next check.
  void set(std::string_view field, const Value& v) {
    s.set("view_models.change_player_name_view." + std::string(field), v);
    s.frame(0);
  }
  Session s;
};

TEST_F(RenameDialog, TheStepAndTheKindOfRenameChooseWhatShows) {
  struct Case {
    std::string state;
    bool free;
    bool free_warning, paid_warning, entry;
    std::string label;
    bool price_in_button;
  };
  // The price moves into the button just for a paid rename on the entry step, where the label is
  // then empty. "choose" stands for a state the dialog does not know: it shows no panel, but
  // cancel stays.
  for (const Case& c : {Case{"rename_warning", true, true, false, false, "Accept", false},
                        Case{"rename_warning", false, false, true, false, "Accept", false},
                        Case{"rename", true, false, false, true, "Confirm", false},
                        Case{"rename", false, false, false, true, "", true},
                        Case{"choose", true, false, false, false, "Confirm", false},
                        Case{"choose", false, false, false, false, "", false}}) {
    set("state", Value(c.state));
    set("freeRename", Value(c.free));
    const std::string what = c.state + (c.free ? " free" : " paid");
    EXPECT_EQ(shown(s, "free_warning"), c.free_warning) << what;
    EXPECT_EQ(shown(s, "paid_warning"), c.paid_warning) << what;
    EXPECT_EQ(shown(s, "entry"), c.entry) << what;
    EXPECT_EQ(shown_text(s, "confirm/label"), Value(c.label)) << what;
    EXPECT_EQ(shown(s, "confirm/currency"), c.price_in_button) << what;
    EXPECT_TRUE(shown(s, "cancel")) << what;
  }
}

TEST_F(RenameDialog, ThePaidWarningShowsThePriceOnlyWhileThereIsOne) {
  set("freeRename", Value(false));
  EXPECT_TRUE(shown(s, "price_row"));
  EXPECT_EQ(shown_text(s, "price_row/currency/text"), Value("100"));
  set("renamePrice", Value());
  // A null price hides the price row alone, not the warning around it.
  EXPECT_FALSE(shown(s, "price_row"));
  EXPECT_TRUE(shown(s, "paid_warning_text")) << "the warning texts still show";
  EXPECT_TRUE(shown(s, "paid_note_text"));
}

TEST_F(RenameDialog, TheFieldKeepsAtMostMaxLengthCodePoints) {
  set("state", Value("rename"));
  // Seventeen letters against a limit of 16: the Q is dropped, and the model receives the
  // shortened text.
  s.type("name_edit", "ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(s.client().data().view_model("change_player_name_view").get("playerName"),
            Value("ABCDEFGHIJKLMNOP"));
  set("maxLength", Value(3));
  // Four characters of two bytes each. A limit of 3 keeps three characters, which is six bytes;
  // counting bytes would split the second one.
  s.type("name_edit", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9");
  EXPECT_EQ(s.client().data().view_model("change_player_name_view").get("playerName"),
            Value("\xC3\xA9\xC3\xA9\xC3\xA9"))
      << "three characters, none of them cut in two";
}

TEST_F(RenameDialog, ConfirmSendsItsOneEventInEveryStepAndTheExitsOnlyClose) {
  const std::string confirm =
      R"({"flow_event":{"name":"change_player_name","target":"owner","state":"Account"}})";
  const std::string close =
      R"({"flow_event":{"name":"close_dialog","target":"owner","state":"Account"}})";
  for (const std::string step : {"rename_warning", "rename", "other"}) {
    set("state", Value(step));
    // Drops output from the state change, so that the lines compared are those of the click. The
    // cancel and Esc checks below have no such call and rely on sent() emptying the output.
    s.take_output();
    s.click("confirm");
    EXPECT_EQ(sent(s), (Lines{shared_test::sound_line("click"), confirm})) << step;
  }
  s.click("cancel");
  EXPECT_EQ(sent(s), (Lines{shared_test::sound_line("click"), close}));
  s.key("Esc");
  EXPECT_EQ(sent(s), (Lines{close})) << "no sound on Esc";
}

}  // namespace
}  // namespace ui::lobby::account
