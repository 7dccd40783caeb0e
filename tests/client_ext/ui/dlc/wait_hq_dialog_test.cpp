/*
 * Checks the dialog for the high quality download, which has two faces: one while the group is
 * still loading and one once it is complete. The group's state chooses between them, the "paused"
 * flag sets the pause button's label and the value it sends, and the device component supplies the
 * connection line. Each test fills in these sources first, opens the dialog in the "Lobby" state,
 * then reads texts, visibility, events, colours or positions. Later changes to the model need a
 * further frame.
 */
#include "client_ext/ui/dlc/wait_hq_dialog.hpp"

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

// An absent connection leaves the device component untouched, which is how a test gets the case
// with no known network.
void open_dialog(Session& s, const Record& group, const Value& connection = {}) {
  for (const auto& [k, v] : group.named()) s.set("flow_data.DlcGroupStatusModel." + k, v);
  if (present(connection)) {
    // The component's fields stand at its top and again under `device_info`.
    s.set("worlds.Flow.DeviceInfoSingleComponent.network_connection_type", connection);
    // Both copies get the same value, so the result does not depend on which of the two the dialog
    // reads.
    s.set("worlds.Flow.DeviceInfoSingleComponent.device_info.network_connection_type", connection);
  }
  shared_test::open_dialog(s, dlc::WAIT_HQ_DIALOG_KEY, "Lobby");
}

const Value kDownloading(DlcGroupLogicalState.DOWNLOADING);
const Value kComplete(DlcGroupLogicalState.COMPLETE);

TEST(DlcWaitHqDialog, ThePauseButtonAsksForTheOppositeOfTheModel) {
  struct Case {
    Value paused;
    const char* label;
    bool data;
  };
  // The label names what a press will do and the event carries the wanted new value: a paused
  // group reads "common_resume" and sends false. An absent flag counts as not paused, so it reads
  // "common_pause" and sends true.
  for (const Case& c : {Case{true, "common_resume", false}, Case{false, "common_pause", true},
                        Case{Value(), "common_pause", true}}) {
    Session s;
    Record group{{"state", kDownloading}};
    if (present(c.paused)) group.set("paused", c.paused);
    open_dialog(s, group);
    EXPECT_EQ(shown_text(s, "pause_button/label"), Value(std::string_view(c.label)));
    s.click("lobby.dlg.hq_dlc.pause");
    const std::string event =
        std::string(R"({"flow_event":{"name":"lobby.dlg.hq_dlc.pause","data":)") +
        (c.data ? "true" : "false") + R"(,"target":"default","state":"Lobby"}})";
    // The sound comes before the event. The press asks for a pause but leaves the dialog open.
    EXPECT_EQ(sent(s), (std::vector<std::string>{sound_line("click"), event})) << "no close_dialog";
  }
  // The label follows the model live.
  Session s;
  open_dialog(s, {{"state", kDownloading}, {"paused", false}});
  s.set("flow_data.DlcGroupStatusModel.paused", Value(true));
  s.frame(0);
  EXPECT_EQ(shown_text(s, "pause_button/label"), Value("common_resume"));
}

TEST(DlcWaitHqDialog, CompletionLeavesTheHighQualityPictureAndTheConfirmButton) {
  struct Case {
    Value state;
    bool downloading;
  };
  // Only COMPLETE switches to the finished face. ERROR and a missing state both keep the rows of a
  // running download, the pause button included.
  for (const Case& c : {Case{kComplete, false}, Case{kDownloading, true},
                        Case{Value(DlcGroupLogicalState.ERROR), true}, Case{Value(), true}}) {
    Session s;
    Record group{{"paused", false}};
    if (present(c.state)) group.set("state", c.state);
    open_dialog(s, group);
    SCOPED_TRACE(to_json(c.state));
    EXPECT_EQ(shown_text(s, "content/message"),
              Value(std::string_view(c.downloading ? "dlc_hq_download_in_progress"
                                                   : "dlc_hq_download_complete")));
    EXPECT_EQ(shown(s, "connection_type"), c.downloading);
    EXPECT_EQ(shown(s, "current_graphics"), c.downloading);
    EXPECT_EQ(shown(s, "arrow"), c.downloading);
    EXPECT_TRUE(shown(s, "high_graphics"));
    EXPECT_EQ(shown(s, "buttons/progress_bar"), c.downloading);
    EXPECT_EQ(shown(s, "lobby.dlg.hq_dlc.pause"), c.downloading);
    // The filler and the progress bar are never shown together: one is visible exactly when the
    // other is not.
    EXPECT_EQ(shown(s, "filler"), !c.downloading);
    EXPECT_EQ(shown(s, "close_dialog"), !c.downloading);
  }
}

