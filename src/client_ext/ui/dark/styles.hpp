// The dark lobby look: palette and metrics shared by the dark kit and the lobby screens (`D`).
//
// Lengths are plain numbers because screens add and multiply them into offsets.
#pragma once

#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/values/value.hpp"

namespace ui::dark {

// The single list of styles, each given as type, name and value to whatever macro is passed as
// `M`. Add a style here and it appears in both the struct and its entries. Colours are written as
// red, green, blue and alpha, two hex digits each: 0xFBF44C4D is the colour FBF44C with alpha 4D,
// which is 77 of 255 or about 0.30, hence the ALPHA_30 in its name. Every line but the last ends
// in a backslash, so a style added at the end needs one put on the line before it, or the macro
// stops short.
#define UI_DARK_STYLES(M)                                        \
  M(Color, ACCENT_BRIGHT, Color::rgba(0xFBF44CFF))               \
  M(Color, ACCENT_BRIGHT_ALPHA_30, Color::rgba(0xFBF44C4D))      \
  M(Color, ACCENT_REGULAR, Color::rgba(0xC4C8CCFF))              \
  M(Color, SECTION_CONTENT, Color::rgba(0xECF9FFFF))             \
  M(Color, SECTION_CONTENT_ALPHA_30, Color::rgba(0xECF9FF4D))    \
  M(Color, SCROLL, Color::rgba(0x4b5b68ff))                      \
  M(Color, SCROLL_BG, Color::rgba(0x1d252cff))                   \
  M(double, BOX_BORDER_WIDTH, 1.0)                               \
  M(double, BOX_BORDER_PADDING, 3.0)                             \
  M(double, BOX_CONTENT_SPACING, 2.0)                            \
  M(Color, BOX_NORMAL_BG, Color::rgba(0x7AC5FF1A))               \
  M(Color, BOX_OPAQUE_BG, Color::rgba(0x505a64ff))               \
  M(Color, BOX_BRIGHT_BG, Color::rgba(0x7AC5FF40))               \
  M(Color, BOX_HEADER_BG, Color::rgba(0x7AC5FF33))               \
  M(Color, BOX_SECTION_BG, Color::rgba(0x0090FF33))              \
  M(Color, BOX_PLAYER_CONTENT_BG, Color::rgba(0xc1bf2fb3))       \
  M(Color, BOX_FRIEND_CONTENT_BG, Color::rgba(0x2bc1014d))       \
  M(Color, BUTTON_YELLOW, Color::rgba(0xFBF44CFF))               \
  M(Color, BUTTON_YELLOW_ALPHA_80, Color::rgba(0xFBF44CCC))      \
  M(Color, BUTTON_YELLOW_ALPHA_70, Color::rgba(0xFBF44CB2))      \
  M(Color, BUTTON_YELLOW_ALPHA_50, Color::rgba(0xFBF44C7F))      \
  M(Color, BUTTON_DARK_YELLOW_ALPHA_50, Color::rgba(0xD5CF467F)) \
  M(Color, BUTTON_DARK_YELLOW_ALPHA_35, Color::rgba(0xD5CF4659)) \
  M(Color, BUTTON_DARK_YELLOW_BORDER, Color::rgba(0xFBF44C4D))   \
  M(Color, BUTTON_GRAY, Color::rgba(0x282828FF))                 \
  M(Color, BUTTON_GRAY_ALPHA_80, Color::rgba(0x282828CC))        \
  M(Color, BUTTON_DARK_GRAY, Color::rgba(0x1D252CFF))            \
  M(Color, BUTTON_BLUE_BORDER, Color::rgba(0x669FCCFF))          \
  M(Color, BUTTON_LIGHT_BLUE_BORDER, Color::rgba(0x5F93BCFF))    \
  M(Color, BUTTON_DARK_BLUE_BORDER, Color::rgba(0x66A0CC4D))     \
  M(Color, BUTTON_BLUE, Color::rgba(0x467AA4FF))                 \
  M(Color, BUTTON_BLUE_ALPHA_65, Color::rgba(0x467AA4A5))        \
  M(Color, BUTTON_LIGHT_BLUE_ALPHA_45, Color::rgba(0x7AC5FF72))  \
  M(Color, BUTTON_LIGHT_BLUE_ALPHA_40, Color::rgba(0x7AC5FF66))  \
  M(Color, BUTTON_LIGHT_BLUE_ALPHA_20, Color::rgba(0x7AC5FF39))  \
  M(Color, BUTTON_LIGHT_BLUE_ALPHA_30, Color::rgba(0x7AC5FF4D))  \
  M(Color, BUTTON_LIGHT_BLUE_ALPHA_15, Color::rgba(0x7AC5FF26))  \
  M(Color, BUTTON_DARK_BLUE_ALPHA_70, Color::rgba(0x2D5372B2))   \
  M(Color, BUTTON_DARK_BLUE_ALPHA_30, Color::rgba(0x2D53724D))   \
  M(Color, GREEN_45, Color::rgba(0x65F34E72))                    \
  M(Color, GREEN_20, Color::rgba(0x65F34E39))                    \
  M(Color, GREEN_35, Color::rgba(0x65F34E59))                    \
  M(Color, GREEN_60, Color::rgba(0x65F34E99))                    \
  M(double, TILE_ROW_WIDTH, 236.0)                               \
  M(double, TILE_LEFT_PADDING, 12.0)                             \
  M(double, TILE_BOTTOM_PADDING, 11.0)                           \
  M(double, TILE_PROGRESS_LENGTH, 128.0)                         \
  M(double, TILE_SIDEMENU_PADDING, 17.0)                         \
  M(double, SIDEMENU_TOP_BUTTON_HEIGHT, 64.0)                    \
  M(double, SIDEMENU_BUTTON_HEIGHT, 75.0)                        \
  M(double, SIDEMENU_WIDTH, 96.0)                                \
  M(double, HEADER_HEIGHT, 69.0)                                 \
  M(double, HEADER_TILE_SPACING, 16.0)                           \
  M(double, HOME_CONTENT_PADDING, 27.0)                          \
  M(double, CELLAR_CELL_WIDTH, 273.0)                            \
  M(Color, EDIT_COLOR, Color::rgba(0xFFFFFFB2))                  \
  M(Color, EDIT_TEXT_COLOR, Color::rgba(0x000000B2))             \
  M(Color, EDIT_HINT_COLOR, Color::rgba(0x000000B2))             \
  M(double, EDIT_PADDING, 15.0)                                  \
  M(Color, COMBO_FRAME_COLOR, Color::rgba(0xFFFFFFB2))           \
  M(Color, COMBO_COLOR, Color::rgba(0x7AC5FF7F))                 \
  M(Color, COMBO_TEXT_COLOR, COLOR.WHITE)                        \
  M(double, COMBO_PADDING, 15.0)                                 \
  M(Color, CHECK_BOX_TEXT_COLOR, COLOR.LIGHT_GRAY)

// Expands the list once into fields here and once more in entries(), so the two cannot drift
// apart. Code that uses the table reads the fields directly, as in `D.SCROLL`, and a misspelt name
// fails to compile. Because the fields follow the order of the list, moving a line in it also
// moves the field. A style's name must be a valid identifier and may occur only once, since a
// second one would declare the same field twice.
struct DarkStyles {
  UI_DARK_STYLES(UI_STYLE_FIELD)
  StyleEntries entries() const;
};

// The empty braces give no values, so each field has to bring its own from the list. `inline`
// allows the header to be included in many source files while they all share one object.
// `constexpr` makes the table ready before any code runs, so static objects in other source files
// can read it during start-up; in return, the values that initialise it must be ones the compiler
// can work out.
inline constexpr DarkStyles D{};

}  // namespace ui::dark

namespace ui {
// Most lobby modules read the table as plain `D`; the dark kit finds it in its own namespace.
using dark::D;
}  // namespace ui
