/*
 * Paints a draw list onto a Cairo context and moves pixels between Cairo surfaces, images and PNG
 * files. `paint` walks the items in list order, with render-layer groups composited as units; each
 * item gets its own clips, matrix and blend operator before the painter for its kind runs, and a
 * restore afterwards keeps them from reaching the next item. Items with a real picture come out as
 * labelled boxes, while plain ones are filled with colour. `render` wraps `paint` in a fresh
 * surface and copies the result out, in the same 32-bit pixel layout that the PNG functions and
 * the comparison work on.
 */
#include "runtime/cairo/renderer.hpp"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <string_view>

#include "runtime/values/enums.hpp"

namespace ui::cairo {
namespace {

using draw::DrawItem;
using draw::ItemKind;
using draw::Rect;

constexpr double kTwoPi = 2 * std::numbers::pi;
// Placeholders show their picture at this share of the tint's alpha, so that what lies beneath
// stays readable, with an outline at the full tint.
constexpr double kPlaceholderFill = 0.35;
constexpr double kPlaceholderLabelSize = 10;

struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
// Cairo counts references, so a pattern set as a context's source lives on there after its pointer
// here has dropped its own reference.
struct PatternFree {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using ContextPtr = std::unique_ptr<cairo_t, ContextFree>;
using PatternPtr = std::unique_ptr<cairo_pattern_t, PatternFree>;

// Saves on construction, restores on destruction.
struct Saved {
  cairo_t* cr;
  // Matrix, clip, operator, source, line width and fill rule are saved; the current path is not,
  // so a path left unfinished would survive the restore.
  explicit Saved(cairo_t* c) : cr(c) { cairo_save(cr); }
  ~Saved() { cairo_restore(cr); }
  // A copy would restore a second time for one save.
  Saved(const Saved&) = delete;
  Saved& operator=(const Saved&) = delete;
};

void set_color(cairo_t* cr, Color c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

cairo_matrix_t matrix(const draw::Affine& a) {
  cairo_matrix_t m;
  // Cairo takes the coefficients column by column: x' = xx*x + xy*y + x0 and y' = yx*x + yy*y +
  // y0.
  cairo_matrix_init(&m, a.xx, a.yx, a.xy, a.yy, a.x0, a.y0);
  return m;
}

// Picks the operator by substring, and the first match wins: a name holding both "additive" and
// "multiply" adds. The dot in "_add." keeps a name such as "x_address" from matching. Names that
// match nothing are painted over what lies beneath.
cairo_operator_t blend_for(std::string_view material) {
  if (material.find("additive") != std::string_view::npos ||
      material.find("_add.") != std::string_view::npos)
    return CAIRO_OPERATOR_ADD;
  if (material.find("multiply") != std::string_view::npos) return CAIRO_OPERATOR_MULTIPLY;
  if (material.find("screen") != std::string_view::npos) return CAIRO_OPERATOR_SCREEN;
  return CAIRO_OPERATOR_OVER;
}

// Each clip rectangle is given in its own coordinates, so the matrix is replaced for each one and
// not multiplied. `cairo_clip` intersects with the clips before it and fixes the region on the
// device, so later matrix changes do not move it.
void apply_clips(cairo_t* cr, const DrawItem& item) {
  for (const draw::ClipRegion& clip : item.clips) {
    const cairo_matrix_t m = matrix(clip.transform);
    cairo_set_matrix(cr, &m);
    cairo_rectangle(cr, clip.rect.x, clip.rect.y, clip.rect.w, clip.rect.h);
    cairo_clip(cr);
  }
  // The item's own matrix goes last, because the painters draw in the item's coordinates.
  const cairo_matrix_t m = matrix(item.transform);
  cairo_set_matrix(cr, &m);
}

// Fills the current path with the item's colour, or its corner colours spread over `r`, times
// `factor` (a nine-patch's edge or centre colour, a radial's fill or border colour).
void fill_path(cairo_t* cr, const DrawItem& item, const Rect& r, Color factor = draw::kWhite) {
  // `cairo_fill` also clears the path on both ways out, so a caller that wants a second fill must
  // build its path again.
  if (!item.corners) {
    set_color(cr, draw::multiply(item.color, factor));
    cairo_fill(cr);
    return;
  }
  // The mesh is a single patch over `r` and is transparent outside it, so parts of the path beyond
  // `r` get no colour. Ending the patch closes its fourth side.
  PatternPtr mesh(cairo_pattern_create_mesh());
  cairo_mesh_pattern_begin_patch(mesh.get());
  cairo_mesh_pattern_move_to(mesh.get(), r.x, r.y);
  cairo_mesh_pattern_line_to(mesh.get(), r.x + r.w, r.y);
  cairo_mesh_pattern_line_to(mesh.get(), r.x + r.w, r.y + r.h);
  cairo_mesh_pattern_line_to(mesh.get(), r.x, r.y + r.h);
  const auto& c = *item.corners;
  // The item's corners are stored row by row (tl, tr, bl, br), hence the exchange of the last two.
  const Color at[4] = {c[0], c[1], c[3], c[2]};  // mesh corners run clockwise: tl, tr, br, bl
  for (unsigned i = 0; i < 4; ++i) {
    const Color k = draw::multiply(at[i], factor);
    cairo_mesh_pattern_set_corner_color_rgba(mesh.get(), i, k.r, k.g, k.b, k.a);
  }
  cairo_mesh_pattern_end_patch(mesh.get());
  cairo_set_source(cr, mesh.get());
  cairo_fill(cr);
}

// "a/b/c.png" gives "c.png"; a path without a slash is returned whole.
std::string file_name(std::string_view path) {
  const auto slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// A picture we do not have: its box in the tint, crossed, with the file name (a run-time
// texture's: its handle).
void placeholder(cairo_t* cr, const draw::SpriteRef& s, const Rect& box, Color tint,
                 const pango::TextShaper& shaper) {
  Saved saved(cr);
  // Mirrors about the box's centre, so the box stays where it is: with x 10 and width 20, a point
  // at 12 lands on 28. Everything drawn below is mirrored too, the label included.
  if (s.flip || s.flop) {
    cairo_translate(cr, box.x + box.w / 2, box.y + box.h / 2);
    cairo_scale(cr, s.flip ? -1 : 1, s.flop ? -1 : 1);
    cairo_translate(cr, -(box.x + box.w / 2), -(box.y + box.h / 2));
  }
  cairo_rectangle(cr, box.x, box.y, box.w, box.h);
  // The path is kept for the fill and the outline. The clip cuts away the outer half of the
  // outline, so nothing spills over the box's edge.
  cairo_clip_preserve(cr);
  set_color(cr, draw::with_alpha(tint, tint.a * kPlaceholderFill));
  cairo_fill_preserve(cr);
  set_color(cr, tint);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_move_to(cr, box.x, box.y);
  cairo_line_to(cr, box.x + box.w, box.y + box.h);
  cairo_move_to(cr, box.x + box.w, box.y);
  cairo_line_to(cr, box.x, box.y + box.h);
  set_color(cr, draw::with_alpha(tint, tint.a * 0.5));
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  // A texture handle takes precedence over the file name. A frame other than 0 is appended, as in
  // "c.png #3".
  std::string label = s.texture.empty() ? file_name(s.path) : s.texture;
  if (s.frame != 0) label += " #" + std::to_string(s.frame);
  const draw::FontRef font{"", kPlaceholderLabelSize, false, false};
  // The layout gets the box's width and centres its lines itself, so only the height is worked out
  // here: text 12 high in a box 40 high starts 14 below the top. Taller text starts above the box
  // and is cut by the clip.
  const pango::LayoutPtr layout = shaper.layout(label, font, box.w, Alignment.CENTER);
  const pango::Extent e = shaper.measure(label, font, box.w);
  cairo_move_to(cr, box.x, box.y + (box.h - e.height) / 2);
  set_color(cr, tint);
  pango_cairo_show_layout(cr, layout.get());
}

// A sprite that is only a white fill counts as no picture, so such an item takes the plain colour
// path.
bool textured(const DrawItem& item) {
  return item.sprite && !item.sprite->white_fill();
}

void paint_rect(cairo_t* cr, const DrawItem& item, const pango::TextShaper& shaper) {
  const Rect& r = item.rect;
  if (textured(item)) {
    // A picture that covers its rectangle (filling it by aspect) is cut at the rectangle's edges.
    Saved saved(cr);
    cairo_rectangle(cr, r.x, r.y, r.w, r.h);
    cairo_clip(cr);
    // The picture is laid out in the sprite's own box, which can reach beyond the item's
    // rectangle.
    placeholder(cr, *item.sprite, item.sprite->box, item.color, shaper);
    return;
  }
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  fill_path(cr, item, r);
}

void paint_nine_patch(cairo_t* cr, const DrawItem& item, const pango::TextShaper& shaper) {
  const Rect& r = item.rect;
  const draw::NinePatchData& n = item.nine;
  // Left and top caps are served first, and the opposite ones get what remains: caps of 30 and 30
  // in a width of 50 become 30 and 20. The inner rectangle then shrinks to nothing instead of
  // turning inside out.
  const double left = std::min(n.left, r.w), right = std::min(n.right, r.w - left);
  const double top = std::min(n.top, r.h), bottom = std::min(n.bottom, r.h - top);
  const Rect inner{r.x + left, r.y + top, r.w - left - right, r.h - top - bottom};
  if (textured(item)) {
    placeholder(cr, *item.sprite, r, item.color, shaper);
    // The caps' lines, where the picture would stop stretching.
    set_color(cr, draw::with_alpha(item.color, item.color.a * 0.5));
    cairo_set_line_width(cr, 0.5);
    cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
    cairo_stroke(cr);
    return;
  }
  const Color edges = n.edges_color.value_or(draw::kWhite);
  const Color center = n.center_color.value_or(draw::kWhite);
  // Both rectangles run in the same direction, so the default winding rule would fill the middle
  // as well; even-odd leaves it open for the centre's own colour.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
  fill_path(cr, item, r, edges);
  // The centre is filled with `r` as the colour span, not `inner`, so that corner colours run on
  // evenly from the edges into the middle.
  if (n.center && inner.w > 0 && inner.h > 0) {
    cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
    fill_path(cr, item, r, center);
  }
}

// A sector (or ring sector) of the ellipse inscribed in `r`, as straight segments, `segments`
// per full turn: the shape approximates its arc as the game's would.
void sector_path(cairo_t* cr, const Rect& r, double start, double sweep, double inner, int segments,
                 bool full) {
  const double cx = r.x + r.w / 2, cy = r.y + r.h / 2, rx = r.w / 2, ry = r.h / 2;
  // The segment count follows the share of a turn: 64 per turn gives 16 for a quarter. Taking the
  // absolute value allows negative sweeps, and at least one segment is kept for very small ones.
  const int n = std::max(1, static_cast<int>(std::ceil(segments * std::abs(sweep) / kTwoPi)));
  // `k` scales the distance from the centre: 1 lies on the outer ellipse, `ki` on the inner one.
  const auto point = [&](double a, double k) {
    return std::pair{cx + std::cos(a) * rx * k, cy + std::sin(a) * ry * k};
  };
  // `inner` is a length measured against the shorter half-axis and applied as a ratio to both.
  // With half-axes 50 and 20, an inner radius of 10 gives 0.5, so the hole has half-axes 25 and
  // 10. A negative value clamps to 0, meaning no hole.
  const double ki = rx > 0 ? std::clamp(inner / std::min(rx, ry), 0.0, 1.0) : 0;
  for (int i = 0; i <= n; ++i) {
    const auto [x, y] = point(start + sweep * i / n, 1);
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  if (ki > 0) {
    // A full ring consists of two closed outlines. Without the new sub-path, a line would join the
    // outer outline to the inner one.
    if (full) {
      cairo_close_path(cr);
      cairo_new_sub_path(cr);
    }
    // The inner arc is walked backwards, so that an open sector's first straight side links the
    // two arcs at the same angle and closing the path draws the other side.
    for (int i = n; i >= 0; --i) {
      const auto [x, y] = point(start + sweep * i / n, ki);
      cairo_line_to(cr, x, y);
    }
  } else if (!full) {
    // An open sector without a hole passes through the centre, which makes a wedge; without this
    // point, closing would cut straight across the arc. A full turn needs no such point.
    cairo_line_to(cr, cx, cy);
  }
  cairo_close_path(cr);
}

void paint_radial(cairo_t* cr, const DrawItem& item, const pango::TextShaper& shaper) {
  const Rect& r = item.rect;
  const draw::RadialData& d = item.radial;
  const double start = d.full_disc ? 0 : d.start;
  const double sweep = d.full_disc ? kTwoPi : d.sweep;
  // The tolerance lets a sweep that rounding left just short of a turn count as full; a sweep
  // beyond one turn counts as well.
  const bool full = std::abs(sweep) >= kTwoPi - 1e-9;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  if (sweep == 0) return;
  if (textured(item)) {
    Saved saved(cr);
    sector_path(cr, r, start, sweep, 0, d.segments, full);
    cairo_clip(cr);
    placeholder(cr, *item.sprite, item.sprite->box, item.color, shaper);
    return;
  }
  const Color fill = d.fill_color.value_or(draw::kWhite);
  if (d.form_mode == RadialFormMode.SECTORS) {
    const int count = d.sectors_count;
    // Capping the gap at one sector's share keeps `each` from going negative. An open arc has one
    // gap fewer than sectors, a full turn as many. For a sweep of 3, four sectors and a spacing of
    // 0.2, each sector spans (3 - 0.6) / 4 = 0.6; they start at 0, 0.8, 1.6 and 2.4, and the last
    // ends at 3.
    const double gap = std::min(d.sectors_spacing, std::abs(sweep) / count);
    const double each = (std::abs(sweep) - gap * (count - (full ? 0 : 1))) / count;
    // The sizes above are positive, so the direction of the sweep is put back here.
    const double dir = sweep < 0 ? -1 : 1;
    for (int i = 0; i < count; ++i) {
      // The padding serves as the inner radius, and each sector is drawn as an open one even when
      // together they go all the way round.
      sector_path(cr, r, start + dir * i * (each + gap), dir * each, d.sectors_padding, d.segments,
                  false);
      fill_path(cr, item, r, fill);
    }
    return;
  }
  const bool ring = d.form_mode == RadialFormMode.RING;
  if (d.fill_enabled) {
    // A ring's hole is the shorter half-side less the border: a 100 by 80 rectangle with a border
    // of 10 gives an inner radius of 30. Other forms pass 0 and are filled to the centre.
    sector_path(cr, r, start, sweep, ring ? std::min(r.w, r.h) / 2 - d.border : 0, d.segments,
                full);
    fill_path(cr, item, r, fill);
  }
  // The border is a band laid over the fill's outer part, so it must come after it; a translucent
  // border lets the fill show through. A ring is already such a band and gets none.
  if (!ring && d.border > 0 && d.border_color) {
    sector_path(cr, r, start, sweep, std::min(r.w, r.h) / 2 - d.border, d.segments, full);
    fill_path(cr, item, r, *d.border_color);
  }
}

void paint_polygon(cairo_t* cr, const DrawItem& item) {
  // Fewer than three points enclose no area.
  if (item.points.size() < 3) return;
  cairo_move_to(cr, item.points[0].x, item.points[0].y);
  for (std::size_t i = 1; i < item.points.size(); ++i)
    cairo_line_to(cr, item.points[i].x, item.points[i].y);
  cairo_close_path(cr);
  fill_path(cr, item, item.rect);
}

void paint_chart(cairo_t* cr, const DrawItem& item) {
  const draw::ChartData& c = item.chart;
  // A line needs two points, and an empty range on either axis would divide by zero below.
  if (c.points.size() < 2 || c.x_max == c.x_min || c.y_max == c.y_min) return;
  const Rect& r = item.rect;
  for (std::size_t i = 0; i < c.points.size(); ++i) {
    const double x = r.x + (c.points[i].x - c.x_min) / (c.x_max - c.x_min) * r.w;
    // Chart values grow upwards while y grows downwards, hence the subtraction from the bottom
    // edge. With r.y 10, height 100 and a range of 0 to 50, a value of 20 lands at 10 + 100 - 40 =
    // 70.
    const double y = r.y + r.h - (c.points[i].y - c.y_min) / (c.y_max - c.y_min) * r.h;
    i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  set_color(cr, draw::multiply(item.color, c.line_color));
  cairo_set_line_width(cr, c.line_width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void paint_text(cairo_t* cr, const DrawItem& item, const pango::TextShaper& shaper) {
  const draw::TextData& t = item.text;
  if (t.text.empty()) return;
  const Rect& r = item.rect;
  draw::FontRef font = t.font;
  // The size is settled first, because the measuring and the layout below must use the same font
  // for the placement to fit.
  font.size = shaper.fitted_size(t.text, font, t.word_wrap, t.fitting, r.w, r.h);
  const std::optional<double> wrap = t.word_wrap ? std::optional<double>(r.w) : std::nullopt;
  const pango::Extent e = shaper.measure(t.text, font, wrap);
  const pango::LayoutPtr layout = shaper.layout(t.text, font, wrap, t.align);
  // Wrapped lines are aligned by Pango inside the box; a single block is placed as a whole.
  double x = r.x;
  if (!wrap) {
    // Text 80 wide in a rectangle 200 wide starts 60 in. Text wider than the rectangle gets a
    // negative offset and sticks out equally on both sides. Without either flag it stays at the
    // left edge.
    if (t.align.has(Alignment.CENTER))
      x = r.x + (r.w - e.width) / 2;
    else if (t.align.has(Alignment.RIGHT))
      x = r.x + r.w - e.width;
  }
  // The height is placed by hand for wrapped text too, since the layout is drawn downwards from
  // the point it is given.
  double y = r.y;
  if (t.align.has(Alignment.MIDDLE))
    y = r.y + (r.h - e.height) / 2;
  else if (t.align.has(Alignment.BOTTOM))
    y = r.y + r.h - e.height;
  // The shadow goes first so that the text covers it; both use the same layout and differ only in
  // offset and colour.
  if (t.shadow_color && t.shadow_color->a > 0) {
    cairo_move_to(cr, x + t.shadow_offset.x, y + t.shadow_offset.y);
    set_color(cr, *t.shadow_color);
    pango_cairo_show_layout(cr, layout.get());
  }
  cairo_move_to(cr, x, y);
  set_color(cr, item.color);
  pango_cairo_show_layout(cr, layout.get());
}

// A control scaled to nothing on an axis (a collapsed button) covers no pixel; Cairo would also
// refuse its matrix and stop painting everything after it.
bool paints_nothing(const DrawItem& item) {
  if (!item.transform.inverse()) return true;
  // A clip flattened to nothing lets no pixel through, so one such clip is enough to skip the
  // item.
  for (const draw::ClipRegion& clip : item.clips)
    if (!clip.transform.inverse()) return true;
  return false;
}

void paint_item(cairo_t* cr, const DrawItem& item, const pango::TextShaper& shaper) {
  if (paints_nothing(item)) return;
  // Clips can only narrow, so restoring the state is what gives the next item its full area back.
  Saved saved(cr);
  apply_clips(cr, item);
  cairo_set_operator(cr, blend_for(item.material));
  switch (item.kind) {
    case ItemKind::Rect:
      paint_rect(cr, item, shaper);
      break;
    case ItemKind::NinePatch:
      paint_nine_patch(cr, item, shaper);
      break;
    case ItemKind::Radial:
      paint_radial(cr, item, shaper);
      break;
    case ItemKind::Polygon:
      paint_polygon(cr, item);
      break;
    case ItemKind::Chart:
      paint_chart(cr, item);
      break;
    case ItemKind::Text:
      paint_text(cr, item, shaper);
      break;
    case ItemKind::Particles:
    case ItemKind::Prefab:
    case ItemKind::Skeleton:
      // These kinds are drawn as a box over the whole item rectangle and must carry a sprite,
      // which supplies the label and the mirroring.
      placeholder(cr, *item.sprite, item.rect, item.color, shaper);
      break;
  }
}

// Paints items [begin, end), compositing the render-layer groups that open inside as one.
void paint_range(cairo_t* cr, const draw::DrawList& list, std::size_t begin, std::size_t end,
                 std::size_t& next_group, const pango::TextShaper& shaper) {
  std::size_t i = begin;
  while (i < end) {
    // Groups must be sorted by start, with an outer group before those inside it, because only the
    // next one is ever tested. With groups [2,6) and [3,5), item 2 opens the first, the nested
    // call paints 2, opens the second for 3 and 4, then paints 5, and the walk goes on at 6.
    if (next_group < list.groups.size() && list.groups[next_group].begin == i &&
        list.groups[next_group].end <= end) {
      // The counter is shared by all nesting levels and moves on before the recursion; otherwise
      // the nested call, which begins at the same item, would open this group again without end.
      const draw::LayerGroup g = list.groups[next_group++];
      cairo_push_group(cr);
      paint_range(cr, list, g.begin, g.end, next_group, shaper);
      // The group was drawn on a transparent layer of its own, so blend operators inside it saw
      // only the group's content. The finished layer is then painted once with the operator in
      // force outside.
      cairo_pop_group_to_source(cr);
      cairo_paint(cr);
      i = g.end;
      continue;
    }
    paint_item(cr, list.items[i], shaper);
    ++i;
  }
  // Empty groups in the range still count as passed.
  while (next_group < list.groups.size() && list.groups[next_group].begin < end &&
         list.groups[next_group].end <= end)
    ++next_group;
}

}  // namespace

// Each painted item replaces the context's matrix, so a transform that the caller set on `cr` does
// not carry over to the items.
void paint(cairo_t* cr, const draw::DrawList& list, const pango::TextShaper& shaper) {
  std::size_t next_group = 0;
  paint_range(cr, list, 0, list.items.size(), next_group, shaper);
}

Image render(const draw::DrawList& list, const pango::TextShaper& shaper,
             const RenderOptions& options) {
  if (options.width <= 0 || options.height <= 0)
    throw std::invalid_argument("render: the image size must be positive, got " +
                                std::to_string(options.width) + "x" +
                                std::to_string(options.height));
  SurfacePtr surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, options.width, options.height));
  ContextPtr cr(cairo_create(surface.get()));
  set_color(cr.get(), options.background);
  cairo_paint(cr.get());
  paint(cr.get(), list, shaper);
  // Pending drawing must reach the surface's memory before its bytes are read directly.
  cairo_surface_flush(surface.get());
  Image img;
  img.width = options.width;
  img.height = options.height;
  // Widening before the multiplication keeps the product from overflowing `int`.
  img.pixels.resize(static_cast<std::size_t>(img.width) * img.height);
  // Rows are copied one by one because a surface's stride may exceed four bytes per pixel, while
  // the image is packed tightly. The pixels keep Cairo's form: 32-bit words with alpha in the top
  // byte and colours premultiplied by it.
  const int stride = cairo_image_surface_get_stride(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < img.height; ++y)
    std::memcpy(&img.pixels[static_cast<std::size_t>(y) * img.width], data + y * stride,
                static_cast<std::size_t>(img.width) * 4);
  return img;
}

void write_png(const Image& image, const std::string& path) {
  SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height));
  // Cairo asks for a flush before its pixels are changed from outside and a dirty mark after;
  // without the mark it could go on using content it had cached.
  cairo_surface_flush(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  unsigned char* data = cairo_image_surface_get_data(surface.get());
  for (int y = 0; y < image.height; ++y)
    std::memcpy(data + y * stride, &image.pixels[static_cast<std::size_t>(y) * image.width],
                static_cast<std::size_t>(image.width) * 4);
  cairo_surface_mark_dirty(surface.get());
  const cairo_status_t status = cairo_surface_write_to_png(surface.get(), path.c_str());
  // The surface is released while the exception unwinds.
  if (status != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write the PNG file \"" + path +
                             "\": " + cairo_status_to_string(status));
}

Image read_png(const std::string& path) {
  SurfacePtr png(cairo_image_surface_create_from_png(path.c_str()));
  // On failure Cairo returns a surface in an error state, not null, so the status is what has to
  // be tested.
  if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot read the PNG file \"" + path +
                             "\": " + cairo_status_to_string(cairo_surface_status(png.get())));
  Image img;
  img.width = cairo_image_surface_get_width(png.get());
  img.height = cairo_image_surface_get_height(png.get());
  // Redraw into ARGB32 whatever format the file decoded to.
  SurfacePtr argb(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.width, img.height));
  ContextPtr cr(cairo_create(argb.get()));
  cairo_set_source_surface(cr.get(), png.get(), 0, 0);
  // The source operator copies pixels with their alpha as they are, instead of blending them with
  // the new surface.
  cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr.get());
  cairo_surface_flush(argb.get());
  img.pixels.resize(static_cast<std::size_t>(img.width) * img.height);
  const int stride = cairo_image_surface_get_stride(argb.get());
  const unsigned char* data = cairo_image_surface_get_data(argb.get());
  for (int y = 0; y < img.height; ++y)
    std::memcpy(&img.pixels[static_cast<std::size_t>(y) * img.width], data + y * stride,
                static_cast<std::size_t>(img.width) * 4);
  return img;
}

double differing_share(const Image& a, const Image& b, int tolerance) {
  // Images of different or empty size count as wholly different, which also rules out a division
  // by zero at the end.
  if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 1;
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.pixels.size(); ++i) {
    // Takes the four 8-bit channels in turn, alpha included. One channel beyond the tolerance
    // counts the pixel once and ends its check: with a tolerance of 2, values 16 and 18 still
    // match, 16 and 19 do not.
    for (int shift = 0; shift < 32; shift += 8) {
      const int ca = static_cast<int>((a.pixels[i] >> shift) & 0xFF);
      const int cb = static_cast<int>((b.pixels[i] >> shift) & 0xFF);
      if (std::abs(ca - cb) > tolerance) {
        ++differing;
        break;
      }
    }
  }
  // The result runs from 0 to 1: 3 differing pixels out of 12 give 0.25.
  return static_cast<double>(differing) / static_cast<double>(a.pixels.size());
}

}  // namespace ui::cairo
