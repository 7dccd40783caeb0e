/*
 * Builds the drawable shapes of the toolkit and the ready-made controls around them. A shape
 * builder checks its props, assembles the fields of its shape component and passes that to bundle,
 * which adds material, tint, an optional picture and the render batch. The Color shapes draw
 * untextured or with a colour material, the Battle shapes draw a white picture with the texture
 * material and let the tint colour it, and the Texture shapes take the caller's sprite. The
 * helpers that fill fields mostly do not check, so the matching check function has to run in the
 * builder first. The lower-case controls wrap a shape list in a control, and the progress controls
 * combine two of them.
 */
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

// Used by radial_sweep, so it applies to each radial shape here when `segment_count` is absent or
// false.
constexpr int kDefaultSegmentCount = 36;

// Does no check of its own: the path is either a MATERIALS constant or the result of material_or.
Node material(const Value& path) {
  return kind_root("Material")({{"path", path}});
}

Node render_batch() {
  return kind_root("RenderBatch")();
}

// Hands both props on as they are. The shape builders run check_tint beforehand, so that a bad
// colour is refused under the shape's name.
Node tint(const Record& props) {
  return Colorize({{"color", props["color"]}, {"color_inherit", props["color_inherit"]}});
}

// The picture for the Battle shapes, which use the texture material but take no sprite from the
// caller.
Node white_fill_image() {
  return kind_root("SpriteImage")(
      {{"sprite", Value(WHITE_FILL_SPRITE)}, {"sampler", Sampler.COLOR}});
}

// Kept apart from sprite_core because that function only reads and defaults; a builder using
// sprite_core directly must call this first, as TextureRadial does.
void check_sprite_core(const Checker& check) {
  check.when_holds("frame", whole(0).or_live());
  check.when_holds("sampler", member(Sampler.type).or_live());
}

// The sprite image props that `TextureRadial` reads.
Record sprite_core(const Record& p) {
  // sprite_image starts from these same three fields, so a default changed here changes for it and
  // for TextureRadial.
  return {
      {"sprite", p["sprite"]},
      {"frame", or_default(p["frame"], 0)},
      {"sampler", or_default(p["sampler"], Sampler.COLOR)},
  };
}

