/*
 * Builds the chat dialog: contacts on the left, messages on the right, an input bar below and a
 * layer for pop-ups on top. Its parts share no C++ state; they bind to the contexts that the
 * outermost node sets up, mainly `view` and `contacts`. Two fields of `view` switch the parts: one
 * tells an inactive chat from an active one, the other tells whether the player may write. Typed
 * text goes to the view model as it is entered, and the send event merely tells the client to act
 * on it.
 */
#include "client_ext/ui/lobby/chat/dialog.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/bonus_label.hpp"
#include "client_ext/ui/lobby/chat/abstract_message_cell.hpp"
#include "client_ext/ui/lobby/chat/contact_cell.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/shared/hiding_scrollbar.hpp"
#include "client_ext/ui/shared/popups.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::chat {

using dark::D;

namespace {

// The chat counts as active while the view names no event for activating it. This and `kInactive`
// must stay exact opposites, as they choose between parts that occupy the same place.
constexpr const char* kActive = "!truthy(view.inactiveChatEvent)";
// The field is both the condition and the name of the event that the "create_chat" button sends,
// so the button shows just when it has something to send.
constexpr const char* kInactive = "truthy(view.inactiveChatEvent)";
// The ban text doubles as the flag: once it is set, the field stops taking input, the send button
// and the hint hide, and the text itself appears in the field.
constexpr const char* kMayWrite = "!truthy(view.banMessage)";

// A place where the flow can put views by name. Its height is that of its tallest child, not the
// sum: children of 40 and 60 make it 60 high, and without children it takes no height of its own.
Node stacking_mountpoint(std::string_view name) {
  return flow_view_holder({{"name", name}, {"inject_mode", FlowViewInjectMode.STACK}})({
      {"name", name},
      Size({{"hfill", 1}, {"vmax_child", 1}}),
  });
}

// Height 0 with a grow hint gives the list what the outer mount point leaves of the column. The
// contacts have a control of their own within the scrolled content, so the inner mount point stays
// after the last row and scrolls with them. Rows are keyed by the contact's `id`, which must
// therefore be unique in the list.
Node contact_list() {
  return vscroll()({
      {"name", "contact_list"},
      Size({{"hfill", 1}, {"vfixed", 0}}),
      LinearLayoutHint({{"grow", 1.0}}),
      Clip(),
      scroll_content()({
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          VLinearLayout({{"static_spacing", D.BOX_CONTENT_SPACING}}),
          control()({
              {"name", "contacts"},
              Size({{"hfill", 1}, {"vchildren_sum", 1}}),
              VLinearLayout({{"static_spacing", D.BOX_CONTENT_SPACING}}),
              DBForEach({{"expression", expr("contacts.contacts")},
                         {"prototype_key", CONTACT_CELL_KEY},
                         {"key_reflection_path", list("id")}}),
          }),
          stacking_mountpoint(CONTACT_LIST_INNER_MOUNTPOINT),
      }),
      std_hiding_vscrollbar(),
  });
}

Node contact_pane() {
  // A third of the width within limits: 900 gives 300, raised to 350; 1200 gives 400; 1800 gives
  // 600, cut to 500. The fraction is written 1.0 / 3 because 1 / 3 is an integer division and
  // yields 0. The column and the button occupy the same pane and show in turn.
  return control()({
      {"name", "contact_pane"},
      Size({{"hfill", 1.0 / 3}, {"hmin", 350}, {"hmax", 500}, {"vfill", 1}}),
      vbox({{"static_spacing", D.BOX_CONTENT_SPACING}})({
          {"name", "contact_column"},
          Size({{"fill", 1}}),
          Visibility({{"visible", bind(kActive)}}),
          contact_list(),
          stacking_mountpoint(CONTACT_LIST_OUTER_MOUNTPOINT),
      }),
      std_bordered_button({{"text", bind("view.inactiveChatText")}})({
          {"name", "create_chat"},
          AutotestTag("create_chat"),
          Size({{"vfixed", 60}}),
          Anchor({{"left", 10}, {"right", 10}, {"vcenter", 0}}),
          Visibility({{"visible", bind(kInactive)}}),
          EmitFlowEvent({{"name", bind("view.inactiveChatEvent")}}),
      }),
  });
}

// Takes the width that the contact pane leaves. The message list and the hint with the squad bonus
// lie in the same pane under opposite conditions. Each message gets the same prototype, which then
// picks the cell for its kind, so a new kind of message needs no change here.
Node message_pane() {
  return control()({
      {"name", "message_pane"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1.0}}),
      KeyboardAvoidance(),
      color_rect({{"color", D.BOX_NORMAL_BG}})({
          {"name", "bg"},
          IgnoreLayout(),
          Size({{"fill", 1}}),
      }),
      vscroll({{"vpin", true}})({
          {"name", "message_list"},
          Size({{"fill", 1}}),
          Clip(),
          Visibility({{"visible", bind(kActive)}}),
          scroll_content()({
              Size({{"hfill", 1}, {"vchildren_sum", 1}}),
              VLinearLayout({{"static_spacing", D.BOX_CONTENT_SPACING}}),
              DBForEach({{"expression", expr("view.messageList.messages")},
                         {"prototype_key", ABSTRACT_MESSAGE_CELL_KEY},
                         {"key_reflection_path", list("id")}}),
          }),
          std_hiding_vscrollbar(),
      }),
      vbox({{"static_spacing", 10}, {"static_padding", 10}})({
          {"name", "inactive_hint"},
          Size({{"hfill", 1}, {"vchildren_sum", 1}}),
          Anchor({{"vcenter", 0}}),
          Visibility({{"visible", bind(kInactive)}}),
          text({{"text", bind("view.inactiveChatHintText")},
                {"font", fonts.H3},
                {"color", COLOR.WHITE},
                {"word_wrap", true}})({
              {"name", "inactive_hint_text"},
              Size({{"hfill", 1}, {"vcontent", 1}}),
              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          }),
          bonus_label::squad_bonus(),
      }),
  });
}

