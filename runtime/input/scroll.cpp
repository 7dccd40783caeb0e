// Scroll areas: the content's position per axis, drags and wheel turns, flings, overscroll and
// the spring back, scrolling to anchors, magnets and the indicators that follow an area.
//
// Positions are in points: 0 shows the content's leading edge at the area's, `max` (content
// size minus area size) its trailing edge at the area's. The content is moved as a whole
// (Input::scroll_shift), never laid out again.
//
// Physics (per axis, on the frame clock): a fling starts at the pointer's release velocity
// when the axis has inertia and that speed passes `velocity_threshold`, capped at
// `max_velocity`; it slows as dv/dt = -v / `fling_inflexion` - sign(v) * `gravity` *
// `fling_friction` and stops below the threshold. Past either end the content moves only with
// overscroll (a drag then pulls it half the finger's way); with the spring it comes back
// (critically damped, rate sqrt(`gravity`) / 10 per second), without it the release puts it
// back at the end at once. Cycle shift lets the position run past the ends and wrap around the
// content's length. Flywheel adds a fling to one still running the same way. Pin keeps an area
// that rests at its far end there while the content grows.
#include <algorithm>
#include <cmath>

#include "runtime/flow/triggers.hpp"
#include "runtime/input/internal.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/enums/input_modes.hpp"
#include "runtime/values/enums/layout.hpp"

