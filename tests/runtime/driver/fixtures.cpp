/*
 * Builds two control trees and registers each under its key through a static object, so a test in
 * the same binary opens them by key without calling this code. The scenario tests compare names,
 * rectangles, event data and the order of events literally, so a change here can alter their
 * expected lines. Nothing in this code is visible to the linker by name, so it has to be linked in
 * as an object and not left to be pulled from a static library.
 */
#include "tests/runtime/driver/fixtures.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::testing {
namespace {

// Where a control lies in its parent: pointer input reaches what has an area on screen.
List at(double x, double y, double w, double h) {
  // at(0, 50, 100, 40) covers x 0 to 100 and y 50 to 90. The four areas placed this way start at y
  // 0, 50, 100 and 150 with height 40, so they never overlap and a point lies in one at most.
  return list(Size({{"hfixed", w}, {"vfixed", h}}), Anchor({{"left", x}, {"top", y}}));
}

// The two "play" controls send different events, "hidden_play" and "play", so the output tells
// which one a click reached.
Node driver_screen() {
  return control()({
      {"name", "screen"},
      Size({{"fill", 1}}),
      Focus({{"auto_focus", true}}),
      EmitBackFlowEvent({{"name", "back"}}),
      control()({
          {"name", "hidden_box"},
          Visibility({{"visible", false}}),
          control()({{"name", "play"}, EmitFlowEvent({{"name", "hidden_play"}})}),
      }),
      button()({
          {"name", "play"},
          at(0, 0, 100, 40),
          AutotestTag("play_button"),
          EmitExternalAction({{"world_name", "BattleWorld"},
                              {"action", "jump"},
                              {"digital", 1},
                              {"trigger", Trigger.PRESS}}),
          EmitSoundEvent({{"name", "click"}}),
          EmitFlowEvent({{"name", "play"}, {"data", 7}, {"target_state", EventTarget.PARENT}}),
      }),
      text({{"text", Value::tr_key("driver_title")}})({{"name", "title"}}),
      button()({
          {"name", "toggle"},
          at(0, 50, 100, 40),
          StateHolder({StateList({{"normal", StateEntry()}, {"pressed", StateEntry()}})}),
          DBContext({{"mode", "off"}}),
          StateHolder(
              {{"state", bind("mode")}, StateList({{"off", StateEntry()}, {"on", StateEntry()}})}),
          ButtonStateSwitch(),
      }),
      control()({
          {"name", "nick"},
          at(0, 100, 200, 40),
          DBJavaScriptContext({{"name", "form"}, {"model_name", "login_view"}}),
          TextField({{"text", bind_two_way("form.nick")}, {"max_length", 5}}),
          EmitFlowEvent({{"name", "nick_done"}, {"trigger", Trigger.CONFIRM}}),
      }),
      // A line edit: the tag on an outer control, the text field inside it.
      control()({
          {"name", "line_edit"},
          at(0, 150, 200, 40),
          AutotestTag("squad_edit"),
          DBJavaScriptContext({{"name", "form"}, {"model_name", "login_view"}}),
          control()({{"name", "field"},
                     Size({{"fill", 1}}),
                     TextField({{"text", bind_two_way("form.squad")}})}),
      }),
      flow_view_holder({{"name", "content"}})({{"name", "content_holder"}}),
  });
}

// Its back event has another name than the screen's "back", which shows whose handler took the key
// when both are open.
Node driver_panel() {
  return control()({
      {"name", "panel"},
      Focus({{"auto_focus", true}}),
      EmitBackFlowEvent({{"name", "panel_back"}}),
      text({{"text", "Panel"}})({{"name", "panel_title"}}),
  });
}

const PrototypeRegistration screen_registration{kDriverScreen, &driver_screen};
const PrototypeRegistration panel_registration{kDriverPanel, &driver_panel};

}  // namespace
}  // namespace ui::testing
