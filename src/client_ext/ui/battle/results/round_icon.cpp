/*
 * Builds the square that stands for one round record and registers the builder under its key, so
 * that a repeater can make one per record. A state holder turns the record into a state, whose
 * entry sets the variables `bg_color` and `icon`; the background and the icon read them by name.
 * The two marks bypass the holder and bind to the record's `is_latest` directly.
 */
#include "client_ext/ui/battle/results/round_icon.hpp"

#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::results {

namespace {

constexpr double kSide = 46;
// Used both as the frame's cap and as the background's inset, so the background ends where the
// border begins: 46 - 2 * 2 leaves it 42 points wide.
constexpr double kFrame = 2;
constexpr double kIcon = 16;
constexpr double kMark = 42;

Node entry(std::string_view icon, Color background) {
  return StateEntry({{"icon", icon}, {"bg_color", background}});
}

// A mark of the latest round. The lower one is drawn upside down where it stands, just below
// the square, so both point at it.
Node latest_mark(std::string_view name, bool below) {
  return texture_rect({{"sprite", ROUND_LATEST_SPRITE}, {"draw_mode", DrawMode.STRETCH_BOTH}})({
      {"name", name},
      Size({{"fixed", kMark}}),
      below ? Anchor({{"hcenter", 0}, {"top", kSide}})
            : Anchor({{"hcenter", 0}, {"bottom", kSide}}),
      below ? Value(Scale({{"x_value", 1}, {"y_value", -1}})) : Value(),
      Visibility({{"visible", bind("truthy(item.is_latest)")}}),
  });
}

}  // namespace

Node round_icon() {
  // The order of the tests decides: a record with `is_played` false and `is_win` set still gives
  // "none".
  return control()({
      {"name", "round_icon"},
      Size({{"fixed", kSide}}),
      StateHolder({
          {"state", bind(R"(if item.is_played == false then "none" )"
                         R"(else if truthy(item.is_win) then "win" )"
                         R"(else if truthy(item.is_lose) then "lose" else "tie")")},
          StateList({
              {"none", entry("", Color(0, 0, 0, 0.35))},
              {"win", entry(ROUND_WIN_SPRITE, Color(0.39, 0.61, 0.96, 1))},
              {"lose", entry(ROUND_LOSE_SPRITE, Color(0.85, 0.18, 0.13, 1))},
              {"tie", entry(ROUND_TIE_SPRITE, Color(0.87, 0.89, 0.91, 1))},
          }),
      }),
      color_rect({{"color", state_var("bg_color")}})({
          {"name", "background"},
          Anchor({{"fill", kFrame}}),
      }),
      color_nine_patch_rect(
          {{"color", Color(0.13, 0.13, 0.13, 0.54)}, {"cap", kFrame}, {"center_enabled", false}})({
          {"name", "frame"},
          Anchor({{"fill", 0}}),
      }),
      texture_rect({{"sprite", state_var("icon")}})({
          {"name", "icon"},
          Size({{"fixed", kIcon}}),
          Anchor({{"center", 0}}),
      }),
      latest_mark("latest_top", false),
      latest_mark("latest_bottom", true),
  });
}

namespace {
// Runs during static initialization; slowdown.cpp names the same key in its repeater.
const PrototypeRegistration registration{ROUND_ICON_KEY, &round_icon};
}  // namespace

}  // namespace ui::battle::results
