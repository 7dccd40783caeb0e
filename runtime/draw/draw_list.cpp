#include "runtime/draw/draw_list.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <sstream>
#include <utility>

#include "runtime/effects/particles.hpp"
#include "runtime/effects/skeletal.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/flow/triggers.hpp"
#include "runtime/hud/hud.hpp"
#include "runtime/markers/world_marker.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/utf8.hpp"

namespace ui::draw {
namespace {

constexpr std::string_view kWhiteFill = "/client_ext/sprites/battle/white-fill.sprite";

bool is_shape(std::string_view kind) {
  return kind == "RectShape" || kind == "NinePatchShape" || kind == "RadialShape" ||
         kind == "PolygonShape" || kind == "LineChart";
}

// Reads one component's fields as they are now, reporting values of the wrong kind.
class Fields {
 public:
  Fields(UiRuntime& rt, const Control& c, std::size_t i) : rt_(rt), c_(c), i_(i) {}

  Value get(std::string_view key) const { return rt_.eval(c_, c_.component(i_).field(key)); }

  std::optional<double> number(std::string_view key) const {
    const Value v = get(key);
    if (v.is_number() && std::isfinite(v.number())) return v.number();
    if (present(v)) wrong(key, v, "a number");
    return std::nullopt;
  }
  double number_or(std::string_view key, double fallback) const {
    return number(key).value_or(fallback);
  }
  std::optional<Color> color(std::string_view key) const { return color_of(key, get(key)); }
  std::optional<Color> color_of(std::string_view key, const Value& v) const {
    if (const std::optional<Color> c = as_color(v)) return c;
    if (present(v)) wrong(key, v, "a colour");
    return std::nullopt;
  }
  std::optional<bool> flag(std::string_view key) const {
    const Value v = get(key);
    if (v.is_absent()) return std::nullopt;
    return truthy(v);
  }
  std::optional<EnumValue> member(std::string_view key, const EnumType& type) const {
    const Value v = get(key);
    if (v.is_enum() && v.enum_value().type == &type) return v.enum_value();
    if (present(v)) wrong(key, v, "a member of " + std::string(type.name));
    return std::nullopt;
  }
  std::string text(std::string_view key) const {
    const Value v = get(key);
    if (v.is_text()) return v.text();
    if (present(v)) wrong(key, v, "a text");
    return {};
  }
  void wrong(std::string_view key, const Value& v, const std::string& expected) const {
    rt_.diagnostics().add(component_source(c_, i_), "`" + std::string(key) + "` must be " +
                                                        expected + ", got " + dump_scalar(v));
  }

 private:
  UiRuntime& rt_;
  const Control& c_;
  std::size_t i_;
};

// What a control's tints say, merged in declaration order: a later tint's colour or mode, when
// it sets one, replaces an earlier one.
struct Tint {
  std::optional<Color> color;
  std::optional<EnumValue> mode;

  void merge(const Tint& later) {
    if (later.color) color = later.color;
    if (later.mode) mode = later.mode;
  }
};

// A shape bundle is a shape followed by its material, tint, sprite image and render batch. A
// tint inside a bundle colours that shape; tints outside bundles are the control's own. The
// control hands its own tints to its children, or, when it declares none, its bundles' tints
// (a control drawn by one bundle is tinted by it, as it would be with a single tint).
struct Tints {
  Tint own;
  bool declares_own = false;
  Tint bundles;
  std::map<std::size_t, Tint> by_shape;

