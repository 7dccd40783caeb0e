/*
 * Builds the marker as one tree with two alternative looks, the column over the avatar and the
 * small edge marker, and lets state holders choose between them. Bindings read the entity `item`
 * and the exposed world marker `marker`; holders at the root turn these into the state variables
 * `on_screen`, `off_screen`, `border_color` and `marker_color`, which the nested builders use for
 * visibility and tint. A nested builder therefore works only below a control that declares the
 * variables it reads.
 */
#include "client_ext/ui/battle/avatar_markers/marker.hpp"

#include <string>

#include "client_ext/ui/battle/avatar_markers/debuff.hpp"
#include "client_ext/ui/battle/avatar_markers/marker_bar.hpp"
#include "client_ext/ui/battle/avatar_markers/ping_reaction.hpp"
#include "client_ext/ui/battle/shared/outlined_icon.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::avatar_markers {

namespace {

constexpr std::string_view CROWN_SPRITE = "/client_ext/sprites/battle/markers_team_lead.sprite";
const auto& AM = S.AVATAR_MARKER;

// The four roles, in the order they are tested.
const std::string ROLE =
    "if item.is_player then \"player\" else if item.is_squadmate then \"squadmate\" "
    "else if item.is_teammate then \"teammate\" else \"enemy\"";

// Either flag shows the icon block and the reactions row.
const std::string MARKED = "(item.show_marker || item.show_squad)";

// At most one of the two flags is true, so the looks never show together. Being on screen wins; an
// avatar off screen without `show_out_screen` falls to "hidden", which turns both looks off.
Node placement_holder() {
  auto entry = [](bool on, bool off) {
    return StateEntry({{"on_screen", on}, {"off_screen", off}});
  };
  return StateHolder({
      {"state", bind("if marker.on_screen then \"on_screen\" "
                     "else if item.show_out_screen then \"off_screen\" else \"hidden\"")},
      StateList({
          {"on_screen", entry(true, false)},
          {"off_screen", entry(false, true)},
          {"hidden", entry(false, false)},
      }),
  });
}

// The first matching role wins, so a player's own avatar that also counts as a teammate takes the
// ME colours. A new role needs a branch in `ROLE` and an entry both here and in `death_marker`.
Node role_holder() {
  auto entry = [](Color border, Color icon) {
    return StateEntry({{"border_color", border}, {"marker_color", icon}});
  };
  return StateHolder({
      {"state", bind(ROLE)},
      StateList({
          {"player", entry(AM.BORDER_ME_COLOR, AM.ICON_ME_COLOR)},
          {"squadmate", entry(AM.BORDER_SQUADMATE_COLOR, AM.ICON_SQUADMATE_COLOR)},
          {"teammate", entry(AM.BORDER_ALLY_COLOR, AM.ICON_ALLY_COLOR)},
          {"enemy", entry(AM.BORDER_ENEMY_COLOR, AM.ICON_ENEMY_COLOR)},
      }),
  });
}

// The crown in the role's colour (its outline keeps its own), at the sprite's natural size.
Node team_lead_crown() {
  // No anchor is set here because the crown is used in both looks; each caller adds the one that
  // suits its parent.
  return outlined_icon(
      {{"sprite", CROWN_SPRITE}, {"content", 1}, {"icon_color", state_var("marker_color")}})({
      {"name", "team_lead_crown"},
      Visibility({{"visible", bind("truthy(item.show_team_lead)")}}),
  });
}

// The square and the crown test `show_team_lead` with opposite conditions, so one of them stands
// at the edge and never both.
Node off_screen_marker() {
  return control()({
      {"name", "off_screen_marker"},
      Size({{"max_child", 1}}),
      Colorize({{"color_inherit", ColorInherit.MULTIPLY}}),
      Visibility({{"visible", state_var("off_screen")}}),
      color_rect({{"color", state_var("border_color")}})({
          {"name", "edge_square"},
          Size({{"fixed", 10}}),
          Anchor({{"center", 0}}),
          Visibility({{"visible", bind("falsy(item.show_team_lead)")}}),
      }),
      team_lead_crown()({Anchor({{"center", 0}})}),
  });
}

// `MARKED` brings its own parentheses, so the `is_dead` test applies to both of its flags. The
// filter keeps only events whose `pinger_id` is this avatar's player; without it each marker would
// take everybody's reactions. The row's colour tints the icon because `ping_reaction` multiplies
// its own colour by the inherited one.
Node reactions() {
  return hbox({{"static_spacing", 2}})({
      {"name", "reactions"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      AnimateLayout({{"duration", 0.2}}),
      Colorize({{"color", state_var("marker_color")}}),
      Visibility({{"visible", bind(MARKED + " && item.is_dead == false")}}),
      EventRepeater({{"world", "BattleWorld"},
                     {"event_type", "PingUIReactionEvent"},
                     {"filter", expr("pinger_id == item.player_id")},
                     {"max_children", 1},
                     {"prototype_key", PING_REACTION_KEY},
                     {"recycle_controls", true},
                     {"preload_controls_count", 1}}),
  });
}

// Sized by its content and never wrapped, so the row around it can add up the real widths of the
// tag and the name.
Node name_text(std::string_view name, const Value& content, const FontSpec& font, Color shadow) {
  return text({{"text", content},
               {"font", font},
               {"shadow_color", shadow},
               {"word_wrap", false},
               {"use_fastpath", true},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", name},
      Size({{"content", 1}}),
      Anchor({{"vcenter", 0}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
  });
}

// The line takes the full width, while the inner row is only as wide as its texts and is centred
// in the line. A tag "ABC" gives "[ABC] ", whose trailing space parts it from the name; a missing
// tag gives an empty text, so no empty brackets appear.
Node nickname_line() {
  return control()({
      {"name", "nickname_line"},
      Size({{"hfill", 1}, {"vfixed", AM.NICK_HEIGHT}}),
      Visibility({{"visible", bind("item.show_nickname")}}),
      hbox()({
          {"name", "nickname_row"},
          Size({{"hchildren_sum", 1}, {"vfill", 1}}),
          Anchor({{"hcenter", 0}}),
          name_text("clan_tag",
                    bind("if truthy(item.clan_tag) then format(\"[{}] \", [item.clan_tag]) "
                         "else \"\""),
                    AM.CLAN_TAG_FONT, AM.CLAN_TAG_SHADOW_COLOR),
          name_text("nickname", bind("item.nickname"), AM.NICK_FONT, AM.NICK_SHADOW_COLOR),
      }),
  });
}

// A dead avatar counts as "loading" whatever its `ability_state`; for a living one, any state
// other than 0 is "ready". Size and visibility of both states come from the styles.
Node ult_highlight() {
  auto entry = [](double size, bool visible) {
    return StateEntry({{"ult_size", size}, {"visible", visible}});
  };
  return texture_rect({{"sprite", "/client_ext/sprites/battle/ulta.sprite"},
                       {"frame", 0},
                       {"draw_mode", DrawMode.FILL}})({
      {"name", "ult_highlight"},
      StateHolder({
          {"state", bind("if item.is_dead || item.ability_state == 0 then \"loading\" "
                         "else \"ready\"")},
          StateList({
              {"loading", entry(AM.ULT_LOADING_SIZE, AM.ULT_LOADING_VISIBLE)},
              {"ready", entry(AM.ULT_READY_SIZE, AM.ULT_READY_VISIBLE)},
          }),
      }),
      Size({{"content", state_var("ult_size")}}),
      Anchor({{"center", 0}}),
      Visibility({{"visible", state_var("visible")}}),
  });
}

// `personal_score` is set by the holder in `marker_icon`, so this text must stay inside that
// control. The format rounds to a whole number, so 12.7 reads "13", and the fitting mode lets a
// long score shrink between the side margins.
Node team_lead_score() {
  return text({{"text", bind("format(\"{:.0f}\", [item.team_lead_score])")},
               {"font", AM.NICK_FONT},
               {"word_wrap", false},
               {"use_fastpath", true},
               {"fitting", TextFitting.REDUCE},
               {"color_inherit", ColorInherit.OVERWRITE},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", "team_lead_score"},
      Size({{"vcontent", 1}}),
      Anchor({{"left", 1}, {"right", 1}, {"vcenter", -2}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      Visibility({{"visible", state_var("personal_score")}}),
  });
}

// "alive" is the look for each game mode other than "team_lead", not a test of life. The
// visibility binding makes that test, so the icon gives way to `death_marker` once `item.is_dead`
// is true.
Node marker_icon() {
  auto entry = [](std::string_view icon, Color fill, double content, bool score) {
    return StateEntry({{"icon", icon},
                       {"icon_color", fill},
                       {"outline_color", COLOR.WHITE},
                       {"content", content},
                       {"personal_score", score}});
  };
  return control()({
      {"name", "icon"},
      StateHolder({
          {"state", bind("if battle.game_mode == \"team_lead\" then \"team_lead\" else \"alive\"")},
          StateList({
              {"team_lead", entry("/client_ext/sprites/battle/markers_team_lead_plate.sprite",
                                  COLOR.WHITE_ALPHA_05, 1, true)},
              {"alive",
               entry("/client_ext/sprites/battle/markers.sprite", COLOR.WHITE, 0.9, false)},
          }),
      }),
      Size({{"max_child", 1}}),
      Anchor({{"center", 0}}),
      Colorize({{"color", state_var("marker_color")}}),
      Visibility({{"visible", bind("item.is_dead == false")}}),
      outlined_icon({{"sprite", state_var("icon")},
                     {"atlas", BATTLE_ATLAS},
                     {"content", state_var("content")},
                     {"icon_color", state_var("icon_color")},
                     {"outline_color", state_var("outline_color")}})({
          {"name", "marker_icon"},
          Anchor({{"center", 0}}),
          team_lead_score(),
      }),
  });
}

// Shown only while its animation runs: both states scale it to nothing. "hidden" is assumed
// before the first state, so a marker made for an avatar already dead plays it too.
Node death_marker() {
  const Value none = Vec2{0, 0};
  // Sets `marker_color` again for this subtree: the death picture takes the MARKER colours, while
  // the icon takes the ICON colours from `role_holder`.
  auto role = [](Color c) { return StateEntry({{"marker_color", c}}); };
  // At 250 points the control reaches 99.5 points beyond each side of the 51-point icon block, yet
  // does not widen it, as the block's size is fixed. The central pivot keeps the picture centred
  // on the icon while the animation scales it.
  return control()({
      {"name", "death_marker"},
      StateHolder({
          {"state", bind("if item.is_dead then \"visible\" else \"hidden\"")},
          {"previous_state", "hidden"},
          StateList({
              {"hidden", StateEntry({{"scale", none}})},
              {"visible", StateEntry({{"scale", none}})},
              StateTransition(
                  {{"from", "hidden"}, {"to", "visible"}, {"animation", DEATH_ANIMATION}}),
          }),
      }),
      StateHolder({
          {"state", bind(ROLE)},
          StateList({
              {"player", role(AM.MARKER_ME_COLOR)},
              {"squadmate", role(AM.MARKER_SQUADMATE_COLOR)},
              {"teammate", role(AM.MARKER_ALLY_COLOR)},
              {"enemy", role(AM.MARKER_ENEMY_COLOR)},
          }),
      }),
      Size({{"fixed", 250}}),
      Anchor({{"center", 0}}),
      Pivot({{"pivot", Vec2{0.5, 0.5}}}),
      Scale({{"scale", state_var("scale")}}),
      Visibility({{"visible", bind("item.is_dead")}}),
      texture_rect({{"sprite", "/client_ext/sprites/battle/markers_dead.sprite"},
                    {"frame", 0},
                    {"color", state_var("marker_color")}})({
          {"name", "death_fill"},
          Size({{"fill", 1}}),
      }),
      texture_rect({{"sprite", "/client_ext/sprites/battle/markers_dead.sprite"},
                    {"atlas", BATTLE_ATLAS},
                    {"frame", 1}})({
          {"name", "death_outline"},
          Size({{"fill", 1}}),
      }),
  });
}

// Later children are drawn over earlier ones: the highlight lies beneath the icon and the death
// picture on top. The fixed size keeps the layout steady while those parts change size. The
// player's own avatar gets no icon block, though its role colour still tints the crown and the
// reactions.
Node icon_block() {
  return control()({
      {"name", "marker"},
      Size({{"fixed", 51}}),
      Anchor({{"hcenter", 0}}),
      Visibility({{"visible", bind(MARKED + " && item.is_player == false")}}),
      ult_highlight(),
      marker_icon(),
      death_marker(),
  });
}

// Stands after the icon block, outside the width the row takes for itself, so showing or hiding it
// does not move the icon.
Node bomb_marker() {
  return control()({
      {"name", "bomb_marker"},
      Size({{"fixed", 16}}),
      Anchor({{"hcenter", 0}}),
      ColorRadial({{"color", COLOR.BLACK_ALPHA_075}}),
      Visibility({{"visible", bind("item.show_bomb")}}),
  });
}

// Each element of `item.debuffs` becomes the `item` of its own `debuff` control, hiding the
// avatar's `item` there; that is why the prototype binds plain `item` as its frame.
Node debuffs() {
  return hbox({{"static_spacing", 2}})({
      {"name", "debuffs_container"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"vcenter", 0}}),
      Visibility({{"visible", bind("item.show_debuffs")}}),
      DBForEach({{"expression", expr("item.debuffs")},
                 {"prototype_key", DEBUFF_KEY},
                 {"recycle_controls", true},
                 {"preload_controls_count", 2}}),
  });
}

// The row takes its width from the icon block; the dot and the debuffs follow beyond it.
Node marker_row() {
  // Summing the children instead would shift the icon whenever the dot appears: 51 and 16 points
  // make a row of at least 67, whose centre lies 8 points or more to the right of the icon's
  // centre. `icon_block` must stay the first child for this to hold.
  return hbox()({
      {"name", "marker_row"},
      Size({{"hfirst_child", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}}),
      Colorize({{"color_inherit", ColorInherit.MULTIPLY}}),
      icon_block(),
      bomb_marker(),
      debuffs(),
  });
}

// The children run from top to bottom, so the reaction stands highest and the icon row lowest.
Node on_screen_marker() {
  return vbox({{"static_spacing", 2}})({
      {"name", "on_screen_marker"},
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Colorize({{"color_inherit", ColorInherit.MULTIPLY}}),
      Visibility({{"visible", state_var("on_screen")}}),
      reactions(),
      team_lead_crown()({Anchor({{"hcenter", 0}})}),
      nickname_line(),
      marker_row(),
  });
}

}  // namespace

// Both holders sit at the root so that either look can read their variables. `DBExpose` publishes
// the `WorldMarker` component as `marker`, the name `placement_holder` tests for `on_screen`.
// Keeping the marker on screen, 20 points in from the border, gives the edge look its place while
// the avatar is out of view.
Node marker() {
  return control()({
      {"name", "avatar_marker"},
      placement_holder(),
      role_holder(),
      Size({{"hmax_child", 1}, {"vmax_child", 1}}),
      ParticleReset(),
      DBExpose({{"name", "marker"}, {"component_type", "WorldMarker"}}),
      Visibility({{"visible", bind("item.visible")}}),
      WorldMarker({{"transform", bind("item.source_transform")},
                   {"keep_on_screen", true},
                   {"border_indent", 20},
                   {"indent_safe_area", false}}),
      off_screen_marker(),
      on_screen_marker(),
  });
}

namespace {
// Hands over the builder's address, so the tree is not built on this line. Objects in one source
// file are initialised in order, so `ROLE` and `MARKED` above already exist at this point.
const PrototypeRegistration registration{MARKER_KEY, &marker};
}

}  // namespace ui::battle::avatar_markers
