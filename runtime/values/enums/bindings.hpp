// Enumerations of the client's data that bindings name ("TeamIdConstantsUI.NONE"). The client
// fills world components and view models with these values; where a screen only compares with
// one member, the other members are the client's and listed for completeness. Numeric values are
// this runtime's, except where screens rely on them (lesson positions index a list from 0, a
// lesson state reads 0 in progress and 1 done).
#pragma once

#include "runtime/values/enum_type.hpp"

namespace ui {

#define UI_HUD_AIM_BUTTON_VISIBILITY_MEMBERS(M) M(HIDDEN, 0) M(VISIBLE, 1)
UI_DEFINE_ENUM(HudAimButtonVisibility, false, UI_HUD_AIM_BUTTON_VISIBILITY_MEMBERS);

#define UI_TEAM_ID_CONSTANTS_UI_MEMBERS(M) M(NONE, -1) M(TEAM_1, 0) M(TEAM_2, 1)
UI_DEFINE_ENUM(TeamIdConstantsUI, false, UI_TEAM_ID_CONSTANTS_UI_MEMBERS);

#define UI_BOMB_MARKER_HINT_TYPE_MEMBERS(M) M(NONE, 0) M(DEFEND, 1) M(PICK_UP, 2) M(DEFUSE, 3)
UI_DEFINE_ENUM(BombMarkerHintType, false, UI_BOMB_MARKER_HINT_TYPE_MEMBERS);

#define UI_BOMB_INFO_HINT_TYPE_MEMBERS(M) M(NONE, 0) M(PLANT, 1) M(DEFUSE, 2)
UI_DEFINE_ENUM(BombInfoHintType, false, UI_BOMB_INFO_HINT_TYPE_MEMBERS);

#define UI_BOMB_ACTION_NOTIFICATION_TYPE_MEMBERS(M) M(NONE, 0) M(PLANTED, 1) M(DEFUSED, 2)
UI_DEFINE_ENUM(BombActionNotificationType, false, UI_BOMB_ACTION_NOTIFICATION_TYPE_MEMBERS);

#define UI_BOMB_PICKED_UP_NOTIFICATION_TYPE_MEMBERS(M) M(NONE, 0) M(BY_ME, 1) M(BY_TEAMMATE, 2)
UI_DEFINE_ENUM(BombPickedUpNotificationType, false, UI_BOMB_PICKED_UP_NOTIFICATION_TYPE_MEMBERS);

#define UI_ABILITY_BUTTON_STATE_MEMBERS(M) \
  M(NOT_READY, 0) M(READY_TO_USE, 1) M(READY_TO_USE_AUTO_CAST, 2) M(IN_CAST, 3) M(IN_USE, 4)
UI_DEFINE_ENUM(AbilityButtonState, false, UI_ABILITY_BUTTON_STATE_MEMBERS);

#define UI_BATTLE_STATE_MEMBERS(M) \
  M(NONE, 0) M(WAIT_PLAYERS, 1) M(BATTLE_INTRO, 2) M(BATTLE, 3) M(ROUND_END, 4) M(BATTLE_END, 5)
UI_DEFINE_ENUM(BattleState, false, UI_BATTLE_STATE_MEMBERS);

#define UI_BATTLE_TIMER_STATE_MEMBERS(M) M(NORMAL, 0) M(WARNING, 1) M(CRITICAL, 2)
UI_DEFINE_ENUM(BattleTimerState, false, UI_BATTLE_TIMER_STATE_MEMBERS);

#define UI_BATTLE_TUTORIAL_UI_STATE_MEMBERS(M) M(HIDDEN, 0) M(VISIBLE, 1)
UI_DEFINE_ENUM(BattleTutorialUIState, false, UI_BATTLE_TUTORIAL_UI_STATE_MEMBERS);

#define UI_BATTLE_TUTORIAL_STATE_MEMBERS(M) M(NOT_STARTED, 0) M(IN_PROGRESS, 1) M(FINISHED, 2)
UI_DEFINE_ENUM(BattleTutorialState, false, UI_BATTLE_TUTORIAL_STATE_MEMBERS);

// Positions in the tutorial's `lessons_states` list, in the order of its goals.
#define UI_BATTLE_TUTORIAL_LESSON_MEMBERS(M) \
  M(MOVE_TO_POINT, 0)                        \
  M(SHOOTING_HIP_AUTO, 1) M(SHOOTING_ADS_AUTO, 2) M(SHOOTING_ADS_MANUAL, 3) M(ABILITY_DAMAGE, 4)
UI_DEFINE_ENUM(BattleTutorialLesson, false, UI_BATTLE_TUTORIAL_LESSON_MEMBERS);

#define UI_BATTLE_TUTORIAL_LESSON_STATE_MEMBERS(M) M(IN_PROGRESS, 0) M(DONE, 1) M(NOT_STARTED, 2)
UI_DEFINE_ENUM(BattleTutorialLessonState, false, UI_BATTLE_TUTORIAL_LESSON_STATE_MEMBERS);

// `count` stands for no rarity at all.
#define UI_RARITY_MEMBERS(M) \
  M(common, 0) M(uncommon, 1) M(rare, 2) M(epic, 3) M(legendary, 4) M(count, 5)
UI_DEFINE_ENUM(Rarity, false, UI_RARITY_MEMBERS);

#define UI_SCORE_NOTIFICATION_TYPE_MEMBERS(M) \
  M(KILL_SCORE, 0) M(KILL_TEAMLEAD_SCORE, 1) M(ASSIST_SCORE, 2) M(CAPTURE_SCORE, 3)
UI_DEFINE_ENUM(ScoreNotificationType, false, UI_SCORE_NOTIFICATION_TYPE_MEMBERS);

#define UI_KILL_FEED_EVENT_PLAYER_TYPE_MEMBERS(M) M(ALLY, 0) M(ENEMY, 1) M(SELF, 2)
UI_DEFINE_ENUM(UIKillFeedEventPlayerType, false, UI_KILL_FEED_EVENT_PLAYER_TYPE_MEMBERS);

#define UI_DEVICE_PLATFORM_MEMBERS(M) M(IOS, 0) M(ANDROID, 1) M(MAC, 2) M(WINDOWS, 3) M(LINUX, 4)
UI_DEFINE_ENUM(DevicePlatform, false, UI_DEVICE_PLATFORM_MEMBERS);

#define UI_DEVICE_KIND_MEMBERS(M) M(PHONE, 0) M(TABLET, 1) M(DESKTOP, 2)
UI_DEFINE_ENUM(DeviceKind, false, UI_DEVICE_KIND_MEMBERS);

#define UI_NETWORK_CONNECTION_TYPE_MEMBERS(M) M(NONE, 0) M(WIFI_OR_LAN, 1) M(CELLULAR, 2)
UI_DEFINE_ENUM(NetworkConnectionType, false, UI_NETWORK_CONNECTION_TYPE_MEMBERS);

// Content download. A group's state: screens tell apart DOWNLOADING, ERROR and COMPLETE only.
#define UI_DLC_GROUP_LOGICAL_STATE_MEMBERS(M) \
  M(NONE, 0) M(PENDING, 1) M(DOWNLOADING, 2) M(ERROR, 3) M(COMPLETE, 4)
UI_DEFINE_ENUM(DlcGroupLogicalState, false, UI_DLC_GROUP_LOGICAL_STATE_MEMBERS);

// The outcome of the content download so far; NO_ERROR is 0 while nothing has failed.
// clang-format off
#define UI_DLC_ERROR_CODE_MEMBERS(M)                                   \
  M(NO_ERROR, 0)                                                      \
  M(CDN_ASSETS_URL_NOT_FOUND, 1) M(DB_URL_INVALID, 2)                 \
  M(DB_FETCH_FAILED, 3) M(DB_BAD_FORMAT, 4)                           \
  M(DOWNLOAD_CONNECT_ERROR, 5) M(DOWNLOAD_SERVER_ERROR, 6)            \
  M(DOWNLOAD_INTEGRITY_ERROR, 7) M(ASSET_PACKS_INTERNAL_ERROR, 8)     \
  M(ASSET_PACKS_INITIALIZATION_ERROR, 9) M(ASSET_PACKS_PLAYSTORE_ERROR, 10)
// clang-format on
UI_DEFINE_ENUM(DlcErrorCode, false, UI_DLC_ERROR_CODE_MEMBERS);

// The kind of a content group's last failure.
#define UI_DLC_ERROR_CATEGORY_MEMBERS(M) \
  M(NONE, 0) M(IO_ERROR, 1) M(CONNECT_ERROR, 2) M(INTEGRITY_ERROR, 3) M(SERVER_ERROR, 4)
UI_DEFINE_ENUM(DlcErrorCategory, false, UI_DLC_ERROR_CATEGORY_MEMBERS);

}  // namespace ui
