/*
 * Checks the dialog that reports on a running download and offers a retry, a mobile data switch or
 * a confirm button. The group's model picks one of six dialog states, and that state decides the
 * title, the message and which rows show. The tests write the model, open the dialog in the
 * "Lobby" state and compare rows, events and layout; after a later change they run a frame before
 * looking again. The dialog only sends events: neither the model nor the open dialog changes until
 * something answers them.
 */
#include "client_ext/ui/dlc/wait_dialog.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/input/input.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/options/kit_queries.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using options_test::states_of;
using shared_test::flow_line;
using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;
using shared_test::sound_line;

// An absent mobile_data leaves the option unset instead of writing an empty value. The last line
// calls the shared helper of the same name, and by then the model must be filled in so that the
// dialog opens on it.
void open_dialog(Session& s, const Record& group, const Value& mobile_data = {}) {
  for (const auto& [k, v] : group.named()) s.set("flow_data.DlcGroupStatusModel." + k, v);
  if (present(mobile_data))
    s.set("flow_data.GameOptionsModel.mobile_data_downloading", mobile_data);
  shared_test::open_dialog(s, dlc::WAIT_DIALOG_KEY, "Lobby");
}

// The state of the dialog's own holder: the one whose state is one of its six.
std::string dialog_state(Session& s) {
  // The name list filters out states of other controls, such as "selected" on a switch segment. An
  // unknown state is therefore not reported, and the caller sees an empty string, which matches no
  // case.
  const std::vector<std::string> names = {"completed", "downloading",   "connection_restricted",
                                          "io_error",  "connect_error", "server_error"};
  std::string found;
  // The walk visits a control before its children and does not stop at a match, so a later match
  // would replace an earlier one. It is a std::function because the lambda has to call itself by
  // name.
  std::function<void(const Control&)> walk = [&](const Control& c) {
    const Value states = s.describe(c).get("states");
    if (states.is_record())
      for (const Value& v : states.record().positional())
        if (v.is_text() && std::find(names.begin(), names.end(), v.text()) != names.end())
          found = v.text();
    for (const auto& kid : c.children()) walk(*kid);
  };
  // The search starts at the last screen in the list, so a dialog must already be open.
  walk(*s.screens().back());
  return found;
}

const Value kComplete(DlcGroupLogicalState.COMPLETE);
const Value kDownloading(DlcGroupLogicalState.DOWNLOADING);
const Value kIo(DlcErrorCategory.IO_ERROR);
const Value kConnect(DlcErrorCategory.CONNECT_ERROR);
const Value kIntegrity(DlcErrorCategory.INTEGRITY_ERROR);
const Value kServer(DlcErrorCategory.SERVER_ERROR);