TEST(DlcWaitHqDialog, TheConfirmButtonStandsAtTheRowsEndAndEveryWayOutCloses) {
  Session s;
  s.set("translations.common_confirm", Value("OK"));
  open_dialog(s, {{"state", kComplete}});
  shared_test::Laid laid(s);
  const layout::Rect row = laid.must("buttons");
  const layout::Rect confirm = laid.must("close_dialog");
  EXPECT_DOUBLE_EQ(row.w, 1205) << "at most 1205 wide";
  // The row is centred in the 1280 wide screen, so it starts at 37.5 and ends at 1242.5. The
  // button's right edge, 45 further in, lands at 1197.5.
  EXPECT_DOUBLE_EQ(row.x, (1280 - 1205) / 2.0);
  EXPECT_DOUBLE_EQ(confirm.x + confirm.w, row.x + row.w - 45);
  EXPECT_EQ(shown_text(s, "confirm_button/label"), Value("OK"));

  const std::string close = flow_line("close_dialog", "owner");
  // The close event does not remove the dialog by itself here, so all three ways out can be tried
  // in one session. The button plays its sound before the event, Esc plays none, and the click
  // near the top edge plays "close" after it.
  s.click("close_dialog");
  EXPECT_EQ(sent(s), (std::vector<std::string>{sound_line("click"), close}));
  s.key("Esc");
  EXPECT_EQ(sent(s), std::vector<std::string>{close}) << "no sound on Esc";
  s.click(Vec2{640, 5});
  EXPECT_EQ(sent(s), (std::vector<std::string>{close, sound_line("close")}));
}

TEST(DlcWaitHqDialog, TheConnectionLineNamesTheNetworkInYellow) {
  struct Case {
    Value type;
    const char* line;
  };
  // NONE and a component that was never written give the same line, so an unknown network reads as
  // no connection.
  for (const Case& c : {Case{Value(NetworkConnectionType.WIFI_OR_LAN), "dlc_download_wifi"},
                        Case{Value(NetworkConnectionType.CELLULAR), "dlc_download_cellular"},
                        Case{Value(NetworkConnectionType.NONE), "dlc_download_no_connection"},
                        Case{Value(), "dlc_download_no_connection"}}) {
    Session s;
    open_dialog(s, {{"state", kDownloading}}, c.type);
    EXPECT_EQ(shown_text(s, "connection_type"), Value(std::string_view(c.line)));
    const draw::DrawList list = shared_test::drawn(s);
    const std::vector<draw::DrawItem> items = shared_test::items_of(list, s.get("connection_type"));
    // The line must draw as a single item, and the check keeps the index below valid.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].color, COLOR.YELLOW) << c.line;
  }
}

TEST(DlcWaitHqDialog, TheBarShowsTheGroupsFlooredProgressInMegabytes) {
  Session s;
  s.set("translations.dlc_dialog_progress_mb", Value("{} / {} MB"));
  // progress_delta is set to a different share on purpose: a bar reading it would show 10%, while
  // the group's own 0.999 rounds down to 99%.
  open_dialog(s, {{"state", kDownloading},
                  {"progress", 0.999},
                  {"downloaded_mb", 999},
                  {"total_mb", 1000},
                  {"progress_delta", 0.1}});
  EXPECT_EQ(shown_text(s, "buttons/progress_bar/percentage"), Value("99%"));
  EXPECT_EQ(shown_text(s, "buttons/progress_bar/amounts"), Value("999 / 1000 MB"));
  shared_test::Laid laid(s);
  const layout::Rect bar = laid.must("buttons/progress_bar");
  const layout::Rect pause = laid.must("lobby.dlg.hq_dlc.pause");
  EXPECT_DOUBLE_EQ(bar.h, 50);
  EXPECT_DOUBLE_EQ(pause.x - (bar.x + bar.w), 15) << "the bar takes the free width";
  // The pause button ends at the same place as the confirm button does on the finished face, 45
  // inside the row. The bar fills up to 15 before it.
  EXPECT_DOUBLE_EQ(pause.x + pause.w, laid.must("buttons").x + 1205 - 45);
}

TEST(DlcWaitHqDialog, ThePicturesStandCentredWithTheArrowRightOfTheMiddle) {
  Session s;
  open_dialog(s, {{"state", kDownloading}});
  shared_test::Laid laid(s);
  const layout::Rect row = laid.must("quality_screenshots");
  const layout::Rect low = laid.must("current_graphics");
  const layout::Rect high = laid.must("high_graphics");
  EXPECT_DOUBLE_EQ(low.w, 550);
  EXPECT_DOUBLE_EQ(high.w, 550);
  // The two pictures and their gap take 550 + 10 + 550 = 1110 of the row.
  EXPECT_DOUBLE_EQ(high.x - (low.x + low.w), 10);
  // Equal margins on both sides prove the centring without fixing the row's width.
  EXPECT_DOUBLE_EQ(low.x - row.x, row.x + row.w - (high.x + high.w)) << "centred";
  const layout::Rect arrow = laid.must("arrow");
  // The arrow's centre is 20 right of the row's middle, but level with it vertically.
  EXPECT_DOUBLE_EQ(arrow.x + arrow.w / 2, row.x + row.w / 2 + 20);
  EXPECT_DOUBLE_EQ(arrow.y + arrow.h / 2, row.y + row.h / 2);
  const layout::Rect strip = laid.must("high_graphics/caption_strip");
  // The caption strip sits 2 inside the picture's top left corner.
  EXPECT_DOUBLE_EQ(strip.x, high.x + 2);
  EXPECT_DOUBLE_EQ(strip.y, high.y + 2);
  EXPECT_DOUBLE_EQ(strip.h, 25);
}

}  // namespace
}  // namespace ui
