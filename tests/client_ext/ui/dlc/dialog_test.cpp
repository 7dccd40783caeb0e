/*
 * Drives the download dialog through the fields of its model and checks what it shows and sends.
 * Each test writes the fields, opens the dialog in the state "Start", and then reads texts,
 * visibility, layout or sent events by control name. The error code, the amount already downloaded
 * and the retry flag together choose the state, the rows and the button's label. The fields are
 * written before the dialog is opened, and a later change needs a frame before it shows.
 */
#include "client_ext/ui/dlc/dialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
using shared_test::states;

// The trailing dot is part of the prefix, since field names are appended to it directly.
constexpr const char* kModel = "flow_data.AssetsDownloadingModel.";

// The dialog opened in "Start" over the model's fields; translations are left out, so that a
// text shows its key.
void open_dialog(Session& s, const Record& model, const Record& translations = {}) {
  for (const auto& [k, v] : model.named()) s.set(kModel + k, v);
  for (const auto& [k, v] : translations.named()) s.set("translations." + k, v);
  shared_test::open_dialog(s, dlc::DIALOG_KEY, "Start");
}

// The code alone does not decide everything. NO_ERROR with nothing downloaded is a first download
// and shows the size row, while with 10 downloaded it is a resume and shows a message instead.
TEST(DlcDialog, EachErrorCodeChoosesItsStateTitleMessageAndRows) {
  struct Case {
    Value code;
    double downloaded;
    const char* state;
    const char* title;
    const char* message;  // "": hidden
    bool bar, size;
  };
  const auto code = [](EnumValue e) { return Value(e); };
  const Case cases[] = {
      {code(DlcErrorCode.NO_ERROR), 0, "download_warning", "dlc_dialog_download_title", "", true,
       true},
      {code(DlcErrorCode.NO_ERROR), 10, "resume_warning", "dlc_dialog_download_title",
       "dlc_dialog_resume_message", true, false},
      {code(DlcErrorCode.CDN_ASSETS_URL_NOT_FOUND), 0, "cdn_assets_url_not_found",
       "dlc_dialog_cdn_config_url_not_found_title", "dlc_dialog_try_later_message", false, false},
      {code(DlcErrorCode.DB_URL_INVALID), 0, "db_url_invalid",
       "dlc_dialog_server_url_invalid_title", "dlc_dialog_try_later_message", false, false},
      {code(DlcErrorCode.DB_FETCH_FAILED), 0, "db_fetch_failed", "dlc_dialog_db_fetch_failed_title",
       "dlc_dialog_check_connection_message", false, false},
      {code(DlcErrorCode.DB_BAD_FORMAT), 0, "db_bad_format", "dlc_dialog_db_bad_format_title",
       "dlc_dialog_try_later_message", false, false},
      {code(DlcErrorCode.DOWNLOAD_CONNECT_ERROR), 5, "download_connect_error",
       "dlc_dialog_download_connect_title", "dlc_dialog_check_connection_message", true, false},
      {code(DlcErrorCode.DOWNLOAD_SERVER_ERROR), 5, "download_server_error",
       "dlc_dialog_download_server_title", "dlc_dialog_try_later_message", true, false},
      {code(DlcErrorCode.DOWNLOAD_INTEGRITY_ERROR), 5, "download_integrity_error",
       "dlc_dialog_integity_failed_title", "dlc_dialog_integity_failed_message", false, false},
      {code(DlcErrorCode.ASSET_PACKS_INTERNAL_ERROR), 0, "assetpacks_internal_error",
       "dlc_dialog_assetpacks_internal_error_title", "dlc_dialog_assetpacks_internal_error_message",
       false, false},
      {code(DlcErrorCode.ASSET_PACKS_INITIALIZATION_ERROR), 0, "assetpacks_init_error",
       "dlc_dialog_assetpacks_init_error_title", "dlc_dialog_assetpacks_init_error_message", false,
       false},
      {code(DlcErrorCode.ASSET_PACKS_PLAYSTORE_ERROR), 0, "assetpacks_playstore_error",
       "dlc_dialog_assetpacks_playstore_error_title",
       "dlc_dialog_assetpacks_playstore_error_message", false, false},
      // A code naming no member, or none at all, shows the input-output failure with its bar.
      {Value(42), 0, "download_io_error", "dlc_dialog_db_download_io_title",
       "dlc_dialog_free_space_message", true, false},
      {Value(), 0, "download_io_error", "dlc_dialog_db_download_io_title",
       "dlc_dialog_free_space_message", true, false},
      // A plain number is the member of its value.
      {Value(7), 0, "download_integrity_error", "dlc_dialog_integity_failed_title",
       "dlc_dialog_integity_failed_message", false, false},
      {Value(0), 0, "download_warning", "dlc_dialog_download_title", "", true, true},
  };
  for (const Case& c : cases) {
    Session s;
    Record model{{"downloaded_delta", c.downloaded}, {"total_delta", 4096}};
    // For the case with no code the field is left unset, which is different from setting it to an
    // unknown number, though both end in the same state.
    if (present(c.code)) model.set("error_code", c.code);
    open_dialog(s, model);
    SCOPED_TRACE(c.state);
    // The quotes are part of the search, so that a state's whole name has to match and not just a
    // piece of a longer one.
    EXPECT_NE(states(s, "notification_window").find(std::string("\"") + c.state + "\""),
              std::string::npos)
        << states(s, "notification_window");
    EXPECT_EQ(shown_text(s, "upperbar/title"), Value(std::string_view(c.title)));
    // An empty message has the terminating zero as its first character, so this expects the row to
    // be hidden, and the text is then not compared.
    EXPECT_EQ(shown(s, "content/message"), *c.message != 0);
    if (*c.message) {
      EXPECT_EQ(shown_text(s, "content/message"), Value(std::string_view(c.message)));
    }
    EXPECT_EQ(shown(s, "progress_bar"), c.bar);
    EXPECT_EQ(shown(s, "content/size"), c.size);
    // The button is expected for every code, so no error leaves the player without a way on.
    EXPECT_TRUE(shown(s, "download_btn"));
  }
}

