/*
 * Opens the five connection dialogs by key and checks the texts, the buttons and the events of
 * each. The translations are stored before the dialog opens, and every dialog gets its own
 * session, so neither texts nor output carry over. Leaving by a tap outside is checked for all of
 * them, answering "yes" for the reconnect dialog.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/battle/dialogs/invalid_digest.hpp"
#include "client_ext/ui/battle/dialogs/invalid_version.hpp"
#include "client_ext/ui/battle/dialogs/loading.hpp"
#include "client_ext/ui/battle/dialogs/reconnect.hpp"
#include "client_ext/ui/battle/dialogs/reject.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::open_dialog;
using shared_test::sent;
using shared_test::shown_text;
using shared_test::sound_line;

// Every text is its translation key with "tr:" in front, so the table shows which key it read.
void open(Session& s, std::string_view key) {
  // Each key gets a different text, so a dialog that read the wrong key would fail the comparison
  // instead of passing by chance.
  for (const char* k :
       {"common_error", "common_warning", "reject_dialog_title", "invalid_digest_dialog_message",
        "invalid_version_dialog_message", "loading_dialog_message", "reconnect_dialog_message",
        "reject_dialog_message", "button_no", "button_yes"})
    s.set(std::string("translations.") + k, Value(std::string("tr:") + k));
  open_dialog(s, key, "Battle");
}

TEST(ConnectionDialogs, TitlesMessagesAndButtonsByKey) {
  struct Case {
    std::string_view key;
    Value title;  // absent: no title
    const char* message;
    bool buttons;
  };
  // Only the version and reconnect dialogs ask a question with "no" and "yes"; the other three
  // have no button row.
  const Case cases[] = {
      {battle_dialogs::INVALID_DIGEST_DIALOG_KEY, Value("tr:common_error"),
       "tr:invalid_digest_dialog_message", false},
      {battle_dialogs::INVALID_VERSION_DIALOG_KEY, Value("tr:common_warning"),
       "tr:invalid_version_dialog_message", true},
      {battle_dialogs::LOADING_DIALOG_KEY, Value(), "tr:loading_dialog_message", false},
      {battle_dialogs::RECONNECT_DIALOG_KEY, Value("tr:common_warning"),
       "tr:reconnect_dialog_message", true},
      {battle_dialogs::REJECT_DIALOG_KEY, Value("tr:reject_dialog_title"),
       "tr:reject_dialog_message", false},
  };
  for (const Case& c : cases) {
    Session s;
    open(s, c.key);
    const Control* title = s.find("upperbar/title");
    // A missing title control turns into an absent value, which is what the loading dialog's row
    // expects; for the others a missing title fails the comparison.
    EXPECT_EQ(title ? shown_text(s, "upperbar/title") : Value(), c.title) << c.key;
    EXPECT_EQ(shown_text(s, "message"), Value(std::string(c.message))) << c.key;
    EXPECT_EQ(s.find("buttons") != nullptr, c.buttons) << c.key;
    // The labels are looked up only where the row is expected, since the other dialogs have none
    // to read.
    if (c.buttons) {
      EXPECT_EQ(shown_text(s, "no/label"), Value("tr:button_no")) << c.key;
      EXPECT_EQ(shown_text(s, "yes/label"), Value("tr:button_yes")) << c.key;
    }
    // Every one of them is closable: a tap outside answers "no".
    s.click(Vec2{640, 20});
    // The close event precedes the answer here, and dialog.no is sent even by dialogs that have no
    // "no" button.
    EXPECT_EQ(sent(s), (std::vector<std::string>{flow_line("close_dialog", "owner", "Battle"),
                                                 flow_line("dialog.no", "default", "Battle"),
                                                 sound_line("close")}))
        << c.key;
  }
}

// A button reverses the order seen with a tap outside: dialog.yes goes out first and the close
// event follows.
TEST(ConnectionDialogs, ReconnectingIsAnsweredYes) {
  Session s;
  open(s, battle_dialogs::RECONNECT_DIALOG_KEY);
  s.click("yes");
  EXPECT_EQ(sent(s), (std::vector<std::string>{flow_line("dialog.yes", "default", "Battle"),
                                               flow_line("close_dialog", "owner", "Battle"),
                                               sound_line("click")}));
}

}  // namespace
}  // namespace ui
