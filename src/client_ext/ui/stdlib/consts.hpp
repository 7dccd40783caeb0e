// The basic colours (`COLOR`) and shader materials (`MATERIALS`) of the whole interface.
//
// Style tables are constexpr structs, so a key that does not exist is a compile error rather
// than an absent value, and every table is usable from any factory regardless of static
// initialisation order. Each table's fields come from one X-macro list (type, key, value), which
// also yields `entries()`: every key with its value, in table order, for dumps and checks.
#pragma once

#include <string_view>
#include <vector>

#include "runtime/values/record.hpp"
#include "runtime/values/value.hpp"

namespace ui {

struct StyleEntry {
  std::string_view name;
  Value value;
};
using StyleEntries = std::vector<StyleEntry>;

// A record holding every entry under its name: how a whole table or group is handed on as a value.
Record style_record(const StyleEntries& entries);

}  // namespace ui

// Expands one (type, key, value...) line of a style list into a field or an entry.
#define UI_STYLE_FIELD(type, name, ...) type name = __VA_ARGS__;
#define UI_STYLE_ENTRY(type, name, ...) ::ui::StyleEntry{#name, name},

namespace ui {

#define UI_COLOR_TABLE(M)                                   \
  M(Color, BLACK, Color(0.0, 0.0, 0.0, 1.0))                \
  M(Color, BLACK_ALPHA_025, Color(0.0, 0.0, 0.0, 0.25))     \
  M(Color, BLACK_ALPHA_05, Color(0.0, 0.0, 0.0, 0.5))       \
  M(Color, BLACK_ALPHA_075, Color(0.0, 0.0, 0.0, 0.75))     \
  M(Color, DARK_GRAY, Color(0.2, 0.2, 0.2, 1.0))            \
  M(Color, DARK_GRAY_ALPHA_075, Color(0.2, 0.2, 0.2, 0.75)) \
  M(Color, GRAY, Color(0.5, 0.5, 0.5, 1.0))                 \
  M(Color, LIGHT_GRAY, Color(0.8, 0.8, 0.8, 1.0))           \
  M(Color, WHITE, Color(1.0, 1.0, 1.0, 1.0))                \
  M(Color, WHITE_ALPHA_02, Color(1.0, 1.0, 1.0, 0.2))       \
  M(Color, WHITE_ALPHA_05, Color(1.0, 1.0, 1.0, 0.5))       \
  M(Color, WHITE_ALPHA_075, Color(1.0, 1.0, 1.0, 0.75))     \
  M(Color, RED, Color(1.0, 0.0, 0.0, 1.0))                  \
  M(Color, DARK_GREEN, Color(0.0, 0.5, 0.0, 1.0))           \
  M(Color, GREEN, Color(0.0, 1.0, 0.0, 1.0))                \
  M(Color, LIGHT_GREEN, Color(0.5, 1.0, 0.5, 1.0))          \
  M(Color, BLUE, Color(0.0, 0.0, 1.0, 1.0))                 \
  M(Color, LIGHT_YELLOW, Color(1.0, 1.0, 0.5, 1.0))         \
  M(Color, YELLOW, Color(1.0, 1.0, 0.0, 1.0))               \
  M(Color, DARK_YELLOW, Color(0.5, 0.5, 0.0, 1.0))          \
  M(Color, TRANSPARENT, Color(0.0, 0.0, 0.0, 0.0))          \
  M(Color, TRANSPARENT_WHITE, Color(1.0, 1.0, 1.0, 0.0))    \
  M(Color, TRANSPARENT_BLUR, Color(0.85, 0.85, 0.85, 0.0))  \
  M(Color, BLUR_MEDIUM, Color(0.85, 0.85, 0.85, 0.85))      \
  M(Color, BLUR_HIGH, Color(0.85, 0.85, 0.85, 1.0))

struct ColorTable {
  UI_COLOR_TABLE(UI_STYLE_FIELD)
  StyleEntries entries() const;
};

// The blur materials' files leave `_3D` out of their names.
#define UI_MATERIAL_TABLE(M)                                                                      \
  M(std::string_view, COLOR, "/materials/ui/color.mat")                                           \
  M(std::string_view, COLOR_ADDITIVE, "/materials/ui/color_additive.mat")                         \
  M(std::string_view, COLOR_CIRCLE, "/materials/ui/color_circle.mat")                             \
  M(std::string_view, COLOR_ADDITIVE_CIRCLE, "/materials/ui/color_additive_circle.mat")           \
  M(std::string_view, COLOR_SMOOTH_LINE, "/materials/ui/color_smooth_line.mat")                   \
  M(std::string_view, TEXTURE, "/materials/ui/texture.mat")                                       \
  M(std::string_view, TEXTURE_ADDITIVE, "/materials/ui/texture_additive.mat")                     \
  M(std::string_view, TEXTURE_ADDITIVE_SRC_ALPHA, "/materials/ui/texture_additive_src_alpha.mat") \
  M(std::string_view, TEXTURE_MULTIPLY, "/materials/ui/texture_multiply.mat")                     \
  M(std::string_view, TEXTURE_ALPHA, "/materials/ui/texture_alpha.mat")                           \
  M(std::string_view, TEXTURE_ALPHA_MULTIPLY, "/materials/ui/texture_alpha_multiply.mat")         \
  M(std::string_view, TEXTURE_ALPHA_SCREEN, "/materials/ui/texture_alpha_screen.mat")             \
  M(std::string_view, TEXTURE_A8, "/materials/ui/texture_a8.mat")                                 \
  M(std::string_view, TEXTURE_MASK, "/materials/ui/texture_mask.mat")                             \
  M(std::string_view, TEXTURE_A8_MASK, "/materials/ui/texture_a8_mask.mat")                       \
  M(std::string_view, TEXTURE_GRAYSCALE, "/materials/ui/texture_grayscale.mat")                   \
  M(std::string_view, TEXTURE_ANAGLYPH, "/materials/ui/texture_anaglyph.mat")                     \
  M(std::string_view, TEXTURE_MASK_OVERLAY, "/materials/ui/texture_mask_overlay.mat")             \
  M(std::string_view, WORLD_RENDER, "/materials/ui/world_render.mat")                             \
  M(std::string_view, BLUR_3D, "/materials/ui/blur.mat")                                          \
  M(std::string_view, BLUR_3D_ADD, "/materials/ui/blur_add.mat")                                  \
  M(std::string_view, BLUR_3D_CIRCLE, "/materials/ui/blur_circle.mat")                            \
  M(std::string_view, BLUR_3D_TEXTURE, "/materials/ui/blur_texture.mat")

struct MaterialTable {
  UI_MATERIAL_TABLE(UI_STYLE_FIELD)
  StyleEntries entries() const;
};

inline constexpr ColorTable COLOR{};
inline constexpr MaterialTable MATERIALS{};

}  // namespace ui
