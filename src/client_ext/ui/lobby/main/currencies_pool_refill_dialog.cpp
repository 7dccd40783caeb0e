/*
 * Assembles the refill question, the pool rows and the two answers inside a popup frame. The
 * frame's data context supplies `view` to everything below it, both the pools block and the price
 * on the agreeing button. Neither button changes a pool here: they send events, and the owner of
 * the dialog acts on them.
 */
#include "client_ext/ui/lobby/main/currencies_pool_refill_dialog.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/lobby/main/currencies_pool_block.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/currency.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::main {

namespace {

constexpr FontSpec kQuestionFont{.face_set = FACE_SET_REGULAR, .size = 20};

// The row measures 300 + 5 + 300 = 605 across, wider than the 400 of the pools above it.
Node answers() {
  const Node cancel = std_bordered_button({{"text", tr("dialogs_timer_skip_question_cancel")}})({
      {"name", "cancel"},
      AutotestTag("cancel"),
      Size({{"hfixed", 300}, {"vfixed", 60}}),
      EmitCloseDialog(),
  });
  // The caption is a currency node instead of button text, so its colour is taken from the state
  // variable "text_color". The close event is listed before the answer, so the owner hears of the
  // closing first and must still accept the answer after it.
  const Node agree = std_bordered_button()({
      {"name", "agree_refill"},
      AutotestTag("agree_refill"),
      Size({{"hfixed", 300}, {"vfixed", 60}}),
      currency({{"currency", bind("view.refillPrice.currency")},
                {"amount", bind(R"(format("{:.0fn}", view.refillPrice.amount))")},
                {"font", fonts.H3_BOLD},
                {"font_color", state_var("text_color")}})({
          Anchor({{"center", 0}}),
      }),
      EmitCloseDialog(),
      EmitFlowEventToSelf({{"name", POOL_REFILL_ANSWER_EVENT}}),
  });
  return hbox({{"static_spacing", 5}})({
      {"name", "answers"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      cancel,
      agree,
  });
}

}  // namespace

// The pools block expects its host to put `view` in scope, which the context at the end does. It
// is called without `is_button`, so the agreeing button is the one way to refill from this dialog.
Node currencies_pool_refill_dialog() {
  return popup_dialog({
      {"autosize", true},
      {"spacing", 20},
      {"body", list(vspacer({{"length", 20}}),
                    text({{"text", tr("dialogs_timer_skip_question")}, {"font", kQuestionFont}})({
                        {"name", "question"},
                        Size({{"content", 1}}),
                        Anchor({{"hcenter", 0}}),
                    }),
                    control()({
                        {"name", "pools_holder"},
                        Size({{"hfixed", 400}, {"vfirst_child", 1}}),
                        Anchor({{"hcenter", 0}}),
                        currencies_pool_block(),
                    }),
                    answers(), vspacer({{"length", 20}}))},
  })({
      DBJavaScriptContext({{"name", "view"}, {"model_name", "currencies_pool_view"}}),
  });
}

namespace {
// The dialog is opened by this key, which has to match the one its opener uses.
const PrototypeRegistration registration{CURRENCIES_POOL_REFILL_DIALOG_KEY,
                                         &currencies_pool_refill_dialog};
}  // namespace

}  // namespace ui::lobby::main
