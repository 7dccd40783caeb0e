/*
 * Checks the three skin thumbnail prototypes: which context values their pictures are bound to,
 * how the skin is placed, and that the caller's settings reach them. The first two tests walk the
 * prototype trees and compare unevaluated bindings, so they need no session. The last one opens
 * each prototype inside a cell that supplies the context and evaluates the component fields on the
 * live controls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_multilayer.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_multilayer_circle.hpp"
#include "client_ext/ui/shared/skin_thumbnail/skin_thumbnail_singlelayer.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/registry/registry.hpp"
#include "tests/client_ext/ui/stdlib/tree_query.hpp"

namespace ui {
namespace {

// The sprite each picture layer of a prototype draws, bottom to top, by layer name.
void sprites_of(const Node& n, std::vector<std::string>& out) {
  // Records a node before its children and siblings in their order, which gives the bottom to top
  // sequence. An entry pairs the layer's name with the text of its binding, such as
  // "skin=skin_texture", not with a sprite path.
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
  // The comparison covers order as well as content, so a mask moved below the skin would fail. Of
  // the three, the first form alone has a mask layer.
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
    // sprites_of appends, so each prototype needs its own empty list.
    std::vector<std::string> layers;
    sprites_of(load_prototype(c.key), layers);
    EXPECT_EQ(layers, c.layers) << c.key;
  }
}

TEST(SkinThumbnails, SkinFollowsItsOffsetAndScale) {
  const Node& circle =
      load_prototype("client_ext.ui.shared.skin_thumbnail.skin_thumbnail_multilayer_circle");
  const Node skin = test::child(test::child(circle, "skin_layer"), "skin");
  // Compares the bindings themselves; no offset or scale value is needed.
  EXPECT_EQ(test::component(skin, "Position").get("position"), bind("skin_texture_offset"));
  EXPECT_EQ(test::component(skin, "Scale").get("scale"), bind("skin_texture_scale"));
  EXPECT_EQ(test::component(skin, "RadialShape").kind().name, "RadialShape");
}

// Every picture keeps the caller's texture caching, the skin its placement parameters, and the
// root the caller's size policy, as the skin thumbnail's context holds them now.
TEST(SkinThumbnails, PicturesFollowCachingParamsAndSizePolicy) {
  const char* keys[] = {"client_ext.ui.shared.skin_thumbnail.skin_thumbnail_multilayer",
                        "client_ext.ui.shared.skin_thumbnail.skin_thumbnail_multilayer_circle",
                        "client_ext.ui.shared.skin_thumbnail.skin_thumbnail_singlelayer"};
  // Compared as a whole record later, so both fields must arrive unchanged.
  const Value params(Record{{"u", 0.25}, {"v", 0.5}});
  for (const char* key : keys) {
    // Running both values rules out a prototype that sets caching to a constant.
    for (bool cache : {true, false}) {
      Session s;
      s.set("view_models.skin_view.cache", Value(cache));
      s.client().flow().add_state("Main");
      // The cell plays the caller: cache_textures is bound to the model, while the parameters and
      // the size policy are literals. The prototype is the cell's one child control, which is why
      // front() below finds its root.
      s.client().open(control()({
                          {"name", "cell"},
                          Size({{"hfixed", 100}, {"vfixed", 100}}),
                          DBJavaScriptContext({{"name", "view"}, {"model_name", "skin_view"}}),
                          DBContext({{"cache_textures", bind("view.cache")},
                                     {"skin_texture_params", params},
                                     {"size_policy", "parent"}}),
                          load_prototype(key),
                      }),
                      "tests.skin_cell", "Main");
      s.frame(0);
      // Evaluates a component's field in the scope of its control. An absent component yields
      // "missing", a value none of the checks expects, so it shows up as a readable mismatch
      // instead of a null dereference.
      const auto field = [&](const Control& c, std::string_view kind, std::string_view f) {
        const ComponentTemplate* comp = c.find_component(kind);
        return comp ? s.runtime().eval(c, comp->field(f)) : Value("missing");
      };
      const Control& root = *s.get("cell").children().front();
      EXPECT_EQ(field(root, "SizePolicy", "policy"), Value("parent")) << key;
      int pictures = 0;
      // A std::function, because the lambda has to call itself by name, which an `auto` variable
      // could not do in its own initializer.
      std::function<void(const Control&)> visit = [&](const Control& c) {
        if (c.find_component("SpriteImage")) {
          ++pictures;
          EXPECT_EQ(field(c, "SpriteCache", "enabled"), Value(cache)) << key << " " << c.name();
          // The single-layer form has no layer of this name, so there the parameters go unchecked.
          if (c.name() == "skin") {
            EXPECT_EQ(field(c, "SkinTextureParams", "params"), params) << key;
          }
        }
        for (const auto& child : c.children()) visit(*child);
      };
      visit(root);
      // Without this count the test would pass even if the walk met no picture at all.
      EXPECT_GT(pictures, 0) << key;
    }
  }
}

}  // namespace
}  // namespace ui
