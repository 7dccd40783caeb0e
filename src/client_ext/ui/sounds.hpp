// The sound table: the names of the UI sounds that sound event emitters and the `sound_event`
// props of buttons play. Callers name a sound by its key (`SOUNDS.CLICK`); the name behind the
// key is what the client receives and what the sound recorder shows.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "runtime/values/record.hpp"

namespace ui {

// Each key with the name behind it.
// clang-format off
#define UI_SOUND_TABLE(M)                         \
  M(CLICK, "click")                               \
  M(TAB_SWITCH, "tab_switch")                     \
  M(BACK, "back")                                 \
  M(CLOSE, "close")                               \
  M(PLAY, "play")                                 \
  M(BUY, "buy")                                   \
  M(SELECT_DEVICE, "select_device")               \
  M(SELECT_WEAPON, "select_weapon")               \
  M(SWITCH_DEVICE_SLOT, "switch_device_slot")
// clang-format on

struct SoundEntry {
  std::string_view key;
  std::string_view name;
};

struct SoundTable {
#define UI_SOUND_MEMBER(key, name) std::string_view key = name;
  UI_SOUND_TABLE(UI_SOUND_MEMBER)
#undef UI_SOUND_MEMBER

  // Every key and its name, in the table's order.
  static std::span<const SoundEntry> entries();
  // The name behind `key`, if the table has that key.
  static std::optional<std::string_view> find(std::string_view key);
  // Whether `name` is one of the table's sound names (what an emitter may send).
  static bool is_sound_name(std::string_view name);
  // The table as a record of named texts, key to name.
  static Record record();
};

inline constexpr SoundTable SOUNDS{};

}  // namespace ui
