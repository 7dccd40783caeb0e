/*
 * Supplies the building blocks of the description pages, each made from the one before: picture()
 * draws a sprite of the pages' folder, player_figure() stacks a side marker on such a picture, and
 * face_off() sets two of these figures around a third picture.
 */
#include "client_ext/ui/battle/game_mode_overlay/page_parts.hpp"

#include "client_ext/ui/battle/game_mode_overlay/game_mode_tooltips.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"

namespace ui::battle::game_mode_overlay {

std::string page_sprite(std::string_view file) {
  return "/client_ext/sprites/battle/game_mode_overlay/" + std::string(file);
}

Node picture(std::string_view file, std::string_view name) {
  return texture_rect(
      {{"sprite", page_sprite(file)}, {"color_inherit", ColorInherit.MULTIPLY_ALPHA}})({
      {"name", name},
      Size({{"content", 1}}),
  });
}

Node picture_pivot(Vec2 pivot) {
  return Pivot({{"pivot", pivot}});
}

// Pivot and scale are added together or not at all, since the flip keeps the figure in place only
// with both.
Node prime_picture(bool mirrored) {
  return picture("prime.sprite", "prime")({
      Anchor({{"hcenter", 0}}),
      fif(mirrored, Value(Record{picture_pivot({1, 0}), Scale({{"scale", Vec2{-1, 1}}})})),
  });
}

// An empty `above` is passed on as a child like the others.
Node player_figure(const Value& color, double marker_shift, const Node& figure,
                   const Value& above) {
  return vbox({{"static_spacing", 10}})({
      {"name", "figure"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      above,
      game_mode_tooltips.marker({{"color", color}})({Anchor({{"hcenter", marker_shift}})}),
      figure,
  });
}

// The marker shift changes sign with the mirror, so both markers move 7 points away from the
// middle. The row ends 40 points above the host's bottom and the figures 5 points above the row's,
// which puts them at 45.
Node face_off(std::string_view middle) {
  const auto enemy = [](double marker_shift, bool mirrored) {
    return player_figure(S.AVATAR_MARKER.ICON_ENEMY_COLOR, marker_shift,
                         prime_picture(mirrored))({Anchor({{"bottom", 5}})});
  };
  return hbox({{"static_spacing", 20}})({
      {"name", "face_off"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}, {"bottom", 40}}),
      enemy(-7, false),
      picture(middle, "objective")({Anchor({{"bottom", 0}})}),
      enemy(7, true),
  });
}

Node centred_picture(std::string_view file) {
  return picture(file, "picture")({Anchor({{"center", 0}})});
}

}  // namespace ui::battle::game_mode_overlay