  const Tint& handed() const { return declares_own ? own : bundles; }
  // A control without any tint hands its parent's colour on unchanged.
  bool tints_nothing() const { return !declares_own && by_shape.empty(); }
};

bool in_bundle(std::string_view kind) {
  return kind == "Material" || kind == "Colorize" || kind == "SpriteImage" ||
         kind == "RuntimeTexture" || kind == "ShaderParameter";
}

Tints tints_of(UiRuntime& rt, const Control& c) {
  Tints t;
  constexpr std::size_t kNone = SIZE_MAX;
  std::size_t open_shape = kNone;
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    const std::string_view kind = c.component(i).kind_name();
    if (is_shape(kind)) {
      open_shape = i;
      continue;
    }
    // A damage marker tints its control as a tint of its own would.
    if (kind == "DamageMarker") {
      if (auto look = hud::damage_look(rt, c)) {
        t.own.merge({look->tint, std::nullopt});
        t.declares_own = true;
      }
    }
    if (kind == "RenderBatch" || !in_bundle(kind)) {
      open_shape = kNone;
      continue;
    }
    if (kind != "Colorize") continue;
    const Fields f(rt, c, i);
    const Tint tint{f.color("color"), f.member("color_inherit", ColorInherit.type)};
    // A tint that sets neither leaves the runtime's default: it is no tint at all.
    if (!tint.color && !tint.mode) continue;
    if (open_shape == kNone) {
      t.own.merge(tint);
      t.declares_own = true;
    } else {
      t.by_shape[open_shape].merge(tint);
      t.bundles.merge(tint);
    }
  }
  // A world marker's distance colour tints the control and everything in it.
  if (const markers::Placement* m = markers::placement_of(c); m && m->color) {
    t.own.color = multiply(t.own.color.value_or(kWhite), *m->color);
    t.declares_own = true;
  }
  return t;
}

// The colour handed down a chain of controls.
struct Inherited {
  Color color = kWhite;
  std::optional<Color> forced;  // set beneath an OVERRIDE tint

  Inherited under(const Tint& t) const {
    if (forced) return *this;
    Inherited out;
    out.color = combine(color, t.color, t.mode);
    if (is_override(t.mode)) out.forced = out.color;
    return out;
  }
  // The colour of an item with its own tint (a label's colour) on a control handing `*this`. An
  // item without one is the control's own content, like its shapes, and takes its colour.
  Color item(std::optional<Color> own, std::optional<EnumValue> mode) const {
    if (forced) return *forced;
    return own ? combine(color, own, mode) : color;
  }
};

// An action runner's alpha fades a control and everything in it, whatever their modes.
Inherited faded(Inherited in, double alpha) {
  if (alpha >= 1) return in;
  in.color.a *= static_cast<float>(alpha);
  if (in.forced) in.forced->a *= static_cast<float>(alpha);
  return in;
}

// What a control hands its children: the colour above under its tints, at its alpha.
Inherited handed_on(const Inherited& above, const Tints& tints, double alpha) {
  return faded(tints.tints_nothing() ? above : above.under(tints.handed()), alpha);
}

Inherited inherited_at(UiRuntime& rt, const Control& c) {
  const Inherited above = c.parent() ? inherited_at(rt, *c.parent()) : Inherited{};
  const Tints tints = tints_of(rt, c);
  return handed_on(above, tints, action_color(rt, c).a);
}

// An action runner's colour multiplies the hue of everything a control and its subtree drew,
// whatever their own colours.
void tint_hue(std::vector<DrawItem>& items, std::size_t first, Color by) {
  if (by.r == 1 && by.g == 1 && by.b == 1) return;
  const Color hue(by.r, by.g, by.b, 1);
  for (std::size_t i = first; i < items.size(); ++i) {
    DrawItem& item = items[i];
    item.color = multiply(item.color, hue);
    if (item.corners)
      for (Color& corner : *item.corners) corner = multiply(corner, hue);
  }
}

const ComponentTemplate* first_of(const Control& c, std::string_view kind) {
  return c.find_component(kind);
}

bool has(const Control& c, std::string_view kind) {
  return first_of(c, kind) != nullptr;
}

EnumValue alignment(UiRuntime& rt, const Control& c, EnumValue fallback) {
  // The first content alignment wins: prototypes that want their own declare it before the one
  // a textured rectangle brings.
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == "Align")
      if (auto a = Fields(rt, c, i).member("align", Alignment.type)) return *a;
  return fallback;
}

// Places a box of size `w` x `h` inside `r` by alignment flags.
Rect align_box(const Rect& r, double w, double h, EnumValue align) {
  double x = r.x + (r.w - w) / 2, y = r.y + (r.h - h) / 2;
  if (align.has(Alignment.LEFT))
    x = r.x;
  else if (align.has(Alignment.RIGHT))
    x = r.x + r.w - w;
  if (align.has(Alignment.TOP))
    y = r.y;
  else if (align.has(Alignment.BOTTOM))
    y = r.y + r.h - h;
  return {x, y, w, h};
}

