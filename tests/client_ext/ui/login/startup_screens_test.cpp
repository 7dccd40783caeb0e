/*
 * Opens the start-up error, connection and progress screens over prepared view models and checks
 * what they show, where their parts stand and which lines a click sends. The dialog tests go
 * through open_screen, which fills the models first, and then read the result with shown,
 * shown_text and sent. Since sent also empties the output, each check covers only what happened
 * after the one before it, and the order of the lines in it matters. The progress overlay is
 * opened directly instead, above a button that would betray any tap let through.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/login/download_config_error.hpp"
#include "client_ext/ui/login/missing_google_play_services_error.hpp"
#include "client_ext/ui/login/no_connection.hpp"
#include "client_ext/ui/login/progress_overlay.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::sound_line;

// A start-up screen opened in "Login" with "message_dlg_view" and any other view model's fields
// given as "view_models.NAME.PATH" paths.
void open_screen(Session& s, std::string_view key, const Record& data = {}) {
  // The fields are stored before the dialog opens, so its first display already has them; tests
  // that change a field later run a frame or read the result afterwards.
  for (const auto& [k, v] : data.named()) s.set(k, v);
  shared_test::open_dialog(s, key, "Login");
}

// Closing is addressed to the dialog's owner, while the answers built by event() go to the default
// target. Both are sent in the state the dialog was opened in.
const std::string kClose = flow_line("close_dialog", "owner", "Login");
std::string event(std::string_view name) {
  return flow_line(name, "default", "Login");
}

// Tries a tap near the top edge, Esc and Back, and expects silence from all three. Output must
// have been emptied beforehand, since a line left over from an earlier click would count against
// the screen. The close button is part of the dialog but has to stay hidden.
void expect_no_way_out(Session& s, std::string_view key) {
  s.click(Vec2{640, 5});
  s.key("Esc");
  s.key("Back");
  EXPECT_EQ(sent(s), std::vector<std::string>{}) << key;
  EXPECT_FALSE(s.find("close_btn")->visible()) << key;
}

TEST(LoginConfigError, ResumeClosesBeforeItsEventAndTheDevMenuNeedsTheFlag) {
  Session s;
  s.set("translations.common_resume", Value("Resume"));
  open_screen(s, login::DOWNLOAD_CONFIG_ERROR_KEY,
              {{"view_models.message_dlg_view.title", "No configuration"},
               {"view_models.message_dlg_view.message", "The download failed"},
               {"view_models.message_dlg_view.extra.dev_error", "{} at {0}"}});
  EXPECT_EQ(shown_text(s, "upperbar/title"), Value("No configuration"));
  EXPECT_EQ(shown_text(s, "message"), Value("The download failed"));
  EXPECT_EQ(shown_text(s, "dialog.yes/label"), Value("Resume"));
  EXPECT_FALSE(shown(s, "dialog.dev_menu")) << "no flag, no developer button";
  s.click("dialog.yes");
  // The close request comes first and the answer second, so whoever handles the answer has already
  // been told that the dialog is going.
  EXPECT_EQ(sent(s), (std::vector<std::string>{kClose, event("dialog.yes"), sound_line("click")}));

  // Resume only sent a request to close, so the dialog still stands and the same session can go
  // on. The flag is turned on while it is open, and the button has to appear without reopening.
  s.set("view_models.message_dlg_view.extra.dev_menu_visible", Value(true));
  s.frame(0);
  ASSERT_TRUE(shown(s, "dialog.dev_menu"));
  // The error text "{} at {0}" is put into the caption as an argument. A second round of
  // formatting over the finished caption would try to fill those braces, and this text would no
  // longer match.
  EXPECT_EQ(shown_text(s, "dialog.dev_menu/label"), Value("Dev menu ({} at {0})"))
      << "the error's braces are shown, not filled";
  s.click("dialog.dev_menu");
  EXPECT_EQ(sent(s),
            (std::vector<std::string>{kClose, event("dialog.dev_menu"), sound_line("click")}));
  expect_no_way_out(s, login::DOWNLOAD_CONFIG_ERROR_KEY);
}

TEST(LoginConfigError, TheButtonsStandAtTheRowsRightEnd) {
  Session s;
  open_screen(s, login::DOWNLOAD_CONFIG_ERROR_KEY,
              {{"view_models.message_dlg_view.extra.dev_menu_visible", true}});
  shared_test::Laid laid(s);
  // The row runs from 10 to 1270. With a width of 310 the yes button starts at 960, and the
  // developer button has to end at 950 to leave the gap of 10.
  const layout::Rect row = laid.must("buttons");
  const layout::Rect dev = laid.must("dialog.dev_menu");
  const layout::Rect yes = laid.must("dialog.yes");
  EXPECT_DOUBLE_EQ(row.h, 60);
  EXPECT_DOUBLE_EQ(row.x, 10);
  EXPECT_DOUBLE_EQ(row.x + row.w, 1270);
  EXPECT_DOUBLE_EQ(yes.w, 310);
  EXPECT_DOUBLE_EQ(yes.h, 60);
  EXPECT_DOUBLE_EQ(yes.x + yes.w, row.x + row.w);
  EXPECT_DOUBLE_EQ(yes.x - (dev.x + dev.w), 10);
  const draw::DrawList list = shared_test::drawn(s);
  const std::vector<draw::DrawItem> bg = shared_test::items_of(list, s.get("dialog.yes/bg"));
  // Exactly one item is drawn for the background, so its colour, white at 0.3 opacity, is not
  // darkened or brightened by a second layer of the same node.
  ASSERT_EQ(bg.size(), 1u);
  EXPECT_EQ(bg[0].color, Color(1, 1, 1, 0.3));
}

TEST(LoginMissingServices, TheOnlyWayOutQuitsTheGame) {
  Session s;
  open_screen(s, login::MISSING_GOOGLE_PLAY_SERVICES_ERROR_KEY,
              {{"translations.missing_google_play_services", "Store services are missing"},
               {"translations.exit_game_button_caption", "Exit"}});
  // No translation is set for the title in this test, and the text expected in its place is the
  // key itself.
  EXPECT_EQ(shown_text(s, "upperbar/title"), Value("missing_google_play_services_title"));
  EXPECT_EQ(shown_text(s, "message"), Value("Store services are missing"));
  EXPECT_EQ(shown_text(s, "yes/label"), Value("Exit"));
  EXPECT_EQ(s.find("no"), nullptr);
  expect_no_way_out(s, login::MISSING_GOOGLE_PLAY_SERVICES_ERROR_KEY);
  s.click("yes");
  // Here the event goes out before the close request, the reverse of the order on the
  // configuration error screen. Both orders are pinned by comparing the full list of lines.
  EXPECT_EQ(sent(s), (std::vector<std::string>{event("game.quit"), kClose, sound_line("click")}));
}

// Each block depends on its own data. The wait needs a timeLeft above 0, whatever its text says;
// the queue needs a place that is neither 0 nor empty; the announcement needs its ready flag, and
// inside it the title and the description each need their own text.
TEST(LoginNoConnection, TheQueueAndAnnouncementBlocksShowWhileTheirDataSaysSo) {
  struct Case {
    const char* label;
    Record data;
    bool wait, queue, announcement, title, description;
  };
  // The flags at the end of each case follow the order wait, queue, announcement, title,
  // description. For example, a ready announcement with an empty title and a filled description
  // gives false, false, true, false, true.
  const Case cases[] = {
      {"no data", {}, false, false, false, false, false},
      {"a wait left",
       {{"view_models.throttle_view.timeLeft", 30},
        {"view_models.throttle_view.timeLeftStr", "0:30"}},
       true,
       false,
       false,
       false,
       false},
      {"no wait left, though its text holds",
       {{"view_models.throttle_view.timeLeft", 0},
        {"view_models.throttle_view.timeLeftStr", "0:00"}},
       false,
       false,
       false,
       false,
       false},
      {"a queue place",
       {{"view_models.throttle_view.queueId", "A-17"}},
       false,
       true,
       false,
       false,
       false},
      {"queue place 0",
       {{"view_models.throttle_view.queueId", 0}},
       false,
       false,
       false,
       false,
       false},
      {"an empty queue place",
       {{"view_models.throttle_view.queueId", ""}},
       false,
       false,
       false,
       false,
       false},
      {"an announcement not ready",
       {{"view_models.announcement_news_view.title", "News"}},
       false,
       false,
       false,
       false,
       false},
      {"an announcement with a description alone",
       {{"view_models.announcement_news_view.ready", true},
        {"view_models.announcement_news_view.title", ""},
        {"view_models.announcement_news_view.description", "Servers are back at noon"}},
       false,
       false,
       true,
       false,
       true},
      {"a whole announcement",
       {{"view_models.announcement_news_view.ready", true},
        {"view_models.announcement_news_view.title", "News"},
        {"view_models.announcement_news_view.description", "Back at noon"}},
       false,
       false,
       true,
       true,
       true},
  };
  for (const Case& c : cases) {
    Session s;
    open_screen(s, login::NO_CONNECTION_KEY, c.data);
    SCOPED_TRACE(c.label);
    EXPECT_EQ(shown(s, "queue_wait"), c.wait);
    EXPECT_EQ(shown(s, "queue_id"), c.queue);
    EXPECT_EQ(shown(s, "announcement"), c.announcement);
    // The title and description belong to the announcement block, so they are only judged where
    // that block is expected to show.
    if (!c.announcement) continue;
    EXPECT_EQ(shown(s, "announcement/title"), c.title);
    EXPECT_EQ(shown(s, "announcement/description"), c.description);
  }
}

TEST(LoginNoConnection, TheBlocksReadTheirModelsAndStandInOrder) {
  Session s;
  open_screen(s, login::NO_CONNECTION_KEY,
              {{"translations.throttle_time_left", "Wait {}"},
               {"translations.throttle_queue", "Queue #{}"},
               {"view_models.message_dlg_view.title", "Queue"},
               {"view_models.message_dlg_view.message", "The server is full"},
               {"view_models.throttle_view.timeLeft", 5},
               {"view_models.throttle_view.timeLeftStr", "{} s"},
               {"view_models.throttle_view.queueId", 12},
               {"view_models.announcement_news_view.ready", true},
               {"view_models.announcement_news_view.title", "News"},
               {"view_models.announcement_news_view.description", "Back soon"}});
  // The model's text "{} s" goes into "Wait {}" and yields "Wait {} s": only the translation's own
  // braces are filled, never those that arrive with the argument.
  EXPECT_EQ(shown_text(s, "queue_wait"), Value("Wait {} s")) << "the model's text is an argument";
  EXPECT_EQ(shown_text(s, "queue_id"), Value("Queue #12"));
  shared_test::Laid laid(s);
  // Starting below 0 lets the first part stand at the very top. The comparison is strict, so two
  // parts at the same height fail just as parts in the wrong order do.
  double last = -1;
  for (const char* part : {"message", "queue_wait", "queue_id", "announcement/title",
                           "announcement/description", "buttons"}) {
    const layout::Rect r = laid.must(part);
    EXPECT_GT(r.y, last) << part;
    last = r.y;
  }
  // The queue wait goes once the model counts it down to 0.
  s.set("view_models.throttle_view.timeLeft", Value(0));
  // The new value was set on the open screen, and a frame without elapsed time is enough for the
  // block to follow it.
  s.frame(0);
  EXPECT_FALSE(shown(s, "queue_wait"));
}

TEST(LoginNoConnection, TheAnswerIsTheModelsAndAnEmptyMessageOrCaptionKeepsTheButton) {
  struct Case {
    Value message, caption, yes_event;
    std::vector<std::string> lines;
  };
  // Value() stands for a field left out of the model, as opposed to one holding empty text. With
  // an empty yes_event there is no answer to send, so the click produces only the close request
  // and the sound.
  const Case cases[] = {
      {"Offline", "Retry", "login.retry", {event("login.retry"), kClose, sound_line("click")}},
      {"", "", "login.retry", {event("login.retry"), kClose, sound_line("click")}},
      {Value(), Value(), "", {kClose, sound_line("click")}},
  };
  for (const Case& c : cases) {
    Session s;
    Record data{{"view_models.message_dlg_view.yes_event", c.yes_event}};
    // A missing value is not stored at all, so the third case really opens the screen without
    // these fields.
    if (present(c.message)) data.set("view_models.message_dlg_view.message", c.message);
    if (present(c.caption)) data.set("view_models.message_dlg_view.yes_caption", c.caption);
    open_screen(s, login::NO_CONNECTION_KEY, data);
    const bool with_message = c.message.is_text() && !c.message.text().empty();
    EXPECT_EQ(shown(s, "message"), with_message);
    ASSERT_TRUE(shown(s, "yes"));
    // A missing caption and an empty one both give an empty label, yet the button itself stays
    // visible and can be clicked.
    EXPECT_EQ(shown_text(s, "yes/label"), Value(c.caption.is_text() ? c.caption.text() : ""));
    // This has to run before the click on yes, because it requires that nothing has been sent.
    expect_no_way_out(s, login::NO_CONNECTION_KEY);
    s.click("yes");
    EXPECT_EQ(sent(s), c.lines);
  }
}

TEST(LoginProgressOverlay, TheStepIsTranslatedLiveOverABlockingDarkScreen) {
  Session s;
  s.set("translations.login_connecting", Value("Connecting"));
  s.set("translations.login_loading", Value("Loading"));
  s.set("flow_data.ProgressOverlayModel.message", Value("login_connecting"));
  s.client().flow().add_state("Login");
  // This button fills the screen and sends "tapped" when a tap reaches it. It is opened before the
  // overlay so that it lies underneath, which makes an empty output after the clicks below proof
  // that the overlay held them back.
  s.client().open(
      button()({{"name", "beneath"}, Size({{"fill", 1}}), EmitFlowEvent({{"name", "tapped"}})}),
      "tests.beneath", "Login");
  s.open(login::PROGRESS_OVERLAY_KEY, "Login");
  s.frame(0);
  s.take_output();
  EXPECT_TRUE(shown(s, "progress_overlay"));
  EXPECT_TRUE(shown(s, "loading_screen"));
  EXPECT_EQ(shown_text(s, "content/message"), Value("Connecting"));
  // The model holds a translation key rather than finished text. Changing the key on the open
  // overlay has to change the text shown.
  s.set("flow_data.ProgressOverlayModel.message", Value("login_loading"));
  s.frame(0);
  EXPECT_EQ(shown_text(s, "content/message"), Value("Loading"));
  // One tap lands in the middle and one near the corner, since the overlay has to block the whole
  // screen and not just the area around its content.
  s.click(Vec2{640, 360});
  s.click(Vec2{5, 5});
  EXPECT_EQ(sent(s), std::vector<std::string>{});

  shared_test::Laid laid(s);
  const layout::Rect spinner = laid.must("loading_screen");
  const layout::Rect message = laid.must("content/message");
  EXPECT_DOUBLE_EQ(message.h, 30);
  EXPECT_DOUBLE_EQ(message.w, 1280);
  EXPECT_DOUBLE_EQ(message.y - (spinner.y + spinner.h), 50);
  // The spinner, the gap of 50 and the message of 30 form one block. The space above the spinner
  // must equal the space below the message: a spinner 100 high would make the block 180 high and
  // leave 270 on either side.
  EXPECT_DOUBLE_EQ(spinner.y, 720 - (message.y + message.h)) << "centred as a whole";
  const draw::DrawList list = shared_test::drawn(s);
  // The overlay was opened last, so the last screen is its root, and the dark tint is drawn by
  // that root itself as a single item.
  const std::vector<draw::DrawItem> tint = shared_test::items_of(list, *s.screens().back());
  ASSERT_EQ(tint.size(), 1u);
  EXPECT_EQ(tint[0].color, Color(0, 0, 0, 0.8));
}

}  // namespace
}  // namespace ui
