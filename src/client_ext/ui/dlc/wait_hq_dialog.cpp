/*
 * Builds a dialog with two states, picked by whether the group in `dlc` is COMPLETE. state_entry()
 * derives the display variables from one flag, and the message, connection line, pictures and
 * buttons read them. Everything is built once, so completion only switches visibility and the
 * message text. The pause button sends the wanted state to the flow and waits for the model to
 * reflect it.
 */
#include "client_ext/ui/dlc/wait_hq_dialog.hpp"

#include <string>

#include "client_ext/ui/dlc/download_bar.hpp"
#include "client_ext/ui/dlc/progress.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::dlc {

namespace {

constexpr std::string_view LOW_QUALITY = "/client_ext/sprites/dlc/dlc_low_quality.sprite";
constexpr std::string_view HIGH_QUALITY = "/client_ext/sprites/dlc/dlc_high_quality.sprite";
constexpr std::string_view ARROW = "/client_ext/sprites/dlc/dlc_quality_arrow.sprite";

// The one flag keeps the two states exact opposites: the confirm button shows just when the bar,
// pause button, connection line and current picture do not.
Node state_entry(bool downloading, std::string_view message) {
  return StateEntry({
      {"display_progress", downloading},
      {"display_pause_button", downloading},
      {"display_ok_button", !downloading},
      {"display_connection_type", downloading},
      {"display_basic_texture", downloading},
      {"message_description", tr(message)},
  });
}

// Anything but COMPLETE counts as "downloading", a group in ERROR or paused included, so the bar
// and the pause button stay in those cases.
Node states() {
  return StateHolder({
      {"state",
       bind(
           R"(if dlc.state == DlcGroupLogicalState.COMPLETE then "completed" else "downloading")")},
      StateList({
          {"completed", state_entry(false, "dlc_hq_download_complete")},
          {"downloading", state_entry(true, "dlc_hq_download_in_progress")},
      }),
  });
}

// Works on the variables set by state_entry(), so a new name must be added there before it is used
// here.
Value shown_while(std::string_view variable) {
  return Visibility({{"visible", state_var(std::string(variable))}});
}

// Reads `device_info`, which wait_hq_dialog() puts in scope. Any type other than WIFI_OR_LAN or
// CELLULAR falls through to the no-connection text.
Node connection_line() {
  return text({{"text", bind("if device_info.network_connection_type == "
                             "NetworkConnectionType.WIFI_OR_LAN then tr(\"dlc_download_wifi\") "
                             "else if device_info.network_connection_type == "
                             "NetworkConnectionType.CELLULAR then tr(\"dlc_download_cellular\") "
                             "else tr(\"dlc_download_no_connection\")")},
               {"font", fonts.REGULAR},
               {"color", COLOR.YELLOW}})({
      {"name", "connection_type"},
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}}),
      shown_while("display_connection_type"),
  });
}

// A picture starts with no width and grows by a weight of 0.5, up to 550. With 1000 points to
// share, two pictures get 500 each; with 1300 each stops at 550. The caption strip is anchored 2
// points in from both sides, so it follows that width.
Node picture(std::string_view name, std::string_view sprite, std::string_view caption) {
  return texture_rect({{"sprite", sprite},
                       {"draw_mode", DrawMode.FIT},
                       {"align", Alignment.CENTER | Alignment.TOP}})({
      {"name", name},
      Size({{"hfixed", 0}, {"vcontent", 1}, {"hmax", 550}}),
      LinearLayoutHint({{"grow", 0.5}}),
      color_rect({{"color", COLOR.BLACK_ALPHA_075}})({
          {"name", "caption_strip"},
          Size({{"vfixed", 25}}),
          Anchor({{"top", 2}, {"left", 2}, {"right", 2}}),
          text({{"text", tr(caption)}, {"font", fonts.REGULAR}, {"color", COLOR.WHITE}})({
              {"name", "caption"},
              Size({{"content", 1}}),
              Anchor({{"center", 0}}),
          }),
      }),
  });
}