// Where a picture of natural size `n` lands in `r` under a draw mode.
Rect picture_box(const Rect& r, Vec2 n, EnumValue mode, EnumValue align) {
  if (n.x <= 0 || n.y <= 0 || mode == DrawMode.STRETCH_BOTH || mode == DrawMode.STRETCH_CENTER ||
      mode == DrawMode.UNTEXTURED)
    return r;
  double s = 1;
  if (mode == DrawMode.FIT)
    s = std::min(r.w / n.x, r.h / n.y);
  else if (mode == DrawMode.FILL)
    s = std::max(r.w / n.x, r.h / n.y);
  else if (mode == DrawMode.STRETCH_WIDTH)
    s = r.w / n.x;
  else if (mode == DrawMode.STRETCH_HEIGHT)
    s = r.h / n.y;
  // The picture's longer (or shorter) side spans the rectangle along that axis.
  else if (mode == DrawMode.STRETCH_LONGER_SIDE)
    s = n.x >= n.y ? r.w / n.x : r.h / n.y;
  else if (mode == DrawMode.STRETCH_SHORTER_SIDE)
    s = n.x < n.y ? r.w / n.x : r.h / n.y;
  return align_box(r, n.x * s, n.y * s, align);
}

bool inside(const Control* c, const Control& top) {
  for (; c; c = c->parent())
    if (c == &top) return true;
  return false;
}

// The controls of one subtree moved by an offset, everything else where it is.
class Shifted final : public Geometry {
 public:
  Shifted(const Geometry& base, const Control& top, Vec2 by) : base_(base), top_(top), by_(by) {}
  std::optional<Rect> rect(const Control& c) const override {
    std::optional<Rect> r = base_.rect(c);
    if (r && inside(&c, top_)) {
      r->x += by_.x;
      r->y += by_.y;
    }
    return r;
  }
  Affine transform(const Control& c) const override { return base_.transform(c); }
  Vec2 sprite_size(std::string_view path) const override { return base_.sprite_size(path); }

 private:
  const Geometry& base_;
  const Control& top_;
  Vec2 by_;
};

class Builder {
 public:
  Builder(UiRuntime& rt, const Geometry& geo) : rt_(rt), geo_(&geo), scene_geo_(geo) {}

  void screen(const Control& root) {
    Context ctx;
    if (root.parent()) {
      ctx.inherited = inherited_at(rt_, *root.parent());
      ctx.clips = declared_clips(root);
    }
    if (root.visible()) visit(root, ctx, false);
  }

  DrawList take() { return std::move(out_); }

 private:
  struct Context {
    Inherited inherited;
    std::vector<ClipRegion> clips;
  };

  // The clips of `c`'s declared ancestors.
  std::vector<ClipRegion> declared_clips(const Control& c) {
    std::vector<const Control*> chain;
    for (const Control* a = c.parent(); a; a = a->parent()) chain.push_back(a);
    std::vector<ClipRegion> clips;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
      if (has(**it, "Clip"))
        if (auto r = geo_->rect(**it)) clips.push_back({*r, geo_->transform(**it), *it});
    return clips;
  }

