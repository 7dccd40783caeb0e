/*
 * Builds a ping's marker in the world from three state holders that work side by side. The appear
 * holder animates scales, opacities and the text offset; the colour holder tints by who pinged;
 * the placement holder rearranges the parts when the marker snaps to a screen edge. The drawing
 * parts hold no logic of their own beyond the confirmation count and read the holders' variables
 * by name, so a variable renamed in a holder must be renamed in the parts too.
 */
#include "client_ext/ui/battle/ping_markers/marker.hpp"

#include "client_ext/ui/battle/shared/item_world_marker.hpp"
#include "client_ext/ui/battle/styles.hpp"
#include "client_ext/ui/fonts.hpp"
#include "client_ext/ui/stdlib.hpp"
#include "runtime/registry/registry.hpp"

namespace ui::battle::ping_markers {

namespace {

constexpr std::string_view PIN_SPRITE = "/client_ext/sprites/battle/ping_marker.sprite";
constexpr std::string_view POINT_SPRITE = "/client_ext/sprites/battle/ping_marker_point.sprite";
constexpr std::string_view CIRCLE_SPRITE = "/client_ext/sprites/battle/ping_marker_circle.sprite";
constexpr std::string_view CONFIRM_SPRITE = "/client_ext/sprites/battle/ping_affirm.sprite";

// A new ping drops in: the pin shrinks onto the point while it fades in, the ring grows and
// fades out, the dot and the text fade in, the text sliding toward the point.
Node appear_holder() {
  // Starting with "hidden" as the previous state and "shown" as the current one makes the
  // transition apply to a new marker. The text offset runs from 40 to 15, a slide of 25 points,
  // while the ring grows from 0.4 to 2. `dot_scale` is 1 in both states, so the dot only fades.
  return StateHolder({
      {"name", "animation"},
      {"previous_state", "hidden"},
      {"state", "shown"},
      StateList({
          {"hidden", StateEntry({
                         {"pin_color", COLOR.TRANSPARENT_WHITE},
                         {"pin_scale", Vec2{2, 2}},
                         {"circle_color", COLOR.WHITE},
                         {"circle_scale", Vec2{0.4, 0.4}},
                         {"dot_color", COLOR.TRANSPARENT_WHITE},
                         {"dot_scale", Vec2{1, 1}},
                         {"text_color", COLOR.TRANSPARENT_WHITE},
                         {"text_offset", 40},
                     })},
          {"shown", StateEntry({
                        {"pin_color", COLOR.WHITE},
                        {"pin_scale", Vec2{1, 1}},
                        {"circle_color", COLOR.TRANSPARENT_WHITE},
                        {"circle_scale", Vec2{2, 2}},
                        {"dot_color", COLOR.WHITE},
                        {"dot_scale", Vec2{1, 1}},
                        {"text_color", COLOR.WHITE},
                        {"text_offset", 15},
                    })},
          StateTransition({{"from", "hidden"}, {"to", "shown"}, {"animation", APPEAR_ANIMATION}}),
      }),
  });
}

// Supplies `color` to the Colorize on the drawing control; the pin, dot, ring and text multiply
// their own colours with it, which leaves their fades to the appear holder.
Node color_holder() {
  return StateHolder({
      {"state", bind("item.color_state")},
      StateList({
          {"me", StateEntry({{"color", rgba(0xFFD800FF)}})},
          {"squadmate", StateEntry({{"color", S.KILLFEED.CELL.SQUADMATE_COLOR}})},
          {"teammate", StateEntry({{"color", S.KILLFEED.CELL.TEAMMATE_COLOR}})},
      }),
  });
}

// The state entry of a placement: the text origin switched onto the sides named, the text
// aligned toward the same edge.
Node placement(bool full_visible, double point_offset,
               std::initializer_list<std::string_view> sides, EnumValue text_align) {
  // All six anchor flags are written, not just the ones named, so that each placement fully
  // replaces the last. For {"top", "hcenter"}, `text_anchor_top` and `text_anchor_hcenter` become
  // true and the other four false. A name in `sides` that matches none of the six is ignored
  // without an error.
  Record vars{{"full_visible", full_visible}, {"point_offset", point_offset}};
  for (std::string_view side : {"top", "bottom", "left", "right", "hcenter", "vcenter"}) {
    bool on = false;
    for (std::string_view s : sides) on = on || s == side;
    vars.set("text_anchor_" + std::string(side), on);
  }
  vars.set("text_align", text_align);
  return StateEntry(vars);
}

// The edges are tested in order, so a marker snapped both to the top and to the left counts as
// "off_screen_top"; with no snap flag set it falls back to "on_screen". Off screen, `full_visible`
// hides the pin and the confirmations, and the offset of 0 brings the dot, ring and text down to
// the marker's point. The text is then anchored to the snapped edge, which makes it extend into
// the screen.
Node placement_holder() {
  return StateHolder({
      {"state", bind("if marker.on_screen then \"on_screen\" "
                     "else if marker.top_snap then \"off_screen_top\" "
                     "else if marker.bottom_snap then \"off_screen_bottom\" "
                     "else if marker.left_snap then \"off_screen_left\" "
                     "else if marker.right_snap then \"off_screen_right\" "
                     "else \"on_screen\"")},
      StateList({
          {"on_screen",
           placement(true, 36, {"bottom", "hcenter"}, Alignment.CENTER | Alignment.BOTTOM)},
          {"off_screen_top",
           placement(false, 0, {"top", "hcenter"}, Alignment.CENTER | Alignment.TOP)},
          {"off_screen_bottom",
           placement(false, 0, {"bottom", "hcenter"}, Alignment.CENTER | Alignment.BOTTOM)},
          {"off_screen_left",
           placement(false, 0, {"left", "vcenter"}, Alignment.LEFT | Alignment.MIDDLE)},
          {"off_screen_right",
           placement(false, 0, {"right", "vcenter"}, Alignment.RIGHT | Alignment.MIDDLE)},
      }),
  });
}

// The pin stands on the point: its pivot counts in layout, so the default position rule puts
// its bottom centre on the drawing control's origin, the marker's screen point.
Node pin() {
  // The bottom-centre pivot also keeps the tip on the point while the scale runs from 2 to 1.
  return texture_rect({{"sprite", PIN_SPRITE},
                       {"pivot", Vec2{0.5, 1}},
                       {"respect_in_layout", true},
                       {"color", state_var("pin_color")},
                       {"color_inherit", ColorInherit.MULTIPLY}})({
      {"name", "pin"},
      Position(),
      Scale({{"scale", state_var("pin_scale")}}),
      Visibility({{"visible", state_var("full_visible")}}),
  });
}

// `color` and `scale` are names of state variables, which lets the dot and the ring share this
// builder and still animate apart. The centre pivot makes the ring grow evenly to all sides.
Node centred_picture(std::string_view name, std::string_view sprite, std::string_view color,
                     std::string_view scale) {
  return texture_rect({{"sprite", sprite},
                       {"pivot", Vec2{0.5, 0.5}},
                       {"color", state_var(std::string(color))},
                       {"color_inherit", ColorInherit.MULTIPLY}})({
      {"name", name},
      Anchor({{"center", 0}}),
      Scale({{"scale", state_var(std::string(scale))}}),
  });
}

// Every anchor always has a value, and the `_enabled` flags decide which ones count, so a change
// of placement needs no rebuilding. The four edges share one animated offset, so the text slides
// in from whichever edge is enabled. On screen it comes to rest 36 + 15 = 51 points above the
// marker's point.
Node text_origin() {
  const Value offset = state_var("text_offset");
  return control()({
      {"name", "text_origin"},
      Anchor({
          {"top", offset},
          {"bottom", offset},
          {"left", offset},
          {"right", offset},
          {"hcenter", 0},
          {"vcenter", 0},
          {"top_enabled", state_var("text_anchor_top")},
          {"bottom_enabled", state_var("text_anchor_bottom")},
          {"left_enabled", state_var("text_anchor_left")},
          {"right_enabled", state_var("text_anchor_right")},
          {"hcenter_enabled", state_var("text_anchor_hcenter")},
          {"vcenter_enabled", state_var("text_anchor_vcenter")},
      }),
      text({{"text", bind("item.text")},
            {"font", fonts.SMALL_BATTLE},
            {"color", state_var("text_color")},
            {"color_inherit", ColorInherit.MULTIPLY},
            {"material_path", MATERIALS.TEXTURE}})({
          {"name", "text"},
          Align({{"align", state_var("text_align")}}),
      }),
  });
}

// The dot, the ring and the text, `point_offset` points above the point.
Node point() {
  return control()({
      {"name", "point"},
      Position({{"units", PositionUnits.POINTS},
                {"x_anchor", PositionAnchor.CENTER},
                {"y_anchor", PositionAnchor.TRAILING},
                {"y_value", state_var("point_offset")}}),
      centred_picture("dot", POINT_SPRITE, "dot_color", "dot_scale"),
      centred_picture("ring", CIRCLE_SPRITE, "circle_color", "circle_scale"),
      text_origin(),
  });
}

// This row hangs on the drawing control, not on point(), so its 73 points are measured from the
// marker's point and do not follow `point_offset`. With a count of 0 neither part shows, with 1
// only the icon, and from 2 the icon and the number.
Node confirmations() {
  return hbox({{"static_spacing", 3}})({
      {"name", "confirmations"},
      Size({{"hchildren_sum", 1}, {"vmax_child", 1}}),
      Anchor({{"hcenter", 0}, {"bottom", 73}}),
      Visibility({{"visible", state_var("full_visible")}}),
      texture_rect({{"sprite", CONFIRM_SPRITE},
                    {"draw_mode", DrawMode.FIT},
                    {"material", MATERIALS.TEXTURE}})({
          {"name", "confirm_icon"},
          Size({{"fixed", 20}}),
          Anchor({{"vcenter", 0}}),
          Visibility({{"visible", bind("item.confirm_count > 0")}}),
      }),
      text({{"text", bind("int(item.confirm_count)")},
            {"font", fonts.SMALL_BATTLE},
            {"material_path", MATERIALS.TEXTURE}})({
          {"name", "confirm_count"},
          Anchor({{"vcenter", 0}}),
          Visibility({{"visible", bind("item.confirm_count > 1")}}),
      }),
  });
}

}  // namespace

// The exposed WorldMarker is what the placement holder reads as `marker`. StateReplay refers to
// the appear holder by its name "animation" and by its two state names, so these must change
// together. The holders sit on the root, above the drawing control, where all the parts can reach
// their variables.
Node marker() {
  return control()({
      DBExpose({{"name", "marker"}, {"component_type", "WorldMarker"}}),
      Scale(),
      Pivot(),
      Position(),
      item_world_marker(),
      appear_holder(),
      StateReplay({{"holder", "animation"}, {"previous", "hidden"}, {"state", "shown"}}),
      color_holder(),
      placement_holder(),
      // Everything is drawn about this point-sized control at the marker's screen point.
      control()({
          {"name", "drawing"},
          Size({{"fixed", 0}}),
          Colorize({{"color", state_var("color")}}),
          pin(),
          point(),
          confirmations(),
      }),
  });
}

namespace {
const PrototypeRegistration registration{MARKER_KEY, &marker};
}

}  // namespace ui::battle::ping_markers
