/*
 * Builds the skip-timer popup and registers its builder under a prototype key. The popup's root
 * binds the view model as `view`, and the title, message, timer and answer row below it read
 * everything through that name. Both answers close the dialog themselves, and only the speed-up
 * answer also sends the event that the model names.
 */
#include "client_ext/ui/lobby/craft/skip_timer_dlg.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/base/timers.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::craft_kit {

namespace {

// Both answers share this fixed size, so with the 20-point gap the row is 300 + 20 + 300 = 620
// points wide, and the self-sizing dialog has to make room for that.
constexpr double kButtonWidth = 300;
constexpr double kButtonHeight = 60;

// The price is a child of the speed-up button because its `text_color` is a state variable of the
// button around it; moved out of the button, it would lose that colour.
Node answers() {
  const Node cancel =
      std_bordered_button({{"text", tr("dialogs_upgrade_timer_skip_question_cancel")}})({
          {"name", "cancel"},
          Size({{"hfixed", kButtonWidth}, {"vfixed", kButtonHeight}}),
          EmitCloseDialog(),
      });
  // Whether the price can be paid is for the owner of the confirm event to decide: the button
  // never disables.
  const Node speedup = std_bordered_button()({
      {"name", "speedup"},
      AutotestTag("speedup_upgrade_button"),
      Size({{"hfixed", kButtonWidth}, {"vfixed", kButtonHeight}}),
      currency({{"currency", bind("view.price.currency")},
                {"amount", bind(R"(format("{:.0fn}", [view.price.amount]))")},
                {"font_color", state_var("text_color")}})({
          {"name", "price"},
          Anchor({{"center", 0}}),
      }),
      EmitCloseDialog(),
      EmitFlowEvent({{"name", bind("view.confirmEvent")}, {"data", bind("view.confirmEventData")}}),
  });
  return hbox({{"static_spacing", 20}})({
      {"name", "answers"},
      AutotestTag("cancel_button"),
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      cancel,
      speedup,
  });
}

}  // namespace

// The body list is laid out in the order written. The view context sits on the dialog node itself,
// so the title binding and everything in the body resolve `view` from the same place.
Node skip_timer_dlg() {
  return popup_dialog({
      {"title", bind("view.title")},
      {"autosize", true},
      {"spacing", 30},
      {"body", list(text({{"text", bind("view.message")}, {"font", fonts.REGULAR}})({
                        {"name", "message"},
                        Size({{"content", 1}}),
                        Anchor({{"hcenter", 0}}),
                        Visibility({{"visible", bind("truthy(view.message)")}}),
                    }),
                    timers.timer({{"time", bind("view.timeLeftStr")}, {"font_color", COLOR.WHITE}})(
                        {Anchor({{"hcenter", 0}})}),
                    answers())},
  })({
      DBJavaScriptContext({{"name", "view"}, {"model_name", SKIP_TIMER_VIEW_MODEL}}),
  });
}

namespace {
const PrototypeRegistration registration{SKIP_TIMER_DLG_KEY, &skip_timer_dlg};
}  // namespace

}  // namespace ui::lobby::craft_kit
