#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_multilayer.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_multilayer_circle.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_singlelayer.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/stdlib/tree_query.hpp"

namespace ui {
namespace {

// The sprite each picture layer of a prototype draws, bottom to top, by layer name.
void sprites_of(const Node& n, std::vector<std::string>& out) {
  for (const Node& comp : test::components(n))
    if (comp.kind().name == "SpriteImage")
      out.push_back(n.get("name").text() + "=" + comp.get("sprite").expression().text);
  for (const Node& child : test::children(n)) sprites_of(child, out);
}

TEST(SkinThumbnails, EachDrawsFromTheContextValues) {
  struct Case {
    std::string key;
    std::vector<std::string> layers;
  };
  const Case cases[] = {
      {"client_ext.ui.shared.skin_thumbnail.skin_thumbnail_multilayer",
       {"holder=holder_thumbnail_sprite", "skin=skin_texture", "mask=holder_thumbnail_mask_sprite",
        "thumbnail=thumbnail_sprite"}},
      {"client_ext.ui.shared.skin_thumbnail.skin_thumbnail_multilayer_circle",
       {"holder=holder_thumbnail_sprite", "skin=skin_texture", "thumbnail=thumbnail_sprite"}},
      {"client_ext.ui.shared.skin_thumbnail.skin_thumbnail_singlelayer",
       {"thumbnail=thumbnail_sprite"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> layers;
    sprites_of(load_prototype(c.key), layers);
    EXPECT_EQ(layers, c.layers) << c.key;
  }
}

TEST(SkinThumbnails, SkinFollowsItsOffsetAndScale) {
  const Node& circle =
      load_prototype("client_ext.ui.shared.skin_thumbnail.skin_thumbnail_multilayer_circle");
  const Node skin = test::child(test::child(circle, "skin_layer"), "skin");
  EXPECT_EQ(test::component(skin, "Position").get("position"), bind("skin_texture_offset"));
  EXPECT_EQ(test::component(skin, "Scale").get("scale"), bind("skin_texture_scale"));
  EXPECT_EQ(test::component(skin, "RadialShape").kind().name, "RadialShape");
}

}  // namespace
}  // namespace ui
