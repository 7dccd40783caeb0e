/*
 * Checks the props and builds the badge with its level text inside; the text fills the badge, so
 * the badge's size rule decides the room for the number.
 */
#include "client_ext/ui/shared/level_mark.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

Node level_mark(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("level_mark", props, site);
  // One rule serves both the picture's and the text's inherit mode, fixed or live.
  const Rule inherit = member(ColorInherit.type).or_live();
  const Value& size = check.when_holds("size", size_rule());
  // Only the size and the font get a default here; the colour and both inherit modes are handed on
  // as the checker returns them.
  return texture_rect({{"sprite", LEVEL_MARK_SPRITE},
                       {"color_inherit", check.when_holds("color_inherit", inherit)}})({
      {"name", "level_icon"},
      holds(size) ? size : Value(Size({{"content", 1}})),
      text({{"text", check.when_present("text", any_text().or_live())},
            {"font", or_default(check.when_holds("font", font_value()), fonts.SMALL)},
            {"color", check.when_holds("text_color", color().or_live())},
            {"color_inherit", check.when_holds("text_color_inherit", inherit)}})({
          {"name", "level_text"},
          AutotestTag("level"),
          Size({{"fill", 1}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
  });
}

}  // namespace ui
