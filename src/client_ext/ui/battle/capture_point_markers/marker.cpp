/*
 * Builds the marker that follows a capture point in the world and registers it under its key. The
 * root control runs the WorldMarker and exposes it as `marker`; the gauge, the arrow and the text
 * column below it bind to that and to `item`. Live choices pass through StateHolders, whose
 * entries are read back with `state_var`, so variable names must agree on both sides. The arrow
 * travels into the gauge as its `bg_content`, and the text column is added as a child.
 */
#include "client_ext/ui/battle/capture_point_markers/marker.hpp"

#include <numbers>
#include <string>

#include "client_ext/ui/battle/capture_point_attack_or_defend.hpp"
#include "client_ext/ui/battle/capture_point_progress.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::capture_point_markers {

namespace {

// The sizes below derive from this style table, so gauge, arrow and text move together. Were
// CAPTURE_POINT_SIZE 40 and the indent 10, SIDE would be 52, the arrow 72 by 62 and the text
// offset 57.
const auto& CM = S.CAPTURE_MARKER;
// The gauge is 1.3 capture point squares; the arrow reaches the indent beyond it on both sides.
const double SIDE = CM.CAPTURE_POINT_SIZE * 1.3;
const double ARROW_LENGTH = SIDE + 2 * CM.CAPTURE_POINT_INDENT_TO_BORDER;
const double ARROW_THICKNESS = SIDE + 10;
const double TEXT_OFFSET = SIDE + 5;
constexpr double PI = std::numbers::pi;

// Supplies the two border settings that the WorldMarker in `marker()` reads, so it has to stay on
// that same control. A point that may show while off screen is held away from the edge by the
// indent, which is the distance the arrow reaches beyond the gauge; other points get no indent.
Node border_indent_holder() {
  return StateHolder({
      {"state", bind("if item.show_out_screen then \"with_border_indent\" "
                     "else \"no_border_indent\"")},
      StateList({
          {"with_border_indent", StateEntry({{"border_indent", CM.CAPTURE_POINT_INDENT_TO_BORDER},
                                             {"indent_safe_area", true}})},
          {"no_border_indent", StateEntry({{"border_indent", 0}, {"indent_safe_area", false}})},
      }),
  });
}

// Two holders work side by side: the first sets `angle` and `shown`, the second `fill_color`, so
// neither hides the other's variables. The snap tests run in order, so in a corner with both
// `left_snap` and `top_snap` set the arrow takes the left entry. The sprite points left at angle
// 0, and the other angles turn it from there about its centre, which keeps the tip equally far
// from the gauge on each side.
Node border_arrow() {
  // "none" gets an angle too, although it is hidden, so that `angle` has a value in each state.
  auto direction = [](double angle, bool shown) {
    return StateEntry({{"angle", angle}, {"shown", shown}});
  };
  return control()({
      {"name", "border_arrow_holder"},
      Anchor({{"center", 0}}),
      control()({
          {"name", "border_arrow"},
          StateHolder({
              {"state", bind("if marker.left_snap then \"left\" "
                             "else if marker.right_snap then \"right\" "
                             "else if marker.top_snap then \"top\" "
                             "else if marker.bottom_snap then \"bottom\" else \"none\"")},
              StateList({
                  {"left", direction(0, true)},
                  {"right", direction(PI, true)},
                  {"top", direction(PI / 2, true)},
                  {"bottom", direction(-PI / 2, true)},
                  {"none", direction(0, false)},
              }),
          }),
          StateHolder({
              {"state", bind("if item.actual_owner_team_id == TeamIdConstantsUI.NONE "
                             "then \"neutral\" "
                             "else if item.is_player_team_owned then \"variant1\" "
                             "else \"variant2\"")},
              StateList({
                  {"variant1", StateEntry({{"fill_color", CM.CAPTURE_POINT_ALLY_COLOR}})},
                  {"variant2", StateEntry({{"fill_color", CM.CAPTURE_POINT_ENEMY_COLOR}})},
                  {"neutral", StateEntry({{"fill_color", COLOR.WHITE}})},
              }),
          }),
          Size({{"hfixed", ARROW_LENGTH}, {"vfixed", ARROW_THICKNESS}}),
          Anchor({{"center", 0}}),
          Pivot({{"pivot", Vec2{0.5, 0.5}}}),
          Angle({{"angle", state_var("angle")}}),
          TextureRect({{"sprite", "/client_ext/sprites/battle/border_arrow.sprite"},
                       {"draw_mode", DrawMode.STRETCH_BOTH},
                       {"color", state_var("fill_color")}}),
          Visibility({{"visible", state_var("shown")}}),
      }),
  });
}

// `content` is expression source, not literal text. The returned node can be called again to add
// parts, which is how the countdown rows get their visibility; the distance row adds none and
// shows whenever the column does.
Node row_text(std::string_view name, const std::string& content) {
  return text({{"text", bind(content)},
               {"font", CM.CAPTURE_POINT_FONT},
               {"use_fastpath", true},
               {"shadow_color", COLOR.BLACK_ALPHA_05},
               {"material_path", MATERIALS.TEXTURE}})({
      {"name", name},
      Size({{"hcontent", 1}, {"vfixed", CM.CAPTURE_POINT_TEXT_VSIZE}}),
      Anchor({{"hcenter", 0}}),
      Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
  });
}

// TEXT_OFFSET is SIDE plus 5, so the column starts 5 beyond the gauge, measured from the leading
// or the trailing end. Text moves above the gauge when the marker is snapped to the bottom edge,
// where a column underneath would run off the screen.
Node text_column() {
  return vbox()({
      {"name", "text_column"},
      StateHolder({
          {"state", bind("if item.show_out_screen && marker.bottom_snap then \"text_on_top\" "
                         "else \"text_on_bottom\"")},
          StateList({
              {"text_on_top", StateEntry({{"text_anchor", PositionAnchor.TRAILING}})},
              {"text_on_bottom", StateEntry({{"text_anchor", PositionAnchor.LEADING}})},
          }),
      }),
      Size({{"hmax_child", 1}, {"vchildren_sum", 1}}),
      Position({{"units", PositionUnits.POINTS},
                {"x_anchor", PositionAnchor.CENTER},
                {"x_value", 0},
                {"y_anchor", state_var("text_anchor")},
                {"y_value", TEXT_OFFSET}}),
      capture_point_attack_or_defend()({
          Size({{"hcontent", 1}, {"vfixed", CM.CAPTURE_POINT_TEXT_VSIZE}}),
          Anchor({{"hcenter", 0}}),
          Align({{"align", Alignment.CENTER | Alignment.MIDDLE}}),
      }),
      row_text("deactivation_cd", "format(\"{:.1f}\", [item.deactivation_cd_s])")({
          Visibility({{"visible", bind("item.show_deactivation_cd")}}),
      }),
      row_text("activation_cd",
               "format_tr(\"capture_point_active_in\", "
               "[format(\"{:.1f}\", [item.activation_cd_s])])")({
          Visibility({{"visible", bind("item.show_activation_cd")}}),
      }),
      row_text("distance", "item.distance_str"),
  });
}

// The icon and the label exclude each other, since their conditions are the truthy and the falsy
// test of the same `item.icon`. The state has two outcomes, so a point without an owner takes the
// variant2 colour here, while the arrow turns white for it.
Node gauge() {
  return capture_point_progress({
      {"progress", bind("item.progress")},
      {"state", bind("if item.is_player_team_owned then \"variant1\" else \"variant2\"")},
      {"variant1_color", CM.CAPTURE_POINT_ALLY_COLOR},
      {"variant2_color", CM.CAPTURE_POINT_ENEMY_COLOR},
      {"background_color", CM.CAPTURE_POINT_BACKGROUND_COLOR},
      {"background_contour_color", CM.CAPTURE_POINT_CONTOUR_BACKGROUND_COLOR},
      {"contour_sprite", "/client_ext/sprites/battle/circle.sprite"},
      {"label_text", bind("item.description")},
      {"label_font", CM.CAPTURE_POINT_FONT},
      {"icon", bind("item.icon")},
      {"show_icon", bind("truthy(item.icon)")},
      {"show_label", bind("falsy(item.icon)")},
      {"bg_content", border_arrow()},
  })({
      {"name", "capture_point_marker"},
      Size({{"fixed", SIDE}}),
      Visibility({{"visible", bind("marker.on_screen || item.show_out_screen")}}),
      text_column(),
  });
}

}  // namespace

