// A rectangle showing a run-time texture: the picture a client makes while the game runs, named
// in data by an opaque handle. Drawing records the handle (never a file), lays the picture over
// the whole rectangle, follows the data, and draws nothing without a handle.
#include <gtest/gtest.h>

#include <string>

#include "client_ext/ui/stdlib.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"
#include "tests/runtime/draw/draw_fixture.hpp"

namespace ui {
namespace {

using draw::DrawList;
using testing::DrawTest;

// The props go on a control named "picture", the name under which the tests place its rectangle in
// `geometry.rects`. The scope sits on the parent, above the control whose props bind to
// `vm.texture`.
Node picture(const Record& props) {
  return control()({{"name", "screen"},
                    testing::draw_vm_in_scope(),
                    control()({{"name", "picture"}, Value(RuntimeTextureRect(props))})});
}

TEST_F(DrawTest, ARunTimeTextureDrawsItsHandleOverTheWholeRectangle) {
  geometry.rects["picture"] = {10, 20, 160, 40};
  vm().set("texture", "battle_frame#3");
  open(picture({{"texture", bind("vm.texture")},
                {"draw_mode", DrawMode.FIT},
                {"color", Color(1, 1, 1, 0.5)}}));
  const DrawList list = draw();
  ASSERT_EQ(list.items.size(), 1u) << draw::describe(list);
  const draw::DrawItem& item = list.items[0];
  // The color shows the alpha: 0.5 * 255 = 127.5, printed as hex 80, which is 128.
  EXPECT_EQ(draw::describe(item),
            "Rect screen/picture #ffffff80 /materials/ui/texture.mat [10 20 160 40] "
            "texture=battle_frame#3");
  ASSERT_TRUE(item.sprite);
  EXPECT_EQ(item.sprite->path, "") << "no file is named";
  EXPECT_EQ(item.sprite->box, item.rect) << "its size is the client's: no aspect to keep";
  EXPECT_EQ(item.sprite->draw_mode, DrawMode.FIT);
}

TEST_F(DrawTest, ARunTimeTextureFollowsItsHandleAndDrawsNothingWithoutOne) {
  geometry.rects["picture"] = {0, 0, 100, 50};
  open(picture({{"texture", bind("vm.texture")}}));
  struct Case {
    const char* label;
    Value handle;       // absent: the field removed
    const char* drawn;  // "" for no item
    bool reported;
  };
  // The screen is opened once, so the order of the rows matters: each starts from what the one
  // before left. "fade:2" has to replace "fade:1", and the empty handle has to remove an item that
  // was drawn.
  const Case cases[] = {
      {"a handle", Value("fade:1"), "fade:1", false},
      {"another one replaces it", Value("fade:2"), "fade:2", false},
      {"the empty handle", Value(""), "", false},
      {"none at all", Value(), "", false},
      {"a number is no handle", Value(7), "", true},
  };
  for (const Case& c : cases) {
    // Emptied for each row, so that the check at the end of the loop does not count a report from
    // an earlier one.
    client.data().diagnostics().clear();
    // An absent handle goes through erase(), so that row tests a missing field and not a field
    // with an empty value.
    if (present(c.handle))
      vm().set("texture", c.handle);
    else
      vm().erase("texture");
    const DrawList list = draw();
    // `drawn` is tested by its first character: "" starts with the terminator and means that the
    // list must be empty.
    if (*c.drawn) {
      ASSERT_EQ(list.items.size(), 1u) << c.label;
      ASSERT_TRUE(list.items[0].sprite) << c.label;
      EXPECT_EQ(list.items[0].sprite->texture, c.drawn) << c.label;
    } else {
      EXPECT_TRUE(list.items.empty()) << c.label << ": " << draw::describe(list);
    }
    EXPECT_EQ(reported("`texture` must be a text"), c.reported) << c.label;
  }
}

TEST(RunTimeTextureReport, TheDrawLineNamesTheHandleInPlaceOfASprite) {
  Session s;
  // The handle passes through a whole session here: stored in the model `fade_view`, named `view`
  // by the context on the root, and bound as `view.texture`.
  s.set("view_models.fade_view.texture", Value("frame-42"));
  s.client().flow().add_state("Battle");
  s.client().open(control()({
                      {"name", "screen"},
                      Anchor({{"fill", 0}}),
                      DBJavaScriptContext({{"name", "view"}, {"model_name", "fade_view"}}),
                      control()({{"name", "picture"},
                                 Size({{"fixed", 100}}),
                                 Value(RuntimeTextureRect({{"texture", bind("view.texture")}}))}),
                  }),
                  "tests.runtime_texture", "Battle");
  s.frame(0);
  // The fixed size of 100 gives a 100 x 100 rect at the origin, and the color is opaque white
  // because the props give none.
  EXPECT_EQ(
      to_json(s.draw("picture")),
      R"({"control":"picture","items":[{"kind":"Rect","control":"picture","color":"#ffffffff",)"
      R"("rect":[0,0,100,100],"texture":"frame-42","material":"/materials/ui/texture.mat"}]})");
}

}  // namespace
}  // namespace ui
