/*
 * Builds a layered icon from two pictures of one sprite: the props are checked first, then the
 * same helper runs twice, with frame 0 and frame 1, each time with its own colour and inherit
 * mode. The presence of `content` decides the size both of the images and of the control around
 * them, so the two tests have to agree.
 */
#include "client_ext/ui/battle/shared/outlined_icon.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui::battle {

using namespace prop_checks;

namespace {

Node image(std::string_view name, const Record& props, int frame, const Value& atlas,
           const Value& color, const Value& inherit) {
  // Read here from the caller's props, like `sprite`, so that both images get the same size and
  // stay in register; what differs between them comes in as parameters.
  const Value& content = props["content"];
  return control()({
      {"name", name},
      present(content) ? Size({{"content", content}}) : Size({{"fill", 1}}),
      Anchor({{"center", 0}}),
      TextureRect({{"sprite", props["sprite"]},
                   {"atlas", atlas},
                   {"frame", frame},
                   {"draw_mode", DrawMode.FIT},
                   {"color", color},
                   {"color_inherit", inherit}}),
  });
}

}  // namespace

Node outlined_icon(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("outlined_icon", props, site);
  check.when_present("content", number().or_live());
  check.when_holds("icon_color_inherit", member(ColorInherit.type).or_live());
  check.when_holds("outline_color_inherit", member(ColorInherit.type).or_live());
  // Without `content` the size entry is an absent value: the images then fill this control, and a
  // control measured by its children would have nothing to go by.
  return control()({
      present(props["content"]) ? Value(Size({{"max_child", 1}})) : Value(),
      image("fill", props, 0, Value(), props["icon_color"],
            or_default(props["icon_color_inherit"], ColorInherit.MULTIPLY)),
      image("outline", props, 1, props["atlas"], props["outline_color"],
            or_default(props["outline_color_inherit"], ColorInherit.OVERWRITE)),
  });
}

}  // namespace ui::battle
