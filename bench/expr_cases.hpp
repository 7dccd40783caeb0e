// The expressions the evaluation benchmarks time, each with the same expression in Lua.
#pragma once

namespace ui::bench {

// `change` is what the re-evaluation benchmarks write between evaluations: a leaf the expression
// reads, as "tree.field" (a tree of the same name as the Lua table) or "field" (a data-context
// value, a global in Lua); a flag toggles, a number alternates with one more than itself.
struct EvalCase {
  const char* ours;
  const char* lua;
  const char* change;
};

inline constexpr EvalCase kEvalCases[] = {
    {"hud.show_controls && battle.player_is_alive", "hud.show_controls and battle.player_is_alive",
     "hud.show_controls"},
    {"item.armor < item.max_armor", "item.armor < item.max_armor", "item.armor"},
    {"if open then 0 else 1", "(open and 0 or 1)", "open"},
    {"hud.aim_button_visibility == HudAimButtonVisibility.VISIBLE && battle_tutorial.controls.aim",
     "hud.aim_button_visibility == HudAimButtonVisibility.VISIBLE and "
     "battle_tutorial.controls.aim",
     "battle_tutorial.controls.aim"},
    {"1 - item.armor / item.max_armor", "1 - item.armor / item.max_armor", "item.armor"},
};

inline constexpr int kEvalCaseCount = sizeof(kEvalCases) / sizeof(kEvalCases[0]);

// 50 characters.
inline constexpr const char* kCompileText = "if open then item.armor / item.max_armor else 0.25";

}  // namespace ui::bench