TEST(DlcWaitDialog, TheGroupsStateChoosesTheRowsFirstMatchWinning) {
  struct Case {
    Value state, active, error;
    const char* chosen;
    const char* title;
    const char* message;  // "" : no message row
    bool progress, mobile, resume, ok, size;
  };
  // The rows are in order of precedence. COMPLETE wins even with an I/O error set; next, a group
  // that is not active is "connection_restricted" even with a server error, and an absent "active"
  // counts as false. Only an active group shows its error, with INTEGRITY_ERROR and SERVER_ERROR
  // sharing one state. NONE and an absent category both mean a plain download. Among the errors,
  // only the I/O one keeps the progress bar.
  const Case cases[] = {
      {kComplete, false, kIo, "completed", "dlc_downloading_complete",
       "dlc_downloading_complete_description", false, false, false, true, false},
      {kDownloading, false, kServer, "connection_restricted", "dlc_dialog_download_title",
       "dlc_downloading_restricted_description", true, true, false, false, false},
      {kDownloading, Value(), Value(), "connection_restricted", "dlc_dialog_download_title",
       "dlc_downloading_restricted_description", true, true, false, false, false},
      {kDownloading, true, kIo, "io_error", "dlc_dialog_db_download_io_title",
       "dlc_dialog_free_space_message", true, false, true, false, false},
      {kDownloading, true, kConnect, "connect_error", "dlc_dialog_download_connect_title",
       "dlc_dialog_check_connection_message", false, false, true, false, false},
      {kDownloading, true, kIntegrity, "server_error", "dlc_dialog_download_server_title",
       "dlc_dialog_try_later_message", false, false, true, false, false},
      {kDownloading, true, kServer, "server_error", "dlc_dialog_download_server_title",
       "dlc_dialog_try_later_message", false, false, true, false, false},
      {kDownloading, true, Value(DlcErrorCategory.NONE), "downloading", "dlc_dialog_download_title",
       "", true, true, false, false, true},
      {kDownloading, true, Value(), "downloading", "dlc_dialog_download_title", "", true, true,
       false, false, true},
  };
  for (const Case& c : cases) {
    Session s;
    // No translations are set in this test, so titles and messages come out as their own keys. The
    // size row, whose number would need a template, is checked for visibility alone.
    Record group{{"state", c.state}, {"pending_mb", 12}};
    if (present(c.active)) group.set("active", c.active);
    if (present(c.error)) group.set("error_category", c.error);
    open_dialog(s, group, true);
    SCOPED_TRACE(std::string(c.chosen) + " from " + to_json(Value(group)));
    EXPECT_EQ(dialog_state(s), c.chosen);
    EXPECT_EQ(shown_text(s, "upperbar/title"), Value(std::string_view(c.title)));
    // An empty message in the table means that the row must be hidden, so its text is compared
    // only when there is one.
    EXPECT_EQ(shown(s, "content/message"), *c.message != 0);
    if (*c.message) {
      EXPECT_EQ(shown_text(s, "content/message"), Value(std::string_view(c.message)));
    }
    EXPECT_EQ(shown(s, "content/size"), c.size);
    EXPECT_EQ(shown(s, "content/progress_bar"), c.progress);
    EXPECT_EQ(shown(s, "mobile_data_downloading"), c.mobile);
    EXPECT_EQ(shown(s, "lobby.dlg.wait_dlc.retry"), c.resume);
    EXPECT_EQ(shown(s, "close_dialog"), c.ok);
  }
}

TEST(DlcWaitDialog, TheDialogFollowsTheGroupLive) {
  Session s;
  open_dialog(s, {{"state", kDownloading}, {"active", true}});
  EXPECT_TRUE(shown(s, "content/size"));
  // "active" stays true, so the switch to the completed rows comes from the state alone.
  s.set("flow_data.DlcGroupStatusModel.state", kComplete);
  s.frame(0);
  EXPECT_EQ(shown_text(s, "upperbar/title"), Value("dlc_downloading_complete"));
  EXPECT_TRUE(shown(s, "close_dialog"));
  EXPECT_FALSE(shown(s, "content/progress_bar"));
}

TEST(DlcWaitDialog, TheMobileDataSwitchShowsTheModelAndReportsAChoice) {
  Session s;
  open_dialog(s, {{"state", kDownloading}, {"active", true}}, false);
  // The whole list is compared, so a segment that carries a further state beside "selected" does
  // not count.
  const auto selected = [&](const char* segment) {
    return states_of(s, s.get(segment)) == R"(["selected"])";
  };
  EXPECT_TRUE(selected("set_mobile_data_downloading.false"));
  EXPECT_FALSE(selected("set_mobile_data_downloading.true"));
  // The click sends the wanted value, true, and no sound. Nothing here answers the event, so the
  // model still says false and the old segment stays selected until the option itself is written
  // below.
  s.click("set_mobile_data_downloading.true");
  EXPECT_EQ(
      sent(s),
      (std::vector<std::string>{
          R"({"flow_event":{"name":"set_mobile_data_downloading","data":true,"target":"default","state":"Lobby"}})"}));
  EXPECT_TRUE(selected("set_mobile_data_downloading.false")) << "the model, not the last choice";
  s.set("flow_data.GameOptionsModel.mobile_data_downloading", Value(true));
  s.frame(0);
  EXPECT_TRUE(selected("set_mobile_data_downloading.true"));
  EXPECT_EQ(options_test::text_of(s, options_test::part(s, "mobile_data_downloading", {"title"})),
            Value("options_mobile_data_downloading"));
  // Centred in the dialog.
  shared_test::Laid laid(s);
  const layout::Rect row = laid.must("mobile_data_downloading");
  const layout::Rect content = laid.must("content");
  EXPECT_NEAR(row.x + row.w / 2, content.x + content.w / 2, 1e-9);
}

