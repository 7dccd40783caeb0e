// Font specs and the shared font table (`fonts`): the type scale of the whole interface.
//
// A font spec reaches the text builders as a record with the fields "face_set" (asset path of a
// face-set file), "size" (points), "bold" and "italic" (present only when set) and "color"
// (present only when the spec carries one; otherwise the text's own colour applies).
#pragma once

#include <optional>
#include <string_view>

#include "client_ext/ui/stdlib/consts.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/value.hpp"

namespace ui {

inline constexpr std::string_view FACE_SET_REGULAR = "/client_ext/fonts/helvetica.faceset";
inline constexpr std::string_view FACE_SET_BATTLE = "/client_ext/fonts/helvetica-battle.faceset";

// A font spec written as a constant. Converts to the record form wherever a prop is expected.
struct FontSpec {
  std::string_view face_set = {};
  double size = 0;
  bool bold = false;
  bool italic = false;
  std::optional<Color> color = std::nullopt;

  constexpr FontSpec with_color(Color c) const {
    FontSpec f = *this;
    f.color = c;
    return f;
  }

  Record record() const;
  operator Value() const { return Value(record()); }

  friend constexpr bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The record form of a font spec whose size or colour may be live (a caller's prop). An absent
// colour adds no "color" field; an absent size, or an empty face set, is a declaration fault and
// throws std::invalid_argument.
Record font_spec(std::string_view face_set, const Value& size, const Value& color = {},
                 bool bold = false, bool italic = false);

// Italic keys exist only for H1..H3 and only on the regular face set; `_BOLD` comes before
// `_BATTLE`.
#define UI_FONT_CLASS_H(M, CLASS, SIZE)                                                         \
  M(FontSpec, CLASS, FontSpec{.face_set = FACE_SET_REGULAR, .size = SIZE})                      \
  M(FontSpec, CLASS##_BOLD, FontSpec{.face_set = FACE_SET_REGULAR, .size = SIZE, .bold = true}) \
  M(FontSpec, CLASS##_ITALIC,                                                                   \
    FontSpec{.face_set = FACE_SET_REGULAR, .size = SIZE, .italic = true})                       \
  M(FontSpec, CLASS##_BOLD_ITALIC,                                                              \
    FontSpec{.face_set = FACE_SET_REGULAR, .size = SIZE, .bold = true, .italic = true})         \
  M(FontSpec, CLASS##_BATTLE, FontSpec{.face_set = FACE_SET_BATTLE, .size = SIZE})              \
  M(FontSpec, CLASS##_BOLD_BATTLE,                                                              \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = SIZE, .bold = true})

#define UI_FONT_CLASS_BODY(M, CLASS, SIZE)                                                      \
  M(FontSpec, CLASS, FontSpec{.face_set = FACE_SET_REGULAR, .size = SIZE})                      \
  M(FontSpec, CLASS##_BOLD, FontSpec{.face_set = FACE_SET_REGULAR, .size = SIZE, .bold = true}) \
  M(FontSpec, CLASS##_BATTLE, FontSpec{.face_set = FACE_SET_BATTLE, .size = SIZE})              \
  M(FontSpec, CLASS##_BOLD_BATTLE,                                                              \
    FontSpec{.face_set = FACE_SET_BATTLE, .size = SIZE, .bold = true})

#define UI_FONT_TABLE(M)                                 \
  UI_FONT_CLASS_H(M, H1, 29)                             \
  UI_FONT_CLASS_H(M, H2, 24)                             \
  UI_FONT_CLASS_H(M, H3, 21)                             \
  UI_FONT_CLASS_BODY(M, REGULAR, 17)                     \
  UI_FONT_CLASS_BODY(M, SMALL, 15)                       \
  UI_FONT_CLASS_BODY(M, TINY, 13)                        \
  M(Color, BASE_COLOR, Color(1.0, 1.0, 1.0, 1.0))        \
  M(Color, LIGHT_COLOR, Color(1.0, 1.0, 1.0, 0.5))       \
  M(Color, HIGHLIGHT_COLOR, Color(0.99, 0.99, 0.0, 1.0)) \
  M(Color, HIGHLIGHT_LIGHT_COLOR, Color(0.99, 0.99, 0.0, 0.5))

struct FontTable {
  UI_FONT_TABLE(UI_STYLE_FIELD)
  StyleEntries entries() const;
};

inline constexpr FontTable fonts{};

}  // namespace ui