  // Beneath a visible control only each one's own switch is left to ask; a control drawn in a
  // layer must be visible where it is declared too.
  void visit(const Control& c, const Context& outer, bool as_redirect) {
    if (!(as_redirect ? c.visible() : c.shown())) return;
    if (!as_redirect && layer_placement(rt_, c)) return;  // drawn at its layer
    if (!active_.insert(&c).second) {
      rt_.diagnostics().add(c.path(), "drawn inside its own layer; left out");
      return;
    }
    const Tints tints = tints_of(rt_, c);
    const Color runner = action_color(rt_, c);
    const double fade = runner.a;
    Context ctx{handed_on(outer.inherited, tints, fade), outer.clips};
    // The base of the control's own shapes and labels: what it inherits under its own tints.
    const Inherited base = faded(outer.inherited.under(tints.own), fade);
    // A label's own inheritance mode, on a control without tints of its own, acts as the
    // control's tint, straight on what the parent hands down (a label that multiplies takes
    // its hue).
    const Inherited handed_down = tints.declares_own ? base : faded(outer.inherited, fade);
    std::optional<Rect> rect = geo_->rect(c);
    const Affine transform = geo_->transform(c);
    // Placed or scaled past what a number holds, it draws nothing (the layout tells of it).
    if (rect) {
      const Rect on_screen = transform.is_identity() ? *rect : transform.bounds(*rect);
      if (!(std::isfinite(on_screen.x) && std::isfinite(on_screen.y) &&
            std::isfinite(on_screen.w) && std::isfinite(on_screen.h)))
        rect.reset();
    }

    std::optional<std::size_t> group;
    if (has(c, "RenderLayer")) {
      group = out_.groups.size();
      out_.groups.push_back({out_.items.size(), out_.items.size(), &c});
      ++depth_;
    }
    const std::size_t first = out_.items.size();
    if (rect) own_items(c, *rect, transform, ctx, base, handed_down, tints);
    if (rect && has(c, "Clip")) ctx.clips.push_back({*rect, transform, &c});
    for (const auto& child : c.children()) visit(*child, ctx, false);
    tint_hue(out_.items, first, runner);
    for (const Control* r : redirected_into(rt_, c)) {
      const auto placement = layer_placement(rt_, *r);
      Context moved;
      moved.inherited = r->parent() ? inherited_at(rt_, *r->parent()) : Inherited{};
      moved.clips = placement && !placement->reset_clip_rect ? declared_clips(*r) : ctx.clips;
      visit(*r, moved, true);
      for (const auto& [top, by] : repeats_around(*r)) {
        const Shifted shifted(scene_geo_, *top, by);
        const Geometry* was = std::exchange(geo_, &shifted);
        moved.clips = placement && !placement->reset_clip_rect ? declared_clips(*r) : ctx.clips;
        visit(*r, moved, true);
        geo_ = was;
      }
    }
    if (group) {
      out_.groups[*group].end = out_.items.size();
      --depth_;
      check_single_packet(c, out_.groups[*group]);
    }
    active_.erase(&c);
    if (geo_ == &scene_geo_)
      for (const Vec2 by : scene_geo_.repeats(c)) {
        const Shifted shifted(scene_geo_, c, by);
        geo_ = &shifted;
        visit(c, outer, as_redirect);
        geo_ = &scene_geo_;
      }
  }

  // A control drawn in a layer away from a repeated subtree it belongs to shows again with it.
  std::vector<std::pair<const Control*, Vec2>> repeats_around(const Control& r) {
    std::vector<std::pair<const Control*, Vec2>> out;
    if (geo_ != &scene_geo_) return out;
    for (const Control* a = r.parent(); a && out.empty(); a = a->parent())
      for (const Vec2 by : scene_geo_.repeats(*a)) out.emplace_back(a, by);
    return out;
  }

  // A render layer that must fit one draw packet asks one material of everything in it. An
  // engine would assert; here the breach is reported and the layer drawn as it is.
  void check_single_packet(const Control& c, const LayerGroup& g) {
    const ComponentTemplate* layer = first_of(c, "RenderLayer");
    if (!layer || !truthy(rt_.eval(c, layer->field("single_packet")))) return;
    std::vector<std::string> materials;
    for (std::size_t k = g.begin; k < g.end; ++k) {
      const DrawItem& item = out_.items[k];
      std::string m = item.material.empty() ? "the default text material" : item.material;
      if (std::find(materials.begin(), materials.end(), m) == materials.end())
        materials.push_back(std::move(m));
    }
    if (materials.size() < 2) return;
    std::string list;
    for (const std::string& m : materials) list += (list.empty() ? "" : ", ") + m;
    rt_.diagnostics().add("RenderLayer on \"" + c.path() + "\"",
                          "must fit one draw packet, but draws with " +
                              std::to_string(materials.size()) + " materials: " + list);
  }

  DrawItem make_item(const Control& c, std::size_t i, const Rect& rect, const Affine& t,
                     const Context& ctx) {
    DrawItem item;
    item.control = &c;
    item.component = i;
    item.rect = rect;
    item.transform = t;
    item.clips = ctx.clips;
    item.depth = depth_;
    return item;
  }

