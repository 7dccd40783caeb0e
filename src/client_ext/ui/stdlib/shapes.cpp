#include "client_ext/ui/stdlib/shapes.hpp"

#include <initializer_list>
#include <numbers>
#include <string>

#include "client_ext/ui/stdlib/align.hpp"
#include "client_ext/ui/stdlib/anchor.hpp"
#include "client_ext/ui/stdlib/color.hpp"
#include "client_ext/ui/stdlib/consts.hpp"
#include "client_ext/ui/stdlib/controls.hpp"
#include "client_ext/ui/stdlib/pivot.hpp"
#include "client_ext/ui/stdlib/prop_checks.hpp"
#include "client_ext/ui/stdlib/size.hpp"
#include "client_ext/ui/stdlib/utils.hpp"
#include "runtime/values/enums/layout.hpp"
#include "ui_std/std/__dsl.hpp"

namespace ui {

namespace {

using namespace prop_checks;

constexpr int kDefaultSegmentCount = 36;

Value or_else(const Value& v, Value fallback) {
  return holds(v) ? v : std::move(fallback);
}

// The first of `keys` whose prop holds, else `fallback`.
Value first_holding(const Record& props, std::initializer_list<const char*> keys,
                    Value fallback = {}) {
  for (const char* k : keys)
    if (holds(props[k])) return props[k];
  return fallback;
}

Node material(const Value& path) {
  return kind_root("Material")({{"path", path}});
}

Node render_batch() {
  return kind_root("RenderBatch")();
}

Node tint(const Record& props) {
  return Colorize({{"color", props["color"]}, {"color_inherit", props["color_inherit"]}});
}

Node white_fill_image() {
  return kind_root("SpriteImage")(
      {{"sprite", Value(WHITE_FILL_SPRITE)}, {"sampler", Sampler.COLOR}});
}

void check_sprite_core(std::string_view builder, const Record& p) {
  check_count(builder, "frame", p["frame"], 0);
  check_enum(builder, "sampler", p["sampler"], Sampler.type);
}

// The sprite image props that `TextureRadial` reads.
Record sprite_core(const Record& p) {
  return {
      {"sprite", p["sprite"]},
      {"frame", or_else(p["frame"], 0)},
      {"sampler", or_else(p["sampler"], Sampler.COLOR)},
  };
}

Node sprite_image(std::string_view builder, const Record& p) {
  check_sprite_core(builder, p);
  Record fields = sprite_core(p);
  fields.merge({
      {"name", p["sprite_comp_name"]},
      {"atlas", p["atlas"]},
      {"key", p["key"]},
      {"flip", p["flip"]},
      {"flop", p["flop"]},
      {"downsampling_mode", p["downsampling_mode"]},
      {"downsampling_fit_mode", p["downsampling_fit_mode"]},
      {"downsampling_multiplier", p["downsampling_multiplier"]},
  });
  return kind_root("SpriteImage")(fields);
}

// Shape, material, tint, optional sprite image, render batch.
List bundle(const Node& shape, const Value& material_path, const Record& props,
            const Value& sprite = {}) {
  return List{shape, material(material_path), tint(props), sprite, render_batch()};
}

Value material_or(const Record& props, std::string_view builder, const Value& fallback) {
  const Value& m = props["material"];
  if (holds(m) && !m.is_live() && !m.is_text())
    fail(builder, "material", "a material asset path", m);
  return or_else(m, fallback);
}

void check_nine_patch_caps(std::string_view builder, const Record& p) {
  for (const char* k : {"left_cap", "right_cap", "top_cap", "bottom_cap", "hcap", "vcap", "cap"})
    check_number(builder, k, p[k]);
}

// Side prop, else `hcap`/`vcap`, else `cap`, else 0.0.
Record caps_with_axis_fallback(const Record& p) {
  return {
      {"left_cap", first_holding(p, {"left_cap", "hcap", "cap"}, 0.0)},
      {"right_cap", first_holding(p, {"right_cap", "hcap", "cap"}, 0.0)},
      {"top_cap", first_holding(p, {"top_cap", "vcap", "cap"}, 0.0)},
      {"bottom_cap", first_holding(p, {"bottom_cap", "vcap", "cap"}, 0.0)},
  };
}

void check_radial(std::string_view builder, const Record& p) {
  check_number(builder, "angle_start", p["angle_start"]);
  check_number(builder, "angle_end", p["angle_end"]);
  check_number(builder, "progress", p["progress"]);
  check_count(builder, "segment_count", p["segment_count"], 1);
}

// Angles and progress are handed on only when given: a radial shape with none of them is a
// full disc.
Record radial_sweep(const Record& p) {
  return {
      {"angle_start", p["angle_start"]},
      {"angle_end", p["angle_end"]},
      {"progress", p["progress"]},
      {"segment_count", or_else(p["segment_count"], kDefaultSegmentCount)},
  };
}

void check_points(std::string_view builder, const Value& points) {
  if (points.is_live()) return;
  if (!holds(points)) fail(builder, "points", "a list of polygon points", points);
  if (!points.is_record() || !points.record().named().empty())
    fail(builder, "points", "a list of polygon points", points);
  const Record::Positional& list = points.record().positional();
  if (list.size() < 3) fail(builder, "points", "a list of at least 3 polygon points", points);
  for (const Value& pt : list) {
    const bool ok = pt.is_vec2() || (pt.is_record() && pt.get("point").is_vec2() &&
                                     (!present(pt.get("offset")) || pt.get("offset").is_vec2()));
    if (!ok) fail(builder, "points", "polygon points (see polygon_point)", pt);
  }
}

void check_tint(std::string_view builder, const Record& p) {
  check_color(builder, "color", p["color"]);
  check_enum(builder, "color_inherit", p["color_inherit"], ColorInherit.type);
}

// The ring of `radial_progress`, drawn with `shape`.
using RadialShape = List (*)(const Record&, const Site&);
Node ring(const Record& props, RadialShape shape) {
  const Site here = Site::current();
  // A lone list in braces would bind as the record itself; Value keeps it one nested entry.
  const Node fill = control()({Value(shape(
      {
          {"color", props["fill_color"]},
          {"angle_start", or_else(props["angle_start"], -std::numbers::pi / 2)},
          {"angle_end", or_else(props["angle_end"], 3 * std::numbers::pi / 2)},
          {"progress", props["progress"]},
      },
      here))});
  if (!holds(props["background_color"])) return fill;
  return control()({
      fill({Size({{"fill", 1}})}),
      shape({{"color", props["background_color"]}}, here),
  });
}

}  // namespace

Value polygon_point(double x, double y, Vec2 offset) {
  return Record{{"point", Vec2{x, y}}, {"offset", offset}};
}

List ColorRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  check_tint("ColorRect", props);
  return bundle(kind_root("RectShape")({{"draw_mode", DrawMode.UNTEXTURED}}),
                material_or(props, "ColorRect", MATERIALS.COLOR), props);
}

List BattleColorRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  check_tint("BattleColorRect", props);
  return bundle(kind_root("RectShape")({{"draw_mode", DrawMode.STRETCH_CENTER}}), MATERIALS.TEXTURE,
                props, white_fill_image());
}

List ColorPolygon(const Record& props, const Site& site) {
  TraceScope frame(site);
  check_points("ColorPolygon", props["points"]);
  check_tint("ColorPolygon", props);
  return bundle(kind_root("PolygonShape")({
                    {"points", props["points"]},
                    {"draw_mode", DrawMode.UNTEXTURED},
                }),
                material_or(props, "ColorPolygon", MATERIALS.COLOR), props);
}

List BattleColorPolygon(const Record& props, const Site& site) {
  TraceScope frame(site);
  check_points("BattleColorPolygon", props["points"]);
  check_enum("BattleColorPolygon", "indices_mode", props["indices_mode"], PolygonIndicesMode.type);
  check_tint("BattleColorPolygon", props);
  return bundle(kind_root("PolygonShape")({
                    {"points", props["points"]},
                    {"indices_mode", props["indices_mode"]},
                    {"draw_mode", DrawMode.STRETCH_CENTER},
                }),
                MATERIALS.TEXTURE, props, white_fill_image());
}

List BlurRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  return List{ColorRect({
      {"color", or_else(props["color"], COLOR.BLUR_HIGH)},
      {"color_inherit", props["color_inherit"]},
      {"material", or_else(props["material"], MATERIALS.BLUR_3D)},
  })};
}