// Megabytes are used only when `pending_mb` is present and above zero. Otherwise the row counts
// kilobytes from `total_delta`: 1536 / 1024 = 1.5. Zero and a missing value are tried separately
// because both must fall back.
TEST(DlcDialog, TheSizeRowFallsBackToKilobytesOfTheDelta) {
  const Record translations{{"dlc_dialog_download_message", "Download {} MB?"},
                            {"dlc_dialog_download_kb_message", "Download {:.1f} kB?"}};
  struct Case {
    Value pending_mb;
    const char* text;
  };
  for (const Case& c : {Case{12, "Download 12 MB?"}, Case{0, "Download 1.5 kB?"},
                        Case{Value(), "Download 1.5 kB?"}}) {
    Session s;
    Record model{{"error_code", Value(DlcErrorCode.NO_ERROR)},
                 {"downloaded_delta", 0},
                 {"total_delta", 1536}};
    if (present(c.pending_mb)) model.set("pending_mb", c.pending_mb);
    open_dialog(s, model, translations);
    EXPECT_EQ(shown_text(s, "content/size"), Value(std::string_view(c.text)));
  }
}

// The percentage is cut, not rounded: 0.999 shows 99%, so 100% appears only when the download is
// complete. The amounts are the megabyte fields as given. When those are 0, the byte counts are
// used instead, and 1024 of 2048 becomes 1 / 2 kB.
TEST(DlcDialog, TheBarShowsTheFlooredPercentageAndTheAmounts) {
  const Record translations{{"dlc_dialog_progress_mb", "{} / {} MB"},
                            {"dlc_dialog_progress_kb", "{} / {} kB"}};
  struct Case {
    double progress, downloaded_mb, total_mb;
    const char* percentage;
    const char* amounts;
  };
  for (const Case& c :
       {Case{0.999, 9, 10, "99%", "9 / 10 MB"}, Case{1, 10, 10, "100%", "10 / 10 MB"},
        Case{0.5, 0, 0, "50%", "1 / 2 kB"}}) {
    Session s;
    open_dialog(s,
                {{"error_code", Value(DlcErrorCode.DOWNLOAD_CONNECT_ERROR)},
                 {"progress_delta", c.progress},
                 {"downloaded_delta", 1024},
                 {"total_delta", 2048},
                 {"downloaded_delta_mb", c.downloaded_mb},
                 {"total_delta_mb", c.total_mb}},
                translations);
    EXPECT_EQ(shown_text(s, "progress_bar/percentage"), Value(std::string_view(c.percentage)));
    EXPECT_EQ(shown_text(s, "progress_bar/amounts"), Value(std::string_view(c.amounts)));
  }
  // The fill covers the delta's share of the bar, whose frame has no centre.
  Session s;
  // A quarter done fills a quarter of the bar: 640 x 0.25 = 160.
  open_dialog(s, {{"error_code", Value(DlcErrorCode.NO_ERROR)},
                  {"downloaded_delta", 0},
                  {"progress_delta", 0.25}});
  shared_test::Laid laid(s);
  const layout::Rect bar = laid.must("progress_bar");
  EXPECT_DOUBLE_EQ(bar.w, 640) << "half the dialog";
  EXPECT_DOUBLE_EQ(bar.h, 40);
  EXPECT_DOUBLE_EQ(laid.must("progress_bar/fill").w, 160);
  const draw::DrawList list = shared_test::drawn(s);
  const std::vector<draw::DrawItem> frame =
      shared_test::items_of(list, s.get("progress_bar/frame"));
  ASSERT_EQ(frame.size(), 1u);
  EXPECT_FALSE(frame[0].nine.center);
  EXPECT_DOUBLE_EQ(frame[0].nine.left, 2);
}

