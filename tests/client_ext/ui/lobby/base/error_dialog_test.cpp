/*
 * Opens the error dialog on a small view model and checks its title fallback, its layout and what
 * closing it sends. The open helper writes the translation, title and message first and opens the
 * dialog last, over the Lobby state. Each test, and each title case, starts from a new Session.
 */
#include "client_ext/ui/lobby/base/error_dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::open_dialog;
using shared_test::sent;
using shared_test::shown_text;
using shared_test::sound_line;

void open(Session& s, const Value& title, const char* message = "Server is down") {
  s.set("translations.common_error", Value("Error"));
  s.set("view_models.message_dlg_view.title", title);
  s.set("view_models.message_dlg_view.message", Value(std::string(message)));
  open_dialog(s, ERROR_DIALOG_KEY, "Lobby");
}

TEST(ErrorDialog, AMissingOrEmptyTitleReadsCommonError) {
  // Both a null title and an empty string fall back to the translation, which open sets to
  // "Error".
  for (const auto& [title, shown] : {std::pair{Value(), "Error"}, std::pair{Value(""), "Error"},
                                     std::pair{Value("Maintenance"), "Maintenance"}}) {
    Session s;
    open(s, title);
    EXPECT_EQ(shown_text(s, "upperbar/title"), Value(std::string(shown)));
    EXPECT_EQ(shown_text(s, "message"), Value("Server is down"));
  }
}

TEST(ErrorDialog, ItsHeightFollowsTheMessage) {
  Session s;
  open(s, Value("T"));
  shared_test::Laid laid(s);
  // Kept by value, so it still holds the one-line height after the layout is updated.
  const layout::Rect one = laid.must("notification_window");
  const layout::Rect box = laid.must("box");
  const layout::Rect message = laid.must("message");
  EXPECT_DOUBLE_EQ(message.y - box.y, 30) << "30 points of padding";
  EXPECT_NEAR(message.x + message.w / 2, box.x + box.w / 2, 1e-9) << "centred";
  // Three lines in place of one; the layout has to be updated before the new height can be read.
  s.set("view_models.message_dlg_view.message", Value("Server is down\nfor an hour\nor two"));
  laid.update();
  EXPECT_GT(laid.must("notification_window").h, one.h);
}

TEST(ErrorDialog, ClosesAsAnyFrameAndSendsNothingElse) {
  Session s;
  open(s, Value("T"));
  EXPECT_TRUE(s.get("message_dialog").visible());
  s.click("close_btn");
  EXPECT_EQ(sent(s),
            (std::vector<std::string>{flow_line("close_dialog", "owner"), sound_line("close")}));
  // Only the key's own line is expected, so the click's lines were already taken by the check
  // above. Esc closes without the sound.
  s.key("Esc");
  EXPECT_EQ(sent(s), std::vector<std::string>{flow_line("close_dialog", "owner")});
}

}  // namespace
}  // namespace ui
