/*
 * Assembles the avatar mark from two independent state holders and the layers that read their
 * variables. The relation holder supplies `color` to the Colorize on the marker itself, while the
 * life holder supplies the sprite, size and layer colours to two pictures drawn from the same
 * sprite. A black radial shape comes last and shows only while `item.show_bomb` holds.
 */
#include "client_ext/ui/battle/map/marker.hpp"

#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::map {

namespace {

// The tests run in order and the first match wins, so an avatar that is both squadmate and
// teammate is "squadmate", and one that matches no test is "enemy".
Node relation_states() {
  return StateHolder({
      {"state", bind("if item.is_player_copy then \"me_copy\" else if item.is_player then \"me\" "
                     "else if item.is_squadmate then \"squadmate\" "
                     "else if item.is_teammate then \"ally\" else \"enemy\"")},
      StateList({
          {"me_copy", StateEntry({{"color", S.MINIMAP.AVATAR_MARKER_ME_COPY_COLOR}})},
          {"me", StateEntry({{"color", S.MINIMAP.AVATAR_MARKER_ME_COLOR}})},
          {"squadmate", StateEntry({{"color", S.MINIMAP.AVATAR_MARKER_SQUADMATE_COLOR}})},
          {"ally", StateEntry({{"color", S.MINIMAP.AVATAR_MARKER_ALLY_COLOR}})},
          {"enemy", StateEntry({{"color", S.MINIMAP.AVATAR_MARKER_ENEMY_COLOR}})},
      }),
  });
}

Node life(std::string_view sprite, double size, Color base, Color outline) {
  return StateEntry({
      {"icon", sprite},
      {"size", size},
      {"base_color", base},
      {"outline_color", outline},
  });
}

// Death is tested before team lead, so a dead team lead gets the dead picture at size 0.7, not the
// team lead's at 1.
Node life_states() {
  return StateHolder({
      {"state", bind("if item.is_dead then \"dead\" else if item.show_team_lead then \"team_lead\" "
                     "else \"alive\"")},
      StateList({
          {"dead", life("/client_ext/sprites/battle/markers_dead.sprite", 0.7, COLOR.WHITE_ALPHA_05,
                        COLOR.WHITE_ALPHA_075)},
          {"team_lead", life("/client_ext/sprites/battle/markers_team_lead.sprite", 1, COLOR.WHITE,
                             COLOR.WHITE)},
          {"alive", life("/client_ext/sprites/battle/markers.sprite", 1, COLOR.WHITE, COLOR.WHITE)},
      }),
  });
}

// `color` is the name of a state variable, not a colour. Both layers read the same `icon` and
// `size`, so a life change switches them together.
Node picture(int frame, const char* color, const Value& inherit) {
  return texture_rect({
      {"sprite", state_var("icon")},
      {"atlas", BATTLE_ATLAS},
      {"frame", frame},
      {"color", state_var(color)},
      {"color_inherit", inherit},
  })({
      Size({{"content", state_var("size")}}),
  });
}

}  // namespace

Node marker() {
  return control()({
      {"name", "map_marker"},
      Size({{"max_child", 1}}),
      Visibility({{"visible", bind("item.show_map_marker && item.visible")}}),
      DBContext(),
      MapMarker({
          {"name", "marker"},
          {"object", bind("item.source_transform")},
          {"rotate", bind("item.is_dead == false && item.show_team_lead == false")},
          {"radar_center", bind("(item.is_observable_by_player || (item.is_player && "
                                "item.is_active && item.is_dead == false))")},
      }),
      relation_states(),
      life_states(),
      Colorize({{"color", state_var("color")}}),
      picture(0, "base_color", ColorInherit.MULTIPLY),
      picture(1, "outline_color", ColorInherit.OVERWRITE),
      battle_color_radial({{"color", COLOR.BLACK_ALPHA_075}})({
          Visibility({{"visible", bind("item.show_bomb")}}),
          Size({{"fixed", 10}}),
          Anchor({{"center", 0}}),
      }),
  });
}

namespace {
const PrototypeRegistration registration{MARKER_KEY, &marker};
}  // namespace

}  // namespace ui::battle::map