List Chart(const Record& props, const Site& site) {
  TraceScope frame(site);
  for (const char* k : {"x_min", "y_min", "x_max", "y_max", "line_width"})
    check_number("Chart", k, props[k]);
  check_color("Chart", "line_color", props["line_color"]);
  check_tint("Chart", props);
  return bundle(kind_root("LineChart")({
                    {"x_min", or_else(props["x_min"], 0)},
                    {"y_min", or_else(props["y_min"], 0)},
                    {"x_max", or_else(props["x_max"], 1)},
                    {"y_max", or_else(props["y_max"], 1)},
                    {"line_color", or_else(props["line_color"], COLOR.WHITE)},
                    {"line_width", or_else(props["line_width"], 2.0)},
                    {"chart_data", props["chart_data"]},
                }),
                material_or(props, "Chart", MATERIALS.COLOR), props);
}

List ColorNinePatchRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  check_nine_patch_caps("ColorNinePatchRect", props);
  check_enum("ColorNinePatchRect", "tile_mode", props["tile_mode"], NinePatchTileMode.type);
  check_number("ColorNinePatchRect", "stretch_factor", props["stretch_factor"]);
  check_tint("ColorNinePatchRect", props);
  return bundle(kind_root("NinePatchShape")({
                    {"left_cap", first_holding(props, {"left_cap", "cap"})},
                    {"right_cap", first_holding(props, {"right_cap", "cap"})},
                    {"top_cap", first_holding(props, {"top_cap", "cap"})},
                    {"bottom_cap", first_holding(props, {"bottom_cap", "cap"})},
                    {"center_enabled", props["center_enabled"]},
                    {"tile_mode", or_else(props["tile_mode"], NinePatchTileMode.STRETCH)},
                    {"stretch_factor", or_else(props["stretch_factor"], 1.0)},
                }),
                material_or(props, "ColorNinePatchRect", MATERIALS.COLOR), props);
}

List BattleColorNinePatchRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  check_nine_patch_caps("BattleColorNinePatchRect", props);
  check_color("BattleColorNinePatchRect", "edges_color", props["edges_color"]);
  check_color("BattleColorNinePatchRect", "center_color", props["center_color"]);
  check_tint("BattleColorNinePatchRect", props);
  Record fields = caps_with_axis_fallback(props);
  fields.merge({
      {"center_enabled", props["center_enabled"]},
      {"tile_mode", NinePatchTileMode.STRETCH_CENTER},
      {"edges_color", props["edges_color"]},
      {"center_color", props["center_color"]},
  });
  return bundle(kind_root("NinePatchShape")(fields), MATERIALS.TEXTURE, props, white_fill_image());
}

List ColorRadial(const Record& props, const Site& site) {
  TraceScope frame(site);
  check_radial("ColorRadial", props);
  check_tint("ColorRadial", props);
  Record fields = radial_sweep(props);
  fields.set("draw_mode", DrawMode.UNTEXTURED);
  return bundle(kind_root("RadialShape")(fields),
                material_or(props, "ColorRadial", MATERIALS.COLOR), props);
}

List BattleColorRadial(const Record& props, const Site& site) {
  TraceScope frame(site);
  constexpr std::string_view b = "BattleColorRadial";
  check_radial(b, props);
  check_tint(b, props);
  check_enum(b, "form_mode", props["form_mode"], RadialFormMode.type);
  check_number(b, "border", props["border"]);
  check_color(b, "border_color", props["border_color"]);
  check_color(b, "fill_color", props["fill_color"]);
  check_count(b, "sectors_count", props["sectors_count"], 1);
  check_number(b, "sectors_padding", props["sectors_padding"]);
  check_number(b, "sectors_spacing", props["sectors_spacing"]);
  Record fields = radial_sweep(props);
  fields.merge({
      {"draw_mode", DrawMode.STRETCH_CENTER},
      {"form_mode", props["form_mode"]},
      {"border", props["border"]},
      {"border_color", props["border_color"]},
      {"fill_color", props["fill_color"]},
      {"fill_enabled", props["fill_enabled"]},
      {"sectors_count", props["sectors_count"]},
      {"sectors_padding", props["sectors_padding"]},
      {"sectors_spacing", props["sectors_spacing"]},
  });
  return bundle(kind_root("RadialShape")(fields), MATERIALS.TEXTURE, props, white_fill_image());
}

List TextureRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  check_enum("TextureRect", "draw_mode", props["draw_mode"], DrawMode.type);
  check_tint("TextureRect", props);
  List out{
      Align({{"align", or_else(props["align"], Alignment.CENTER | Alignment.MIDDLE)}}),
      fifnn(props["pivot"], Pivot({
                                {"pivot", props["pivot"]},
                                {"respect_in_layout", props["respect_in_layout"]},
                            })),
  };
  out.merge(bundle(kind_root("RectShape")({
                       {"draw_mode", or_else(props["draw_mode"], DrawMode.STRETCH_LONGER_SIDE)},
                       {"trim", or_else(props["trim"], false)},
                       {"clip", or_else(props["clip"], false)},
                   }),
                   material_or(props, "TextureRect", MATERIALS.TEXTURE), props,
                   sprite_image("TextureRect", props)));
  return out;
}

List TextureNinePatchRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  constexpr std::string_view b = "TextureNinePatchRect";
  check_nine_patch_caps(b, props);
  check_enum(b, "tile_mode", props["tile_mode"], NinePatchTileMode.type);
  check_number(b, "stretch_factor", props["stretch_factor"]);
  check_tint(b, props);
  Record fields = caps_with_axis_fallback(props);
  fields.merge({
      {"textured", props["textured"]},
      {"center_enabled", props["center_enabled"]},
      {"tile_mode", or_else(props["tile_mode"], NinePatchTileMode.STRETCH)},
      {"stretch_factor", or_else(props["stretch_factor"], 1.0)},
  });
  return bundle(kind_root("NinePatchShape")(fields), material_or(props, b, MATERIALS.TEXTURE),
                props, sprite_image(b, props));
}

List TextureRadial(const Record& props, const Site& site) {
  TraceScope frame(site);
  constexpr std::string_view b = "TextureRadial";
  check_radial(b, props);
  check_enum(b, "draw_mode", props["draw_mode"], DrawMode.type);
  check_tint(b, props);
  check_sprite_core(b, props);
  Record fields = radial_sweep(props);
  fields.set("draw_mode", or_else(props["draw_mode"], DrawMode.STRETCH_LONGER_SIDE));
  return bundle(kind_root("RadialShape")(fields), material_or(props, b, MATERIALS.TEXTURE), props,
                kind_root("SpriteImage")(sprite_core(props)));
}

#define UI_SHAPE_CONTROL(name, Shape)                \
  Node name(const Record& props, const Site& site) { \
    TraceScope frame(site);                          \
    return control()({Value(Shape(props))});         \
  }
UI_SHAPE_CONTROL(color_rect, ColorRect)
UI_SHAPE_CONTROL(battle_color_rect, BattleColorRect)
UI_SHAPE_CONTROL(color_polygon, ColorPolygon)
UI_SHAPE_CONTROL(battle_color_polygon, BattleColorPolygon)
UI_SHAPE_CONTROL(blur_rect, BlurRect)
UI_SHAPE_CONTROL(color_nine_patch_rect, ColorNinePatchRect)
UI_SHAPE_CONTROL(battle_color_nine_patch_rect, BattleColorNinePatchRect)
UI_SHAPE_CONTROL(texture_rect, TextureRect)
UI_SHAPE_CONTROL(texture_nine_patch_rect, TextureNinePatchRect)
UI_SHAPE_CONTROL(battle_color_radial, BattleColorRadial)
UI_SHAPE_CONTROL(texture_radial, TextureRadial)
#undef UI_SHAPE_CONTROL

Node progress_bar(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Value& right = props["right"];
  const bool from_right = right.is_flag() && right.flag();
  const Node fill = control()({
      Size({{"hfill", or_else(props["progress"], 0)}, {"vfill", 1}}),
      fif(from_right, Anchor({{"right", 0}})),
      ColorRect({{"color", props["fill_color"]}}),
  });
  return control()({
      fill,
      fifnn(props["background_color"], ColorRect({{"color", props["background_color"]}})),
  });
}

Node radial_progress(const Record& props, const Site& site) {
  TraceScope frame(site);
  return ring(props, &ColorRadial);
}

Node battle_radial_progress(const Record& props, const Site& site) {
  TraceScope frame(site);
  return ring(props, &BattleColorRadial);
}

}  // namespace ui