namespace ui::input {

using namespace detail;

namespace {

constexpr double kRestEpsilon = 0.5;  // points: closer than this to its goal counts as there
constexpr double kDragOverscrollShare = 0.5;

bool has_option(const AxisState& a, EnumValue flag) {
  return (a.options & flag.value) != 0;
}

double lead(const Rect& r, int axis) {
  return axis == X ? r.x : r.y;
}
double size(const Rect& r, int axis) {
  return axis == X ? r.w : r.h;
}
double& at(Vec2& v, int axis) {
  return axis == X ? v.x : v.y;
}

std::string anchor_id(const Value& v) {
  if (v.is_text()) return v.text();
  if (v.is_number()) {
    const double n = v.number();
    if (std::floor(n) == n && std::abs(n) < 1e15) return std::to_string(static_cast<long long>(n));
    return std::to_string(n);
  }
  return {};
}

struct MagnetState final : ComponentState {
  std::string resting;
  std::string written;
};

std::vector<Control*> children_with(const Control& area, std::string_view kind) {
  std::vector<Control*> out;
  for (const auto& k : area.children())
    if (has_kind(*k, kind)) out.push_back(k.get());
  return out;
}

const Scene* scene_of(UiRuntime& rt) {
  return input(rt).scene();
}

// The anchors of the content (not those of areas nested in it), with their ids now.
void collect_anchors(UiRuntime& rt, Control& c, std::vector<std::pair<Control*, std::string>>& out,
                     bool top) {
  if (!c.shown()) return;
  if (!top && area_state(c)) return;
  if (auto i = index_of(c, "ScrollAnchor")) {
    std::string id = anchor_id(rt.field(c, *i, "id"));
    if (!id.empty()) out.emplace_back(&c, std::move(id));
  }
  for (const auto& k : c.children()) collect_anchors(rt, *k, out, false);
}

void report_fits(UiRuntime& rt, Control& area, ScrollAreaState& s) {
  for (Control* ind : children_with(area, "ScrollIndicator")) {
    const auto i = index_of(*ind, "ScrollIndicator");
    const Value axis = rt.field(*ind, *i, "axis");
    const int a = axis == Value(Axis.X) ? X : Y;
    set_scroll_fits(rt, *ind, !(s.axis[a].scrolls && s.axis[a].max > 0));
  }
}

void note_input(UiRuntime& rt, Control& area) {
  for (Control* ind : children_with(area, "ScrollIndicator")) note_scroll_input(rt, *ind);
}

// Where the content stands now; tells input and the indicators when it moved.
// The area's and its content's rectangles as laid out (nothing where not), looked up once for
// the steps of a frame's tick, between which nothing is laid out.
struct Rects {
  std::optional<Rect> area, content;
};
Rects rects_of(UiRuntime& rt, Control& area) {
  const Scene* scene = scene_of(rt);
  Control* content = content_of(area);
  return {scene ? scene->rect(area) : std::nullopt,
          scene && content ? scene->rect(*content) : std::nullopt};
}

void apply_shift(UiRuntime& rt, Control& area, ScrollAreaState& s, const Rects& rects) {
  Vec2 shift;
  const std::optional<Rect>& ar = rects.area;
  const std::optional<Rect>& cr = rects.content;
  for (int a : {X, Y}) {
    double fit = 0;
    if (ar && cr && s.axis[a].fits && std::abs(lead(*cr, a) - lead(*ar, a)) < 1e-9) {
      const auto i = index_of(area, "Scroll");
      const Value align = rt.field(area, *i, "fit_content_align");
      double share = 0;
      if (align.is_enum()) {
        const EnumValue v = align.enum_value();
        if (v.has(a == X ? Alignment.CENTER : Alignment.MIDDLE)) share = 0.5;
        if (v.has(a == X ? Alignment.RIGHT : Alignment.BOTTOM)) share = 1;
      }
      fit = share * (size(*ar, a) - size(*cr, a));
    }
    at(shift, a) = fit - s.axis[a].pos;
  }
  if (shift.x == s.shift.x && shift.y == s.shift.y) return;
  s.shift = shift;
  input(rt).note_scrolled();
  note_input(rt, area);
}
void apply_shift(UiRuntime& rt, Control& area, ScrollAreaState& s) {
  apply_shift(rt, area, s, rects_of(rt, area));
}

// Reads the area's and content's sizes; false when either is not laid out.
bool update_geometry(UiRuntime& rt, Control& area, ScrollAreaState& s, const Rects& rects) {
  if (!s.reported_missing_content && !content_of(area)) {
    s.reported_missing_content = true;
    rt.diagnostics().add(area.path().empty() ? area.instance_root().prototype_key() : area.path(),
                         "a scroll area without a child named \"scroll_content\" scrolls nothing");
  }
  const std::optional<Rect>& ar = rects.area;
  const std::optional<Rect>& cr = rects.content;
  if (!ar || !cr) {
    s.geometry_known = false;
    return false;
  }
  bool changed = !s.geometry_known;
  for (int a : {X, Y}) {
    AxisState& ax = s.axis[a];
    const double old_max = ax.max;
    const bool was_at_end = ax.pos >= old_max - kRestEpsilon && ax.max > 0;
    ax.max = std::max(0.0, size(*cr, a) - size(*ar, a));
    ax.fits = size(*cr, a) <= size(*ar, a) + 1e-9;
    const bool scrolls =
        ax.enabled && (!ax.fits || has_option(ax, ScrollAxisOptions.SCROLL_WHEN_FIT));
    if (scrolls != ax.scrolls || old_max != ax.max) changed = true;
    ax.scrolls = scrolls;
    if (!scrolls) ax.pos = 0;
    if (has_option(ax, ScrollAxisOptions.PIN) && was_at_end && ax.max > old_max && !s.dragging)
      ax.pos = ax.max;
  }
  s.geometry_known = true;
  if (changed) report_fits(rt, area, s);
  return true;
}
bool update_geometry(UiRuntime& rt, Control& area, ScrollAreaState& s) {
  return update_geometry(rt, area, s, rects_of(rt, area));
}

double content_size(UiRuntime& rt, Control& area, int axis) {
  const Scene* scene = scene_of(rt);
  Control* content = content_of(area);
  const std::optional<Rect> cr = scene && content ? scene->rect(*content) : std::nullopt;
  return cr ? size(*cr, axis) : 0;
}

void wrap_cycles(ScrollAreaState& s, const Rects& rects) {
  for (int a : {X, Y}) {
    AxisState& ax = s.axis[a];
    if (!has_option(ax, ScrollAxisOptions.CYCLE_SHIFT)) continue;
    const double len = rects.content ? size(*rects.content, a) : 0;
    if (len > 0) ax.pos = std::fmod(std::fmod(ax.pos, len) + len, len);
  }
}
void wrap_cycles(UiRuntime& rt, Control& area, ScrollAreaState& s) {
  wrap_cycles(s, rects_of(rt, area));
}

bool cycles(const AxisState& ax) {
  return has_option(ax, ScrollAxisOptions.CYCLE_SHIFT);
}

double clamp_pos(const AxisState& ax, double p) {
  return cycles(ax) ? p : std::clamp(p, 0.0, ax.max);
}

// On a cycling axis a position and that position a content length further stand for the same
// place: the copy of `p` nearest the current position, so the area goes the short way round.
double nearest_turn(UiRuntime& rt, Control& area, const AxisState& ax, int axis, double p) {
  if (!cycles(ax)) return p;
  const double len = content_size(rt, area, axis);
  if (len <= 0) return p;
  return p + std::round((ax.pos - p) / len) * len;
}

std::size_t scroll_index(const Control& area) {
  return *index_of(area, "Scroll");
}

void start_animation(UiRuntime& rt, Control& area, ScrollAreaState& s, const double to[2]) {
  const double ms = number_field(rt, area, scroll_index(area), "scroll_duration_ms", 250);
  s.flinging = s.springing = false;
  for (AxisState& ax : s.axis) ax.vel = 0;
  // Already there: nothing moves, so nothing comes to rest either.
  if (ms > 0 && std::abs(to[X] - s.axis[X].pos) < kRestEpsilon &&
      std::abs(to[Y] - s.axis[Y].pos) < kRestEpsilon) {
    s.animating = false;
    return;
  }
  if (ms <= 0) {
    for (int a : {X, Y}) s.axis[a].pos = to[a];
    s.animating = false;
    apply_shift(rt, area, s);
    // A move that lands at once has come to rest too: the magnet must still report where.
    s.was_moving = true;
    return;
  }
  s.animating = true;
  s.anim_start = rt.time();
  s.anim_duration = ms / 1000.0;
  for (int a : {X, Y}) {
    s.anim_from[a] = s.axis[a].pos;
    s.anim_to[a] = to[a];
  }
}

// The position that puts the anchor's leading edge at the area's.
bool anchor_position(UiRuntime& rt, Control& area, ScrollAreaState& s, std::string_view id,
                     double out[2]) {
  Control* content = content_of(area);
  const Scene* scene = scene_of(rt);
  if (!content || !scene || id.empty()) return false;
  std::vector<std::pair<Control*, std::string>> anchors;
  collect_anchors(rt, *content, anchors, true);
  const std::optional<Rect> cr = scene->rect(*content);
  for (const auto& [c, aid] : anchors) {
    if (aid != id) continue;
    const std::optional<Rect> r = scene->rect(*c);
    if (!r || !cr) return false;
    for (int a : {X, Y}) {
      const AxisState& ax = s.axis[a];
      out[a] = ax.scrolls ? nearest_turn(rt, area, ax, a, clamp_pos(ax, lead(*r, a) - lead(*cr, a)))
                          : ax.pos;
    }
    return true;
  }
  return false;
}

// The area came to rest: its magnet (if any) pulls the nearest anchor to itself.
void settle_magnet(UiRuntime& rt, Control& area, ScrollAreaState& s) {
  const std::vector<Control*> magnets = children_with(area, "ScrollMagnet");
  if (magnets.empty()) return;
  Control& magnet = *magnets.front();
  const Scene* scene = scene_of(rt);
  Control* content = content_of(area);
  if (!scene || !content) return;
  const std::optional<Rect> ar = scene->rect(area);
  const std::optional<Rect> cr = scene->rect(*content);
  const std::optional<Rect> mr = scene->rect(magnet);
  if (!ar || !cr || !mr) return;
  std::vector<std::pair<Control*, std::string>> anchors;
  collect_anchors(rt, *content, anchors, true);
  double best = INFINITY;
  double goal[2] = {s.axis[X].pos, s.axis[Y].pos};
  const std::string* best_id = nullptr;
  for (const auto& [c, id] : anchors) {
    const std::optional<Rect> r = scene->rect(*c);
    if (!r) continue;
    double to[2], d = 0;
    for (int a : {X, Y}) {
      const AxisState& ax = s.axis[a];
      // Content coordinates of the anchor's centre, against the magnet's centre in the area.
      const double centre = lead(*r, a) - lead(*cr, a) + size(*r, a) / 2;
      const double point = lead(*mr, a) - lead(*ar, a) + size(*mr, a) / 2;
      to[a] = ax.scrolls ? nearest_turn(rt, area, ax, a, clamp_pos(ax, centre - point)) : ax.pos;
      d += (to[a] - ax.pos) * (to[a] - ax.pos);
    }
    if (d < best) {
      best = d;
      goal[X] = to[X];
      goal[Y] = to[Y];
      best_id = &id;
    }
  }
  if (!best_id) return;
  const std::size_t mi = *index_of(magnet, "ScrollMagnet");
  auto* ms = magnet.state_as<MagnetState>(mi);
  if (!ms) return;
  ms->resting = *best_id;
  if (best > kRestEpsilon * kRestEpsilon) start_animation(rt, area, s, goal);
  const Value& target = magnet.component(mi).field("current_anchor");
  if (ms->resting != ms->written && target.is_binding() &&
      target.expression().mode != BindingMode::Live) {
    ms->written = ms->resting;
    write_back(rt, magnet, target, Value(ms->resting), component_source(magnet, mi));
  }
}

// A dynamic content target's wait: the frames it has still to wait (-1: none under way) and the
// anchor it then hands to its area.
struct WaitState final : ComponentState {
  int frames = -1;
  std::string anchor;
};

// Whether a target is on its way to the area: its own waiting for the layout or the anchor, or a
// dynamic content target counting its frames.
bool target_coming(const Control& area, const ScrollAreaState& s) {
  if (!s.pending_anchor.empty()) return true;
  for (std::size_t i = 0; i < area.component_count(); ++i)
    if (const auto* w = area.state_as<WaitState>(i); w && w->frames >= 0) return true;
  return false;
}

// A drag or wheel turn takes over from a target still on its way.
void drop_targets(Control& area, ScrollAreaState& s) {
  s.pending_anchor.clear();
  for (std::size_t i = 0; i < area.component_count(); ++i)
    if (auto* w = area.state_as<WaitState>(i)) w->frames = -1;
}

bool moving(const ScrollAreaState& s) {
  return s.dragging || s.flinging || s.springing || s.animating;
}

void tick(UiRuntime& rt, Control& area, std::size_t i, double dt) {
  auto* s = area.state_as<ScrollAreaState>(i);
  if (!s) return;
  const bool first = !s->geometry_known;
  const Rects rects = rects_of(rt, area);
  if (!update_geometry(rt, area, *s, rects)) return;
  if (!s->pending_anchor.empty()) {
    double to[2];
    if (anchor_position(rt, area, *s, s->pending_anchor, to)) {
      s->pending_anchor.clear();
      start_animation(rt, area, *s, to);
    }
  }
  if (s->animating) {
    const double t = s->anim_duration > 0 ? (rt.time() - s->anim_start) / s->anim_duration : 1;
    const double e = t >= 1 ? 1 : 1 - (1 - t) * (1 - t) * (1 - t);  // ease out
    for (int a : {X, Y}) s->axis[a].pos = s->anim_from[a] + (s->anim_to[a] - s->anim_from[a]) * e;
    if (t >= 1) s->animating = false;
  } else if (s->flinging && dt > 0) {
    const double inflexion = std::max(1e-3, number_field(rt, area, i, "fling_inflexion", 0.35));
    const double decel = number_field(rt, area, i, "gravity", 20000) *
                         number_field(rt, area, i, "fling_friction", 0.015);
    const double stop = number_field(rt, area, i, "velocity_threshold", 64);
    bool any = false;
    for (AxisState& ax : s->axis) {
      if (ax.vel == 0) continue;
      ax.pos += ax.vel * dt;
      const double sign = ax.vel > 0 ? 1 : -1;
      ax.vel = ax.vel * std::exp(-dt / inflexion) - sign * decel * dt;
      if (ax.vel * sign <= stop) ax.vel = 0;
      if (!cycles(ax) && (ax.pos < 0 || ax.pos > ax.max)) {
        const bool over = has_option(ax, ScrollAxisOptions.OVERSCROLL);
        if (!over) {
          ax.pos = std::clamp(ax.pos, 0.0, ax.max);
          ax.vel = 0;
        } else if (has_option(ax, ScrollAxisOptions.SPRING)) {
          ax.vel = 0;
          s->springing = true;
        } else {
          ax.pos = std::clamp(ax.pos, 0.0, ax.max);
          ax.vel = 0;
        }
      }
      any = any || ax.vel != 0;
    }
    s->flinging = any;
  }
  if (s->springing && !s->flinging && dt > 0) {
    const double rate = std::sqrt(std::max(0.0, number_field(rt, area, i, "gravity", 20000))) / 10;
    bool any = false;
    for (AxisState& ax : s->axis) {
      if (cycles(ax)) continue;
      const double bound = std::clamp(ax.pos, 0.0, ax.max);
      if (ax.pos == bound) continue;
      ax.pos = bound + (ax.pos - bound) * std::exp(-rate * dt);
      if (std::abs(ax.pos - bound) < kRestEpsilon) ax.pos = bound;
      any = any || ax.pos != bound;
    }
    s->springing = any;
  }
  wrap_cycles(*s, rects);
  apply_shift(rt, area, *s, rects);
  const bool now_moving = moving(*s);
  // On the first layout the magnet reports where the content rests, unless a target is on its
  // way elsewhere: it reports the target's anchor once that scroll comes to rest.
  const bool settle_first = first && !now_moving && !target_coming(area, *s);
  if ((s->was_moving && !now_moving) || settle_first) settle_magnet(rt, area, *s);
  s->was_moving = moving(*s);
  if (s->was_moving) note_input(rt, area);
}

class ScrollBehavior final : public Behavior {
 public:
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto fresh = std::make_unique<ScrollAreaState>();
    ScrollAreaState& s = *fresh;
    c.set_state(i, std::move(fresh));
    for (int a : {X, Y}) {
      const Value opts = rt.field(c, i, a == X ? "x_options" : "y_options");
      if (opts.is_enum()) s.axis[a].options = opts.enum_value().value;
      s.axis[a].enabled = has_option(s.axis[a], ScrollAxisOptions.ENABLED);
    }
    for (int a : {X, Y}) {
      const auto place = [&rt, &c, i, a](const Value& v) {
        auto* st = c.state_as<ScrollAreaState>(i);
        if (!st || !v.is_number()) return;
        st->axis[a].pos = v.number();
        apply_shift(rt, c, *st);
      };
      const Value p =
          rt.watch(c, c.component(i).field(a == X ? "x_position" : "y_position"), place);
      if (p.is_number()) s.axis[a].pos = p.number();
    }
    const Value target =
        rt.watch(c, c.component(i).field("target_anchor"), [&rt, &c, i](const Value& v) {
          auto* st = c.state_as<ScrollAreaState>(i);
          if (!st) return;
          st->pending_anchor = anchor_id(v);
          if (!st->pending_anchor.empty()) tick(rt, c, i, 0);
        });
    s.pending_anchor = anchor_id(target);
    rt.add_ticker(c, [&rt, &c, i](double dt) { tick(rt, c, i, dt); });
  }
  void detach(UiRuntime& rt, Control& c, std::size_t) const override { input(rt).forget(c); }
};

// Waits its frames once the target is known (or changes), then scrolls the area it sits on.
class DynamicTargetBehavior final : public Behavior {
 public:
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto fresh = std::make_unique<WaitState>();
    WaitState& w = *fresh;
    c.set_state(i, std::move(fresh));
    const auto start = [&rt, &c, i](const Value& v) {
      auto* st = c.state_as<WaitState>(i);
      if (!st) return;
      st->anchor = anchor_id(v);
      const Value frames = rt.field(c, i, "frames_to_wait");
      st->frames = st->anchor.empty()   ? -1
                   : frames.is_number() ? std::max(0, static_cast<int>(frames.number()))
                                        : 10;
    };
    start(rt.watch(c, c.component(i).field("target_anchor"), start));
    (void)w;
    rt.add_ticker(c, [&rt, &c, i](double) {
      auto* st = c.state_as<WaitState>(i);
      if (!st || st->frames < 0) return;
      if (st->frames-- > 0) return;
      std::size_t area_index = 0;
      ScrollAreaState* area = area_state(c, &area_index);
      if (!area) {
        rt.diagnostics().add(component_source(c, i), "placed on a control that is no scroll area");
        return;
      }
      // The area scrolls there as soon as it is laid out and holds the anchor: content that
      // comes later, or a list shown only later, is still reached.
      area->pending_anchor = st->anchor;
      double to[2];
      if (update_geometry(rt, c, *area) && !anchor_position(rt, c, *area, st->anchor, to))
        rt.diagnostics().add(component_source(c, i),
                             "no scroll anchor \"" + st->anchor +
                                 "\" in the content yet; the area scrolls to it once there is one");
      tick(rt, c, area_index, 0);
    });
  }
};

