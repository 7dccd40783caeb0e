/*
 * Builds a column of a stripe, a title bar of fixed height and a growing content area, over a
 * translucent backdrop. The props are checked first, and defaults are filled in as each part is
 * built. The backdrops opt out of the layout, so the column shares its height among the three
 * parts alone.
 */
#include "client_ext/ui/battle/shared/tile.hpp"

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle {

using namespace prop_checks;

namespace {

// The text is anchored 0 from top and bottom, so it gets the full 26, while the inset of 5 on each
// side narrows it by 10 in all.
constexpr double kTitleHeight = 26;
constexpr double kTitleInset = 5;

// A translucent fill on a control of its own, beneath what it backs, so that its alpha does not
// fade the title and the content.
Node fill(std::string_view name, const Value& colour) {
  // IgnoreLayout keeps the fill from taking a slot in the column; the anchor of 0 spreads it over
  // its parent.
  return battle_color_rect({{"color", colour}})({
      {"name", name},
      IgnoreLayout(),
      Anchor({{"fill", 0}}),
  });
}

// Without a title this is an absent value: the bar keeps its height and its fill but holds no
// text.
Value title_text(const Record& props) {
  if (!present(props["title"])) return {};
  return text({{"text", props["title"]},
               {"font", or_default(props["title_font"], fonts.H3_BOLD_BATTLE)},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", "title_text"},
      Anchor({{"left", kTitleInset}, {"right", kTitleInset}, {"top", 0}, {"bottom", 0}}),
      Align({{"align", or_default(props["title_align"], Alignment.LEFT | Alignment.MIDDLE)}}),
  });
}

}  // namespace

// The content starts at height 0 and grows: in a tile 300 high with a stripe of 3, it gets 300 - 3
// - 26 = 271.
Node tile(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("tile", props, site);
  check.when_holds("white_stripe_thickness", number().or_live());
  check.when_holds("title_align", member(Alignment.type).or_live());
  return vbox()({
      fill("background", COLOR.BLACK_ALPHA_025),
      battle_color_rect({{"color", COLOR.WHITE}})({
          {"name", "white_stripe"},
          Size({{"hfill", 1}, {"vfixed", or_default(props["white_stripe_thickness"], 0)}}),
      }),
      control()({
          {"name", "title"},
          Size({{"hfill", 1}, {"vfixed", kTitleHeight}}),
          AutotestTag("title"),
          fill("title_fill", or_default(props["title_color"], COLOR.BLACK_ALPHA_025)),
          title_text(props),
      }),
      control()({
          {"name", "content"},
          Size({{"hfill", 1}, {"vfixed", 0}}),
          LinearLayoutHint({{"grow", 1}}),
          props["content"],
      }),
  });
}

}  // namespace ui::battle
