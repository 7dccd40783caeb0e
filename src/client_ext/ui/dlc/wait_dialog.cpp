/*
 * Builds a dialog whose rows are all created once and then shown or hidden by a state worked out
 * from the `dlc` model. kStateChoice picks a state name, states() turns the kStates table into one
 * entry of variables per name, and the rows read those variables through shown_while() and
 * state_var(). The buttons and the switch only send events; what the dialog shows changes when the
 * models do.
 */
#include "client_ext/ui/dlc/wait_dialog.hpp"

#include <string>

#include "client_ext/ui/dlc/download_bar.hpp"
#include "client_ext/ui/dlc/progress.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/options/controls/switch.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::dlc {

namespace {

// One line of the state table. The six flags are filled in by position, so swapping two of them
// still compiles and shows the wrong rows. They stand for, in order, the bar, the mobile-data
// switch, the resume button, the confirm button, the message and the size.
struct StateRow {
  std::string_view state;
  bool progress, mobile_data_switch, resume, ok, message, size;
  std::string_view title;
  std::string_view message_key;  // "": no message
};

// Every name that kStateChoice can return needs a row here. The "io_error" flags true, false,
// true, false, true, false show the bar, the resume button and the message; "connect_error"
// differs in its first flag, so its bar is hidden. Each row sets just one of `message` and `size`,
// so the two texts never appear together.
constexpr StateRow kStates[] = {
    {"completed", false, false, false, true, true, false, "dlc_downloading_complete",
     "dlc_downloading_complete_description"},
    {"downloading", true, true, false, false, false, true, "dlc_dialog_download_title", ""},
    {"connection_restricted", true, true, false, false, true, false, "dlc_dialog_download_title",
     "dlc_downloading_restricted_description"},
    {"io_error", true, false, true, false, true, false, "dlc_dialog_db_download_io_title",
     "dlc_dialog_free_space_message"},
    {"connect_error", false, false, true, false, true, false, "dlc_dialog_download_connect_title",
     "dlc_dialog_check_connection_message"},
    {"server_error", false, false, true, false, true, false, "dlc_dialog_download_server_title",
     "dlc_dialog_try_later_message"},
};

// First match wins: a finished group, then a download held back, then the error kinds.
constexpr std::string_view kStateChoice =
    "if dlc.state == DlcGroupLogicalState.COMPLETE then \"completed\" "
    "else if dlc.active == false then \"connection_restricted\" "
    "else if dlc.error_category == DlcErrorCategory.IO_ERROR then \"io_error\" "
    "else if dlc.error_category == DlcErrorCategory.CONNECT_ERROR then \"connect_error\" "
    "else if dlc.error_category == DlcErrorCategory.INTEGRITY_ERROR || "
    "dlc.error_category == DlcErrorCategory.SERVER_ERROR then \"server_error\" "
    "else \"downloading\"";

// Each entry sets the same eight variables, so whatever a row reads has a value in every state. A
// row without a message key gets plain text instead of a translation lookup; its `message` flag is
// false, so that text stays hidden. Because of the order in kStateChoice, an inactive group with
// an IO error becomes "connection_restricted" and offers no resume button.
Node states() {
  Record entries;
  for (const StateRow& row : kStates)
    entries.set(
        row.state,
        StateEntry({
            {"display_progress", row.progress},
            {"display_mobile_data_switch", row.mobile_data_switch},
            {"display_resume_button", row.resume},
            {"display_ok_button", row.ok},
            {"display_static_text", row.message},
            {"display_pending_text", row.size},
            {"message_title", tr(row.title)},
            {"message_description", row.message_key.empty() ? Value("") : tr(row.message_key)},
        }));
  return StateHolder({{"state", bind(std::string(kStateChoice))}, StateList(entries)});
}

// `variable` must be one of the "display_" names set in states(); it is plain text, so the
// compiler does not catch a misspelling.
Node shown_while(std::string_view variable) {
  return Visibility({{"visible", state_var(std::string(variable))}});
}

Node message_row() {
  return text({{"text", state_var("message_description")}, {"font", fonts.REGULAR}})({
      {"name", "message"},
      Size({{"hfill", 1}, {"vcontent", 1}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      shown_while("display_static_text"),
  });
}

// Takes the place of the message while the download runs, which is the one state with `size` set.
Node size_row() {
  return text({{"text", bind(R"(format_tr("dlc_dialog_download_message", [dlc.pending_mb]))")},
               {"font", fonts.REGULAR}})({
      {"name", "size"},
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}}),
      shown_while("display_pending_text"),
  });
}

