#include "client_ext/ui/shared/timer/widget.hpp"

#include <numbers>

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::shared::timer {

using namespace prop_checks;

namespace {

Rule control_node() {
  return Rule("a control", [](const Value& v) { return v.is_node() && v.node().is_control(); });
}

Rule state_name() {
  return one_of({"animate", "stop"}).or_live();
}

Node count_states(const Value& state) {
  return StateHolder({
      {"state", or_default(state, "stop")},
      // A count that runs from the start plays its animation at once.
      {"previous_state", "stop"},
      StateList({
          {"animate",
           StateEntry({{"text_color", COLOR.WHITE}, {"icon_angle", 2 * std::numbers::pi}})},
          {"stop", StateEntry({{"text_color", COLOR.WHITE_ALPHA_075}, {"icon_angle", 0.0}})},
          StateTransition({{"to", "animate"}, {"animation", ANIMATE_ANIMATION}}),
      }),
  });
}

Node side_line(std::string_view name, std::string_view side) {
  return color_rect({{"color", D.ACCENT_BRIGHT}})({
      {"name", name},
      IgnoreLayout(),
      Size({{"hfixed", 2}, {"vfill", 1}}),
      Anchor({{side, 0}}),
  });
}

Value sidelines_box(bool framed) {
  if (!framed) return {};
  return list(ColorRect({{"color", D.BOX_NORMAL_BG}}), side_line("left_sideline", "left"),
              side_line("right_sideline", "right"));
}

Value icon(const Value& sprite) {
  if (!holds(sprite)) return {};
  return texture_rect({{"sprite", sprite}, {"draw_mode", DrawMode.FIT}})({
      {"name", "icon"},
      Size({{"content", 1}}),
      Anchor({{"vcenter", 0}}),
      Pivot({{"value", 0.5}}),
      Angle({{"angle", state_var("icon_angle")}}),
  });
}

Node label(std::string_view name, const Value& shown, const Value& font) {
  return text(
      {{"text", shown}, {"font", font}, {"color", state_var("text_color")}, {"word_wrap", false}})({
      {"name", name},
      Size({{"content", 1}}),
      Anchor({{"vcenter", 0}}),
  });
}

}  // namespace

Node widget(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("timer widget", props, site);
  const Value& icon_sprite = check.when_holds("icon", non_empty_text().or_live());
  const Value& buttons = check.when_holds("buttons", control_node());
  const Value& state = check.when_holds("state", state_name());
  const bool framed = holds(check.when_holds("box_with_sidelines", flag()));
  // The line lies inside the returned control, so that whatever the caller's second call
  // declares there is in scope of every binding here, the state holder's included.
  return control()({
      {"name", "timer_widget"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      hbox({{"static_spacing", 8}, {"static_padding", framed ? 12 : 0}})({
          {"name", "timer_line"},
          Size({{"hchildren_sum", 1}, {"vmax_child", 1}, {"vmin", 36}}),
          count_states(state),
          sidelines_box(framed),
          icon(icon_sprite),
          label("caption", props["text"], fonts.SMALL),
          label("time", props["time"], fonts.SMALL_BOLD),
          buttons,
      }),
  });
}

}  // namespace ui::shared::timer