// The order of the rules shows where two could hold. No error and nothing downloaded gives
// "Download" even if a retry is flagged. After that a due retry gives "Resume" with the seconds
// left, and everything else gives plain "Resume", even an error with nothing downloaded.
TEST(DlcDialog, TheButtonLabelFollowsTheFirstRuleThatHolds) {
  const Record translations{{"common_download", "Download"}, {"common_resume", "Resume"}};
  struct Case {
    const char* label;
    Value code;
    double downloaded;
    bool auto_retry;
    const char* text;
  };
  const Case cases[] = {
      {"nothing yet", Value(DlcErrorCode.NO_ERROR), 0, false, "Download"},
      {"nothing yet beats the retry", Value(DlcErrorCode.NO_ERROR), 0, true, "Download"},
      {"some arrived", Value(DlcErrorCode.NO_ERROR), 3, false, "Resume"},
      {"a retry is due", Value(DlcErrorCode.DOWNLOAD_SERVER_ERROR), 0, true, "Resume (7)"},
      {"an error without a retry", Value(DlcErrorCode.DB_BAD_FORMAT), 0, false, "Resume"},
  };
  for (const Case& c : cases) {
    Session s;
    // The countdown is set for all the cases, so the labels without a number show that the time
    // alone does not bring it in.
    s.set("view_models.cooldown_model.time_sec", Value(7));
    open_dialog(s,
                {{"error_code", c.code},
                 {"downloaded_delta", c.downloaded},
                 {"auto_retry_requred", c.auto_retry}},
                translations);
    EXPECT_EQ(shown_text(s, "download_btn/label"), Value(std::string_view(c.text))) << c.label;
  }
  // The countdown runs live, and the button still sends while it does.
  Session s;
  s.set("view_models.cooldown_model.time_sec", Value(7));
  open_dialog(
      s, {{"error_code", Value(DlcErrorCode.DOWNLOAD_SERVER_ERROR)}, {"auto_retry_requred", true}},
      translations);
  // Changed after opening, so the label can only reach 6 through a live binding. The frame passes
  // the value on with no time elapsing.
  s.set("view_models.cooldown_model.time_sec", Value(6));
  s.frame(0);
  EXPECT_EQ(shown_text(s, "download_btn/label"), Value("Resume (6)"));
  s.click("download_btn");
  // A standard button plays its click before the events put on it.
  EXPECT_EQ(sent(s),
            (std::vector<std::string>{sound_line("click"),
                                      flow_line("dlc.dialog.confirmed", "default", "Start")}));
}

// The close button is still in the tree but not visible, which is why it is found first and then
// checked. A tap near the top edge, both keys and a tap on the dialog itself must all send
// nothing, as the download has to be confirmed with its button.
TEST(DlcDialog, NothingButTheButtonLeavesIt) {
  Session s;
  open_dialog(s, {{"error_code", Value(DlcErrorCode.NO_ERROR)}, {"downloaded_delta", 0}});
  EXPECT_EQ(s.find("close_btn")->visible(), false);
  s.click(Vec2{640, 10});
  s.key("Esc");
  s.key("Back");
  s.click("download_assets_dialog");
  EXPECT_EQ(sent(s), std::vector<std::string>{});
}

// The screen is 1280 wide, so with an inset of 44 the button's right edge is at 1280 - 15 - 44 =
// 1221 and its left edge at 931. The inset moves the button and does not narrow it: the width
// stays 290 in both cases.
TEST(DlcDialog, TheButtonStands15PointsInFromTheRightPastTheInset) {
  for (double inset : {0.0, 44.0}) {
    Session s;
    Device d;
    d.safe_area = {inset, 0, inset, 0};
    // The device is set before the dialog is opened, so that its first layout already has the
    // inset.
    s.set_device(d);
    open_dialog(s, {{"error_code", Value(DlcErrorCode.NO_ERROR)}, {"downloaded_delta", 0}});
    shared_test::Laid laid(s);
    const layout::Rect button = laid.must("download_btn");
    EXPECT_DOUBLE_EQ(button.w, 290);
    EXPECT_DOUBLE_EQ(button.h, 50);
    EXPECT_DOUBLE_EQ(1280 - (button.x + button.w), 15 + inset) << inset;
  }
}

}  // namespace
}  // namespace ui