class MagnetBehavior final : public Behavior {
 public:
  void attach(UiRuntime&, Control& c, std::size_t i) const override {
    c.set_state(i, std::make_unique<MagnetState>());
  }
};

}  // namespace

namespace detail {

ScrollAreaState* area_state(const Control& c, std::size_t* index) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (auto* s = c.state_as<ScrollAreaState>(i)) {
      if (index) *index = i;
      return s;
    }
  return nullptr;
}

Control* content_of(const Control& area) {
  return area.child("scroll_content");
}

const ScrollAreaState* area_of_content(const Control& c) {
  if (c.name() != "scroll_content" || !c.parent()) return nullptr;
  const ScrollAreaState* s = area_state(*c.parent());
  return s && content_of(*c.parent()) == &c ? s : nullptr;
}

void begin_drag(UiRuntime& rt, Control& area) {
  ScrollAreaState* s = area_state(area);
  if (!s) return;
  update_geometry(rt, area, *s);
  s->dragging = true;
  s->animating = s->springing = false;
  drop_targets(area, *s);
  for (AxisState& ax : s->axis) ax.drag_origin = ax.pos;
  note_input(rt, area);
}

void drag_to(UiRuntime& rt, Control& area, Vec2 moved) {
  ScrollAreaState* s = area_state(area);
  if (!s || !s->dragging) return;
  for (int a : {X, Y}) {
    AxisState& ax = s->axis[a];
    if (!ax.scrolls) continue;
    const double raw = ax.drag_origin - at(moved, a);
    if (cycles(ax)) {
      ax.pos = raw;
    } else if (raw < 0 || raw > ax.max) {
      const double bound = std::clamp(raw, 0.0, ax.max);
      ax.pos = has_option(ax, ScrollAxisOptions.OVERSCROLL)
                   ? bound + (raw - bound) * kDragOverscrollShare
                   : bound;
    } else {
      ax.pos = raw;
    }
  }
  wrap_cycles(rt, area, *s);
  apply_shift(rt, area, *s);
  note_input(rt, area);
}