// Checks, then extends the three core fields with the optional ones, which get no default. The
// component's name comes from `sprite_comp_name`, so a plain `name` prop is not taken for it.
Node sprite_image(const Checker& check, const Record& p) {
  check_sprite_core(check);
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

// Returns the caller's material when it holds, else `fallback`. The rule is written here to give
// the refusal its own wording: a number 3 is reported as "`material` must be a material asset
// path, a live binding or a state variable reference, got number 3".
Value material_or(const Checker& check, const Record& props, const Value& fallback) {
  const Value& m = props["material"];
  check.when_holds("material", m, Rule("a material asset path", [](const Value& v) {
                                    return v.is_text();
                                  }).or_live());
  return or_default(m, fallback);
}

// Covers the side, axis and common props in one pass, so the fallback chains can pick any of them
// without looking at its type again.
void check_nine_patch_caps(const Checker& check) {
  for (const char* k : {"left_cap", "right_cap", "top_cap", "bottom_cap", "hcap", "vcap", "cap"})
    check.when_holds(k, number().or_live());
}

// Side prop, else `hcap`/`vcap`, else `cap`, else 0.0.
Record caps_with_axis_fallback(const Record& p) {
  // Each side resolves by itself. With `left_cap` 4, `hcap` 8 and `cap` 2 the result is left 4,
  // right 8, top 2 and bottom 2. A `left_cap` of 0 holds and stays 0, whereas false moves on to
  // `hcap`.
  return {
      {"left_cap", first_holding_or(p, {"left_cap", "hcap", "cap"}, 0.0)},
      {"right_cap", first_holding_or(p, {"right_cap", "hcap", "cap"}, 0.0)},
      {"top_cap", first_holding_or(p, {"top_cap", "vcap", "cap"}, 0.0)},
      {"bottom_cap", first_holding_or(p, {"bottom_cap", "vcap", "cap"}, 0.0)},
  };
}

// The angles and `progress` may be any finite number, as no range is applied to them;
// `segment_count` must be a whole number of at least 1 when it is a literal.
void check_radial(const Checker& check) {
  for (const char* k : {"angle_start", "angle_end", "progress"})
    check.when_holds(k, number().or_live());
  check.when_holds("segment_count", whole(1).or_live());
}

// Angles and progress are handed on only when given: a radial shape with none of them is a
// full disc.
Record radial_sweep(const Record& p) {
  return {
      {"angle_start", p["angle_start"]},
      {"angle_end", p["angle_end"]},
      {"progress", p["progress"]},
      {"segment_count", or_default(p["segment_count"], kDefaultSegmentCount)},
  };
}

// Makes `points` a required prop: absent and false are refused along with wrong types. A live
// value is accepted before anything else, because its contents are not known at load and the tests
// below need a literal list.
void check_points(const Checker& check, const Value& points) {
  if (points.is_live()) return;
  // Named entries are refused as well, since the list is read by position only. As refuse does not
  // return, the code below can rely on having a record.
  if (!holds(points) || !points.is_record() || !points.record().named().empty())
    check.refuse("points", points, "a list of polygon points");
  const Record::Positional& list = points.record().positional();
  if (list.size() < 3) check.refuse("points", points, "a list of at least 3 polygon points");
  for (const Value& pt : list) {
    // A point is a bare 2D vector or a record with a vector `point` and, if present, a vector
    // `offset`. False counts as present, so an `offset` of false is refused. The message shows the
    // single bad point, not the whole list.
    const bool ok = pt.is_vec2() || (pt.is_record() && pt.get("point").is_vec2() &&
                                     (!present(pt.get("offset")) || pt.get("offset").is_vec2()));
    if (!ok) check.refuse("points", pt, "polygon points (see polygon_point)");
  }
}

// Both props are optional; absent or false passes and no default is chosen here.
void check_tint(const Checker& check) {
  check.when_holds("color", color().or_live());
  check.when_holds("color_inherit", member(ColorInherit.type).or_live());
}

// The ring of `radial_progress`, drawn with `shape`.
using RadialShape = List (*)(const Record&, const Site&);
// Builds the filled arc and, if wanted, a disc behind it. The default angles run from -pi/2 to
// 3*pi/2, a span of 2*pi, so they cover one whole turn starting a quarter turn before angle 0.
// `progress` is passed on as given and checked by the shape.
Node ring(const Record& props, RadialShape shape) {
  const Site here = Site::current();
  // A lone list in braces would bind as the record itself; Value keeps it one nested entry.
  const Node fill = control()({Value(shape(
      {
          {"color", props["fill_color"]},
          {"angle_start", or_default(props["angle_start"], -std::numbers::pi / 2)},
          {"angle_end", or_default(props["angle_end"], 3 * std::numbers::pi / 2)},
          {"progress", props["progress"]},
      },
      here))});
  // Without a background the fill control is itself the result and carries no Size. With one, a
  // fill extended by a Size becomes a child of an outer control that draws the background; that
  // shape gets a colour but no angles or progress, so it is a full disc.
  if (!holds(props["background_color"])) return fill;
  return control()({
      fill({Size({{"fill", 1}})}),
      shape({{"color", props["background_color"]}}, here),
  });
}

}  // namespace

// Produces the record form that check_points accepts; `offset` is always written, as a vector.
Value polygon_point(double x, double y, Vec2 offset) {
  return Record{{"point", Vec2{x, y}}, {"offset", offset}};
}

List ColorRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("ColorRect", props, site);
  check_tint(check);
  return bundle(kind_root("RectShape")({{"draw_mode", DrawMode.UNTEXTURED}}),
                material_or(check, props, MATERIALS.COLOR), props);
}

