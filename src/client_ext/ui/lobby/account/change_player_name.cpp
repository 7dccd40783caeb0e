/*
 * Builds the rename dialog as one tree that holds both steps at once, with bound visibility
 * expressions choosing what is seen. The step tests are kept as expression strings and joined with
 * a free or paid test, so the free warning, the paid warning and the entry block exclude one
 * another. The confirm button's label and price follow the same strings. Data comes in through
 * `view`, the typed name goes back through a two-way binding, and the two buttons report by
 * events.
 */
#include "client_ext/ui/lobby/account/change_player_name.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::account {

namespace {

// The two step tests compare one field with different literals, so at most one holds. In some
// other state none of the three blocks is visible.
constexpr std::string_view kWarning = R"(view.state == "rename_warning")";
constexpr std::string_view kEntry = R"(view.state == "rename")";

// Parentheses go round the left operand alone, so the right one has to be a single term such as a
// call: both(kEntry, "falsy(view.freeRename)") gives (view.state == "rename") &&
// falsy(view.freeRename).
std::string both(std::string_view a, std::string_view b) {
  return "(" + std::string(a) + ") && " + std::string(b);
}

// Takes its width from the parent and its height from the wrapped text, so a longer translation
// makes the row taller, not wider.
Node message(std::string_view name, std::string_view key) {
  return text({{"text", tr(key)}, {"font", fonts.H2}, {"word_wrap", true}})({
      {"name", name},
      Size({{"hfill", 1}, {"vcontent", 1}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
  });
}

// The price of a paid rename: the currency's icon and the whole amount, 10 points apart.
Node price() {
  // A missing amount yields an empty text instead of reaching format. The pattern prints no
  // decimals, so 1500.0 shows as 1500.
  return currency(
      {{"currency", bind("view.renamePrice.currency")},
       {"amount",
        bind(
            R"(if present(view.renamePrice.amount) then format("{:.0f}", view.renamePrice.amount) else "")")},
       {"font", fonts.H2},
       {"spacing", 10}});
}

// A block of layout weight 1 that centres its column vertically, shown while `visible` holds.
Node block(std::string_view name, const std::string& visible, const Record& rows) {
  // The column's own name, size and anchor are set before the merge, so `rows` should bring child
  // nodes and no second name or size.
  Record column{
      {"name", "rows"}, Size({{"hfill", 1}, {"vchildren_sum", 1}}), Anchor({{"vcenter", 0}})};
  column.merge(rows);
  return control()({
      {"name", name},
      Size({{"hfill", 1}, {"vfixed", 0}}),
      LinearLayoutHint({{"grow", 1}}),
      Visibility({{"visible", bind(visible)}}),
      vbox()(column),
  });
}

// The edit area is inset by 2 points on each side, the same as the frame's cap, which leaves 596
// by 46 points of the 600 by 50 box. The frame's centre is switched off so that the grey stays
// visible, and the clip keeps a long name from drawing over the frame.
Node name_box() {
  return control()({
      {"name", "name_box"},
      Size({{"hfixed", 600}, {"vfixed", 50}}),
      Anchor({{"hcenter", 0}}),
      ColorRect({{"color", Color::rgba(0x979797FF)}}),
      // White keeps the frame in sight on the grey box and on the dark dialog alike.
      color_nine_patch_rect({{"color", COLOR.WHITE}, {"cap", 2}, {"center_enabled", false}})({
          {"name", "frame"},
          Size({{"fill", 1}}),
      }),
      control()({
          {"name", "name_edit"},
          AutotestTag("name_edit"),
          Anchor({{"left", 2}, {"right", 2}, {"top", 2}, {"bottom", 2}}),
          Clip(),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          TextField({
              {"text", bind_two_way("view.playerName")},
              {"font", fonts.H2},
              {"color", COLOR.BLACK},
              {"multiline", false},
              {"max_length", bind("view.maxLength")},
              {"request_focus", bind(std::string(kEntry))},
              {"native_hide_on_confirm", true},
          }),
      }),
  });
}

Node buttons() {
  const Node cancel = std_bordered_button({{"text", tr("common_cancel")}})({
      {"name", "cancel"},
      AutotestTag("cancel"),
      Size({{"hfixed", 300}, {"vfixed", 60}}),
      EmitCloseDialog(),
  });
  // The warning step is tested first, then whether the rename is free. What remains in the entry
  // step is a paid rename, whose label is empty because the price() child is shown on the button
  // under exactly that condition. Change the label and the child's visibility together, or text
  // and price may overlap.
  const Node confirm = std_bordered_button(
      {{"text",
        bind(
            std::string("if ") + std::string(kWarning) +
            R"( then tr("account_accept_paid_rename") else if truthy(view.freeRename) then tr("common_confirm") else "")")}})(
      {
          {"name", "confirm"},
          AutotestTag("confirm"),
          Size({{"hfixed", 300}, {"vfixed", 60}}),
          EmitFlowEventToSelf({{"name", CHANGE_PLAYER_NAME_EVENT}}),
          price()({
              Anchor({{"center", 0}}),
              Visibility({{"visible", bind(both(kEntry, "falsy(view.freeRename)"))}}),
          }),
      });
  return hbox({{"static_spacing", 10}})({
      {"name", "buttons"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      cancel,
      confirm,
  });
}

// block() cannot serve for the entry step: its inner vbox() takes no spacing, and this column
// needs 5 points between prompt and box. The price row has its own visibility test, so the paid
// warning and its note still show when there is no price.
Node content() {
  return vbox({{"static_spacing", 20}})({
      {"name", "content"},
      Size({{"fill", 1}}),
      // A tap between the rows stays in the dialog.
      kind_root("PointerInput")(),
      spring(),
      block("free_warning", both(kWarning, "truthy(view.freeRename)"),
            {message("free_warning_text", "account_last_free_rename_warning")}),
      block("paid_warning", both(kWarning, "falsy(view.freeRename)"),
            {message("paid_warning_text", "account_paid_rename_warning"),
             control()({
                 {"name", "price_row"},
                 Size({{"hfill", 1}, {"vfirst_child", 1}}),
                 Visibility({{"visible", bind("truthy(view.renamePrice)")}}),
                 price()({Anchor({{"hcenter", 0}})}),
             }),
             vspacer({{"length", 20}}), message("paid_note_text", "account_paid_rename_note")}),
      control()({
          {"name", "entry"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
          Visibility({{"visible", bind(std::string(kEntry))}}),
          vbox({{"static_spacing", 5}})({
              {"name", "entry_column"},
              Size({{"hfill", 1}, {"vchildren_sum", 1}}),
              Anchor({{"vcenter", 0}}),
              KeyboardAvoidance(),
              message("prompt", "account_enter_new_player_name"),
              name_box(),
          }),
      }),
      spring(),
      buttons(),
  });
}

}  // namespace

// content() merely builds nodes and binding expressions. They find `view` because the model is
// attached to the dialog, an ancestor of the body.
Node change_player_name() {
  return popup_dialog({
      {"name", "account_enter_new_player_name"},
      {"title", tr("account_rename_title")},
      {"spacing", 20},
      {"body", list(content())},
  })({
      DBJavaScriptContext({{"name", "view"}, {"model_name", CHANGE_PLAYER_NAME_VIEW}}),
  });
}

namespace {
const PrototypeRegistration registration{CHANGE_PLAYER_NAME_KEY, &change_player_name};
}  // namespace

}  // namespace ui::lobby::account
