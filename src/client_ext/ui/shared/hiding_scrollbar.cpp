#include "client_ext/ui/shared/hiding_scrollbar.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

namespace {

struct BarProps {
  Value size, min_size, hide_on_idle, visible_color, hidden_color, appear, disappear;
};

BarProps bar_props(const Checker& check) {
  const Rule animation = non_empty_text().or_live();
  return {
      check.required("size", number().or_live()),
      check.when_holds("min_size", number().or_live()),
      check.when_holds("hide_on_idle", flag().or_live()),
      or_default(check.when_holds("visible_color", color().or_live()), COLOR.WHITE),
      or_default(check.when_holds("hidden_color", color().or_live()), COLOR.TRANSPARENT_WHITE),
      or_default(check.when_holds("appear_animation", animation), SCROLLBAR_APPEAR_ANIMATION),
      or_default(check.when_holds("disappear_animation", animation), SCROLLBAR_DISAPPEAR_ANIMATION),
  };
}

// The bar's own look: the thickness across its axis and the whole track along it, a rectangle,
// and the switch that hides it while the content fits. The switch tints the bar with the state's
// `scrollbar_color`; the rectangle takes that tint rather than carrying the colour a second time,
// which would multiply it by itself (white at half alpha would show at a quarter).
Record bar_look(const BarProps& bar, const Node& thickness) {
  return {
      thickness,
      ColorRect(),
      ScrollbarSwitch({
          {"hide_when_fit", true},
          {"hide_on_idle", bar.hide_on_idle},
          {"visible_color", bar.visible_color},
          {"hidden_color", bar.hidden_color},
          {"appear_animation", bar.appear},
          {"disappear_animation", bar.disappear},
      }),
  };
}

Record standard_props(const Checker& check, double size) {
  return {
      {"size", or_default(check.when_holds("size", number().or_live()), size)},
      {"visible_color",
       or_default(check.when_holds("visible_color", color().or_live()), COLOR.WHITE_ALPHA_05)},
  };
}

Value offset_of(const Checker& check) {
  return or_default(check.when_holds("offset", number().or_live()), 0);
}

}  // namespace

Node color_hiding_vscrollbar(const Record& props, const Site& site) {
  TraceScope frame(site);
  const BarProps bar = bar_props(Checker("color_hiding_vscrollbar", props, site));
  return vscrollbar({{"min_size", bar.min_size}})(
      bar_look(bar, Size({{"hfixed", bar.size}, {"vfill", 1}})));
}

Node color_hiding_hscrollbar(const Record& props, const Site& site) {
  TraceScope frame(site);
  const BarProps bar = bar_props(Checker("color_hiding_hscrollbar", props, site));
  return hscrollbar({
      {"min_size", bar.min_size},
      {"hide_when_fit", true},
      {"hide_on_idle", bar.hide_on_idle},
  })(bar_look(bar, Size({{"vfixed", bar.size}, {"hfill", 1}})));
}

Node std_hiding_vscrollbar(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("std_hiding_vscrollbar", props, site);
  return color_hiding_vscrollbar(standard_props(check, 3), site)({
      Anchor({{"right", offset_of(check)}}),
  });
}

Node std_hiding_hscrollbar(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("std_hiding_hscrollbar", props, site);
  return color_hiding_hscrollbar(standard_props(check, 5), site)({
      Anchor({{"bottom", offset_of(check)}}),
  });
}

}  // namespace ui