// Unlike ColorRect, the material is fixed, so a `material` prop is not read; the visible colour
// comes from the tint over the white picture.
List BattleColorRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("BattleColorRect", props, site);
  check_tint(check);
  return bundle(kind_root("RectShape")({{"draw_mode", DrawMode.STRETCH_CENTER}}), MATERIALS.TEXTURE,
                props, white_fill_image());
}

List ColorPolygon(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("ColorPolygon", props, site);
  // Runs before the shape is built because `points` has no default to fall back on.
  check_points(check, props["points"]);
  check_tint(check);
  return bundle(kind_root("PolygonShape")({
                    {"points", props["points"]},
                    {"draw_mode", DrawMode.UNTEXTURED},
                }),
                material_or(check, props, MATERIALS.COLOR), props);
}

// Takes the same point list as ColorPolygon. `indices_mode` is handed on without a default, and
// the material is fixed to the texture one.
List BattleColorPolygon(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("BattleColorPolygon", props, site);
  check_points(check, props["points"]);
  check.when_holds("indices_mode", member(PolygonIndicesMode.type).or_live());
  check_tint(check);
  return bundle(kind_root("PolygonShape")({
                    {"points", props["points"]},
                    {"indices_mode", props["indices_mode"]},
                    {"draw_mode", DrawMode.STRETCH_CENTER},
                }),
                MATERIALS.TEXTURE, props, white_fill_image());
}

// Has no Checker of its own: it fills in the blur colour and blur material and lets ColorRect
// check them, so a refusal names ColorRect. Absent or false selects either default.
List BlurRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  // `list`, not a braced List: g++ nests a lone list in braces, clang copies it.
  return list(ColorRect({
      {"color", or_default(props["color"], COLOR.BLUR_HIGH)},
      {"color_inherit", props["color_inherit"]},
      {"material", or_default(props["material"], MATERIALS.BLUR_3D)},
  }));
}

// The axis limits default one by one: with just `x_max` 10 the chart spans 0 to 10 across and 0 to
// 1 upwards. `line_color` is a field of the chart shape and defaults to white, while `color` goes
// to the tint and has no default. `chart_data` is handed on unchecked.
List Chart(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("Chart", props, site);
  for (const char* k : {"x_min", "y_min", "x_max", "y_max", "line_width"})
    check.when_holds(k, number().or_live());
  check.when_holds("line_color", color().or_live());
  check_tint(check);
  return bundle(kind_root("LineChart")({
                    {"x_min", or_default(props["x_min"], 0)},
                    {"y_min", or_default(props["y_min"], 0)},
                    {"x_max", or_default(props["x_max"], 1)},
                    {"y_max", or_default(props["y_max"], 1)},
                    {"line_color", or_default(props["line_color"], COLOR.WHITE)},
                    {"line_width", or_default(props["line_width"], 2.0)},
                    {"chart_data", props["chart_data"]},
                }),
                material_or(check, props, MATERIALS.COLOR), props);
}

List ColorNinePatchRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("ColorNinePatchRect", props, site);
  check_nine_patch_caps(check);
  check.when_holds("tile_mode", member(NinePatchTileMode.type).or_live());
  check.when_holds("stretch_factor", number().or_live());
  check_tint(check);
  // The chain here goes from the side prop straight to `cap`, without `hcap` and `vcap`, and a
  // side for which neither holds stays absent instead of becoming 0.0 as in
  // caps_with_axis_fallback.
  return bundle(kind_root("NinePatchShape")({
                    {"left_cap", first_holding(props, {"left_cap", "cap"}).value},
                    {"right_cap", first_holding(props, {"right_cap", "cap"}).value},
                    {"top_cap", first_holding(props, {"top_cap", "cap"}).value},
                    {"bottom_cap", first_holding(props, {"bottom_cap", "cap"}).value},
                    {"center_enabled", props["center_enabled"]},
                    {"tile_mode", or_default(props["tile_mode"], NinePatchTileMode.STRETCH)},
                    {"stretch_factor", or_default(props["stretch_factor"], 1.0)},
                }),
                material_or(check, props, MATERIALS.COLOR), props);
}

List BattleColorNinePatchRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("BattleColorNinePatchRect", props, site);
  check_nine_patch_caps(check);
  check.when_holds("edges_color", color().or_live());
  check.when_holds("center_color", color().or_live());
  check_tint(check);
  // The caps come first and the other fields are merged into the same record. The tile mode is
  // fixed, so a `tile_mode` prop is not read; the edge and centre colours belong to the shape and
  // are separate from the tint's `color`.
  Record fields = caps_with_axis_fallback(props);
  fields.merge({
      {"center_enabled", props["center_enabled"]},
      {"tile_mode", NinePatchTileMode.STRETCH_CENTER},
      {"edges_color", props["edges_color"]},
      {"center_color", props["center_color"]},
  });
  return bundle(kind_root("NinePatchShape")(fields), MATERIALS.TEXTURE, props, white_fill_image());
}

// Adds only the draw mode to the common sweep fields, so borders and sectors are not available
// here; BattleColorRadial reads those.
List ColorRadial(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("ColorRadial", props, site);
  check_radial(check);
  check_tint(check);
  Record fields = radial_sweep(props);
  fields.set("draw_mode", DrawMode.UNTEXTURED);
  return bundle(kind_root("RadialShape")(fields), material_or(check, props, MATERIALS.COLOR),
                props);
}

List BattleColorRadial(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("BattleColorRadial", props, site);
  check_radial(check);
  check_tint(check);
  check.when_holds("form_mode", member(RadialFormMode.type).or_live());
  check.when_holds("border", number().or_live());
  check.when_holds("border_color", color().or_live());
  check.when_holds("fill_color", color().or_live());
  check.when_holds("sectors_count", whole(1).or_live());
  check.when_holds("sectors_padding", number().or_live());
  check.when_holds("sectors_spacing", number().or_live());
  // The sweep supplies the one default, `segment_count`. The border, fill and sector props are
  // handed on as given, with `fill_color` a field of the shape and `color` the tint.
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

// Places layout components before the drawing bundle: the alignment, centred both ways by default,
// and a pivot that depends on `pivot`. `respect_in_layout` is read only as a part of that pivot.
List TextureRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("TextureRect", props, site);
  check.when_holds("draw_mode", member(DrawMode.type).or_live());
  check_tint(check);
  List out{
      Align({{"align", or_default(props["align"], Alignment.CENTER | Alignment.MIDDLE)}}),
      fifnn(props["pivot"], Pivot({
                                {"pivot", props["pivot"]},
                                {"respect_in_layout", props["respect_in_layout"]},
                            })),
  };
  // material_or and sprite_image both check while they run as arguments, and C++ does not fix the
  // order of arguments. When both have a bad prop, either one may be reported first.
  out.merge(bundle(kind_root("RectShape")({
                       {"draw_mode", or_default(props["draw_mode"], DrawMode.STRETCH_LONGER_SIDE)},
                       {"trim", or_default(props["trim"], false)},
                       {"clip", or_default(props["clip"], false)},
                   }),
                   material_or(check, props, MATERIALS.TEXTURE), props,
                   sprite_image(check, props)));
  return out;
}

