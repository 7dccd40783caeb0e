// The killcam's test data: killed by "Viper" of the clan "WOLF" with a helmet at full armour, a
// vest half worn and 40 of 100 health, 6 of 10 seconds left, a choice of class and the ability
// charged; the weapon at level 2 of 5 with a picture; the player second with 5 kills.
#pragma once

namespace ui::battle_test {

inline constexpr const char* kKillcamData = R"({
  "translations": {
    "time_to_respawn": "Respawn in {}", "change_prime": "Change class", "you": "You",
    "rival": "Rival", "my_stats": "My stats", "position": "Place", "kills": "Kills",
    "player_scores_title": "Score", "tutor_battle_class_switch": "Pick another class",
    "weapon_ak": "AK"
  },
  "worlds": {
    "Flow": {"singles": {
      "FlowSingleComponent": {"active_states": {"BattleKillcam": true}},
      "TutorialModelSingleComponent": {"lessons": {}, "top_lesson": ""}
    }},
    "BattleWorld": {
      "singles": {
        "KillcamInfoSingleComponent": {
          "killer_name": "Viper", "killer_clan": "WOLF",
          "killer_thumbnail_path": "/client_ext/sprites/battle/avatars/viper.sprite",
          "suicide": false, "kills": 3, "deaths": 1,
          "killer_helm_ap": 50, "killer_helm_max_ap": 50,
          "killer_vest_ap": 30, "killer_vest_max_ap": 60,
          "killer_hp": 40, "killer_max_hp": 100,
          "weapon_title": "weapon_ak",
          "weapon_thumbnail_path": "/client_ext/sprites/weapons/ak.sprite",
          "weapon_thumbnail_mask_path": "", "weapon_camouflage_path": "",
          "weapon_ability_thumbnail_path": "",
          "ability_thumbnail_path": "/client_ext/sprites/battle/abilities/dash.sprite",
          "weapon_level": 2, "weapon_max_level": 5
        },
        "ClassSelectionSingleComponent": {
          "time_to_spawn": 6, "time_to_spawn_str": "0:06", "killcam_max_duration": 10,
          "have_a_choice": true, "ability_ready": true
        }
      },
      "entities": [
        {"PlayerInfoComponent": {"place": 2, "kills": 5, "experience": 12500}, "SelfComponent": {}},
        {"PlayerInfoComponent": {"place": 1, "kills": 9, "experience": 20000}}
      ]
    }
  }
})";

inline constexpr const char* kKillcam = "worlds.BattleWorld.KillcamInfoSingleComponent";
inline constexpr const char* kKillcamClasses = "worlds.BattleWorld.ClassSelectionSingleComponent";

}  // namespace ui::battle_test