  // `handed_down` is what a shape's own tint meets: the parent's colour when the control
  // declares no tint of its own, so that a multiplying picture takes the parent's hue; `base` is
  // what an untinted shape draws in.
  void own_items(const Control& c, const Rect& rect, const Affine& t, const Context& ctx,
                 const Inherited& base, const Inherited& handed_down, const Tints& tints) {
    const std::optional<std::array<Color, 4>> corners = gradient(c);
    const EnumValue picture_align = alignment(rt_, c, Alignment.CENTER | Alignment.MIDDLE);
    constexpr std::size_t kNone = SIZE_MAX;
    std::size_t last_shape = kNone;
    for (std::size_t i = 0; i < c.component_count(); ++i) {
      const std::string_view kind = c.component(i).kind_name();
      if (is_shape(kind)) {
        DrawItem item = make_item(c, i, rect, t, ctx);
        const auto own = tints.by_shape.find(i);
        const Inherited shape_color =
            own == tints.by_shape.end() ? base : handed_down.under(own->second);
        item.color = shape_color.forced.value_or(shape_color.color);
        shape(item, kind, Fields(rt_, c, i), rect);
        if (corners)
          item.corners = std::array<Color, 4>{
              multiply(item.color, (*corners)[0]), multiply(item.color, (*corners)[1]),
              multiply(item.color, (*corners)[2]), multiply(item.color, (*corners)[3])};
        last_shape = out_.items.size();
        out_.items.push_back(std::move(item));
      } else if (kind == "Material" && last_shape != kNone) {
        out_.items[last_shape].material = Fields(rt_, c, i).text("path");
      } else if (kind == "ShaderParameter" && last_shape != kNone) {
        shader_param(out_.items[last_shape], Fields(rt_, c, i));
      } else if (kind == "SpriteImage" && last_shape != kNone) {
        // A mask picture read beside a colour picture cuts it; it does not replace it.
        DrawItem& item = out_.items[last_shape];
        const bool mask = Fields(rt_, c, i).member("sampler", Sampler.type) == Sampler.MASK;
        if (mask && item.sprite && !item.sprite->mask) continue;
        sprite(item, Fields(rt_, c, i), picture_align);
        // A textured shape given the empty asset path has no picture: it shows nothing.
        if (out_.items[last_shape].sprite->path.empty()) {
          out_.items.pop_back();
          last_shape = kNone;
        }
      } else if (kind == "RuntimeTexture" && last_shape != kNone) {
        DrawItem& item = out_.items[last_shape];
        SpriteRef s;
        s.texture = Fields(rt_, c, i).text("texture");
        if (s.texture.empty()) {
          out_.items.pop_back();
          last_shape = kNone;
          continue;
        }
        s.draw_mode = Fields(rt_, c, item.component)
                          .member("draw_mode", DrawMode.type)
                          .value_or(DrawMode.STRETCH_LONGER_SIDE);
        s.box = item.rect;
        item.sprite = std::move(s);
      } else if (kind == "AchievementHook") {
        DrawItem item = make_item(c, i, rect, t, ctx);
        achievement(item, Fields(rt_, c, i), base);
        last_shape = kNone;
        out_.items.push_back(std::move(item));
      } else if (kind == "Text") {
        DrawItem item = make_item(c, i, rect, t, ctx);
        label(item, c, Fields(rt_, c, i), base, handed_down);
        last_shape = kNone;
        out_.items.push_back(std::move(item));
      } else if (kind == "ParticleEffect") {
        if (const auto status = effects::particle_status(c); status && status->playing) {
          DrawItem item = make_item(c, i, rect, t, ctx);
          item.kind = ItemKind::Particles;
          item.color = base.forced.value_or(base.color);
          SpriteRef effect;
          effect.path = status->effect;
          effect.box = rect;
          item.sprite = std::move(effect);
          item.size_name = status->size_name;
          out_.items.push_back(std::move(item));
        }
        last_shape = kNone;
      } else if (kind == "SkeletalAnimation") {
        if (const auto status = effects::skeletal_status(rt_, c); status && status->started) {
          DrawItem item = make_item(c, i, rect, t, ctx);
          item.kind = ItemKind::Skeleton;
          item.color = base.forced.value_or(base.color);
          SpriteRef skeleton;
          skeleton.path = status->skeleton;
          skeleton.atlas = status->atlas;
          skeleton.box = rect;
          item.sprite = std::move(skeleton);
          for (const auto& [mode, path] : status->materials)
            if (mode == "normal") item.material = path;
          out_.items.push_back(std::move(item));
        }
        last_shape = kNone;
      } else if (kind == "PrefabInstance") {
        if (std::string path = Fields(rt_, c, i).text("prefab"); !path.empty()) {
          DrawItem item = make_item(c, i, rect, t, ctx);
          item.kind = ItemKind::Prefab;
          item.color = base.forced.value_or(base.color);
          SpriteRef prefab;
          prefab.path = std::move(path);
          prefab.box = rect;
          item.sprite = std::move(prefab);
          out_.items.push_back(std::move(item));
        }
        last_shape = kNone;
      }
    }
  }

