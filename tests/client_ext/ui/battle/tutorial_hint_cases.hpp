// The states a touch control's tutorial hint takes from the tutorial battle, the control's own
// hint flag, the battle tutorial's state and the battle's state: the one rule every hint of the
// touch layer follows, so the layer's tests and each control's tests check it on one table.
#pragma once

#include <string>
#include <vector>

namespace ui::battle_test {

struct TutorialHintCase {
  const char* tutorial_battle;  // BattleTutorialUISingleComponent.is_tutorial_battle
  const char* hint;             // the control's BattleTutorialUISingleComponent.hints entry
  const char* tutorial_state;   // TutorialModelSingleComponent.battle_tutorial_state
  const char* battle_state;     // BattleStateInfoSingleComponent.state
  const char* want;             // the hint's state
};

inline const std::vector<TutorialHintCase>& tutorial_hint_cases() {
  static const char* hidden = R"({"$enum": "BattleTutorialUIState.HIDDEN"})";
  static const char* visible = R"({"$enum": "BattleTutorialUIState.VISIBLE"})";
  static const char* intro = R"({"$enum": "BattleState.BATTLE_INTRO"})";
  static const char* battle = R"({"$enum": "BattleState.BATTLE"})";
  static const std::vector<TutorialHintCase> cases = {
      {"true", "true", hidden, battle, "active"},   {"true", "false", visible, intro, "hidden"},
      {"false", "true", hidden, intro, "disabled"}, {"false", "false", visible, intro, "active"},
      {"false", "true", visible, battle, "hidden"},
  };
  return cases;
}

// The case's inputs, for a failure's message.
inline std::string describe(const TutorialHintCase& c) {
  return std::string(c.tutorial_battle) + " " + c.hint + " " + c.tutorial_state + " " +
         c.battle_state;
}

}  // namespace ui::battle_test
