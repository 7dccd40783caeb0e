// The lobby's older colour table (shared `S`): state colours of tabs, slots, side-menu tabs,
// cells, subscription cells, the five kinds of standard button, header buttons, statistics bars,
// charts, the content download progress and headlines. Keys read area, state, role, `_COLOR`.
#pragma once

#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/values/value.hpp"

namespace ui::shared {

// The single source of the table: each row gives a type, a key and a value, and the macro passed
// as `M` decides what a row becomes. The rows have no separators, so `M` must supply its own
// semicolon or comma. Each row except the last needs its trailing backslash, and a `//` comment
// inside would swallow the rows after it. `Color::rgba` takes red, green, blue and alpha bytes in
// that order: 0x7AC5FF26 is 122, 197, 255 with alpha 38, about 0.15. The four-number form takes
// shares from 0 to 1, alpha last.
#define UI_SHARED_STYLES(M)                                                          \
  M(Color, TAB_NORMAL_COLOR, COLOR.BLACK_ALPHA_05)                                   \
  M(Color, TAB_PRESSED_COLOR, COLOR.WHITE_ALPHA_05)                                  \
  M(Color, TAB_SELECTED_COLOR, COLOR.WHITE)                                          \
  M(Color, TAB_CONTENT_NORMAL_COLOR, COLOR.WHITE_ALPHA_075)                          \
  M(Color, TAB_CONTENT_PRESSED_COLOR, COLOR.WHITE)                                   \
  M(Color, TAB_CONTENT_SELECTED_COLOR, COLOR.BLACK)                                  \
  M(Color, SLOT_CONTENT_NORMAL_COLOR, Color::rgba(0x9d9b97ff))                       \
  M(Color, SLOT_CONTENT_SELECTED_COLOR, Color::rgba(0x393c46ff))                     \
  M(Color, SLOT_CONTENT_EQUIPPED_NORMAL_COLOR, Color::rgba(0xf5d500ff))              \
  M(Color, SLOT_CONTENT_EQUIPPED_SELECTED_COLOR, Color::rgba(0xa5a63cff))            \
  M(Color, SIDEBAR_TAB_NORMAL_COLOR, Color::rgba(0x7AC5FF26))                        \
  M(Color, SIDEBAR_TAB_PRESSED_COLOR, Color::rgba(0x7AC5FF26))                       \
  M(Color, SIDEBAR_TAB_SELECTED_COLOR, Color::rgba(0x7AC5FF26))                      \
  M(Color, SIDEBAR_CONTENT_NORMAL_COLOR, Color::rgba(0xC4C8CCFF))                    \
  M(Color, SIDEBAR_CONTENT_PRESSED_COLOR, Color::rgba(0xFBF44C7F))                   \
  M(Color, SIDEBAR_CONTENT_SELECTED_COLOR, Color::rgba(0xFBF44CFF))                  \
  M(Color, CELL_HEADER_NORMAL_COLOR, Color(0.0, 0.0, 0.0, 0.3))                      \
  M(Color, CELL_HEADER_PREMIUM_COLOR, Color(0.64, 0.52, 0.2, 0.3))                   \
  M(Color, CELL_NORMAL_COLOR, Color::rgba(0x1a1c1e33))                               \
  M(Color, CELL_PRESSED_COLOR, COLOR.WHITE_ALPHA_05)                                 \
  M(Color, CELL_SELECTED_COLOR, COLOR.WHITE_ALPHA_075)                               \
  M(Color, SUBSCRIPTION_CELL_NORMAL_COLOR, Color(0.0, 0.0, 0.0, 0.4))                \
  M(Color, SUBSCRIPTION_CELL_SELECTED_COLOR, Color(0.97, 0.84, 0.0, 1.0))            \
  M(Color, SUBSCRIPTION_CELL_PRESSED_COLOR, COLOR.DARK_GRAY)                         \
  M(Color, SUBSCRIPTION_CELL_NORMAL_BLUR_COLOR, Color(0.01, 0.01, 0.01, 1.0))        \
  M(Color, SUBSCRIPTION_CELL_PRESSED_BLUR_COLOR, COLOR.DARK_GRAY)                    \
  M(Color, SUBSCRIPTION_CELL_SELECTED_BLUR_COLOR, Color(0.65, 0.56, 0.0, 1.0))       \
  M(Color, SLOT_NORMAL_COLOR, Color(0.85, 0.85, 0.85, 1.0))                          \
  M(Color, BUTTON_NORMAL_FILL_COLOR, Color::rgba(0x7c7c7ce6))                        \
  M(Color, BUTTON_PRESSED_FILL_COLOR, Color::rgba(0x7c7c7c80))                       \
  M(Color, BUTTON_NORMAL_BORDER_COLOR, Color::rgba(0xc8c8c8ff))                      \
  M(Color, BUTTON_PRESSED_BORDER_COLOR, Color::rgba(0xc8c8c8ff))                     \
  M(Color, BUTTON_NORMAL_TEXT_COLOR, COLOR.WHITE)                                    \
  M(Color, BUTTON_PRESSED_TEXT_COLOR, COLOR.WHITE)                                   \
  M(Color, BUTTON_DISABLED_FILL_COLOR, Color::rgba(0x7c7c7c33))                      \
  M(Color, BUTTON_DISABLED_BORDER_COLOR, Color::rgba(0xffffff33))                    \
  M(Color, BUTTON_DISABLED_TEXT_COLOR, Color::rgba(0xffffff33))                      \
  M(Color, OPTIONS_BUTTON_NORMAL_FILL_COLOR, Color(1.0, 1.0, 1.0, 0.2))              \
  M(Color, OPTIONS_BUTTON_PRESSED_FILL_COLOR, Color(1.0, 1.0, 1.0, 0.0))             \
  M(Color, OPTIONS_BUTTON_NORMAL_BORDER_COLOR, Color(1.0, 1.0, 1.0, 0.5))            \
  M(Color, OPTIONS_BUTTON_PRESSED_BORDER_COLOR, Color(1.0, 1.0, 1.0, 1.0))           \
  M(Color, OPTIONS_BUTTON_NORMAL_TEXT_COLOR, Color(1.0, 1.0, 1.0, 1.0))              \
  M(Color, OPTIONS_BUTTON_PRESSED_TEXT_COLOR, Color(1.0, 1.0, 1.0, 1.0))             \
  M(Color, OPTIONS_BUTTON_DISABLED_FILL_COLOR, Color(1.0, 1.0, 1.0, 0.1))            \
  M(Color, OPTIONS_BUTTON_DISABLED_BORDER_COLOR, Color(1.0, 1.0, 1.0, 0.2))          \
  M(Color, OPTIONS_BUTTON_DISABLED_TEXT_COLOR, Color(1.0, 1.0, 1.0, 0.45))           \
  M(Color, BLUR_BUTTON_NORMAL_FILL_COLOR, Color(0.1, 0.1, 0.1, 1.0))                 \
  M(Color, BLUR_BUTTON_PRESSED_FILL_COLOR, Color(0.05, 0.05, 0.05, 1.0))             \
  M(Color, BLUR_BUTTON_DISABLED_FILL_COLOR, Color(0.02, 0.02, 0.02, 1.0))            \
  M(Color, HEADER_BUTTON_NORMAL_CONTENT_COLOR, Color::rgba(0xf5d500ff))              \
  M(Color, HEADER_BUTTON_PRESSED_CONTENT_COLOR, Color::rgba(0xa7a900ff))             \
  M(Color, ACTION_BUTTON_NORMAL_FILL_COLOR, Color::rgba(0xf5d500ff))                 \
  M(Color, ACTION_BUTTON_PRESSED_FILL_COLOR, Color::rgba(0xf5d50000))                \
  M(Color, ACTION_BUTTON_NORMAL_BORDER_COLOR, Color::rgba(0xffee7fff))               \
  M(Color, ACTION_BUTTON_PRESSED_BORDER_COLOR, Color::rgba(0xf5d50380))              \
  M(Color, ACTION_BUTTON_NORMAL_TEXT_COLOR, Color::rgba(0x393c46ff))                 \
  M(Color, ACTION_BUTTON_PRESSED_TEXT_COLOR, Color::rgba(0xf4e44cff))                \
  M(Color, ACTION_BUTTON_DISABLED_FILL_COLOR, Color::rgba(0xb8a73355))               \
  M(Color, ACTION_BUTTON_DISABLED_BORDER_COLOR, Color::rgba(0xf5d50088))             \
  M(Color, ACTION_BUTTON_DISABLED_TEXT_COLOR, COLOR.BLACK_ALPHA_025)                 \
  M(Color, BLUR_ACTION_BUTTON_NORMAL_FILL_COLOR, Color(0.65, 0.56, 0.0, 1.0))        \
  M(Color, BLUR_ACTION_BUTTON_PRESSED_FILL_COLOR, Color(0.05, 0.05, 0.05, 1.0))      \
  M(Color, BLUR_ACTION_BUTTON_DISABLED_FILL_COLOR, Color(0.02, 0.02, 0.02, 1.0))     \
  M(Color, STATS_PROGRESSBAR_PROGRESS_COLOR, Color(0.85, 0.85, 0.85, 1.0))           \
  M(Color, STATS_PROGRESSBAR_PROGRESS_POSITIVE_DELTA_COLOR, Color::rgba(0x1ae14bff)) \
  M(Color, STATS_PROGRESSBAR_PROGRESS_NEGATIVE_DELTA_COLOR, Color::rgba(0xff4a4aff)) \
  M(Color, STATS_BIG_PROGRESSBAR_PROGRESS_COLOR, Color::rgba(0xfdfe64ff))            \
  M(Color, CHART_DEFAULT_LINE_COLOR, Color::rgba(0xf5a623ff))                        \
  M(Color, CHART_DEFAULT_HINT_LINE_COLOR, Color::rgba(0xc2c5c780))                   \
  M(Color, CHART_DEFAULT_BG_COLOR, Color::rgba(0x868c90ff))                          \
  M(Color, DLC_BG_COLOR, Color::rgba(0x686868ff))                                    \
  M(Color, DLC_DOWNLOADING_PROGRESS_COLOR, Color::rgba(0xffee5bff))                  \
  M(Color, DLC_ERROR_PROGRESS_COLOR, Color::rgba(0xf3251cff))                        \
  M(Color, DLC_PROGRESS_TEXT_COLOR, Color::rgba(0xfdfdfd7f))                         \
  M(Color, DLC_SPIN_PROGRESS_COLOR, Color::rgba(0xffee5bff))                         \
  M(Color, HEADLINE_TEXT_COLOR, COLOR.WHITE)

// Holds one member per table row, so `M(Color, TAB_SELECTED_COLOR, COLOR.WHITE)` is read as
// `S.TAB_SELECTED_COLOR`. Because the members and the list from `entries` come from the same rows,
// they cannot drift apart, and a colour is added or removed by editing one row. A duplicate key
// fails to compile, as it would declare the same member twice. Some states share a value on
// purpose of the table: the three `SIDEBAR_TAB` colours are equal, so only the `SIDEBAR_CONTENT`
// colours tell those states apart.
struct SharedStyles {
  // Members are declared in row order. Several pressed fills have zero alpha, such as 0xf5d50000
  // for the action button and 0.0 for the options button: the fill vanishes and the border and
  // text carry the pressed look. A zero there is a real value, not a gap to fill in.
  UI_SHARED_STYLES(UI_STYLE_FIELD)
  StyleEntries entries() const;
};

// One immutable object shared by all files that include this header. Being `constexpr`, it
// requires each value in the table to be a constant expression, so a colour computed at run time
// cannot be a row. In return the values are ready before any dynamic initialisation, and code that
// runs during static start-up can read them whatever the order of the files.
inline constexpr SharedStyles S{};

}  // namespace ui::shared
