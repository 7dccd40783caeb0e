/*
 * Opens the download screen in a test session, with model fields written by hand, and checks which
 * rows are visible, what they read and where they are laid out. The open_screen helper fills the
 * model and the translations before it opens the screen, then runs one frame and drops the output.
 * A later change to the model needs another frame before it can be seen. Taps are judged by the
 * events sent afterwards.
 */
#include "client_ext/ui/dlc/download.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/values/enums/bindings.hpp"
#include "tests/client_ext/ui/shared/screen_session.hpp"

namespace ui {
namespace {

using shared_test::sent;
using shared_test::shown;
using shared_test::shown_text;

// The model goes in field by field, so a field missing from the record stays unset. Clearing the
// output last means that sent() reports only what a test itself sets off.
void open_screen(Session& s, const Record& model) {
  for (const auto& [k, v] : model.named()) s.set("flow_data.AssetsDownloadingModel." + k, v);
  s.set("translations.dlc_download_progress", Value("{} of {} MB"));
  s.set("translations.dlc_download_progress_kb", Value("{:.1f} of {:.1f} kB"));
  s.client().flow().add_state("Start");
  s.open(dlc::DOWNLOAD_KEY, "Start");
  s.frame(0);
  s.take_output();
}

TEST(DlcDownload, TheAmountRowFollowsTheSizeOfTheDelta) {
  struct Case {
    const char* label;
    Record model;
    const char* mb;  // null: hidden
    const char* kb;
  };
  // The megabyte total is asked first: 3 MB wins over a total of 10 bytes. Without it, 1024 bytes
  // give the kB row, with 512 / 1024 = 0.5, while 512 bytes in all show no amount.
  const Case cases[] = {
      {"512 bytes: no amount",
       {{"downloaded_delta", 0}, {"total_delta", 512}, {"total_delta_mb", 0}},
       nullptr,
       nullptr},
      {"exactly one kilobyte",
       {{"downloaded_delta", 512}, {"total_delta", 1024}, {"total_delta_mb", 0}},
       nullptr,
       "0.5 of 1.0 kB"},
      {"megabytes win whatever the bytes say",
       {{"downloaded_delta", 0},
        {"total_delta", 10},
        {"downloaded_delta_mb", 1.5},
        {"total_delta_mb", 3}},
       "1.5 of 3 MB",
       nullptr},
      {"no figures yet", {}, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    Session s;
    open_screen(s, c.model);
    SCOPED_TRACE(c.label);
    EXPECT_EQ(shown(s, "download_progress"), c.mb != nullptr);
    if (c.mb) {
      EXPECT_EQ(shown_text(s, "download_progress"), Value(std::string_view(c.mb)));
    }
    EXPECT_EQ(shown(s, "download_text_kb"), c.kb != nullptr);
    if (c.kb) {
      EXPECT_EQ(shown_text(s, "download_text_kb"), Value(std::string_view(c.kb)));
    }
    EXPECT_TRUE(shown(s, "warning_text"));
  }
}

TEST(DlcDownload, TheTrackShowsWithDataAndItsFillCoversTheShare) {
  struct Case {
    double progress, fill;
  };
  // The fill is the share of the 440 wide track: 0.25 * 440 = 110.
  for (const Case& c : {Case{0, 0}, Case{0.25, 110}, Case{1, 440}}) {
    Session s;
    open_screen(s, {{"has_data", true}, {"progress_delta", c.progress}});
    shared_test::Laid laid(s);
    const layout::Rect track = laid.must("progress_track");
    EXPECT_DOUBLE_EQ(track.w, 440);
    EXPECT_DOUBLE_EQ(track.h, 8);
    EXPECT_DOUBLE_EQ(track.x, (1280 - 440) / 2.0);
    EXPECT_NEAR(laid.must("progress_track/fill").w, c.fill, 1e-9) << c.progress;
  }
  // Progress alone does not bring up the track; has_data must be set, and it is followed live.
  Session s;
  open_screen(s, {{"progress_delta", 0.5}});
  EXPECT_FALSE(shown(s, "progress_track"));
  s.set("flow_data.AssetsDownloadingModel.has_data", Value(true));
  s.frame(0);
  EXPECT_TRUE(shown(s, "progress_track"));
}

TEST(DlcDownload, TheColumnStandsAboveTheBottomInsetAndTapsReachNothing) {
  Session s;
  Device d;
  d.safe_area = {30, 0, 30, 21};
  s.set_device(d);
  open_screen(s, {{"has_data", true}, {"total_delta_mb", 2}});
  shared_test::Laid laid(s);
  const layout::Rect warning = laid.must("warning_text");
  // The foot stands 20 above the bottom inset of 21, at 679 of 720.
  EXPECT_DOUBLE_EQ(warning.y + warning.h, 720 - 21 - 20);
  EXPECT_DOUBLE_EQ(warning.w, 350);
  EXPECT_DOUBLE_EQ(warning.x + warning.w / 2, 640);
  // The rows stand 20 apart: the track's foot is 20 above the warning.
  const layout::Rect track = laid.must("progress_track");
  EXPECT_DOUBLE_EQ(warning.y - (track.y + track.h), 20);

  // A button beneath the screen never hears of a tap on it.
  Session under;
  under.client().flow().add_state("Start");
  under.client().open(
      button()({{"name", "beneath"}, Size({{"fill", 1}}), EmitFlowEvent({{"name", "tapped"}})}),
      "tests.beneath", "Start");
  under.open(dlc::DOWNLOAD_KEY, "Start");
  under.frame(0);
  under.take_output();
  // The button fills the screen below, so a tap let through at either point would send "tapped".
  under.click(Vec2{640, 300});
  under.click(Vec2{640, 700});
  EXPECT_EQ(sent(under), std::vector<std::string>{});
}

}  // namespace
}  // namespace ui
