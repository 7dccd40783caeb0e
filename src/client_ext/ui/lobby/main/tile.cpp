#include "client_ext/ui/lobby/main/tile.hpp"

#include "client_ext/ui/stdlib.hpp"

namespace ui::lobby::main {

Node tile(const Record& props, const Site& site) {
  TraceScope frame(site);
  // A given false still asks for a picture: the choice goes by presence alone.
  const Value background =
      present(props["sprite"])
          ? Value(TextureRect({{"sprite", props["sprite"]},
                               {"draw_mode", or_default(props["draw_mode"], Value(DrawMode.FILL))},
                               {"color", or_default(props["color"], Value(COLOR.WHITE))}}))
          : Value(BlurRect());
  return control()({
      Align({{"align", or_default(props["align"], Value(Alignment.CENTER))}}),
      Clip(),
      control()({
          {"name", "tile_bg"},
          Size({{"fill", 1}}),
          IgnoreLayout(),
          background,
      }),
  });
}

}  // namespace ui::lobby::main