  static void shader_param(DrawItem& item, const Fields& f) {
    const double set = f.number_or("texcoord_set", 1);
    const Value v = f.get("value");
    const std::optional<Vec2> value = as_vec2(v);
    if (!value) {
      if (present(v)) f.wrong("value", v, "a 2D vector");
      return;
    }
    item.shader_params.emplace_back(static_cast<int>(set), *value);
  }

  std::optional<std::array<Color, 4>> gradient(const Control& c) {
    for (std::size_t i = 0; i < c.component_count(); ++i) {
      if (c.component(i).kind_name() != "QuadGradient") continue;
      const Fields f(rt_, c, i);
      return std::array<Color, 4>{
          f.color("tl_color").value_or(kWhite), f.color("tr_color").value_or(kWhite),
          f.color("bl_color").value_or(kWhite), f.color("br_color").value_or(kWhite)};
    }
    return std::nullopt;
  }

  void shape(DrawItem& item, std::string_view kind, const Fields& f, const Rect& rect) {
    if (kind == "RectShape") {
      item.kind = ItemKind::Rect;
      if (f.flag("clip").value_or(false))
        item.clips.push_back({rect, item.transform, item.control});
    } else if (kind == "NinePatchShape") {
      item.kind = ItemKind::NinePatch;
      NinePatchData& n = item.nine;
      n.left = std::max(0.0, f.number_or("left_cap", 0));
      n.right = std::max(0.0, f.number_or("right_cap", 0));
      n.top = std::max(0.0, f.number_or("top_cap", 0));
      n.bottom = std::max(0.0, f.number_or("bottom_cap", 0));
      n.center = f.flag("center_enabled").value_or(true);
      n.tile_mode =
          f.member("tile_mode", NinePatchTileMode.type).value_or(NinePatchTileMode.STRETCH);
      n.stretch_factor = f.number_or("stretch_factor", 1);
      n.edges_color = f.color("edges_color");
      n.center_color = f.color("center_color");
    } else if (kind == "RadialShape") {
      item.kind = ItemKind::Radial;
      radial(item.radial, f);
    } else if (kind == "PolygonShape") {
      item.kind = ItemKind::Polygon;
      polygon(item, f, rect);
    } else {
      item.kind = ItemKind::Chart;
      chart(item.chart, f);
    }
  }

  static void radial(RadialData& r, const Fields& f) {
    const auto start = f.number("angle_start");
    const auto end = f.number("angle_end");
    const auto progress = f.number("progress");
    r.full_disc = !start && !end && !progress;
    r.start = start.value_or(0);
    const double span = end ? *end - r.start : 2 * std::numbers::pi;
    r.sweep = span * std::clamp(progress.value_or(1), 0.0, 1.0);
    r.segments = std::max(1, static_cast<int>(f.number_or("segment_count", 36)));
    r.form_mode = f.member("form_mode", RadialFormMode.type).value_or(RadialFormMode.SOLID);
    r.border = std::max(0.0, f.number_or("border", 0));
    r.border_color = f.color("border_color");
    r.fill_color = f.color("fill_color");
    r.fill_enabled = f.flag("fill_enabled").value_or(true);
    r.sectors_count = std::max(1, static_cast<int>(f.number_or("sectors_count", 1)));
    r.sectors_padding = std::max(0.0, f.number_or("sectors_padding", 0));
    r.sectors_spacing = std::max(0.0, f.number_or("sectors_spacing", 0));
  }