// The close button stands out above the box's top edge, at its right corner.
Node close_button() {
  // At 60 high and 30 above the box's top, half of it stands out and half overlaps the box. It
  // ignores the layout so that the panes keep their room. Clicking it and going back send the same
  // event, so both ways of leaving end alike.
  return close_dialog_button({{"can_close", true}, {"close_event", CHAT_CLOSE_EVENT}})({
      IgnoreLayout(),
      Size({{"hfixed", 80}, {"vfixed", 60}}),
      Anchor({{"right", 0}, {"top", -30}}),
      Focus({{"request_focus", true}}),
      kind_root("KeyboardInput")(),
      EmitBackFlowEvent({{"name", CHAT_CLOSE_EVENT}}),
  });
}

// Grows into the height beside the input bar: in a dialog 768 high with the bar shown, it gets 768
// - 2 * 40 - 10 - 60 = 618.
Node main_box() {
  return dark_theme.box()({
      {"name", "main_box"},
      Size({{"hfill", 1}, {"vfixed", 0}}),
      LinearLayoutHint({{"grow", 1.0}}),
      hbox({{"static_padding", D.BOX_BORDER_PADDING}, {"static_spacing", D.BOX_CONTENT_SPACING}})({
          {"name", "panes"},
          Anchor({{"fill", D.BOX_BORDER_PADDING}}),
          contact_pane(),
          message_pane(),
      }),
      close_button(),
  });
}