// Puts a RuntimeTexture component in the place where the other Texture shapes have their sprite
// image. `texture` is optional to the check: absent or false passes.
List RuntimeTextureRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("RuntimeTextureRect", props, site);
  check.when_holds("draw_mode", member(DrawMode.type).or_live());
  check.when_holds("sampler", member(Sampler.type).or_live());
  check.when_holds("texture", any_text().or_live());
  check_tint(check);
  return bundle(kind_root("RectShape")({
                    {"draw_mode", or_default(props["draw_mode"], DrawMode.STRETCH_LONGER_SIDE)},
                }),
                material_or(check, props, MATERIALS.TEXTURE), props,
                kind_root("RuntimeTexture")({
                    {"texture", props["texture"]},
                    {"sampler", or_default(props["sampler"], Sampler.COLOR)},
                }));
}

// Uses the full cap chain of side, axis and common prop, ending at 0.0, together with the caller's
// sprite. `textured` and `center_enabled` are handed on unchecked and without defaults.
List TextureNinePatchRect(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("TextureNinePatchRect", props, site);
  check_nine_patch_caps(check);
  check.when_holds("tile_mode", member(NinePatchTileMode.type).or_live());
  check.when_holds("stretch_factor", number().or_live());
  check_tint(check);
  Record fields = caps_with_axis_fallback(props);
  fields.merge({
      {"textured", props["textured"]},
      {"center_enabled", props["center_enabled"]},
      {"tile_mode", or_default(props["tile_mode"], NinePatchTileMode.STRETCH)},
      {"stretch_factor", or_default(props["stretch_factor"], 1.0)},
  });
  return bundle(kind_root("NinePatchShape")(fields), material_or(check, props, MATERIALS.TEXTURE),
                props, sprite_image(check, props));
}

List TextureRadial(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("TextureRadial", props, site);
  check_radial(check);
  check.when_holds("draw_mode", member(DrawMode.type).or_live());
  check_tint(check);
  // Needed here because the picture is built straight from sprite_core, which does not check. Only
  // `sprite`, `frame` and `sampler` reach that picture; props such as `atlas` or `flip` are not
  // read.
  check_sprite_core(check);
  Record fields = radial_sweep(props);
  fields.set("draw_mode", or_default(props["draw_mode"], DrawMode.STRETCH_LONGER_SIDE));
  return bundle(kind_root("RadialShape")(fields), material_or(check, props, MATERIALS.TEXTURE),
                props, kind_root("SpriteImage")(sprite_core(props)));
}

Node SpriteCache(const Record& props, const Site& site) {
  TraceScope frame(site);
  const Checker check("SpriteCache", props, site);
  // when_present, not when_holds, since false is a real setting for this prop and must not be
  // taken for a request for the default.
  check.when_present("enabled", flag().or_live());
  return kind_root("SpriteCache")({Value(props)});
}

// Defines one control builder that holds a single shape. Value keeps the shape's list as one
// nested entry, as in ring. The shape makes its own Checker, so a bad prop given to color_rect is
// refused in the name of ColorRect.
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
  // Only a literal true moves the bar to the right edge. is_flag is tested first so that flag() is
  // read from a flag value alone; absent and other kinds of value leave the bar unanchored.
  const Value& right = props["right"];
  const bool from_right = right.is_flag() && right.flag();
  // The bar is the fill control's share of its parent's width: `progress` 0.25 gives `hfill` 0.25
  // with `vfill` 1, and absent or false gives 0. The background is drawn by the outer control,
  // which holds the fill as its child.
  const Node fill = control()({
      Size({{"hfill", or_default(props["progress"], 0)}, {"vfill", 1}}),
      fif(from_right, Anchor({{"right", 0}})),
      ColorRect({{"color", props["fill_color"]}}),
  });
  return control()({
      fill,
      fifnn(props["background_color"], ColorRect({{"color", props["background_color"]}})),
  });
}

// Differs from battle_radial_progress only in the shape function given to ring, which draws both
// the fill and the background with it.
Node radial_progress(const Record& props, const Site& site) {
  TraceScope frame(site);
  return ring(props, &ColorRadial);
}

Node battle_radial_progress(const Record& props, const Site& site) {
  TraceScope frame(site);
  return ring(props, &BattleColorRadial);
}

}  // namespace ui
