/*
 * Holds the sound table to one rule, that a sound's name is its key in lower case, and checks that
 * its views agree: the members, the entries, the lookups and the record. kMembers is the list the
 * entries are measured against, so adding a sound means adding a row there, in the same order.
 */
#include "client_ext/ui/sounds.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
namespace {

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast matters because std::tolower is undefined for negative values, which a plain char may
  // hold. Underscores pass unchanged: TAB_SWITCH becomes tab_switch.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct Member {
  std::string_view key;
  // A pointer to member ties the key text to a real field, so renaming the field breaks the build
  // here.
  std::string_view SoundTable::*field;
};

// The keys callers write, each against the member they write it with.
const std::vector<Member> kMembers{
    {"CLICK", &SoundTable::CLICK},
    {"TAB_SWITCH", &SoundTable::TAB_SWITCH},
    {"BACK", &SoundTable::BACK},
    {"CLOSE", &SoundTable::CLOSE},
    {"PLAY", &SoundTable::PLAY},
    {"BUY", &SoundTable::BUY},
    {"SELECT_DEVICE", &SoundTable::SELECT_DEVICE},
    {"SELECT_WEAPON", &SoundTable::SELECT_WEAPON},
    {"SWITCH_DEVICE_SLOT", &SoundTable::SWITCH_DEVICE_SLOT},
};

TEST(SoundTable, EntriesAreExactlyTheKeysInOrderAndAgreeWithTheMembers) {
  const auto entries = SoundTable::entries();
  // Must stop on a mismatch, since the loop indexes both lists with one counter.
  ASSERT_EQ(entries.size(), kMembers.size());
  for (std::size_t i = 0; i < kMembers.size(); ++i) {
    EXPECT_EQ(entries[i].key, kMembers[i].key);
    EXPECT_EQ(entries[i].name, SOUNDS.*kMembers[i].field) << kMembers[i].key;
  }
}

TEST(SoundTable, NamesAreTheKeysInLowerCaseAndDistinct) {
  std::set<std::string_view> names;
  for (const SoundEntry& e : SoundTable::entries()) {
    EXPECT_EQ(e.name, lower(e.key));
    // insert() reports false for a name already in the set, which exposes a duplicate.
    EXPECT_TRUE(names.insert(e.name).second) << e.name;
  }
}

TEST(SoundTable, LookupByKeyAndByName) {
  EXPECT_EQ(SoundTable::find("TAB_SWITCH"), std::optional<std::string_view>("tab_switch"));
  // The lookup takes keys and respects case, while is_sound_name takes names and refuses keys.
  EXPECT_EQ(SoundTable::find("tab_switch"), std::nullopt);
  EXPECT_EQ(SoundTable::find(""), std::nullopt);
  EXPECT_TRUE(SoundTable::is_sound_name(SOUNDS.SWITCH_DEVICE_SLOT));
  EXPECT_FALSE(SoundTable::is_sound_name("CLICK"));
  EXPECT_FALSE(SoundTable::is_sound_name(""));
}

TEST(SoundTable, RecordMapsEveryKeyToItsNameAsText) {
  const Record r = SoundTable::record();
  EXPECT_TRUE(r.positional().empty());
  // With equal sizes and every key found below, the record has no room for extra entries.
  ASSERT_EQ(r.named().size(), SoundTable::entries().size());
  for (const SoundEntry& e : SoundTable::entries()) EXPECT_EQ(r.get(e.key), Value(e.name));
}

TEST(SoundTable, AMemberStandsAsAPropValue) {
  const Record props{{"sound_event", SOUNDS.CLOSE}};
  EXPECT_EQ(props.get("sound_event"), Value("close"));
}

}  // namespace
}  // namespace ui
