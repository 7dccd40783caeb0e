#include "client_ext/ui/sounds.hpp"

namespace ui {

namespace {
#define UI_SOUND_ENTRY(key, name) SoundEntry{#key, name},
constexpr SoundEntry kEntries[] = {UI_SOUND_TABLE(UI_SOUND_ENTRY)};
#undef UI_SOUND_ENTRY
}  // namespace

std::span<const SoundEntry> SoundTable::entries() {
  return kEntries;
}

std::optional<std::string_view> SoundTable::find(std::string_view key) {
  for (const SoundEntry& e : kEntries)
    if (e.key == key) return e.name;
  return std::nullopt;
}

bool SoundTable::is_sound_name(std::string_view name) {
  for (const SoundEntry& e : kEntries)
    if (e.name == name) return true;
  return false;
}

Record SoundTable::record() {
  Record r;
  for (const SoundEntry& e : kEntries) r.set(e.key, Value(e.name));
  return r;
}

}  // namespace ui
