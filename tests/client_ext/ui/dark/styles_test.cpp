/*
 * Pins the dark kit's style table D to literal values, so a change to a colour or length has to be
 * made here too. One test compares the whole table with a list of names and values, and the others
 * check rules the list alone doesn't explain: the alpha byte of the 20 percent entries, the two
 * colours shared with COLOR, and the kinds of value allowed. Colours given to rgba() are written
 * as 0xRRGGBBAA, with alpha in the lowest byte.
 */
#include "client_ext/ui/dark/styles.hpp"

#include <gtest/gtest.h>

#include "tests/client_ext/ui/stdlib/style_table_expect.hpp"

namespace ui {
namespace {

using testing::expect_style_table;

// Lengths are plain numbers that screens compute with at compile time as well.
static_assert(D.BOX_BORDER_PADDING + D.BOX_CONTENT_SPACING == 5.0);

// Alpha bytes are copied as they stand, not computed from the percentage in the name, because no
// single rounding fits them: 30 percent of 255 is 76.5 and is held as 0x4D (77), while 50 percent
// is 127.5 and is held as 0x7F (127). Working them out again by one formula would fail some
// entries. An entry added to, removed from or renamed in D needs the same change in this list.
TEST(DarkStyles, HoldExactlyTheNamedEntries) {
  expect_style_table(D.entries(),
                     {
                         {"ACCENT_BRIGHT", rgba(0xFBF44CFF)},
                         {"ACCENT_BRIGHT_ALPHA_30", rgba(0xFBF44C4D)},
                         {"ACCENT_REGULAR", rgba(0xC4C8CCFF)},
                         {"SECTION_CONTENT", rgba(0xECF9FFFF)},
                         {"SECTION_CONTENT_ALPHA_30", rgba(0xECF9FF4D)},
                         {"SCROLL", rgba(0x4b5b68ff)},
                         {"SCROLL_BG", rgba(0x1d252cff)},
                         {"BOX_BORDER_WIDTH", 1.0},
                         {"BOX_BORDER_PADDING", 3.0},
                         {"BOX_CONTENT_SPACING", 2.0},
                         {"BOX_NORMAL_BG", rgba(0x7AC5FF1A)},
                         {"BOX_OPAQUE_BG", rgba(0x505a64ff)},
                         {"BOX_BRIGHT_BG", rgba(0x7AC5FF40)},
                         {"BOX_HEADER_BG", rgba(0x7AC5FF33)},
                         {"BOX_SECTION_BG", rgba(0x0090FF33)},
                         {"BOX_PLAYER_CONTENT_BG", rgba(0xc1bf2fb3)},
                         {"BOX_FRIEND_CONTENT_BG", rgba(0x2bc1014d)},
                         {"BUTTON_YELLOW", rgba(0xFBF44CFF)},
                         {"BUTTON_YELLOW_ALPHA_80", rgba(0xFBF44CCC)},
                         {"BUTTON_YELLOW_ALPHA_70", rgba(0xFBF44CB2)},
                         {"BUTTON_YELLOW_ALPHA_50", rgba(0xFBF44C7F)},
                         {"BUTTON_DARK_YELLOW_ALPHA_50", rgba(0xD5CF467F)},
                         {"BUTTON_DARK_YELLOW_ALPHA_35", rgba(0xD5CF4659)},
                         {"BUTTON_DARK_YELLOW_BORDER", rgba(0xFBF44C4D)},
                         {"BUTTON_GRAY", rgba(0x282828FF)},
                         {"BUTTON_GRAY_ALPHA_80", rgba(0x282828CC)},
                         {"BUTTON_DARK_GRAY", rgba(0x1D252CFF)},
                         {"BUTTON_BLUE_BORDER", rgba(0x669FCCFF)},
                         {"BUTTON_LIGHT_BLUE_BORDER", rgba(0x5F93BCFF)},
                         {"BUTTON_DARK_BLUE_BORDER", rgba(0x66A0CC4D)},
                         {"BUTTON_BLUE", rgba(0x467AA4FF)},
                         {"BUTTON_BLUE_ALPHA_65", rgba(0x467AA4A5)},
                         {"BUTTON_LIGHT_BLUE_ALPHA_45", rgba(0x7AC5FF72)},
                         {"BUTTON_LIGHT_BLUE_ALPHA_40", rgba(0x7AC5FF66)},
                         {"BUTTON_LIGHT_BLUE_ALPHA_20", rgba(0x7AC5FF39)},
                         {"BUTTON_LIGHT_BLUE_ALPHA_30", rgba(0x7AC5FF4D)},
                         {"BUTTON_LIGHT_BLUE_ALPHA_15", rgba(0x7AC5FF26)},
                         {"BUTTON_DARK_BLUE_ALPHA_70", rgba(0x2D5372B2)},
                         {"BUTTON_DARK_BLUE_ALPHA_30", rgba(0x2D53724D)},
                         {"GREEN_45", rgba(0x65F34E72)},
                         {"GREEN_20", rgba(0x65F34E39)},
                         {"GREEN_35", rgba(0x65F34E59)},
                         {"GREEN_60", rgba(0x65F34E99)},
                         {"TILE_ROW_WIDTH", 236.0},
                         {"TILE_LEFT_PADDING", 12.0},
                         {"TILE_BOTTOM_PADDING", 11.0},
                         {"TILE_PROGRESS_LENGTH", 128.0},
                         {"TILE_SIDEMENU_PADDING", 17.0},
                         {"SIDEMENU_TOP_BUTTON_HEIGHT", 64.0},
                         {"SIDEMENU_BUTTON_HEIGHT", 75.0},
                         {"SIDEMENU_WIDTH", 96.0},
                         {"HEADER_HEIGHT", 69.0},
                         {"HEADER_TILE_SPACING", 16.0},
                         {"HOME_CONTENT_PADDING", 27.0},
                         {"CELLAR_CELL_WIDTH", 273.0},
                         {"EDIT_COLOR", rgba(0xFFFFFFB2)},
                         {"EDIT_TEXT_COLOR", rgba(0x000000B2)},
                         {"EDIT_HINT_COLOR", rgba(0x000000B2)},
                         {"EDIT_PADDING", 15.0},
                         {"COMBO_FRAME_COLOR", rgba(0xFFFFFFB2)},
                         {"COMBO_COLOR", rgba(0x7AC5FF7F)},
                         {"COMBO_TEXT_COLOR", Color(1.0, 1.0, 1.0, 1.0)},  // COLOR.WHITE
                         {"COMBO_PADDING", 15.0},
                         {"CHECK_BOX_TEXT_COLOR", Color(0.8, 0.8, 0.8, 1.0)},  // COLOR.LIGHT_GRAY
                     },
                     "D");
}

// An even 20 percent of 255 would be 51, or 0x33; these entries hold 0x39, which is 57 or about 22
// percent. The mask 0xFF keeps the alpha byte of the number, so a change in the other three bytes
// doesn't matter here.
TEST(DarkStyles, TwentyPercentStepsUseAlphaByte0x39) {
  for (const Color c : {D.BUTTON_LIGHT_BLUE_ALPHA_20, D.GREEN_20})
    EXPECT_EQ(c.to_rgba() & 0xFFu, 0x39u) << testing::hex_bytes(c.to_rgba());
}

// The list above spells these two out as fractions; here they are tied to the COLOR constants
// themselves, so changing COLOR.WHITE or COLOR.LIGHT_GRAY alone fails this test.
TEST(DarkStyles, ColoursTakenFromTheColourTableMatchIt) {
  EXPECT_EQ(D.COMBO_TEXT_COLOR, COLOR.WHITE);
  EXPECT_EQ(D.CHECK_BOX_TEXT_COLOR, COLOR.LIGHT_GRAY);
}

// Walks the entries rather than naming them, so a new entry with a string or a record as its value
// fails too, with its name in the message.
TEST(DarkStyles, LengthsAreNumbersAndEverythingElseIsAColour) {
  for (const StyleEntry& e : D.entries())
    EXPECT_TRUE(e.value.is_number() || e.value.is_color()) << e.name;
  // The member itself, not just its entry in the list, must convert to a number value.
  EXPECT_TRUE(Value(D.BOX_BORDER_WIDTH).is_number());
}

}  // namespace
}  // namespace ui
