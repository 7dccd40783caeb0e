/*
 * Translates between enumeration members and their names, and keeps a process-wide table of
 * enumeration types. The table stores pointers, so a registered type must outlive its use there.
 */
#include "runtime/values/enum_type.hpp"

#include <mutex>
#include <vector>

namespace ui {

std::optional<std::int64_t> EnumType::find(std::string_view member) const {
  for (const EnumMember& m : members)
    if (m.name == member) return m.value;
  return std::nullopt;
}

std::string EnumType::describe(std::int64_t value) const {
  std::string s(name);
  if (!flags) {
    for (const EnumMember& m : members)
      if (m.value == value) return s + "." + std::string(m.name);
    return s + "(" + std::to_string(value) + ")";
  }
  std::string names;
  std::int64_t rest = value;
  for (const EnumMember& m : members) {
    // Takes a member only if all its bits are set in the value and at least one is not yet named.
    // With A=1, B=2, AB=3 in that order, 3 reads A|B and AB is skipped.
    if (m.value != 0 && (value & m.value) == m.value && (rest & m.value)) {
      if (!names.empty()) names += '|';
      names += m.name;
      rest &= ~m.value;
    }
  }
  if (names.empty() && value == 0) {
    for (const EnumMember& m : members)
      if (m.value == 0) return s + "." + std::string(m.name);
    return s + "()";
  }
  // Bits no member covers are appended as a decimal number: with A=1 and B=2, value 9 gives A|8.
  if (rest != 0) names += (names.empty() ? "" : "|") + std::to_string(rest);
  return s + "." + names;
}

namespace {
struct EnumTable {
  std::mutex mutex;
  std::vector<const EnumType*> types;
};
EnumTable& enum_table() {
  // Built on first use, so registrations during static initialisation work in any order across
  // translation units.
  static EnumTable t;
  return t;
}
}  // namespace

void register_enum(const EnumType& type) {
  EnumTable& t = enum_table();
  std::lock_guard lock(t.mutex);
  // The first type registered under a name wins; later ones are ignored silently.
  for (const EnumType* e : t.types)
    if (e == &type || e->name == type.name) return;
  t.types.push_back(&type);
}

const EnumType* find_enum(std::string_view name) {
  EnumTable& t = enum_table();
  std::lock_guard lock(t.mutex);
  for (const EnumType* e : t.types)
    if (e->name == name) return e;
  return nullptr;
}

std::span<const EnumType* const> registered_enums() {
  EnumTable& t = enum_table();
  std::lock_guard lock(t.mutex);
  return t.types;
}

}  // namespace ui