Node marker() {
  // `keep_on_screen` is set for each point, so it is the gauge's own visibility that hides points
  // not meant to show while off screen. The marker shrinks from scale 1.4 at distance 15 to 0.7 at
  // 50. DBExpose and the exposing DBContext have to stay together here, because the children's
  // bindings name `marker`.
  return control()({
      border_indent_holder(),
      Visibility({{"visible", bind("item.visible && item.is_being_captured_by_player == false")}}),
      Colorize({{"color_inherit", ColorInherit.MULTIPLY}}),
      DBExpose({{"name", "marker"}, {"component_type", "WorldMarker"}}),
      DBContext({{"expose_to_children", true}}),
      WorldMarker({{"transform", bind("item.source_transform")},
                   {"keep_on_screen", true},
                   {"border_indent", state_var("border_indent")},
                   {"indent_safe_area", state_var("indent_safe_area")},
                   {"scale_start_distance", 15},
                   {"scale_end_distance", 50},
                   {"start_scale", 1.4},
                   {"end_scale", 0.7}}),
      gauge(),
  });
}

namespace {
// The overlay's list names this marker by MARKER_KEY and does not call `marker()`, so it depends
// on this registration.
const PrototypeRegistration registration{MARKER_KEY, &marker};
}

}  // namespace ui::battle::capture_point_markers
