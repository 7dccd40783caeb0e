/*
 * Builds the lesson controls around one question: does `tutorial.top_lesson` name a lesson?
 * `tutorial_root` brings the model into scope, and the layer and the button must stand somewhere
 * beneath it, since both read the lesson for their visibility and for the data they send.
 */
#include "client_ext/ui/tutorial/tutorial_layer.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

namespace {

// Both defaults are black and differ only in alpha, so the dimming changes strength without a
// tint.
const Color kDimming(0.0, 0.0, 0.0, 0.5);
const Color kClear(0.0, 0.0, 0.0, 0.0);

// "Not the empty text", read so that a missing tutorial model counts as no lesson on top.
constexpr const char* kLessonOnTop = "truthy(tutorial.top_lesson)";

// Taps on the layer, its back event and the button share this binding, so a receiver gets the
// lesson's name in the same form from each.
Value top_lesson() {
  return bind("tutorial.top_lesson");
}

}  // namespace

Node tutorial_root(const Record&, const Site& site) {
  TraceScope frame(site);
  return control()({
      Size({{"fill", 1}}),
      DBComponentGroup({{"name", "tutorial"},
                        {"world_name", "Flow"},
                        {"component_type", "TutorialModelSingleComponent"}}),
      DBContext({{"expose_to_children", true}}),
  });
}

Node tutorial_layer(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("tutorial_layer", props, site);
  // The two colours are checked and defaulted before the tree is built, because the state entries
  // below take them as `layer_color`; the "dimming" rectangle reads that variable and never the
  // props.
  const Value bg_color = or_default(check.when_holds("bg_color", color().or_live()), kDimming);
  const Value bg_transparent =
      or_default(check.when_holds("bg_transparent", color().or_live()), kClear);
  // The state holder sets `layer_visible` and `layer_color` together, so visibility and dimming
  // follow one state. The button props are passed on as given, without the check that the colours
  // get. The flow event and the back event carry the same name and data, so a listener cannot tell
  // a tap from a key by them.
  return modal_background()({
      {"name", "tutorial_layer"},
      AutotestTag(bind(R"(format("tutorial_lesson_{}", [tutorial.top_lesson]))")),
      Anchor({{"center", 0}}),
      StateHolder({
          {"state", bind(std::string("if ") + kLessonOnTop + R"( then "active" else "hidden")")},
          StateList({
              {"hidden", StateEntry({{"layer_visible", false}, {"layer_color", bg_transparent}})},
              {"active", StateEntry({{"layer_visible", true}, {"layer_color", bg_color}})},
              StateTransition(
                  {{"from", "hidden"}, {"to", "active"}, {"animation", LAYER_APPEAR_ANIMATION}}),
              StateTransition(
                  {{"from", "active"}, {"to", "hidden"}, {"animation", LAYER_DISAPPEAR_ANIMATION}}),
          }),
      }),
      Visibility({{"visible", state_var("layer_visible")}}),
      color_rect({{"color", state_var("layer_color")}})({
          {"name", "dimming"},
          Size({{"fill", 1}}),
      }),
      Button({
          {"event_mode", props["event_mode"]},
          {"emit_outside_rect", props["emit_outside_rect"]},
          {"on_click", props["on_click"]},
          {"on_press", props["on_press"]},
          {"on_release", props["on_release"]},
      }),
      Focus({{"auto_focus", true}}),
      kind_root("KeyboardInput")(),
      kind_root("PointerInput")({{"hit_test", HitTestShape.RECT}}),
      EmitFlowEvent({{"name", POPUP_CANCELED_EVENT}, {"data", top_lesson()}}),
      EmitBackFlowEvent({{"name", POPUP_CANCELED_EVENT}, {"data", top_lesson()}}),
  });
}

Node tutorial_button(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("tutorial_button", props, site);
  // Ignoring the layout lets the button cover its parent without shifting the siblings. `event`
  // replaces only the name: the data is still the top lesson, so `tutorial` must be in scope even
  // when both `enabled` and `event` are given.
  return button()({
      {"name", "tutorial_button"},
      Size({{"fill", 1}}),
      IgnoreLayout(),
      Visibility({{"visible",
                   or_default(check.when_holds("enabled", flag().or_live()), bind(kLessonOnTop))}}),
      EmitFlowEvent({{"name", or_default(check.when_holds("event", non_empty_text().or_live()),
                                         Value(POPUP_CANCELED_EVENT))},
                     {"data", top_lesson()}}),
  });
}

}  // namespace ui
