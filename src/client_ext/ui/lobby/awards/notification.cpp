/*
 * Builds the award dialog as a column: a scroll area of records, a row for a single chest, and a
 * row with the discover and purchase buttons. Small helpers assemble conditions as expression
 * text, evaluated later against `view`, `tutorial` and `funnel`, so one trophy road test serves
 * the close gate, the lesson and its pop-up. The two rows never show together: a truthy
 * `view.singleChestName` shows the first and hides the second.
 */
#include "client_ext/ui/lobby/awards/notification.hpp"

#include <string>

#include "client_ext/ui/funnel/funnel.hpp"
#include "client_ext/ui/lobby/awards/discount.hpp"
#include "client_ext/ui/lobby/awards/notification_record_cell.hpp"
#include "client_ext/ui/shared/buttons.hpp"
#include "client_ext/ui/shared/dialogs.hpp"
#include "client_ext/ui/shared/hiding_scrollbar.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/tutorial/popup.hpp"
#include "client_ext/ui/tutorial/tutorial_layer.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::lobby::awards {

namespace {

// The buttons are 50 high, so a centred one keeps 10 above and below.
constexpr double kRowHeight = 70;

// Gives expression text, not a result: view.discoverEvent == "lobby.trophy_road". It comes without
// outer parentheses, so a caller that joins it to other operators has to mind precedence.
std::string to_trophy_road() {
  return "view.discoverEvent == \"" + std::string(TROPHY_ROAD_EVENT) + "\"";
}

// The trophy road's awards may be closed only once the funnel allows it.
std::string close_gate() {
  return "if " + to_trophy_road() + " then truthy(funnel.canCloseTrophyRoadAwards) else true";
}

std::string check_awards_lesson() {
  return to_trophy_road() + " && truthy(tutorial.lessons.check_awards)";
}

// `caption` is a translation key, not the text itself. The result can still be called with more
// properties, which is how the callers add anchors and events.
Node bordered_button(std::string_view name, std::string_view caption) {
  return std_bordered_button({{"text", tr(std::string(caption))}})({
      {"name", name},
      Size({{"hfixed", 290}, {"vfixed", 50}}),
  });
}

// The discount lesson comes first: its certificate lies above the discover button.
Node scroll_area() {
  // A fixed height of 0 with grow 1 gives the scroll area the height that the rows below it leave,
  // so the records scroll while the buttons stay in place. Each entry of `view.records` becomes a
  // cell through the prototype key, which has to be registered.
  return vscroll({{"fit_content_align", Alignment.CENTER | Alignment.MIDDLE}})({
      {"name", "scroll"},
      Size({{"hfill", 1}, {"vfixed", 0}}),
      LinearLayoutHint({{"grow", 1}}),
      Clip(),
      ScrollDynamicContentTarget(
          {{"target_anchor",
            bind("if truthy(tutorial.lessons.discounts) then \"" + std::string(DISCOUNT_ANCHOR) +
                 "\" else if truthy(tutorial.lessons.check_awards) then \"" +
                 std::string(CHECK_AWARDS_LESSON) + "\" else \"\"")},
           {"frames_to_wait", 10}}),
      default_scroll_magnet(),
      scroll_content()({
          Size({{"hfill", 0.8}, {"vchildren_sum", 1}}),
          Anchor({{"hcenter", 0}}),
          VLinearLayout({{"static_spacing", 30}, {"static_padding", 20}}),
          vbox({{"static_spacing", 30}})({
              {"name", "records"},
              Size({{"hfill", 1}, {"vchildren_sum", 1}}),
              DBForEach({{"expression", expr("view.records")},
                         {"prototype_key", std::string(NOTIFICATION_RECORD_CELL_KEY)}}),
          }),
      }),
      std_hiding_vscrollbar(),
  });
}

// The flow reacts to the chest's events by closing the dialog: the button sends no
// "close_dialog" of its own.
Node open_chest_row() {
  return control()({
      {"name", "open_chest_row"},
      Size({{"hfill", 1}, {"vfixed", kRowHeight}}),
      Visibility({{"visible", bind("truthy(view.singleChestName)")}}),
      bordered_button("open_chest_button", "button_open_chest")({
          Anchor({{"hcenter", 0}, {"vcenter", 0}}),
          EmitFlowEvent({{"name", "close_notification"}}),
          EmitFlowEvent({{"name", "lobby.cellar.chest"},
                         {"data", bind("{chestName: view.singleChestName}")}}),
      }),
  });
}

Node discover_button() {
  // The shared text makes the pop-up and the scroll anchor switch together. On the trophy road the
  // event that the click sends, `view.discoverEvent`, is the very one named as the lesson's
  // completion event. The visibility test sits on the pop-up, so without an event the button goes
  // with it.
  const std::string lesson = check_awards_lesson();
  return tutorial_popup_top_left(
      {{"lesson", std::string(CHECK_AWARDS_LESSON)},
       {"completion_event", std::string(TROPHY_ROAD_EVENT)},
       {"completion_mode", LessonCompletionMode.WHEN_ENABLED},
       {"enabled", bind(to_trophy_road())},
       {"state", bind("if " + lesson + " then \"active\" else \"hidden\"")},
       {"text", tr("tutor_check_awards")},
       {"width", 512}})({
      {"name", "check_awards_tutorial"},
      Size({{"max_child", 1}}),
      Anchor({{"vcenter", 0}}),
      Visibility({{"visible", bind("truthy(view.discoverEvent)")}}),
      bordered_button("discover_button", "button_award_discover")({
          AutotestTag("check_button"),
          ScrollAnchor({{"id", bind("if " + lesson + " then \"" + std::string(CHECK_AWARDS_LESSON) +
                                    "\" else \"\"")}}),
          EmitCloseDialog(),
          EmitFlowEvent(
              {{"name", bind("view.discoverEvent")}, {"data", bind("view.discoverEventData")}}),
      }),
  });
}

Node buttons_row() {
  // The row hides itself when it would be empty: with no chest name and only `view.purchaseEvent`
  // set it shows the purchase button alone, and with neither event it is hidden.
  return hbox({{"static_spacing", 20}, {"static_padding", 20}})({
      {"name", "buttons_row"},
      Size({{"hfill", 1}, {"vfixed", kRowHeight}}),
      Visibility({{"visible", bind("!truthy(view.singleChestName) && (truthy(view.discoverEvent) "
                                   "|| truthy(view.purchaseEvent))")}}),
      spring(),
      discover_button(),
      bordered_button("purchase_button", "button_purchase")({
          Anchor({{"vcenter", 0}}),
          Visibility({{"visible", bind("truthy(view.purchaseEvent)")}}),
          EmitCloseDialog(),
          EmitFlowEvent(
              {{"name", bind("view.purchaseEvent")}, {"data", bind("view.purchaseEventData")}}),
      }),
  });
}

}  // namespace

Node notification() {
  // The roots wrap the dialog because its bindings read `tutorial` and `funnel`.
  // DBJavaScriptContext puts the model in scope as `view`, the name that the helpers write into
  // their expressions, so a rename has to change both.
  return tutorial_root()({
      {"name", "awards_notification"},
      funnel_root()({
          popup_dialog({{"title", tr("congratulations_title")},
                        {"vfill", 0.8},
                        {"spacing", 0},
                        {"can_close", bind(close_gate())},
                        {"body", list(scroll_area(), open_chest_row(), buttons_row())}})({
              DBJavaScriptContext(
                  {{"name", "view"}, {"model_name", std::string(AWARDS_NOTIFICATION_VIEW)}}),
          }),
      }),
      tutorial_layer(),
  });
}

namespace {
const PrototypeRegistration registration{NOTIFICATION_KEY, &notification};
}  // namespace

}  // namespace ui::lobby::awards
