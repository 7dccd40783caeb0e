/*
 * Builds a horizontal slider as a button whose root is of the "Slider" kind, with a themed box, a
 * fill and a thumb as children. Button states drive a state holder, whose `thumb_pivot` variable
 * the thumb reads, so pressing moves the thumb without any handler code. The value and its range
 * go directly to the slider root.
 */
#include "client_ext/ui/options/controls/slider.hpp"

#include "client_ext/ui/dark/styles.hpp"
#include "client_ext/ui/dark/theme.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::options {

using namespace prop_checks;

namespace {

// Press and release share one animation, so a change to it affects both directions.
Node transition(std::string_view from, std::string_view to) {
  return StateTransition({{"from", from}, {"to", to}, {"animation", SLIDER_UP_ANIMATION}});
}

}  // namespace

// The value and range props are handed on as given; only the thumb size, thumb font and tag are
// checked here.
Node slider(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("slider", props, site);
  // The fallback of 40 applies when no size is given; slider_setting() passes 60.
  const Value thumb_size = or_default(check.when_holds("thumb_size", number()), 40);
  const Value& thumb_font = check.when_holds("thumb_font", font_value());
  const Value& tag = check.when_holds("tag", non_empty_text().or_live());
  // The pivot's vertical part goes from 0 to 0.9 on press, which shifts a 32-high thumb by 28.8.
  // The negative anchors stretch the box past each edge by the border padding, and IgnoreLayout
  // keeps it out of the layout. The thumb text depends on `thumb_font`: `thumb_text` alone shows
  // nothing.
  return button()({
      {"name", "slider"},
      ButtonStateSwitch(),
      StateHolder({
          {"state", "normal"},
          StateList({
              {"normal", StateEntry({{"thumb_pivot", Vec2{0, 0}}})},
              {"pressed", StateEntry({{"thumb_pivot", Vec2{0, 0.9}}})},
              transition("normal", "pressed"),
              transition("pressed", "normal"),
          }),
      }),
      kind_root("Slider")({{"axis", Vec2::X},
                           {"value", props["value"]},
                           {"min_value", props["min_value"]},
                           {"max_value", props["max_value"]}}),
      holds(tag) ? Value(AutotestTag(tag)) : Value(),
      dark_theme.box()({
          IgnoreLayout(),
          Anchor({{"left", -D.BOX_BORDER_PADDING},
                  {"right", -D.BOX_BORDER_PADDING},
                  {"top", -D.BOX_BORDER_PADDING},
                  {"bottom", -D.BOX_BORDER_PADDING}}),
      }),
      color_rect({{"color", D.BOX_NORMAL_BG}})({
          {"name", "progress_fill"},
          Size({{"hfill", 1}, {"vfill", 1}}),
      }),
      color_rect({{"color", Color::rgba(0x436784FF)}})({
          {"name", "thumb"},
          Size({{"hfixed", thumb_size}, {"vfill", 1}}),
          AutotestTag("thumb"),
          Pivot({{"pivot", state_var("thumb_pivot")}}),
          fif(thumb_font, text({{"text", props["thumb_text"]},
                                {"font", thumb_font},
                                {"color", D.SECTION_CONTENT},
                                {"color_inherit", ColorInherit.OVERRIDE}})({
                              {"name", "thumb_text"},
                              Size({{"fill", 1}}),
                              Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
                          })),
      }),
  });
}

}  // namespace ui::options
