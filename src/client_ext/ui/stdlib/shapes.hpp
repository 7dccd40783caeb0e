// Shapes: everything a prototype draws apart from text.
//
// Every capitalised shape builder yields a shape bundle, a plain list of components in this
// order: the shape ("RectShape", "NinePatchShape", "RadialShape", "PolygonShape" or "LineChart"),
// its "Material", a tint (`Colorize` of `color` and `color_inherit`), a "SpriteImage" for
// textured shapes (a "RuntimeTexture" for a picture made at run time), and a "RenderBatch". A
// control holding a bundle draws the shape over its rectangle, beneath its child controls.
//
// Three families share each shape: `Color*` draws untextured in a colour material (default
// MATERIALS.COLOR, the caller may pass `material`); `Battle*` draws the same shape through the
// white-fill image with MATERIALS.TEXTURE, stretched from the centre, the tint giving the colour
// (neither material nor image can be changed); `Texture*` shows the caller's sprite (default
// material MATERIALS.TEXTURE).
#pragma once

#include <string_view>

#include "runtime/values/enums.hpp"
#include "runtime/values/enums/drawing.hpp"
#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"

namespace ui {

inline constexpr std::string_view WHITE_FILL_SPRITE =
    "/client_ext/sprites/battle/white-fill.sprite";

// A point of a polygon: a fraction of the control's size, moved by `offset` points.
Value polygon_point(double x, double y, Vec2 offset = {});

// Shape components.
List ColorRect(const Record& props = {}, const Site& site = Site::current());
List BattleColorRect(const Record& props = {}, const Site& site = Site::current());
// `points`: a list of polygon points (see `polygon_point`; a bare 2D vector is a point without
// offset), or a live value yielding one.
List ColorPolygon(const Record& props = {}, const Site& site = Site::current());
List BattleColorPolygon(const Record& props = {}, const Site& site = Site::current());
// The scene blur: a list holding the bundle of `ColorRect` with `color` (COLOR.BLUR_HIGH) and
// `material` (MATERIALS.BLUR_3D).
List BlurRect(const Record& props = {}, const Site& site = Site::current());
List Chart(const Record& props = {}, const Site& site = Site::current());
// Caps: each side's own prop, else `cap`; none handed on without either.
List ColorNinePatchRect(const Record& props = {}, const Site& site = Site::current());
// Caps: each side's own prop, else `hcap` (left, right) or `vcap` (top, bottom), else `cap`,
// else 0.0.
List BattleColorNinePatchRect(const Record& props = {}, const Site& site = Site::current());
List ColorRadial(const Record& props = {}, const Site& site = Site::current());
List BattleColorRadial(const Record& props = {}, const Site& site = Site::current());
// A content alignment (`align`, default centre and middle), then a pivot point only when
// `pivot` is present, then the bundle of a textured rectangle.
List TextureRect(const Record& props = {}, const Site& site = Site::current());
// A rectangle showing a run-time texture: a picture the client makes while the game runs (a
// frame of the battle view, say), named in data by an opaque handle, `texture` (a text or a live
// value; the empty text shows nothing), fed to the `sampler` slot (Sampler.COLOR). `draw_mode`
// (stretch to the longer side), `material` (MATERIALS.TEXTURE), `color`, `color_inherit`.
List RuntimeTextureRect(const Record& props = {}, const Site& site = Site::current());
// Caps as `BattleColorNinePatchRect`.
List TextureNinePatchRect(const Record& props = {}, const Site& site = Site::current());
List TextureRadial(const Record& props = {}, const Site& site = Site::current());

// A "SpriteCache" component made of the whole record: `enabled` false keeps the control's
// pictures out of the sprite cache, for a picture that changes with the data.
Node SpriteCache(const Record& props = {}, const Site& site = Site::current());

// Shape controls: a control holding the bundle of the component of the same name.
Node color_rect(const Record& props = {}, const Site& site = Site::current());
Node battle_color_rect(const Record& props = {}, const Site& site = Site::current());
Node color_polygon(const Record& props = {}, const Site& site = Site::current());
Node battle_color_polygon(const Record& props = {}, const Site& site = Site::current());
Node blur_rect(const Record& props = {}, const Site& site = Site::current());
Node color_nine_patch_rect(const Record& props = {}, const Site& site = Site::current());
Node battle_color_nine_patch_rect(const Record& props = {}, const Site& site = Site::current());
Node texture_rect(const Record& props = {}, const Site& site = Site::current());
Node texture_nine_patch_rect(const Record& props = {}, const Site& site = Site::current());
Node battle_color_radial(const Record& props = {}, const Site& site = Site::current());
Node texture_radial(const Record& props = {}, const Site& site = Site::current());

// A bar: first the fill control, `progress` of the bar's width and its full height, drawn in
// `fill_color` and anchored to the right edge only when `right` is exactly true; then, when
// `background_color` is present, a `ColorRect` of it on the bar itself (beneath the fill).
Node progress_bar(const Record& props = {}, const Site& site = Site::current());
// A ring: a control with `ColorRadial` of `fill_color` from `angle_start` (-pi/2) to `angle_end`
// (3pi/2) up to `progress`. When `background_color` holds, an outer control instead, holding the
// ring control (filling it) and, on itself, a full disc of `background_color`.
Node radial_progress(const Record& props = {}, const Site& site = Site::current());
// `radial_progress` drawn with `BattleColorRadial`.
Node battle_radial_progress(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