void end_drag(UiRuntime& rt, Control& area, Vec2 velocity) {
  std::size_t i = 0;
  ScrollAreaState* s = area_state(area, &i);
  if (!s) return;
  s->dragging = false;
  const double threshold = number_field(rt, area, i, "velocity_threshold", 64);
  const double cap = std::abs(number_field(rt, area, i, "max_velocity", 4096));
  bool flinging = false;
  for (int a : {X, Y}) {
    AxisState& ax = s->axis[a];
    if (!ax.scrolls) continue;
    // The content moves against the finger.
    double v = -at(velocity, a);
    if (has_option(ax, ScrollAxisOptions.FLYWHEEL) && s->flinging && ax.vel * v > 0) v += ax.vel;
    const bool inside = cycles(ax) || (ax.pos >= 0 && ax.pos <= ax.max);
    if (has_option(ax, ScrollAxisOptions.INERTIA) && std::abs(v) > threshold && inside) {
      ax.vel = std::clamp(v, -cap, cap);
      flinging = true;
    } else {
      ax.vel = 0;
    }
    if (!inside) {
      if (has_option(ax, ScrollAxisOptions.SPRING))
        s->springing = true;
      else
        ax.pos = std::clamp(ax.pos, 0.0, ax.max);
    }
  }
  s->flinging = flinging;
  apply_shift(rt, area, *s);
  s->was_moving = true;
  tick(rt, area, i, 0);
}

