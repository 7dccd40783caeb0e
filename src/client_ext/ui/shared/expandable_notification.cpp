/*
 * Builds the band as a row driven by one state holder. The holder publishes `visible`, `width` and
 * `color`; the row's size and visibility read the first two, the content's tint the third, so
 * `state` alone moves all of them.
 */
#include "client_ext/ui/shared/expandable_notification.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

// `side` is used as the anchor key itself, so it has to name an edge that Anchor knows; the
// callers below pass "left" and "right".
Node end_strip(std::string_view side) {
  return battle_color_rect()({
      Size({{"hfixed", 8}, {"vfill", 1}}),
      Anchor({{side, 0}}),
  });
}

}  // namespace

Node expandable_notification(const Record& props, const Site& site) {
  TraceScope frame(site);
  // `previous_state` gives a band created "visible" a "hidden" state to animate from. The
  // background ignores the layout, so it covers the row without adding to the summed width: at
  // `width` 0.5 the row is half its children's sum.
  return hbox({{"static_padding", 8}})({
      {"name", "expandable_notification"},
      Size({{"hchildren_sum", state_var("width")}, {"vmax_child", 1}}),
      Clip(),
      kind_root("RenderLayer")({}),
      StateHolder({
          {"state", props["state"]},
          {"previous_state", "hidden"},
          StateList({
              {"hidden",
               StateEntry(
                   {{"visible", false}, {"width", 0.0}, {"color", COLOR.TRANSPARENT_WHITE}})},
              {"visible", StateEntry({{"visible", true}, {"width", 1.0}, {"color", COLOR.WHITE}})},
              StateTransition(
                  {{"from", "hidden"}, {"to", "visible"}, {"animation", EXPAND_ANIMATION}}),
              StateTransition(
                  {{"from", "visible"}, {"to", "hidden"}, {"animation", COLLAPSE_ANIMATION}}),
          }),
      }),
      Visibility({{"visible", state_var("visible")}}),
      // The band's dark on a control of its own, so that its alpha does not fade the content.
      battle_color_rect({{"color", Color(0, 0, 0, 0.2)}})({
          {"name", "background"},
          IgnoreLayout(),
          Anchor({{"fill", 0}}),
      }),
      end_strip("left"),
      control()({
          {"name", "content"},
          Size({{"max_child", 1}}),
          Colorize({{"color", state_var("color")}}),
          props["content"],
      }),
      end_strip("right"),
  });
}

}  // namespace ui
