/*
 * Turns the download model's error code and byte counts into one dialog that follows live
 * bindings. The table of states is used twice: to generate the expression that picks a state's
 * name, and to build the entries holding that state's variables. The title and rows read those
 * variables, while the amounts and the button label are bound to the model directly. The names
 * `dlc` and `cooldown` inside the expression strings must match those declared in the dialog's
 * body root.
 */
#include "client_ext/ui/dlc/dialog.hpp"

#include <string>

#include "client_ext/ui/dlc/download_bar.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::dlc {

namespace {

struct StateRow {
  std::string_view code;  // the DlcErrorCode member that selects it; none for the first two
  // Must equal a name that state_choice can return; for rows without a code that name is written
  // out there by hand.
  std::string_view state;
  // These switch the progress bar, the message row and the size row, in that order; the table
  // fills them by position.
  bool progress, message, size;
  std::string_view title;
  std::string_view message_key;  // "": no message
};

// The states by error code, first match first; the last takes any other code.
constexpr StateRow kStates[] = {
    {"", "download_warning", true, false, true, "dlc_dialog_download_title", ""},
    {"", "resume_warning", true, true, false, "dlc_dialog_download_title",
     "dlc_dialog_resume_message"},
    {"CDN_ASSETS_URL_NOT_FOUND", "cdn_assets_url_not_found", false, true, false,
     "dlc_dialog_cdn_config_url_not_found_title", "dlc_dialog_try_later_message"},
    {"DB_URL_INVALID", "db_url_invalid", false, true, false, "dlc_dialog_server_url_invalid_title",
     "dlc_dialog_try_later_message"},
    {"DB_FETCH_FAILED", "db_fetch_failed", false, true, false, "dlc_dialog_db_fetch_failed_title",
     "dlc_dialog_check_connection_message"},
    {"DB_BAD_FORMAT", "db_bad_format", false, true, false, "dlc_dialog_db_bad_format_title",
     "dlc_dialog_try_later_message"},
    {"DOWNLOAD_CONNECT_ERROR", "download_connect_error", true, true, false,
     "dlc_dialog_download_connect_title", "dlc_dialog_check_connection_message"},
    {"DOWNLOAD_SERVER_ERROR", "download_server_error", true, true, false,
     "dlc_dialog_download_server_title", "dlc_dialog_try_later_message"},
    {"DOWNLOAD_INTEGRITY_ERROR", "download_integrity_error", false, true, false,
     "dlc_dialog_integity_failed_title", "dlc_dialog_integity_failed_message"},
    {"ASSET_PACKS_INTERNAL_ERROR", "assetpacks_internal_error", false, true, false,
     "dlc_dialog_assetpacks_internal_error_title", "dlc_dialog_assetpacks_internal_error_message"},
    {"ASSET_PACKS_INITIALIZATION_ERROR", "assetpacks_init_error", false, true, false,
     "dlc_dialog_assetpacks_init_error_title", "dlc_dialog_assetpacks_init_error_message"},
    {"ASSET_PACKS_PLAYSTORE_ERROR", "assetpacks_playstore_error", false, true, false,
     "dlc_dialog_assetpacks_playstore_error_title",
     "dlc_dialog_assetpacks_playstore_error_message"},
    {"", "download_io_error", true, true, false, "dlc_dialog_db_download_io_title",
     "dlc_dialog_free_space_message"},
};

// Shared by the state choice and the button label, so both switch on the same condition. An error
// with nothing downloaded does not satisfy it, so the button then offers to resume.
constexpr const char* kNothingYet =
    "dlc.error_code == DlcErrorCode.NO_ERROR && dlc.downloaded_delta == 0";

// Builds one nested if-else expression. With NO_ERROR, a downloaded_delta of 0 gives
// download_warning and 4096 gives resume_warning; DB_FETCH_FAILED fails both of those tests and
// stops at its own row, and a code with no row ends at download_io_error.
std::string state_choice() {
  std::string e = std::string("if ") + kNothingYet + " then \"download_warning\" else " +
                  "if dlc.error_code == DlcErrorCode.NO_ERROR && dlc.downloaded_delta > 0 " +
                  "then \"resume_warning\" else ";
  // Rows without a code are skipped, since they would yield a comparison with no member name; the
  // text around the loop covers them.
  for (const StateRow& row : kStates)
    if (!row.code.empty())
      e += "if dlc.error_code == DlcErrorCode." + std::string(row.code) + " then \"" +
           std::string(row.state) + "\" else ";
  return e + "\"download_io_error\"";
}

Node states() {
  Record entries;
  for (const StateRow& row : kStates)
    entries.set(
        row.state,
        StateEntry({
            {"display_progress", row.progress},
            {"display_static_text", row.message},
            {"display_pending_text", row.size},
            {"message_title", tr(row.title)},
            {"message_description", row.message_key.empty() ? Value("") : tr(row.message_key)},
        }));
  return StateHolder({{"state", bind(state_choice())}, StateList(entries)});
}

Node row_text(std::string_view name, const Value& shown, std::string_view shown_while) {
  return text({{"text", shown}, {"font", fonts.REGULAR}})({
      {"name", name},
      Size({{"content", 1}}),
      Anchor({{"hcenter", 0}}),
      Visibility({{"visible", state_var(std::string(shown_while))}}),
  });
}

// The second branch serves sizes that do not reach a megabyte count: with pending_mb at 0, a
// total_delta of 512000 shows 500. The row is visible only in download_warning, where
// downloaded_delta is 0.
Value size_text() {
  return bind(
      R"(if dlc.pending_mb > 0 then format_tr("dlc_dialog_download_message", [dlc.pending_mb]) )"
      R"(else format_tr("dlc_dialog_download_kb_message", [dlc.total_delta / 1024]))");
}

// The total alone picks the unit, so both amounts share it: with total_delta_mb at 0, 102400 out
// of 512000 shows as 100 and 500.
Value amounts_text() {
  return bind(
      R"(if dlc.total_delta_mb > 0 )"
      R"(then format_tr("dlc_dialog_progress_mb", [dlc.downloaded_delta_mb, dlc.total_delta_mb]) )"
      R"(else format_tr("dlc_dialog_progress_kb", )"
      R"([dlc.downloaded_delta / 1024, dlc.total_delta / 1024]))");
}

Value button_label() {
  // The middle piece needs the x delimiter because its format string contains a parenthesis
  // followed by a quote, which would end a plain raw literal early.
  return bind(std::string("if ") + kNothingYet + R"( then tr("common_download") )" +
              R"(else if dlc.auto_retry_requred )" +
              R"x(then format("{} ({})", [tr("common_resume"), cooldown.time_sec]) )x" +
              R"(else tr("common_resume"))");
}

Node download_button() {
  // The full-width holder gives the button a right edge to anchor to and takes its height, 50,
  // from the button.
  return control()({
      {"name", "download_btn_holder"},
      Size({{"hfill", 1}, {"vchildren_sum", 1}}),
      std_bordered_button({{"text", button_label()}})({
          {"name", "download_btn"},
          AutotestTag("download_btn"),
          Size({{"hfixed", 290}, {"vfixed", 50}}),
          Anchor({{"right", 15}}),
          EmitFlowEvent({{"name", DIALOG_CONFIRMED_EVENT}}),
      }),
  });
}

}  // namespace

Node dialog() {
  return popup_dialog({
      {"autosize", true},
      {"spacing", 30},
      {"can_close", false},
      {"title", state_var("message_title")},
      {"body_root",
       list(DBFlowData({{"name", "dlc"}, {"data_type", ASSETS_DOWNLOADING_MODEL}}),
            DBJavaScriptContext({{"name", "cooldown"}, {"model_name", "cooldown_model"}}),
            states())},
      {"body", vbox({{"static_spacing", 45}})({
                   {"name", "content"},
                   AutotestTag("download_assets_dialog"),
                   Size({{"hfill", 1}, {"vchildren_sum", 1}}),
                   row_text("message", state_var("message_description"), "display_static_text"),
                   row_text("size", size_text(), "display_pending_text"),
                   download_bar("dlc.progress_delta", amounts_text())({
                       Size({{"hfill", 0.5}, {"vfixed", 40}}),
                       Anchor({{"hcenter", 0}}),
                       Visibility({{"visible", state_var("display_progress")}}),
                   }),
                   download_button(),
               })},
  });
}

namespace {
// Passes the function's address, so this line itself builds no dialog.
const PrototypeRegistration registration{DIALOG_KEY, &dialog};
}  // namespace

}  // namespace ui::dlc
