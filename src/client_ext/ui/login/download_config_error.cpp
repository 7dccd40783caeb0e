/*
 * Assembles a popup from a bound message and a row of two answer buttons, and registers it by key.
 * Everything the client supplies comes through the `view` context attached to the dialog itself,
 * so the title, the message and the developer button's caption and visibility share one model.
 * Both buttons come from one helper, which fixes their look and the order of their actions.
 */
#include "client_ext/ui/login/download_config_error.hpp"

#include "client_ext/ui/battle/dialogs/base.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/sounds.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::login {

namespace {

// White at 0.3 opacity is the fill at rest; the pressed fill is transparent, so a press shows as
// the tint going away.
const Color kFill(1.0, 1.0, 1.0, 0.3);

// A white-framed button whose click closes the dialog before it sends its own event.
Node answer(std::string_view event, const Value& caption) {
  // One string serves as node name, autotest tag and flow event, so changing an event's name also
  // changes the tag that tests look for.
  return bordered_button({{"text", caption},
                          {"font", fonts.H3},
                          {"border", 2},
                          {"normal_border_color", COLOR.WHITE},
                          {"normal_text_color", COLOR.WHITE},
                          {"normal_fill_color", kFill},
                          {"pressed_fill_color", COLOR.TRANSPARENT}})({
      {"name", event},
      AutotestTag(event),
      Size({{"hfixed", 310}, {"vfill", 1}}),
      EmitCloseDialog(),
      EmitFlowEvent({{"name", event}}),
      EmitSoundEvent({{"name", SOUNDS.CLICK}}),
  });
}

}  // namespace

Node download_config_error() {
  // The developer error is an argument, never part of the pattern: braces in it show as such.
  const Node dev_menu =
      answer(DEV_MENU_EVENT, bind(R"x(format("Dev menu ({})", [view.extra.dev_error]))x"));
  // The spring takes the free width before the buttons and so pushes them right. Only the
  // developer button gets a visibility binding; the resume button has none, because with
  // `can_close` false it must remain as a way out.
  return popup_dialog({
      {"autosize", true},
      {"spacing", 30},
      {"can_close", false},
      {"title", bind("view.title")},
      {"body", list(text({{"text", bind("view.message")}, {"font", fonts.REGULAR}})({
                        {"name", "message"},
                        Size({{"content", 1}}),
                        Anchor({{"hcenter", 0}}),
                    }),
                    hbox({{"static_spacing", 10}})({
                        {"name", "buttons"},
                        Size({{"vfixed", 60}}),
                        Anchor({{"left", 10}, {"right", 10}}),
                        spring(),
                        dev_menu({Visibility({{"visible", bind("view.extra.dev_menu_visible")}})}),
                        answer(DIALOG_YES_EVENT, tr("common_resume")),
                    }))},
  })({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "message_dlg_view"}}),
  });
}

namespace {
const PrototypeRegistration registration{DOWNLOAD_CONFIG_ERROR_KEY, &download_config_error};
}  // namespace

}  // namespace ui::login