bool wheel_scroll(UiRuntime& rt, Control& area, Vec2 delta) {
  ScrollAreaState* s = area_state(area);
  if (!s) return false;
  update_geometry(rt, area, *s);
  bool moved = false;
  for (int a : {X, Y}) {
    AxisState& ax = s->axis[a];
    if (!ax.scrolls || at(delta, a) == 0) continue;
    const double to = clamp_pos(ax, ax.pos + at(delta, a));
    if (to == ax.pos) continue;
    ax.pos = to;
    moved = true;
  }
  if (!moved) return false;
  s->animating = s->flinging = s->springing = false;
  drop_targets(area, *s);
  wrap_cycles(rt, area, *s);
  apply_shift(rt, area, *s);
  note_input(rt, area);
  s->was_moving = true;
  return true;
}

bool axis_scrolls(UiRuntime& rt, Control& area, int axis) {
  ScrollAreaState* s = area_state(area);
  if (!s) return false;
  update_geometry(rt, area, *s);
  return s->axis[axis].scrolls;
}

bool axis_overrides_input(const Control& area, int axis) {
  const ScrollAreaState* s = area_state(area);
  return s && has_option(s->axis[axis], ScrollAxisOptions.OVERRIDE_INPUT);
}

}  // namespace detail

std::optional<ScrollReport> scroll_report(UiRuntime& rt, const Control& area) {
  const ScrollAreaState* s = area_state(area);
  if (!s) return std::nullopt;
  (void)rt;
  ScrollReport r;
  r.position = {s->axis[X].pos, s->axis[Y].pos};
  r.max = {s->axis[X].max, s->axis[Y].max};
  r.velocity = {s->axis[X].vel, s->axis[Y].vel};
  r.dragging = s->dragging;
  r.moving = s->flinging || s->springing || s->animating;
  r.scrolls_x = s->axis[X].scrolls;
  r.scrolls_y = s->axis[Y].scrolls;
  return r;
}

