// The runtime's named sets of constants (inject modes, draw modes, alignment flags, ...).
//
// An enumeration value is a pointer to its type plus an integer; a flag set holds a bit mask.
// Types are constexpr objects, so values can stand in constexpr style tables.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ui {

struct EnumMember {
  std::string_view name;
  std::int64_t value;
};

struct EnumType {
  std::string_view name;
  std::span<const EnumMember> members;
  bool flags = false;  // members are bits that combine with |

  std::optional<std::int64_t> find(std::string_view member) const;
  // "Type.MEMBER", or "Type.A|B" for a flag set, or "Type(7)" for a value with no name.
  std::string describe(std::int64_t value) const;
};

struct EnumValue {
  const EnumType* type = nullptr;
  std::int64_t value = 0;

  friend constexpr bool operator==(const EnumValue&, const EnumValue&) = default;
  // Combines two flags of one flag set.
  friend constexpr EnumValue operator|(EnumValue a, EnumValue b) {
    return EnumValue{a.type, a.value | b.value};
  }
  constexpr bool has(EnumValue flag) const { return (value & flag.value) == flag.value; }
  std::string describe() const { return type ? type->describe(value) : std::string("enum(?)"); }
};

// Every enumeration that bindings may read by name ("HudAimButtonVisibility.VISIBLE") is listed
// here once; the expression compiler resolves member reads against this table.
void register_enum(const EnumType& type);
const EnumType* find_enum(std::string_view name);
std::span<const EnumType* const> registered_enums();

// Registers at static-initialisation time; the table itself is a function-local static.
struct EnumRegistration {
  explicit EnumRegistration(const EnumType& type) { register_enum(type); }
};

}  // namespace ui

// Defines a constexpr enumeration `Name` whose members read `Name.MEMBER`, registered for
// bindings by name. MEMBERS is an X-macro list: #define MY_MEMBERS(M) M(FIRST, 0) M(SECOND, 1)
#define UI_ENUM_ARRAY_ENTRY(n, v) ::ui::EnumMember{#n, v},
#define UI_ENUM_FIELD(n, v) ::ui::EnumValue n{&type, v};
#define UI_DEFINE_ENUM(Name, is_flags, MEMBERS)                                        \
  namespace enum_detail {                                                              \
  inline constexpr ::ui::EnumMember Name##_members[] = {MEMBERS(UI_ENUM_ARRAY_ENTRY)}; \
  inline constexpr ::ui::EnumType Name##_type{#Name, Name##_members, is_flags};        \
  inline const ::ui::EnumRegistration Name##_registration{Name##_type};                \
  }                                                                                    \
  struct Name##_set {                                                                  \
    static constexpr const ::ui::EnumType& type = enum_detail::Name##_type;            \
    MEMBERS(UI_ENUM_FIELD)                                                             \
  };                                                                                   \
  inline constexpr Name##_set Name {}

namespace ui {
#define UI_AXIS_MEMBERS(M) M(X, 0) M(Y, 1)
UI_DEFINE_ENUM(Axis, false, UI_AXIS_MEMBERS);
}  // namespace ui
