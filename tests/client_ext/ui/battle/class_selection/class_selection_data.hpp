// The character selection dialog's test data: round 1 of 3 with the respawn countdown running,
// the funnel's ability lessons and rings on, and four classes: "assault" (normal), "sniper" (the
// selected one, of low range, its reserve ready to spend), "medic" (locked) and "hidden" (not
// accessible). Every text is its translation key's own words.
#pragma once

namespace ui::battle_test {

// Both test files of the dialog start from this state and change single fields, so its values are
// expectations too. Entries are addressed by position, so their order matters.
// selected_class_avatar must match the sniper's descriptor_index, and the sniper needs progress
// below 1 and extra_progress of at least 0.05 for its charge button to show. The assault meets
// those conditions as well and lacks only the selection. Round index 0 of 3 with a score of 0
// against 3 keeps the final-round and match-point banners away, leaving "Round 1".
inline constexpr const char* kClassSelectionData = R"({
  "translations": {
    "battle_round_final": "Final round", "battle_round_almost_win": "Match point",
    "battle_round_index": "Round {}", "time_to_respawn": "Respawn in {}", "respawn": "Respawn",
    "tutor_prime_ability": "Use your ability", "tutor_prime_ability_reserv": "Spend the reserve",
    "class_selection_charge_button": "Charge"
  },
  "view_models": {"funnel_view": {"abilityDialogLessonEnabled": true, "abilityReserveVisible": true}},
  "worlds": {
    "Flow": {"singles": {
      "FlowSingleComponent": {"active_states": {"BattleSelectClass": true}},
      "TutorialModelSingleComponent": {"lessons": {}, "top_lesson": ""}
    }},
    "BattleWorld": {
      "singles": {
        "ClassSelectionSingleComponent": {
          "first_selection": false, "time_to_spawn": 3, "time_to_spawn_str": "0:03",
          "respawn_enabled": true, "selected_class_avatar": {"descriptor_index": 2},
          "classes": [
            {"descriptor_index": 1, "name": "assault", "accessible": true, "enabled": true,
             "thumbnail_path": "/client_ext/sprites/battle/classes/assault.sprite",
             "ability_thumbnail_path": "/client_ext/sprites/battle/abilities/dash.sprite",
             "progress": 0.5, "extra_progress": 0.3, "is_reserve_available": true,
             "is_low_range": false},
            {"descriptor_index": 2, "name": "sniper", "accessible": true, "enabled": true,
             "thumbnail_path": "/client_ext/sprites/battle/classes/sniper.sprite",
             "ability_thumbnail_path": "/client_ext/sprites/battle/abilities/scope.sprite",
             "progress": 0.4, "extra_progress": 0.3, "is_reserve_available": true,
             "is_low_range": true},
            {"descriptor_index": 3, "name": "medic", "accessible": true, "enabled": false,
             "thumbnail_path": "/client_ext/sprites/battle/classes/medic.sprite",
             "ability_thumbnail_path": "/client_ext/sprites/battle/abilities/heal.sprite",
             "progress": 1, "extra_progress": 0, "is_reserve_available": false,
             "is_low_range": false},
            {"descriptor_index": 4, "name": "hidden", "accessible": false, "enabled": true,
             "thumbnail_path": "/client_ext/sprites/battle/classes/hidden.sprite",
             "ability_thumbnail_path": "/client_ext/sprites/battle/abilities/none.sprite",
             "progress": 0, "extra_progress": 0, "is_reserve_available": false,
             "is_low_range": false}
          ]
        },
        "BattleStateInfoSingleComponent": {"round_index": 0, "round_max_count": 3},
        "RoundInfoSingleComponent": {"max_team_score": 0, "target_score": 3}
      },
      "entities": [{"PlayerInfoComponent": {"place": 2, "kills": 5}, "SelfComponent": {}}]
    }
  }
})";

// Path prefix of the fields tests change most. The "singles" level of the JSON is not part of it.
// A class entry is reached by its position, as in ".classes.0.enabled" for the assault.
inline constexpr const char* kClasses = "worlds.BattleWorld.ClassSelectionSingleComponent";

}  // namespace ui::battle_test