bool scroll_to(UiRuntime& rt, Control& area, Vec2 position) {
  ScrollAreaState* s = area_state(area);
  if (!s) return false;
  update_geometry(rt, area, *s);
  for (int a : {X, Y}) {
    AxisState& ax = s->axis[a];
    if (ax.scrolls) ax.pos = clamp_pos(ax, at(position, a));
  }
  s->animating = s->flinging = s->springing = false;
  wrap_cycles(rt, area, *s);
  apply_shift(rt, area, *s);
  return true;
}

bool scroll_to_anchor(UiRuntime& rt, Control& area, std::string_view id) {
  ScrollAreaState* s = area_state(area);
  if (!s || id.empty()) return false;
  if (!update_geometry(rt, area, *s)) return false;
  double to[2];
  if (!anchor_position(rt, area, *s, id, to)) return false;
  start_animation(rt, area, *s, to);
  return true;
}

std::optional<IndicatorThumb> indicator_thumb(UiRuntime& rt, const Control& indicator) {
  const auto i = index_of(indicator, "ScrollIndicator");
  Control* area = indicator.parent();
  const ScrollAreaState* s = area ? area_state(*area) : nullptr;
  const Scene* scene = scene_of(rt);
  if (!i || !s || !scene) return std::nullopt;
  const int a = rt.field(indicator, *i, "axis") == Value(Axis.X) ? X : Y;
  const std::optional<Rect> ir = scene->rect(indicator);
  const std::optional<Rect> ar = scene->rect(*area);
  const Control* content = content_of(*area);
  const std::optional<Rect> cr = content ? scene->rect(*content) : std::nullopt;
  if (!ir || !ar || !cr) return std::nullopt;
  const double content_len = size(*cr, a), area_len = size(*ar, a);
  if (content_len <= 0) return std::nullopt;
  const double track = size(*ir, a);
  const double min_size =
      std::min(track, std::max(0.0, number_field(rt, indicator, *i, "min_size", 0)));
  const AxisState& ax = s->axis[a];
  double length = std::clamp(track * area_len / content_len, min_size, track);
  const double over = ax.pos < 0 ? -ax.pos : ax.pos > ax.max ? ax.pos - ax.max : 0;
  if (over > 0 && truthy(rt.field(indicator, *i, "shrink_on_overscroll")))
    length = std::max(min_size, length - over);
  const double share = ax.max > 0 ? std::clamp(ax.pos / ax.max, 0.0, 1.0) : 0;
  return IndicatorThumb{share * (track - length), length};
}

