// The battle-pass blocks' style record.
#pragma once

#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/values/value.hpp"

namespace ui::shared::battle_pass {

// A row holds a style's type, name and default. The list is expanded twice, into the struct's
// fields and into `entries()`, so a row added here reaches both.
#define UI_BATTLE_PASS_STYLES(M)                        \
  M(Color, REGULAR_COLOR, Color(0.85, 0.85, 0.85, 1.0)) \
  M(Color, ELITE_COLOR, Color::rgba(0xFFFF00FF))        \
  M(FontSpec, STEP_FONT, FontSpec{.face_set = FACE_SET_REGULAR, .size = 40, .bold = true})

struct BattlePassStyles {
  UI_BATTLE_PASS_STYLES(UI_STYLE_FIELD)
  StyleEntries entries() const;
};

// `step_small` takes its number's font from here.
inline constexpr BattlePassStyles styles{};

}  // namespace ui::shared::battle_pass