  static void polygon(DrawItem& item, const Fields& f, const Rect& rect) {
    const Value points = f.get("points");
    if (!points.is_record()) {
      if (present(points)) f.wrong("points", points, "a list of polygon points");
      return;
    }
    for (const Value& p : points.record().positional()) {
      Vec2 at, offset;
      if (p.is_vec2()) {
        at = p.vec2();
      } else if (p.is_record() && p.get("point").is_vec2()) {
        at = p.get("point").vec2();
        if (p.get("offset").is_vec2()) offset = p.get("offset").vec2();
      } else {
        f.wrong("points", p, "a polygon point");
        continue;
      }
      item.points.push_back({rect.x + at.x * rect.w + offset.x, rect.y + at.y * rect.h + offset.y});
    }
  }

  static void chart(ChartData& d, const Fields& f) {
    d.x_min = f.number_or("x_min", 0);
    d.y_min = f.number_or("y_min", 0);
    d.x_max = f.number_or("x_max", 1);
    d.y_max = f.number_or("y_max", 1);
    d.line_width = std::max(0.0, f.number_or("line_width", 2));
    d.line_color = f.color("line_color").value_or(kWhite);
    const Value data = f.get("chart_data");
    if (!data.is_record()) return;
    const auto& list = data.record().positional();
    for (std::size_t i = 0; i < list.size(); ++i) {
      // Bare numbers are values at x = 0, 1, 2 ...
      if (list[i].is_vec2())
        d.points.push_back(list[i].vec2());
      else if (list[i].is_number())
        d.points.push_back({static_cast<double>(i), list[i].number()});
      else
        f.wrong("chart_data", list[i], "a 2D vector or a number");
    }
  }

  void sprite(DrawItem& item, const Fields& f, EnumValue align) {
    SpriteRef s;
    s.path = f.text("sprite");
    s.atlas = f.text("atlas");
    const Value key = f.get("key");
    if (present(key)) s.key = key.is_text() ? key.text() : dump_scalar(key);
    s.frame = static_cast<int>(f.number_or("frame", 0));
    s.mask = f.member("sampler", Sampler.type) == Sampler.MASK;
    s.flip = f.flag("flip").value_or(false);
    s.flop = f.flag("flop").value_or(false);
    // Nine-patches and radial cuts span the whole shape; a rectangle follows its draw mode.
    s.draw_mode = item.kind == ItemKind::Rect ? Fields(rt_, *item.control, item.component)
                                                    .member("draw_mode", DrawMode.type)
                                                    .value_or(DrawMode.STRETCH_LONGER_SIDE)
                                              : DrawMode.STRETCH_BOTH;
    s.natural = s.path.empty() ? Vec2{} : geo_->sprite_size(s.path);
    s.box = s.white_fill() ? item.rect : picture_box(item.rect, s.natural, s.draw_mode, align);
    item.sprite = std::move(s);
  }

  // The achievement's picture at its natural size, centred on the control.
  void achievement(DrawItem& item, const Fields& f, const Inherited& inherited) {
    item.kind = ItemKind::Rect;
    item.color = inherited.forced.value_or(inherited.color);
    SpriteRef s;
    s.path = hud::achievement_picture(f.get("achievement_type"));
    s.draw_mode = DrawMode.NATURAL_SIZE_ALIGNED;
    s.natural = geo_->sprite_size(s.path);
    s.box = align_box(item.rect, s.natural.x, s.natural.y, Alignment.CENTER | Alignment.MIDDLE);
    item.sprite = std::move(s);
  }