TEST(DlcWaitDialog, ResumeAsksForARetryAndEveryWayOutCloses) {
  Session s;
  // A connect error on an active group is one of the cases that show the retry button.
  open_dialog(s, {{"state", kDownloading}, {"active", true}, {"error_category", kConnect}});
  s.click("lobby.dlg.wait_dlc.retry");
  EXPECT_EQ(sent(s), (std::vector<std::string>{sound_line("click"),
                                               flow_line("lobby.dlg.wait_dlc.retry", "default")}))
      << "no close_dialog";
  shared_test::Laid laid(s);
  const layout::Rect resume = laid.must("lobby.dlg.wait_dlc.retry");
  EXPECT_DOUBLE_EQ(resume.w, 310);
  EXPECT_DOUBLE_EQ(resume.h, 60);
  const layout::Rect holder = laid.must("resume_holder");
  // The button ends 15 short of its holder's right edge.
  EXPECT_DOUBLE_EQ(resume.x + resume.w, holder.x + holder.w - 15);

  const std::string close = flow_line("close_dialog", "owner");
  // The retry left the dialog open, so the same session can go on to the ways out. Esc sends the
  // close event alone, whereas a click near the top edge adds the "close" sound after it.
  s.key("Esc");
  EXPECT_EQ(sent(s), std::vector<std::string>{close}) << "no sound on Esc";
  s.click(Vec2{640, 5});
  EXPECT_EQ(sent(s), (std::vector<std::string>{close, sound_line("close")}));

  // The confirm button shows only for a completed group, hence a second session. Here the sound
  // comes first and the close event second, the reverse of the click outside.
  Session done;
  open_dialog(done, {{"state", kComplete}});
  done.click("close_dialog");
  EXPECT_EQ(sent(done), (std::vector<std::string>{sound_line("click"), close}));
  shared_test::Laid laid_done(done);
  EXPECT_DOUBLE_EQ(laid_done.must("close_dialog").w, 290);
  EXPECT_DOUBLE_EQ(laid_done.must("close_dialog").h, 50);
}

TEST(DlcWaitDialog, TheBarShowsTheDeltasFlooredPercentageAndMegabytes) {
  Session s;
  s.set("translations.dlc_dialog_progress_mb", Value("{} / {} MB"));
  s.set("translations.dlc_dialog_download_message", Value("{} MB left"));
  // The share is rounded down: 0.999 is 99.9 percent and reads 99%, so 100% does not appear while
  // 1 MB is still pending. The amounts come from the delta fields, and the size row takes
  // pending_mb.
  open_dialog(s, {{"state", kDownloading},
                  {"active", true},
                  {"progress_delta", 0.999},
                  {"downloaded_delta_mb", 999},
                  {"total_delta_mb", 1000},
                  {"pending_mb", 1}});
  EXPECT_EQ(shown_text(s, "content/progress_bar/percentage"), Value("99%"));
  EXPECT_EQ(shown_text(s, "content/progress_bar/amounts"), Value("999 / 1000 MB"));
  EXPECT_EQ(shown_text(s, "content/size"), Value("1 MB left"));
  shared_test::Laid laid(s);
  EXPECT_DOUBLE_EQ(laid.must("content/progress_bar").h, 40);
  // The width is tied to the content and not to a fixed number: the bar takes half of it.
  EXPECT_DOUBLE_EQ(laid.must("content/progress_bar").w, laid.must("content").w / 2);
}

}  // namespace
}  // namespace ui