// The two-way binding writes the typed text to `view.message`, which is why the send event carries
// no data. Confirming on the keyboard sends the same event as the send button. Hint and ban text
// use the field's own 15-point margins so that they sit where typed text would; the hint also
// requires `kMayWrite`, or the two would be drawn over each other.
Node input_field() {
  return control()({
      {"name", "field_strip"},
      Size({{"hfixed", 0}, {"vfill", 1}}),
      LinearLayoutHint({{"grow", 1.0}}),
      ColorRect({{"color", COLOR.WHITE}}),
      control()({
          {"name", "input_field"},
          Anchor({{"left", 15}, {"right", 15}, {"top", 0}, {"bottom", 0}}),
          Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
          Clip(),
          kind_root("InputSwitch")({{"enabled", bind(kMayWrite)}}),
          TextField({{"text", bind_two_way("view.message")},
                     {"font", fonts.H2},
                     {"color", COLOR.BLACK},
                     {"multiline", false},
                     {"auto_focus", false},
                     {"max_length", bind("view.maxMessageLength")},
                     {"native_confirm_button_text", tr("chat_send_message")},
                     {"native_return_key_type", ReturnKeyType.SEND}}),
          EmitFlowEvent({{"name", SEND_MESSAGE_EVENT}, {"trigger", Trigger.CONFIRM}}),
          EmitSoundEvent({{"name", SOUNDS.CLICK}, {"trigger", Trigger.CONFIRM}}),
      }),
      text({{"text", tr("chat_message_hint")}, {"font", fonts.REGULAR}, {"color", COLOR.GRAY}})({
          {"name", "message_hint"},
          Anchor({{"left", 15}, {"right", 15}, {"top", 0}, {"bottom", 0}}),
          Align({{"align", Alignment.LEFT | Alignment.MIDDLE}}),
          Visibility(
              {{"visible", bind("truthy(view.showMessageHint) && " + std::string(kMayWrite))}}),
      }),
      text({{"text", bind("view.banMessage")}, {"font", fonts.REGULAR}, {"color", COLOR.RED}})({
          {"name", "ban_message"},
          Anchor({{"left", 15}, {"right", 15}, {"top", 0}, {"bottom", 0}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
          Visibility({{"visible", bind("truthy(view.banMessage)")}}),
      }),
  });
}

// The button has a fixed width and the field takes the rest. The bar as a whole follows `kActive`,
// while `kMayWrite` hides just the button, so a banned player still sees the strip with the
// reason.
Node input_bar() {
  return dark_theme.box()({
      {"name", "input_bar"},
      Size({{"hfill", 1}, {"vfixed", 60}}),
      Visibility({{"visible", bind(kActive)}}),
      hbox({{"static_padding", D.BOX_BORDER_PADDING}, {"static_spacing", D.BOX_CONTENT_SPACING}})({
          {"name", "input_row"},
          Anchor({{"fill", D.BOX_BORDER_PADDING}}),
          input_field(),
          std_button({{"text", tr("chat_send_message")}})({
              {"name", "send_button"},
              Size({{"hfixed", 300}, {"vfill", 1}}),
              Visibility({{"visible", bind(kMayWrite)}}),
              EmitFlowEvent({{"name", SEND_MESSAGE_EVENT}}),
          }),
      }),
  });
}

// Steps aside while the flow is in the account or game mode selection state. It is the body that
// hides and not the dialog node, so the contexts set on that node stay in place for the return.
// The pop-up layer comes after the content and ignores the layout: the contact rows' pop-ups are
// drawn there, over the whole dialog and outside the clipping of the contact list.
Node body() {
  return control()({
      {"name", "body"},
      Size({{"fill", 1}}),
      Visibility({{"visible", bind("!(truthy(flow.active_states.ChatAccount) || "
                                   "truthy(flow.active_states.GameModeSelection))")}}),
      // The backdrop lies beneath on a control of its own, so that its alpha does not fade
      // the dialog.
      color_rect({{"color", Color(0, 0, 0, 0.9)}})({
          {"name", "backdrop"},
          IgnoreLayout(),
          Size({{"fill", 1}}),
      }),
      Focus({{"auto_focus", true}}),
      kind_root("KeyboardInput")(),
      kind_root("PointerInput")(),
      EmitBackFlowEvent({{"name", CHAT_CLOSE_EVENT}}),
      vbox({{"static_padding", 40}, {"static_spacing", 10}})({
          {"name", "content"},
          Size({{"fill", 1}}),
          SafeAreaAnchor({{"horizontal", SafeAreaOperation.SUM}}),
          main_box(),
          input_bar(),
      }),
      popups::overlay()({Size({{"fill", 1}}), IgnoreLayout()}),
  });
}

}  // namespace

// The context names set here (`view`, `contacts`, `flow`) are those used in the expressions above,
// so renaming one means changing its bindings too. They are exposed to children because the rows
// are prototypes of their own, beyond a boundary that would otherwise hide them.
Node dialog() {
  return fade_dialog({{"body", body()}})({
      {"name", "chat_dialog"},
      AutotestTag("chat_dialog"),
      DBJavaScriptContext({{"name", "view"}, {"model_name", "chat_view"}}),
      DBJavaScriptContext({{"name", "contacts"}, {"model_name", "contact_list_view"}}),
      DBJavaScriptContext({{"name", "new_chat_message"}, {"model_name", "new_chat_message_view"}}),
      DBComponentGroup(
          {{"name", "flow"}, {"world_name", "Flow"}, {"component_type", "FlowSingleComponent"}}),
      DBContext({{"expose_to_children", true}}),
  });
}

namespace {
// Ties the dialog's key to its builder during static initialisation, before any lookup made from
// main.
const PrototypeRegistration registration{DIALOG_KEY, &dialog};
}  // namespace

}  // namespace ui::lobby::chat