  void label(DrawItem& item, const Control& c, const Fields& f, const Inherited& base,
             const Inherited& handed_down) {
    item.kind = ItemKind::Text;
    TextData& t = item.text;
    t.text = valid_utf8(display_text(f.get("text"), rt_.env()));
    const Value font = f.get("font");
    std::optional<Color> font_color;
    t.font = FontRef{std::string(kDefaultFaceSet), kDefaultFontSize, false, false};
    if (font.is_record()) {
      const auto part = [&](std::string_view k) { return rt_.eval(c, font.get(k)); };
      if (const Value v = part("face_set"); v.is_text()) t.font.face_set = v.text();
      if (const Value v = part("size"); v.is_number() && v.number() > 0) t.font.size = v.number();
      t.font.bold = truthy(part("bold"));
      t.font.italic = truthy(part("italic"));
      font_color = f.color_of("font", part("color"));
    } else if (present(font)) {
      f.wrong("font", font, "a font spec");
    }
    std::optional<Color> own = f.color("color");
    if (!own) own = font_color;
    const auto mode = f.member("color_inherit", ColorInherit.type);
    const Inherited& inherited = mode ? handed_down : base;
    item.color = inherited.item(own, mode);
    t.word_wrap = f.flag("word_wrap").value_or(false);
    t.fitting = f.member("fitting", TextFitting.type);
    if (auto shadow = f.color("shadow_color")) t.shadow_color = inherited.item(shadow, mode);
    if (const auto off = as_vec2(f.get("shadow_offset"))) t.shadow_offset = *off;
    item.material = f.text("material_path");
    t.align = alignment(rt_, c, Alignment.LEFT | Alignment.TOP);
  }

  UiRuntime& rt_;
  const Geometry* geo_;
  const Geometry& scene_geo_;  // geo_ unless a repeated subtree is being drawn
  DrawList out_;
  std::set<const Control*> active_;
  std::size_t depth_ = 0;
};

}  // namespace

std::string hex_color(Color c) {
  static constexpr char digits[] = "0123456789abcdef";
  const std::uint32_t v = c.to_rgba();
  std::string s = "#";
  for (int shift = 28; shift >= 0; shift -= 4) s += digits[(v >> shift) & 0xF];
  return s;
}

bool SpriteRef::white_fill() const {
  return path == kWhiteFill;
}

std::string_view item_kind_name(ItemKind k) {
  switch (k) {
    case ItemKind::Rect:
      return "Rect";
    case ItemKind::NinePatch:
      return "NinePatch";
    case ItemKind::Radial:
      return "Radial";
    case ItemKind::Polygon:
      return "Polygon";
    case ItemKind::Chart:
      return "Chart";
    case ItemKind::Text:
      return "Text";
    case ItemKind::Particles:
      return "Particles";
    case ItemKind::Prefab:
      return "Prefab";
    case ItemKind::Skeleton:
      return "Skeleton";
  }
  return "?";
}

DrawList build_draw_list(UiRuntime& rt, std::span<Control* const> screens, const Geometry& geo) {
  Builder b(rt, geo);
  for (const Control* s : screens) b.screen(*s);
  return b.take();
}

DrawList build_draw_list(UiRuntime& rt, const Control& screen, const Geometry& geo) {
  Builder b(rt, geo);
  b.screen(screen);
  return b.take();
}

Color effective_color(UiRuntime& rt, const Control& c) {
  const Inherited i = inherited_at(rt, c);
  return i.forced.value_or(i.color);
}

std::string describe(const DrawItem& item) {
  std::ostringstream out;
  out << item_kind_name(item.kind) << ' ' << (item.control ? item.control->path() : "?") << ' '
      << hex_color(item.color);
  if (!item.material.empty()) out << ' ' << item.material;
  out << " [" << format_number(item.rect.x) << ' ' << format_number(item.rect.y) << ' '
      << format_number(item.rect.w) << ' ' << format_number(item.rect.h) << ']';
  if (item.sprite && !item.sprite->texture.empty())
    out << " texture=" << item.sprite->texture;
  else if (item.sprite)
    out << " sprite=" << item.sprite->path;
  if (item.kind == ItemKind::Skeleton && item.sprite) out << " atlas=" << item.sprite->atlas;
  for (const auto& [set, v] : item.shader_params)
    out << " param" << set << "=(" << format_number(v.x) << ' ' << format_number(v.y) << ')';
  if (item.kind == ItemKind::Text) out << " \"" << item.text.text << '"';
  if (!item.size_name.empty()) out << " size_name=" << item.size_name;
  if (!item.clips.empty()) out << " clips=" << item.clips.size();
  return out.str();
}

std::string describe(const DrawList& list) {
  std::string out;
  for (const DrawItem& item : list.items) out += describe(item) + "\n";
  return out;
}

}  // namespace ui::draw