// The arrow ignores the layout, so it takes no width from the pictures and is placed by its
// anchors, 20 points off the row's centre. It shares its variable with the current picture, so
// both go on completion, while the high-quality picture has no visibility rule and stays.
Node pictures() {
  return hbox({{"static_spacing", 10}, {"static_padding", 45}, {"dynamic_padding", true}})({
      {"name", "quality_screenshots"},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
      picture("current_graphics", LOW_QUALITY, "dlc_hq_download_current_graphics")({
          shown_while("display_basic_texture"),
      }),
      picture("high_graphics", HIGH_QUALITY, "dlc_hq_download_high_graphics"),
      texture_rect({{"sprite", ARROW}})({
          {"name", "arrow"},
          Size({{"content", 1}}),
          IgnoreLayout(),
          Anchor({{"vcenter", 0}, {"hcenter", 20}}),
          shown_while("display_basic_texture"),
      }),
  });
}

// The label and the data both come from `dlc.paused`. While it is false the button reads as pause
// and sends true; while it is true it reads as resume and sends false. The event carries the state
// wanted, not a request to toggle.
Node pause_button() {
  return std_bordered_button(
      {{"text", bind(R"(if dlc.paused then tr("common_resume") else tr("common_pause"))")}})({
      {"name", "pause_button"},
      AutotestTag(HQ_PAUSE_EVENT),
      Size({{"hfixed", 290}, {"vfixed", 50}}),
      EmitFlowEvent({{"name", HQ_PAUSE_EVENT}, {"data", bind("!dlc.paused")}}),
      shown_while("display_pause_button"),
  });
}

// Unlike the pause button it sends no flow event of its own; it closes the dialog.
Node confirm_button() {
  return std_bordered_button({{"text", tr("common_confirm")}})({
      {"name", "confirm_button"},
      AutotestTag(CLOSE_DIALOG_EVENT),
      Size({{"hfixed", 290}, {"vfixed", 50}}),
      EmitCloseDialog(),
      shown_while("display_ok_button"),
  });
}

// The bar has no fixed width and takes what the pause button leaves. On completion both are
// hidden, and the spring, shown by the same variable as the confirm button, fills the space
// instead. Without it nothing would push that button to the right end.
Node buttons() {
  return hbox({{"static_spacing", 15}, {"static_padding", 45}})({
      {"name", "buttons"},
      Size({{"hfill", 1}, {"hmax", 1205}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      download_bar(
          "dlc.progress",
          bind(R"(format_tr("dlc_dialog_progress_mb", [dlc.downloaded_mb, dlc.total_mb]))"))({
          Size({{"hfixed", 0}, {"vfixed", 50}}),
          LinearLayoutHint(),
          shown_while("display_progress"),
      }),
      pause_button(),
      spring()({{"name", "filler"}, shown_while("display_ok_button")}),
      confirm_button(),
  });
}

}  // namespace

// The title is fixed and reads no state variable, so the models and the states can sit on the
// content column itself, above all the rows that use them. The connection line depends on the
// `device_info` group bound here.
Node wait_hq_dialog() {
  return popup_dialog({
      {"autosize", true},
      {"spacing", 30},
      {"title", tr("dlc_hq_download_title")},
      {"body", vbox({{"static_spacing", 15}})({
                   {"name", "content"},
                   Size({{"hfill", 1}, {"vchildren_sum", 1}}),
                   DBFlowData({{"name", "dlc"}, {"data_type", DLC_GROUP_STATUS_MODEL}}),
                   DBComponentGroup({{"name", "device_info"},
                                     {"world_name", "Flow"},
                                     {"component_type", "DeviceInfoSingleComponent"}}),
                   states(),
                   text({{"text", state_var("message_description")}, {"font", fonts.REGULAR}})({
                       {"name", "message"},
                       Size({{"hfill", 1}, {"vcontent", 1}}),
                       Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
                   }),
                   connection_line(),
                   pictures(),
                   buttons(),
               })},
  });
}

namespace {
const PrototypeRegistration registration{WAIT_HQ_DIALOG_KEY, &wait_hq_dialog};
}  // namespace

}  // namespace ui::dlc
