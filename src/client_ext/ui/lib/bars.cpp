/*
 * Builds a round progress ring from up to four stacked layers. The props are checked first,
 * missing insets and angles get their defaults, and the results go through one shared layer
 * helper. The two fills depend on a colour prop of their own, while both borders depend on the one
 * sprite.
 */
#include "client_ext/ui/lib/bars.hpp"

#include <numbers>

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::lib {

using namespace prop_checks;

Node round_progress(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("round_progress", props, site);
  // A layer is there when its prop is, false included.
  const Value& bg_color = check.when_present("bg_color", (color() | flag()).or_live());
  const Value& fg_color = check.when_present("fg_color", (color() | flag()).or_live());
  const Value& sprite = check.when_present("border_sprite", (any_text() | flag()).or_live());
  const Value fill_inset =
      or_default(check.when_holds("fill_offset", number().or_live()), Value(0));
  const Value border_inset =
      or_default(check.when_holds("border_offset", number().or_live()), Value(0));
  // The default angles differ by 2 pi, one full turn. A caller may set one and keep the other:
  // `angle_start` 0 alone sweeps from 0 to 3pi/2, three quarters of a turn.
  const Value start =
      or_default(check.when_holds("angle_start", number().or_live()), Value(-std::numbers::pi / 2));
  const Value end = or_default(check.when_holds("angle_end", number().or_live()),
                               Value(3 * std::numbers::pi / 2));
  // No default is supplied here. Both radial layers receive the same value, so fill and border are
  // cut at the same place.
  const Value& progress = check.when_present("progress", number().or_live());
  const Value& bg_border_color = check.when_present("bg_border_color", color().or_live());
  const Value& fg_border_color = check.when_present("fg_border_color", color().or_live());
  // The inset belongs to the wrapping control's anchor and not to the shape, which lets fills and
  // borders take different insets.
  const auto layer = [](std::string_view name, const Value& inset, const Value& shape) {
    return control()({{"name", name}, Anchor({{"fill", inset}}), shape});
  };
  // Order matters: the track pair comes before the progress pair so that progress is drawn on top.
  return control()({
      {"name", "point"},
      fifnn(bg_color, layer("bg_fill", fill_inset, ColorRadial({{"color", bg_color}}))),
      fifnn(sprite, layer("bg_border", border_inset,
                          TextureRect({{"sprite", sprite},
                                       {"color", bg_border_color},
                                       {"draw_mode", DrawMode.STRETCH_LONGER_SIDE}}))),
      fifnn(fg_color, layer("fg_fill", fill_inset,
                            ColorRadial({{"color", fg_color},
                                         {"angle_start", start},
                                         {"angle_end", end},
                                         {"progress", progress}}))),
      fifnn(sprite, layer("fg_border", border_inset,
                          TextureRadial({{"sprite", sprite},
                                         {"color", fg_border_color},
                                         {"angle_start", start},
                                         {"angle_end", end},
                                         {"progress", progress}}))),
  });
}

}  // namespace ui::lib
