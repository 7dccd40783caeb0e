/*
 * Pins the contents of the COLOR and MATERIALS tables and the way their entries behave as prop
 * values. Two tests compare a whole table with a list written out by hand, and others check rules
 * that run across entries: shared colour channels, and paths that follow from the key. The last
 * two put constants into a Record and read them back by kind and by name. A change to a table
 * therefore usually needs a matching change here.
 */
#include "client_ext/ui/stdlib/consts.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "runtime/values/record.hpp"
#include "tests/client_ext/ui/stdlib/style_table_expect.hpp"

namespace ui {
namespace {

using testing::expect_style_table;

// Tables are constants: usable at compile time and from any factory at any time.
static_assert(COLOR.WHITE == Color(1.0, 1.0, 1.0, 1.0));
static_assert(MATERIALS.TEXTURE == "/materials/ui/texture.mat");

TEST(ColorTable, HoldsExactlyTheNamedColours) {
  // The expected values are literals and not taken from COLOR, so an accidental edit to a table
  // value shows up as a mismatch.
  expect_style_table(COLOR.entries(),
                     {
                         {"BLACK", Color(0.0, 0.0, 0.0, 1.0)},
                         {"BLACK_ALPHA_025", Color(0.0, 0.0, 0.0, 0.25)},
                         {"BLACK_ALPHA_05", Color(0.0, 0.0, 0.0, 0.5)},
                         {"BLACK_ALPHA_075", Color(0.0, 0.0, 0.0, 0.75)},
                         {"DARK_GRAY", Color(0.2, 0.2, 0.2, 1.0)},
                         {"DARK_GRAY_ALPHA_075", Color(0.2, 0.2, 0.2, 0.75)},
                         {"GRAY", Color(0.5, 0.5, 0.5, 1.0)},
                         {"LIGHT_GRAY", Color(0.8, 0.8, 0.8, 1.0)},
                         {"WHITE", Color(1.0, 1.0, 1.0, 1.0)},
                         {"WHITE_ALPHA_02", Color(1.0, 1.0, 1.0, 0.2)},
                         {"WHITE_ALPHA_05", Color(1.0, 1.0, 1.0, 0.5)},
                         {"WHITE_ALPHA_075", Color(1.0, 1.0, 1.0, 0.75)},
                         {"RED", Color(1.0, 0.0, 0.0, 1.0)},
                         {"DARK_GREEN", Color(0.0, 0.5, 0.0, 1.0)},
                         {"GREEN", Color(0.0, 1.0, 0.0, 1.0)},
                         {"LIGHT_GREEN", Color(0.5, 1.0, 0.5, 1.0)},
                         {"BLUE", Color(0.0, 0.0, 1.0, 1.0)},
                         {"LIGHT_YELLOW", Color(1.0, 1.0, 0.5, 1.0)},
                         {"YELLOW", Color(1.0, 1.0, 0.0, 1.0)},
                         {"DARK_YELLOW", Color(0.5, 0.5, 0.0, 1.0)},
                         {"TRANSPARENT", Color(0.0, 0.0, 0.0, 0.0)},
                         {"TRANSPARENT_WHITE", Color(1.0, 1.0, 1.0, 0.0)},
                         {"TRANSPARENT_BLUR", Color(0.85, 0.85, 0.85, 0.0)},
                         {"BLUR_MEDIUM", Color(0.85, 0.85, 0.85, 0.85)},
                         {"BLUR_HIGH", Color(0.85, 0.85, 0.85, 1.0)},
                     },
                     "COLOR");
}

TEST(ColorTable, TransparentWhiteDiffersFromTransparentOnlyInItsColourChannels) {
  const Color black = COLOR.TRANSPARENT;
  const Color white = COLOR.TRANSPARENT_WHITE;
  EXPECT_EQ(black.a, 0.0f);
  EXPECT_EQ(white.a, 0.0f);
  // `to_rgba()` packs red in the highest byte and alpha in the lowest, so the mask drops alpha and
  // leaves the three colour channels. Both constants have alpha 0, but one keeps FFFFFF and the
  // other 000000 in those channels. They are therefore not interchangeable wherever colour is
  // blended apart from alpha, for example in a fade between two colours.
  EXPECT_EQ(white.to_rgba() & 0xFFFFFF00u, COLOR.WHITE.to_rgba() & 0xFFFFFF00u);
  EXPECT_EQ(black.to_rgba() & 0xFFFFFF00u, COLOR.BLACK.to_rgba() & 0xFFFFFF00u);
}

TEST(ColorTable, BlurColoursAreOneGreyAtThreeAlphas) {
  // 0.85 * 255 is 216.75, which must round to 217, or 0xD9. Cutting off the fraction would give
  // 0xD8 and fail here.
  for (const Color c : {COLOR.TRANSPARENT_BLUR, COLOR.BLUR_MEDIUM, COLOR.BLUR_HIGH})
    EXPECT_EQ(c.to_rgba() & 0xFFFFFF00u, 0xD9D9D900u) << testing::hex_bytes(c.to_rgba());
  EXPECT_EQ(COLOR.BLUR_HIGH.to_rgba() & 0xFF, 0xFFu);
}

TEST(MaterialTable, HoldsExactlyTheNamedMaterials) {
  expect_style_table(
      MATERIALS.entries(),
      {
          {"COLOR", Value("/materials/ui/color.mat")},
          {"COLOR_ADDITIVE", Value("/materials/ui/color_additive.mat")},
          {"COLOR_CIRCLE", Value("/materials/ui/color_circle.mat")},
          {"COLOR_ADDITIVE_CIRCLE", Value("/materials/ui/color_additive_circle.mat")},
          {"COLOR_SMOOTH_LINE", Value("/materials/ui/color_smooth_line.mat")},
          {"TEXTURE", Value("/materials/ui/texture.mat")},
          {"TEXTURE_ADDITIVE", Value("/materials/ui/texture_additive.mat")},
          {"TEXTURE_ADDITIVE_SRC_ALPHA", Value("/materials/ui/texture_additive_src_alpha.mat")},
          {"TEXTURE_MULTIPLY", Value("/materials/ui/texture_multiply.mat")},
          {"TEXTURE_ALPHA", Value("/materials/ui/texture_alpha.mat")},
          {"TEXTURE_ALPHA_MULTIPLY", Value("/materials/ui/texture_alpha_multiply.mat")},
          {"TEXTURE_ALPHA_SCREEN", Value("/materials/ui/texture_alpha_screen.mat")},
          {"TEXTURE_A8", Value("/materials/ui/texture_a8.mat")},
          {"TEXTURE_MASK", Value("/materials/ui/texture_mask.mat")},
          {"TEXTURE_A8_MASK", Value("/materials/ui/texture_a8_mask.mat")},
          {"TEXTURE_GRAYSCALE", Value("/materials/ui/texture_grayscale.mat")},
          {"TEXTURE_ANAGLYPH", Value("/materials/ui/texture_anaglyph.mat")},
          {"TEXTURE_MASK_OVERLAY", Value("/materials/ui/texture_mask_overlay.mat")},
          {"WORLD_RENDER", Value("/materials/ui/world_render.mat")},
          {"BLUR_3D", Value("/materials/ui/blur.mat")},
          {"BLUR_3D_ADD", Value("/materials/ui/blur_add.mat")},
          {"BLUR_3D_CIRCLE", Value("/materials/ui/blur_circle.mat")},
          {"BLUR_3D_TEXTURE", Value("/materials/ui/blur_texture.mat")},
      },
      "MATERIALS");
}

// Every path is the key in lower case under "/materials/ui/", except that the blur materials'
// files leave out `_3D`.
TEST(MaterialTable, PathsFollowTheKeyNamingRule) {
  // Since this loop walks the table itself, a newly added material is held to the naming rule
  // without a new row here.
  for (const StyleEntry& e : MATERIALS.entries()) {
    std::string file(e.name);
    // Removes the first `_3D` with its leading underscore, so BLUR_3D_ADD becomes BLUR_ADD and
    // then `blur_add`, and BLUR_3D becomes plain `blur`. This has to come before the lower-casing,
    // because the search is for a capital D.
    if (const auto at = file.find("_3D"); at != std::string::npos) file.erase(at, 3);
    // `std::tolower` is undefined for negative values other than EOF, and plain `char` may be
    // signed, hence the cast to `unsigned char` first.
    for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(e.value, Value("/materials/ui/" + file + ".mat")) << e.name;
  }
}

TEST(StyleConstants, ReadAsPropsOfTheirOwnKind) {
  // The three props cover three kinds of value: a colour, a text and an enum. `Vec2::Y` is stored
  // as the member Axis.Y, not as a vector or a number.
  const Record props{
      {"color", COLOR.BLACK_ALPHA_05}, {"material_path", MATERIALS.TEXTURE}, {"axis", Vec2::Y}};
  ASSERT_TRUE(props["color"].is_color());
  // Black leaves the upper three bytes at zero. Alpha 0.5 * 255 is 127.5 and must round up to 128,
  // which is 0x80.
  EXPECT_EQ(props["color"].color().to_rgba(), 0x00000080u);
  ASSERT_TRUE(props["material_path"].is_text());
  EXPECT_EQ(props["material_path"].text(), "/materials/ui/texture.mat");
  ASSERT_TRUE(props["axis"].is_enum());
  EXPECT_EQ(props["axis"].enum_value(), Axis.Y);
  // Guards against the two axes turning into equal values, which the check of Y alone would not
  // notice.
  EXPECT_NE(Value(Vec2::X), Value(Vec2::Y));
}

TEST(StyleConstants, StyleRecordHoldsEveryEntryByName) {
  const Record r = style_record(COLOR.entries());
  // The equal size shows that no entry was lost on the way into the record, and the empty
  // positional part shows that none was added without its name.
  EXPECT_EQ(r.named().size(), COLOR.entries().size());
  EXPECT_TRUE(r.positional().empty());
  EXPECT_EQ(r["DARK_GRAY"], Value(COLOR.DARK_GRAY));
  // Looking up an unknown name gives a value that is not present, so a misspelt key does not fail
  // by itself.
  EXPECT_FALSE(present(r["NOT_A_COLOUR"]));
}

}  // namespace
}  // namespace ui