std::vector<Vec2> cycle_copies(UiRuntime& rt, const Control& content) {
  const ScrollAreaState* s = area_of_content(content);
  const Scene* scene = s ? scene_of(rt) : nullptr;
  if (!scene) return {};
  const std::optional<Rect> ar = scene->rect(*content.parent());
  const std::optional<Rect> cr = scene->rect(content);
  if (!ar || !cr) return {};
  std::vector<Vec2> out;
  for (int a : {X, Y}) {
    const AxisState& ax = s->axis[a];
    const double len = size(*cr, a);
    if (!cycles(ax) || !ax.scrolls || len <= 0) continue;
    if (ax.pos + size(*ar, a) > len + 1e-9) {
      Vec2 at;
      (a == X ? at.x : at.y) = len;
      out.push_back(at);
    }
  }
  return out;
}

std::string magnet_anchor(UiRuntime&, const Control& magnet) {
  const auto i = index_of(magnet, "ScrollMagnet");
  const auto* s = i ? magnet.state_as<MagnetState>(*i) : nullptr;
  return s ? s->resting : std::string();
}

namespace detail {

void add_scroll_behaviors(BehaviorTable& table) {
  table.add("Scroll", std::make_unique<ScrollBehavior>());
  table.add("ScrollDynamicContentTarget", std::make_unique<DynamicTargetBehavior>());
  table.add("ScrollMagnet", std::make_unique<MagnetBehavior>());
}

}  // namespace detail
}  // namespace ui::input
