// The expressions the evaluation benchmarks time, each with the same expression in Lua.
#pragma once

namespace ui::bench {

struct EvalCase {
  const char* ours;
  const char* lua;
};

inline constexpr EvalCase kEvalCases[] = {
    {"hud.show_controls && battle.player_is_alive", "hud.show_controls and battle.player_is_alive"},
    {"item.armor < item.max_armor", "item.armor < item.max_armor"},
    {"if open then 0 else 1", "(open and 0 or 1)"},
    {"hud.aim_button_visibility == HudAimButtonVisibility.VISIBLE && battle_tutorial.controls.aim",
     "hud.aim_button_visibility == HudAimButtonVisibility.VISIBLE and "
     "battle_tutorial.controls.aim"},
    {"1 - item.armor / item.max_armor", "1 - item.armor / item.max_armor"},
};

inline constexpr int kEvalCaseCount = sizeof(kEvalCases) / sizeof(kEvalCases[0]);

// 50 characters.
inline constexpr const char* kCompileText = "if open then item.armor / item.max_armor else 0.25";

}  // namespace ui::bench
