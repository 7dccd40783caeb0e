/*
 * Pins the shared style table S from two sides: as the list that entries() gives, and through its
 * named members. The first test compares the list with a copy written out here, so a changed
 * colour has to be edited in both places. The later tests state relations that a single value does
 * not show, such as one background for three states, or a pressed fill with zero alpha. They only
 * read S and share nothing else, so their order does not matter.
 */
#include "client_ext/ui/shared/styles.hpp"

#include <gtest/gtest.h>

#include "tests/client_ext/ui/stdlib/style_table_expect.hpp"

namespace ui::shared {
namespace {

using ui::testing::expect_style_table;
using ui::testing::hex_bytes;

// The expected colours are written as numbers, with the palette name only in a trailing remark.
// This copy therefore does not follow when a palette constant changes, and the test can notice
// that a shared colour moved with it.
TEST(SharedStyles, HoldExactlyTheNamedColours) {
  // Two notations are mixed. Color takes channels from 0 to 1, while rgba takes one 32-bit number
  // whose lowest byte is the alpha. In rgba(0x7c7c7c80) the alpha byte is 0x80, which is 128 of
  // 255 or about 0.5; in rgba(0x7c7c7c33) it is 0x33, which is 51 of 255 or exactly 0.2.
  expect_style_table(
      S.entries(),
      {
          {"TAB_NORMAL_COLOR", Color(0.0, 0.0, 0.0, 0.5)},            // COLOR.BLACK_ALPHA_05
          {"TAB_PRESSED_COLOR", Color(1.0, 1.0, 1.0, 0.5)},           // COLOR.WHITE_ALPHA_05
          {"TAB_SELECTED_COLOR", Color(1.0, 1.0, 1.0, 1.0)},          // COLOR.WHITE
          {"TAB_CONTENT_NORMAL_COLOR", Color(1.0, 1.0, 1.0, 0.75)},   // COLOR.WHITE_ALPHA_075
          {"TAB_CONTENT_PRESSED_COLOR", Color(1.0, 1.0, 1.0, 1.0)},   // COLOR.WHITE
          {"TAB_CONTENT_SELECTED_COLOR", Color(0.0, 0.0, 0.0, 1.0)},  // COLOR.BLACK
          {"SLOT_CONTENT_NORMAL_COLOR", rgba(0x9d9b97ff)},
          {"SLOT_CONTENT_SELECTED_COLOR", rgba(0x393c46ff)},
          {"SLOT_CONTENT_EQUIPPED_NORMAL_COLOR", rgba(0xf5d500ff)},
          {"SLOT_CONTENT_EQUIPPED_SELECTED_COLOR", rgba(0xa5a63cff)},
          {"SIDEBAR_TAB_NORMAL_COLOR", rgba(0x7AC5FF26)},
          {"SIDEBAR_TAB_PRESSED_COLOR", rgba(0x7AC5FF26)},
          {"SIDEBAR_TAB_SELECTED_COLOR", rgba(0x7AC5FF26)},
          {"SIDEBAR_CONTENT_NORMAL_COLOR", rgba(0xC4C8CCFF)},
          {"SIDEBAR_CONTENT_PRESSED_COLOR", rgba(0xFBF44C7F)},
          {"SIDEBAR_CONTENT_SELECTED_COLOR", rgba(0xFBF44CFF)},
          {"CELL_HEADER_NORMAL_COLOR", Color(0, 0, 0, 0.3)},
          {"CELL_HEADER_PREMIUM_COLOR", Color(0.64, 0.52, 0.2, 0.3)},
          {"CELL_NORMAL_COLOR", rgba(0x1a1c1e33)},
          {"CELL_PRESSED_COLOR", Color(1.0, 1.0, 1.0, 0.5)},    // COLOR.WHITE_ALPHA_05
          {"CELL_SELECTED_COLOR", Color(1.0, 1.0, 1.0, 0.75)},  // COLOR.WHITE_ALPHA_075
          {"SUBSCRIPTION_CELL_NORMAL_COLOR", Color(0, 0, 0, 0.4)},
          {"SUBSCRIPTION_CELL_SELECTED_COLOR", Color(0.97, 0.84, 0, 1)},
          {"SUBSCRIPTION_CELL_PRESSED_COLOR", Color(0.2, 0.2, 0.2, 1.0)},  // COLOR.DARK_GRAY
          {"SUBSCRIPTION_CELL_NORMAL_BLUR_COLOR", Color(0.01, 0.01, 0.01, 1)},
          {"SUBSCRIPTION_CELL_PRESSED_BLUR_COLOR", Color(0.2, 0.2, 0.2, 1.0)},  // COLOR.DARK_GRAY
          {"SUBSCRIPTION_CELL_SELECTED_BLUR_COLOR", Color(0.65, 0.56, 0, 1)},
          {"SLOT_NORMAL_COLOR", Color(0.85, 0.85, 0.85, 1)},
          {"BUTTON_NORMAL_FILL_COLOR", rgba(0x7c7c7ce6)},
          {"BUTTON_PRESSED_FILL_COLOR", rgba(0x7c7c7c80)},
          {"BUTTON_NORMAL_BORDER_COLOR", rgba(0xc8c8c8ff)},
          {"BUTTON_PRESSED_BORDER_COLOR", rgba(0xc8c8c8ff)},
          {"BUTTON_NORMAL_TEXT_COLOR", Color(1.0, 1.0, 1.0, 1.0)},   // COLOR.WHITE
          {"BUTTON_PRESSED_TEXT_COLOR", Color(1.0, 1.0, 1.0, 1.0)},  // COLOR.WHITE
          {"BUTTON_DISABLED_FILL_COLOR", rgba(0x7c7c7c33)},
          {"BUTTON_DISABLED_BORDER_COLOR", rgba(0xffffff33)},
          {"BUTTON_DISABLED_TEXT_COLOR", rgba(0xffffff33)},
          {"OPTIONS_BUTTON_NORMAL_FILL_COLOR", Color(1, 1, 1, 0.2)},
          {"OPTIONS_BUTTON_PRESSED_FILL_COLOR", Color(1, 1, 1, 0)},
          {"OPTIONS_BUTTON_NORMAL_BORDER_COLOR", Color(1, 1, 1, 0.5)},
          {"OPTIONS_BUTTON_PRESSED_BORDER_COLOR", Color(1, 1, 1, 1)},
          {"OPTIONS_BUTTON_NORMAL_TEXT_COLOR", Color(1, 1, 1, 1)},
          {"OPTIONS_BUTTON_PRESSED_TEXT_COLOR", Color(1, 1, 1, 1)},
          {"OPTIONS_BUTTON_DISABLED_FILL_COLOR", Color(1, 1, 1, 0.1)},
          {"OPTIONS_BUTTON_DISABLED_BORDER_COLOR", Color(1, 1, 1, 0.2)},
          {"OPTIONS_BUTTON_DISABLED_TEXT_COLOR", Color(1, 1, 1, 0.45)},
          {"BLUR_BUTTON_NORMAL_FILL_COLOR", Color(0.1, 0.1, 0.1, 1)},
          {"BLUR_BUTTON_PRESSED_FILL_COLOR", Color(0.05, 0.05, 0.05, 1)},
          {"BLUR_BUTTON_DISABLED_FILL_COLOR", Color(0.02, 0.02, 0.02, 1)},
          {"HEADER_BUTTON_NORMAL_CONTENT_COLOR", rgba(0xf5d500ff)},
          {"HEADER_BUTTON_PRESSED_CONTENT_COLOR", rgba(0xa7a900ff)},
          {"ACTION_BUTTON_NORMAL_FILL_COLOR", rgba(0xf5d500ff)},
          {"ACTION_BUTTON_PRESSED_FILL_COLOR", rgba(0xf5d50000)},
          {"ACTION_BUTTON_NORMAL_BORDER_COLOR", rgba(0xffee7fff)},
          {"ACTION_BUTTON_PRESSED_BORDER_COLOR", rgba(0xf5d50380)},
          {"ACTION_BUTTON_NORMAL_TEXT_COLOR", rgba(0x393c46ff)},
          {"ACTION_BUTTON_PRESSED_TEXT_COLOR", rgba(0xf4e44cff)},
          {"ACTION_BUTTON_DISABLED_FILL_COLOR", rgba(0xb8a73355)},
          {"ACTION_BUTTON_DISABLED_BORDER_COLOR", rgba(0xf5d50088)},
          {"ACTION_BUTTON_DISABLED_TEXT_COLOR",
           Color(0.0, 0.0, 0.0, 0.25)},  // COLOR.BLACK_ALPHA_025
          {"BLUR_ACTION_BUTTON_NORMAL_FILL_COLOR", Color(0.65, 0.56, 0, 1)},
          {"BLUR_ACTION_BUTTON_PRESSED_FILL_COLOR", Color(0.05, 0.05, 0.05, 1)},
          {"BLUR_ACTION_BUTTON_DISABLED_FILL_COLOR", Color(0.02, 0.02, 0.02, 1)},
          {"STATS_PROGRESSBAR_PROGRESS_COLOR", Color(0.85, 0.85, 0.85, 1)},
          {"STATS_PROGRESSBAR_PROGRESS_POSITIVE_DELTA_COLOR", rgba(0x1ae14bff)},
          {"STATS_PROGRESSBAR_PROGRESS_NEGATIVE_DELTA_COLOR", rgba(0xff4a4aff)},
          {"STATS_BIG_PROGRESSBAR_PROGRESS_COLOR", rgba(0xfdfe64ff)},
          {"CHART_DEFAULT_LINE_COLOR", rgba(0xf5a623ff)},
          {"CHART_DEFAULT_HINT_LINE_COLOR", rgba(0xc2c5c780)},
          {"CHART_DEFAULT_BG_COLOR", rgba(0x868c90ff)},
          {"DLC_BG_COLOR", rgba(0x686868ff)},
          {"DLC_DOWNLOADING_PROGRESS_COLOR", rgba(0xffee5bff)},
          {"DLC_ERROR_PROGRESS_COLOR", rgba(0xf3251cff)},
          {"DLC_PROGRESS_TEXT_COLOR", rgba(0xfdfdfd7f)},
          {"DLC_SPIN_PROGRESS_COLOR", rgba(0xffee5bff)},
          {"HEADLINE_TEXT_COLOR", Color(1.0, 1.0, 1.0, 1.0)},  // COLOR.WHITE
      },
      "shared S");
}

// Looks at the kind of value rather than the value itself, so it needs no edit when a colour is
// added or changed. It fails once an entry of another kind, such as a number, joins the table.
TEST(SharedStyles, EveryEntryIsAColour) {
  // The entry's name is added to the failure text, since a bare "false" would not tell which of
  // the many entries failed.
  for (const StyleEntry& e : S.entries()) EXPECT_TRUE(e.value.is_color()) << e.name;
}

// The selected side menu tab can be told apart by its content colour only, because the three
// background colours are one value. Giving one state its own background means changing this test
// together with the table.
TEST(SharedStyles, SideMenuTabBackgroundDoesNotChangeWithState) {
  // The braced list becomes an initializer_list, so the three members must have exactly the same
  // type for this loop to compile. Each is compared as hex text, which makes a failure readable
  // byte by byte.
  for (const Color c :
       {S.SIDEBAR_TAB_NORMAL_COLOR, S.SIDEBAR_TAB_PRESSED_COLOR, S.SIDEBAR_TAB_SELECTED_COLOR})
    EXPECT_EQ(hex_bytes(c.to_rgba()), "0x7AC5FF26");
  // Normal and pressed content differ in hue as well as alpha: 0xC4C8CCFF against 0xFBF44C7F.
  EXPECT_NE(S.SIDEBAR_CONTENT_NORMAL_COLOR, S.SIDEBAR_CONTENT_PRESSED_COLOR);
  // Pressed and selected content share the bytes FBF44C and differ in alpha alone, 0x7F against
  // 0xFF. This holds only while comparing two colours takes alpha into account.
  EXPECT_NE(S.SIDEBAR_CONTENT_PRESSED_COLOR, S.SIDEBAR_CONTENT_SELECTED_COLOR);
}

// A fill disappears through its alpha, not through its other channels, which keep their values.
// The two button families reach this in different notations, one from a hex number and one from
// Color(1, 1, 1, 0).
TEST(SharedStyles, PressedActionAndOptionsButtonsShowNoFill) {
  // The mask keeps the lowest byte, the alpha: 0xF5D50000 & 0xFF is 0.
  EXPECT_EQ(S.ACTION_BUTTON_PRESSED_FILL_COLOR.to_rgba() & 0xFFu, 0u);
  // With the fill gone, the border still has alpha 0x80, about half, so the pressed button keeps a
  // visible outline.
  EXPECT_EQ(hex_bytes(S.ACTION_BUTTON_PRESSED_BORDER_COLOR.to_rgba()), "0xF5D50380");
  // Channels of 1 become 0xFF and an alpha of 0 becomes 0x00, so the whole value also shows that
  // alpha comes last.
  EXPECT_EQ(hex_bytes(S.OPTIONS_BUTTON_PRESSED_FILL_COLOR.to_rgba()), "0xFFFFFF00");
}

}  // namespace
}  // namespace ui::shared