// The options are keyed by the texts "true" and "false", so the live setting goes through
// interned_name to be matched against them. The switch shows the model's value, not a copy kept in
// the dialog.
Node mobile_data_switch() {
  return options::switch_({
      {"title", tr("options_mobile_data_downloading")},
      {"value", bind("interned_name(options.mobile_data_downloading)")},
      {"event", MOBILE_DATA_EVENT},
      {"options", Record{{"true", tr("common_on")}, {"false", tr("common_off")}}},
      {"tag", "mobile_data_downloading"},
  })({
      Anchor({{"hcenter", 0}}),
      shown_while("display_mobile_data_switch"),
  });
}

// A button alone in a full-width holder, 15 points from its right edge and the safe area.
Node button_row(std::string_view holder, Node button, std::string_view shown) {
  // The visibility sits on the holder, so the button needs no rule of its own. `button` is taken
  // by value and moved from when its anchors are added, so it must not be used after that.
  return control()({
      {"name", holder},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      shown_while(shown),
      std::move(button)({
          Anchor({{"right", 15}}),
          SafeAreaAnchor({{"right", SafeAreaOperation.SUM}}),
      }),
  });
}

// The event name doubles as the autotest tag, so changing WAIT_DLC_RETRY_EVENT changes both. The
// press does not close the dialog; the button goes when the state changes.
Node resume_button() {
  return std_bordered_button({{"text", tr("common_resume")}})({
      {"name", "resume_button"},
      AutotestTag(WAIT_DLC_RETRY_EVENT),
      Size({{"hfixed", 310}, {"vfixed", 60}}),
      EmitFlowEvent({{"name", WAIT_DLC_RETRY_EVENT}}),
  });
}

// Shown only in the "completed" state, and it closes the dialog without sending a flow event of
// its own.
Node confirm_button() {
  return std_bordered_button({{"text", tr("common_confirm")}})({
      {"name", "confirm_button"},
      AutotestTag(CLOSE_DIALOG_EVENT),
      Size({{"hfixed", 290}, {"vfixed", 50}}),
      EmitCloseDialog(),
  });
}

}  // namespace

// The title reads a state variable as well, and it lies outside the "content" column. The models
// and the state holder therefore go to "body_root"; placed on the column they would serve only the
// rows. The bar follows `progress_delta` and its amounts the matching delta fields, so change them
// together.
Node wait_dialog() {
  return popup_dialog({
      {"autosize", true},
      {"spacing", 30},
      {"title", state_var("message_title")},
      {"body_root",
       list(DBFlowData({{"name", "dlc"}, {"data_type", DLC_GROUP_STATUS_MODEL}}),
            DBFlowData({{"name", "options"}, {"data_type", "GameOptionsModel"}}), states())},
      {"body",
       vbox({{"static_spacing", 45}})({
           {"name", "content"},
           Size({{"hfill", 1}, {"vchildren_sum", 1}}),
           message_row(),
           size_row(),
           download_bar(
               "dlc.progress_delta",
               bind(
                   R"(format_tr("dlc_dialog_progress_mb", [dlc.downloaded_delta_mb, dlc.total_delta_mb]))"))(
               {
                   Size({{"hfill", 0.5}, {"vfixed", 40}}),
                   Anchor({{"hcenter", 0}}),
                   shown_while("display_progress"),
               }),
           mobile_data_switch(),
           button_row("resume_holder", resume_button(), "display_resume_button"),
           button_row("confirm_holder", confirm_button(), "display_ok_button"),
       })},
  });
}

namespace {
const PrototypeRegistration registration{WAIT_DIALOG_KEY, &wait_dialog};
}  // namespace

}  // namespace ui::dlc
