#include "client_ext/ui/stdlib/text.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client_ext/ui/stdlib/controls.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/enums/drawing.hpp"
#include "tests/client_ext/ui/stdlib/load_fault.hpp"

namespace ui {
namespace {

using test::RefusedNaming;

const char* const kTextProps[] = {"text",          "font",        "color",        "color_inherit",
                                  "word_wrap",     "fitting",     "shadow_color", "shadow_offset",
                                  "material_path", "use_fastpath"};

TEST(Text, HandsOnEveryPresentPropFalseIncluded) {
  const Record font{{"face", "/client_ext/fonts/helvetica.faceset"}, {"size", 17}};
  struct Case {
    const char* name;
    Record props;
  };
  const std::vector<Case> cases = {
      {"nothing", {}},
      {"literal text only", {{"text", "PLAY"}}},
      {"bound text, translated key",
       {{"text", bind("format_tr(\"timer_s\", [t])")}, {"font", Value(font)}}},
      {"flags set false stay false",
       {{"text", Value::tr_key("OK")}, {"word_wrap", false}, {"use_fastpath", false}}},
      {"everything",
       {{"text", state_var("caption")},
        {"font", Value(font)},
        {"color", rgba(0xFFFFFF80)},
        {"color_inherit", ColorInherit.MULTIPLY},
        {"word_wrap", true},
        {"fitting", TextFitting.REDUCE},
        {"shadow_color", rgba(0x00000080)},
        {"shadow_offset", Vec2{1, 1}},
        {"material_path", "/materials/ui/texture.mat"},
        {"use_fastpath", true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Node t = Text(c.props);
    EXPECT_EQ(t.kind().name, "Text");
    for (const char* k : kTextProps) EXPECT_EQ(t.get(k), c.props[k]) << k << "\n" << dump(t);
    EXPECT_EQ(t.data().named().size(), c.props.named().size()) << dump(t);
  }
}

TEST(Text, IgnoresPropsItDoesNotRead) {
  const Node t = Text({{"text", "x"}, {"text_align", 1}, {"name", "label"}, {"max_length", 3}});
  EXPECT_EQ(t, Text({{"text", "x"}}));
}

TEST(TextControl, FirstCallTakesTextPropsSecondNameAndChildren) {
  const Record props{{"text", bind("player.name")}, {"fitting", TextFitting.FILL}};
  const Node child = control()({{"name", "icon"}});
  const Node label = text(props)({{"name", "title"}, child});
  ASSERT_TRUE(label.is_control());
  EXPECT_EQ(label.get("name"), Value("title"));
  ASSERT_EQ(label.positional().size(), 3u) << dump(label);
  EXPECT_EQ(label.positional()[0], Value(control_component()));
  EXPECT_EQ(label.positional()[1], Value(Text(props)));
  EXPECT_EQ(label.positional()[2], Value(child));
}

TEST(TextLoadErrors, NameBuilderPropAndValue) {
  struct Case {
    const char* name;
    Record props;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"fitting as text",
       {{"fitting", "reduce"}},
       "Text: `fitting` must be a member of TextFitting"},
      {"shadow offset as number",
       {{"shadow_offset", 2}},
       "Text: `shadow_offset` must be a 2D vector"},
      {"colour as text", {{"color", "white"}}, "Text: `color`"},
      {"inherit mode of another set",
       {{"color_inherit", TextFitting.FILL}},
       "Text: `color_inherit`"},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(RefusedNaming([&] { return Text(c.props); }, {c.message})) << c.name;
  EXPECT_NO_THROW(Text({{"fitting", state_var("fit")}, {"shadow_offset", bind("off")}}));
}

}  // namespace
}  // namespace ui
