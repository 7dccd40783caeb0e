/*
 * Publishes the item's pictures and placement values on one control, then lets a child factory
 * choose the drawing prototype from them. The choice is an expression over those context values,
 * so it follows live props. The prototypes are named by key and never called directly from here.
 */
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail.hpp"

#include <string>

#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_multilayer.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_multilayer_circle.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_singlelayer.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"

namespace ui {

using namespace prop_checks;

namespace {

// Turns a key into expression source, `prototype("<key>")`. The key is inserted without escaping,
// so it must contain no quotes.
std::string prototype_of(std::string_view key) {
  return "prototype(\"" + std::string(key) + "\")";
}

}  // namespace

Node skin_thumbnail(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("skin_thumbnail", props, site);
  const Rule path = any_text().or_live();
  const auto picture = [&](std::string_view prop) {
    return or_default(check.when_holds(prop, path), Value(""));
  };
  // The order matters: the second branch is reached with a skin only when the mask is missing. A
  // skin with a mask gives multilayer, a skin alone gives the circle, and a mask without a skin
  // gives single-layer.
  const std::string choice =
      "if truthy(skin_texture) && truthy(holder_thumbnail_mask_sprite) then " +
      prototype_of(SKIN_THUMBNAIL_MULTILAYER_KEY) + " else if truthy(skin_texture) then " +
      prototype_of(SKIN_THUMBNAIL_MULTILAYER_CIRCLE_KEY) + " else " +
      prototype_of(SKIN_THUMBNAIL_SINGLELAYER_KEY);
  return control()({
      {"name", "skin_thumbnail"},
      DBContext({
          {"thumbnail_sprite", picture("thumbnail_sprite")},
          {"holder_thumbnail_sprite", picture("holder_thumbnail_sprite")},
          {"holder_thumbnail_mask_sprite", picture("holder_thumbnail_mask_sprite")},
          {"skin_texture", picture("skin_texture")},
          {"skin_texture_offset", props["skin_texture_offset"]},
          {"skin_texture_scale", props["skin_texture_scale"]},
          {"skin_texture_params", props["skin_texture_params"]},
          {"size_policy", props["size_policy"]},
          {"cache_textures", props["cache_textures"]},
          {"trim", props["trim"]},
          // The drawing prototypes live beneath a prototype boundary.
          {"expose_to_children", true},
      }),
      DBChildFactory({{"prototype_expression", expr(choice)}}),
  });
}

}  // namespace ui
