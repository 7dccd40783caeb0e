#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "runtime/flow/keys.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/flow/triggers.hpp"
#include "runtime/input/internal.hpp"
#include "runtime/states/states.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/enums/input_modes.hpp"

namespace ui::input {

using namespace detail;

namespace {

// One control that can take a touch, as the last rebuild saw it.
struct Entry {
  Control* control;
  Rect rect;                      // widened by the hit margin, moved by scrolling
  std::optional<Affine> inverse;  // screen to layout points, when the control is transformed
  int clip;                       // innermost clip region above it, or -1
  bool ellipse = false;
  bool blocker = false;
  bool transparent = false;
  bool accept_transparent = false;
};

// An outside-press watcher: its control and component, and where it lies in paint order (the
// entries made before it, in paint order).
struct Overlay {
  Control* control;
  std::size_t component;
  std::size_t painted_at = 0;
  bool covered = false;  // a modal blocker is drawn over it: it sees no press
  bool operator==(const Overlay& o) const {
    return control == o.control && component == o.component;
  }
};

// Beside each entry (kept apart, so that hit tests walk a compact list): what its rectangle was
// made with, for when its control moves.
struct Place {
  Vec2 shift;   // the scrolling it was moved by
  Rect margin;  // the hit margin: left, top, right, bottom
};

struct ClipRegion {
  Rect rect;
  std::optional<Affine> inverse;
  int parent;
  const Control* control;
  Vec2 shift;
};

struct Receiver {
  Control* control = nullptr;
  bool disabled = false;
  bool cancelled = false;
  bool inside = true;
  std::optional<std::size_t> button;   // the Button component
  std::optional<std::size_t> movable;  // the MovableHudElement component
  bool moved = false;                  // a movable element's finger has left where it went down
};

struct Sample {
  double time;
  Vec2 at;
};

struct Touch {
  Vec2 start, last;
  std::vector<Receiver> receivers;
  // Scroll areas and drag followers that may take the drag, innermost first.
  std::vector<Control*> areas;
  Control* dragging = nullptr;  // the one that took it
  std::vector<Sample> samples;
  std::string forward;  // the world an input forwarder hands this touch to
};

bool in_rect(const Rect& r, Vec2 p) {
  return p.x >= r.x && p.x < r.right() && p.y >= r.y && p.y < r.bottom();
}

bool in_ellipse(const Rect& r, Vec2 p) {
  if (r.w <= 0 || r.h <= 0) return false;
  const double dx = (p.x - (r.x + r.w / 2)) / (r.w / 2);
  const double dy = (p.y - (r.y + r.h / 2)) / (r.h / 2);
  return dx * dx + dy * dy <= 1;
}

Vec2 local_point(const std::optional<Affine>& inverse, Vec2 p) {
  return inverse ? inverse->apply(p) : p;
}

// Pointer velocity over the last tenth of a second of samples.
Vec2 velocity_of(const Touch& t, double now) {
  constexpr double kWindow = 0.1;
  const Sample* first = nullptr;
  for (const Sample& s : t.samples)
    if (now - s.time <= kWindow) {
      first = &s;
      break;
    }
  if (!first || t.samples.empty()) return {};
  const Sample& last = t.samples.back();
  const double dt = last.time - first->time;
  if (dt <= 0) return {};
  return {(last.at.x - first->at.x) / dt, (last.at.y - first->at.y) / dt};
}

}  // namespace

struct Input::Impl {
  std::vector<Entry> entries;  // topmost first
  std::vector<Place> places;   // one for each entry
  std::vector<ClipRegion> clips;
  // Where each control's entries and clip regions are, made when a move first needs them.
  std::unordered_multimap<const Control*, std::size_t> entry_at, clip_at;
  bool indexed = false;
  std::vector<Overlay> overlays;  // outside-press watchers
  std::uint64_t scene_revision = 0;
  std::uint64_t scroll_revision = 0;
  std::uint64_t redirects_revision = 0;
  std::map<int, Touch> touches;
  Control* hovered = nullptr;
  std::unordered_set<const Control*> active;   // guards against a control inside its own layer
  std::vector<Receiver>* releasing = nullptr;  // the receivers of a touch being lifted
};

Input::Input() : impl_(std::make_unique<Impl>()) {}
Input::~Input() = default;

Input& input(UiRuntime& rt) {
  Input& in = rt.service<Input>();
  in.bind(rt);
  return in;
}

void Input::set_scene(const Scene* scene) {
  scene_ = scene;
  cache_valid_ = false;
}

Vec2 Input::scroll_shift(const Control& c) {
  Vec2 shift;
  if (rt_ && has_pins(*rt_)) {
    // A pin moves its control on top of what the areas above it give, so the chain is summed
    // from the top down.
    std::vector<const Control*> chain;
    for (const Control* at = &c; at; at = at->parent()) chain.push_back(at);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
      if (const ScrollAreaState* s = area_of_content(**it)) {
        shift.x += s->shift.x;
        shift.y += s->shift.y;
      }
      const Vec2 by = pin_correction(*rt_, *this, **it, shift);
      shift.x += by.x;
      shift.y += by.y;
    }
    return shift;
  }
  for (const Control* at = &c; at; at = at->parent())
    if (const ScrollAreaState* s = area_of_content(*at)) {
      shift.x += s->shift.x;
      shift.y += s->shift.y;
    }
  return shift;
}

std::optional<Rect> Input::screen_rect(const Control& c) {
  if (!scene_ || !c.visible()) return std::nullopt;
  std::optional<Rect> r = scene_->rect(c);
  if (!r) return std::nullopt;
  const Vec2 s = scroll_shift(c);
  r->x += s.x;
  r->y += s.y;
  const Affine t = scene_->transform(c);
  if (!t.is_identity()) r = t.bounds(*r);
  // Scaled or placed past what a number holds, it is nowhere on screen.
  if (!(std::isfinite(r->x) && std::isfinite(r->y) && std::isfinite(r->w) && std::isfinite(r->h)))
    return std::nullopt;
  return r;
}

namespace {

std::optional<Affine> inverse_in(const Scene& scene, const Control& c) {
  const Affine t = scene.transform(c);
  if (t.is_identity()) return std::nullopt;
  if (auto inv = t.inverse()) return inv;
  return Affine{0, 0, 0, 0, -1e300, -1e300};  // collapsed to nothing: never hit
}

Rect widened(const Rect& r, const Rect& m) {
  return Rect{r.x - m.x, r.y - m.y, r.w + m.x + m.w, r.h + m.y + m.h};
}

class Builder {
 public:
  Builder(UiRuntime& rt, Input& in, Input::Impl& impl)
      : rt_(rt), in_(in), impl_(impl), pins_(has_pins(rt)) {}

  void screen(Control& root) {
    const int clip = root.parent() ? declared_clips(root) : -1;
    const Vec2 shift = root.parent() ? in_.scroll_shift(*root.parent()) : Vec2{};
    visit(root, clip, shift, false);
  }

 private:
  int declared_clips(const Control& c) {
    std::vector<Control*> chain;
    for (Control* a = c.parent(); a; a = a->parent()) chain.push_back(a);
    int clip = -1;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
      if (has_kind(**it, "Clip")) clip = push_clip(**it, in_.scroll_shift(**it), clip);
    return clip;
  }

  int push_clip(const Control& c, Vec2 shift, int parent) {
    std::optional<Rect> r = in_.scene()->rect(c);
    if (!r) return parent;
    r->x += shift.x;
    r->y += shift.y;
    impl_.clips.push_back({*r, inverse_of(c), parent, &c, shift});
    return static_cast<int>(impl_.clips.size()) - 1;
  }

  std::optional<Affine> inverse_of(const Control& c) { return inverse_in(*in_.scene(), c); }

  void visit(Control& c, int clip, Vec2 shift, bool as_redirect) {
    // A control drawn in a layer takes touches only while it is visible where it is declared.
    if (!(as_redirect ? c.visible() : c.shown())) return;
    if (!as_redirect && layer_placement(rt_, c)) return;
    if (!impl_.active.insert(&c).second) return;
    const Vec2 given = shift;
    if (const ScrollAreaState* s = area_of_content(c)) {
      shift.x += s->shift.x;
      shift.y += s->shift.y;
    }
    if (pins_) {
      const Vec2 by = pin_correction(rt_, in_, c, shift);
      shift.x += by.x;
      shift.y += by.y;
    }
    std::optional<Rect> rect;
    bool looked = false;
    const auto rect_now = [&]() -> const std::optional<Rect>& {
      if (!looked) {
        looked = true;
        rect = in_.scene()->rect(c);
        if (rect) {
          rect->x += shift.x;
          rect->y += shift.y;
        }
      }
      return rect;
    };
    bool target = false, blocker = false, clips = false, movable = false;
    std::optional<std::size_t> pointer_input, margin, overlay;
    for (std::size_t i = 0; i < c.component_count(); ++i) {
      const std::string_view kind = c.component(i).kind_name();
      if (kind == "PointerInput") {
        target = true;
        pointer_input = i;
      } else if (kind == "Button" || kind == "TextField") {
        target = true;
      } else if (kind == "MovableHudElement") {
        target = movable = true;
      } else if (kind == "ModalInputBlocker") {
        blocker = true;
      } else if (kind == "Clip") {
        clips = true;
      } else if (kind == "HitMargin") {
        margin = i;
      } else if (kind == "OverlayButton") {
        overlay = i;
      }
    }
    if ((target || blocker) && rect_now()) {
      Entry e{&c, *rect, inverse_of(c), clip};
      Place place{shift, Rect{}};
      e.blocker = blocker && !target;
      if (pointer_input) {
        e.ellipse = rt_.field(c, *pointer_input, "hit_test") == Value(HitTestShape.ELLIPSE);
        // A movable element keeps its finger to itself: what lies beneath must not hear the
        // editor's drags.
        e.transparent = !movable && truthy(rt_.field(c, *pointer_input, "transparent"));
        e.accept_transparent = truthy(rt_.field(c, *pointer_input, "accept_transparent"));
      }
      if (margin) {
        const double l = number_field(rt_, c, *margin, "left", 0);
        const double r = number_field(rt_, c, *margin, "right", 0);
        const double t = number_field(rt_, c, *margin, "top", 0);
        const double b = number_field(rt_, c, *margin, "bottom", 0);
        place.margin = Rect{l, t, r, b};
        e.rect = widened(e.rect, place.margin);
      }
      impl_.entries.push_back(e);
      impl_.places.push_back(place);
      // A blocker with input of its own (a dialog body) still cuts off what lies beneath.
      if (blocker && target) {
        Entry b = e;
        b.blocker = true;
        impl_.entries.insert(impl_.entries.end() - 1, b);
        impl_.places.push_back(place);
      }
    }
    // After the control's own entries: a blocker on the watcher's control covers only what
    // lies beneath it.
    if (overlay) impl_.overlays.push_back({&c, *overlay, impl_.entries.size()});
    const int inner = clips && rect_now() ? push_clip(c, shift, clip) : clip;
    for (const auto& child : c.children()) visit(*child, inner, shift, false);
    for (const Control* moved : redirected_into(rt_, c)) {
      const auto placement = layer_placement(rt_, *moved);
      Control& r = const_cast<Control&>(*moved);
      const int rclip = placement && !placement->reset_clip_rect ? declared_clips(r) : inner;
      visit(r, rclip, r.parent() ? in_.scroll_shift(*r.parent()) : Vec2{}, true);
    }
    impl_.active.erase(&c);
    // The copies of a cycling area's content in view take touches as the content does.
    if (!copying_)
      for (const Vec2 by : cycle_copies(rt_, c)) {
        copying_ = true;
        visit(c, clip, Vec2{given.x + by.x, given.y + by.y}, as_redirect);
        copying_ = false;
      }
  }

  UiRuntime& rt_;
  Input& in_;
  Input::Impl& impl_;
  const bool pins_;
  bool copying_ = false;
};

bool clip_contains(const std::vector<ClipRegion>& clips, int at, Vec2 p) {
  for (; at >= 0; at = clips[static_cast<std::size_t>(at)].parent) {
    const ClipRegion& c = clips[static_cast<std::size_t>(at)];
    if (!in_rect(c.rect, local_point(c.inverse, p))) return false;
  }
  return true;
}

bool entry_contains(const std::vector<ClipRegion>& clips, const Entry& e, Vec2 p) {
  const Vec2 q = local_point(e.inverse, p);
  if (!(e.ellipse ? in_ellipse(e.rect, q) : in_rect(e.rect, q))) return false;
  return clip_contains(clips, e.clip, p);
}

}  // namespace

namespace {

// Brings the list up to date after rectangles moved, without building it again; no when a moved
// control lost its rectangle.
bool follow_moves(const Scene& scene, Input::Impl& impl, const std::vector<const Control*>& moved) {
  if (moved.empty()) return true;
  if (!impl.indexed) {
    impl.entry_at.reserve(impl.entries.size());
    for (std::size_t i = 0; i < impl.entries.size(); ++i)
      impl.entry_at.emplace(impl.entries[i].control, i);
    for (std::size_t i = 0; i < impl.clips.size(); ++i)
      impl.clip_at.emplace(impl.clips[i].control, i);
    impl.indexed = true;
  }
  for (const Control* c : moved) {
    auto [e0, e1] = impl.entry_at.equal_range(c);
    auto [c0, c1] = impl.clip_at.equal_range(c);
    if (e0 == e1 && c0 == c1) continue;
    const std::optional<Rect> r = scene.rect(*c);
    if (!r) return false;
    const std::optional<Affine> inverse = inverse_in(scene, *c);
    for (auto it = e0; it != e1; ++it) {
      Entry& e = impl.entries[it->second];
      const Place& p = impl.places[it->second];
      e.rect = widened(Rect{r->x + p.shift.x, r->y + p.shift.y, r->w, r->h}, p.margin);
      e.inverse = inverse;
    }
    for (auto it = c0; it != c1; ++it) {
      ClipRegion& k = impl.clips[it->second];
      k.rect = Rect{r->x + k.shift.x, r->y + k.shift.y, r->w, r->h};
      k.inverse = inverse;
    }
  }
  return true;
}

void ensure_cache(UiRuntime& rt, Input& in, Input::Impl& impl, bool& valid) {
  const Scene* scene = in.scene();
  if (!scene) {
    impl.entries.clear();
    impl.places.clear();
    impl.clips.clear();
    impl.overlays.clear();
    return;
  }
  if (valid && impl.redirects_revision == redirects_revision(rt)) {
    if (impl.scene_revision == scene->revision()) return;
    std::vector<const Control*> moved;
    if (scene->moved_since(impl.scene_revision, moved) && follow_moves(*scene, impl, moved)) {
      impl.scene_revision = scene->revision();
      return;
    }
  }
  impl.entries.clear();
  impl.places.clear();
  impl.clips.clear();
  impl.overlays.clear();
  impl.entry_at.clear();
  impl.clip_at.clear();
  impl.indexed = false;
  for (Control* root : scene->roots()) Builder(rt, in, impl).screen(*root);
  // A watcher with a blocker entry made after it (drawn over it) is cut off like any button.
  std::size_t last_blocker = 0;
  for (std::size_t k = 0; k < impl.entries.size(); ++k)
    if (impl.entries[k].blocker) last_blocker = k + 1;
  for (Overlay& o : impl.overlays) o.covered = o.painted_at < last_blocker;
  std::reverse(impl.entries.begin(), impl.entries.end());
  std::reverse(impl.places.begin(), impl.places.end());
  impl.scene_revision = scene->revision();
  impl.redirects_revision = redirects_revision(rt);
  valid = true;
}

}  // namespace

std::vector<Hit> Input::hit(Vec2 at) {
  std::vector<Hit> out;
  if (!rt_) return out;
  ensure_cache(*rt_, *this, *impl_, cache_valid_);
  bool passing = false;
  for (const Entry& e : impl_->entries) {
    if (e.blocker) {
      if (!passing) out.push_back({e.control, true});
      return out;
    }
    if (passing && !e.accept_transparent) continue;
    if (!entry_contains(impl_->clips, e, at)) continue;
    out.push_back({e.control, false});
    if (!passing && !e.transparent) return out;
    passing = true;
  }
  return out;
}

Control* Input::target(Vec2 at) {
  const std::vector<Hit> hits = hit(at);
  return hits.empty() ? nullptr : hits.front().control;
}

bool Input::pressed(int pointer) const {
  return impl_->touches.contains(pointer);
}

bool Input::held(const Control& c) const {
  for (const auto& [id, t] : impl_->touches)
    for (const Receiver& r : t.receivers)
      if (r.control == &c && !r.cancelled && !r.disabled) return true;
  return false;
}

void Input::forget(const Control& c) {
  cache_valid_ = false;
  for (auto& [id, t] : impl_->touches) {
    for (Receiver& r : t.receivers)
      if (r.control == &c) r.control = nullptr;
    std::erase(t.areas, &c);
    if (t.dragging == &c) t.dragging = nullptr;
  }
  if (impl_->releasing)
    for (Receiver& r : *impl_->releasing)
      if (r.control == &c) r.control = nullptr;
  if (impl_->hovered == &c) impl_->hovered = nullptr;
  std::erase_if(impl_->overlays, [&](const Overlay& o) { return o.control == &c; });
}

namespace {

// Whether the point lies on the control where it takes touches (a control shown twice, in a
// cycling area's copy, takes them at both places).
bool touches_at(const Input::Impl& impl, const Control* c, Vec2 p) {
  for (const Entry& e : impl.entries)
    if (e.control == c && !e.blocker && entry_contains(impl.clips, e, p)) return true;
  return false;
}

// Whether the point lies inside the control's own rectangle or a descendant's.
bool overlay_inside(Input& in, UiRuntime& rt, const Control& c, std::size_t i, Vec2 p) {
  const bool self = truthy(rt.field(c, i, "track_self"));
  const bool children = truthy(rt.field(c, i, "track_children"));
  if (self)
    if (auto r = in.screen_rect(c); r && in_rect(*r, p)) return true;
  if (!children) return false;
  std::vector<const Control*> stack;
  for (const auto& k : c.children()) stack.push_back(k.get());
  while (!stack.empty()) {
    const Control* k = stack.back();
    stack.pop_back();
    if (!k->shown()) continue;
    if (auto r = in.screen_rect(*k); r && in_rect(*r, p)) return true;
    for (const auto& g : k->children()) stack.push_back(g.get());
  }
  return false;
}

EnumValue event_mode(UiRuntime& rt, const Control& c, std::size_t button) {
  const Value v = rt.field(c, button, "event_mode");
  return v.is_enum() && v.enum_value().type == &ButtonEventMode.type ? v.enum_value()
                                                                     : ButtonEventMode.ON_RELEASE;
}

// A drag interception on a control without a scroll area hands the drag it takes to the
// control's touch followers (a camera look surface): they hear the touch only from then on, so a
// tap stays a tap of whatever lies inside.
bool follows_drags(const Control& c) {
  return !area_state(c) && has_kind(c, "DragInterception");
}

int dominant_axis(Vec2 d) {
  return std::abs(d.y) >= std::abs(d.x) ? Y : X;
}

// Whether the area takes a drag of `moved`. Its interception's directions say which drags it
// takes from pressed buttons; a drag of nothing else it takes along any axis it scrolls.
bool intercepts(UiRuntime& rt, Control& area, Vec2 moved, bool from_buttons) {
  const int axis = dominant_axis(moved);
  if (!follows_drags(area) && !axis_scrolls(rt, area, axis)) return false;
  double threshold = kDefaultDragThreshold;
  if (auto i = index_of(area, "DragInterception")) {
    const Value dirs = rt.field(area, *i, "directions");
    if (dirs.is_enum() && from_buttons) {
      const EnumValue d = dirs.enum_value();
      const double along = axis == Y ? moved.y : moved.x;
      const EnumValue want = axis == Y ? (along < 0 ? DragDirection.UP : DragDirection.DOWN)
                                       : (along < 0 ? DragDirection.LEFT : DragDirection.RIGHT);
      if (!d.has(want)) return false;
    }
    threshold = number_field(rt, area, *i, "threshold", kDefaultDragThreshold);
  }
  const double along = std::abs(axis == Y ? moved.y : moved.x);
  return along > threshold * kPointsPerCm || (threshold <= 0 && along > 0);
}

// Tells the client where the finger on a movable element has got to.
// A tap on an element moves nothing, so only a finger that moved reports its lift.
void report_move(UiRuntime& rt, const Receiver& r, Vec2 by, bool ended) {
  if (!r.control || r.disabled || !r.movable || (ended && !r.moved)) return;
  const Value id = rt.field(*r.control, *r.movable, "id");
  if (!id.is_text() || id.text().empty()) {
    if (present(id))
      rt.diagnostics().add(component_source(*r.control, *r.movable),
                           "`id` must be a non-empty text, got " + dump_scalar(id));
    return;
  }
  rt.port().hud_element_moved({id.text(), by, ended, r.control->id()});
}

// Hands a touch's phase to the followers among its receivers (their input switched on).
void follow_receivers(UiRuntime& rt, const std::vector<Receiver>& receivers, TouchPhase phase,
                      int pointer, Vec2 at, Vec2 last) {
  std::vector<Control*> controls;
  for (const Receiver& r : receivers)
    if (r.control && !r.disabled && !follows_drags(*r.control)) controls.push_back(r.control);
  for (Control* c : controls) follow_touch(rt, *c, phase, pointer, at, last);
}

void forward_touch(UiRuntime& rt, const Touch& t, std::string_view phase, Vec2 at, int pointer) {
  if (!t.forward.empty())
    rt.port().input_forwarded({t.forward, "pointer", std::string(phase), at, pointer, {}});
}

}  // namespace

void Input::pointer_down(Vec2 at, int pointer) {
  if (!rt_) return;
  UiRuntime& rt = *rt_;
  if (impl_->touches.contains(pointer)) pointer_up(impl_->touches[pointer].last, pointer);
  ensure_cache(rt, *this, *impl_, cache_valid_);
  const std::vector<Hit> hits = hit(at);
  const auto overlays = impl_->overlays;

  Touch t{at, at, {}, {}, nullptr, {{rt.time(), at}}, {}};
  // A touch that nothing takes, or that only a forwarder itself takes, goes to its world.
  if (hits.empty()) {
    if (scene_) t.forward = forwarding_world(rt, nullptr, scene_->roots());
  } else if (!hits.front().blocker && index_of(*hits.front().control, "InputForwarder") &&
             !input_disabled(rt, *hits.front().control)) {
    t.forward = forwarding_world(rt, hits.front().control, {});
  }
  forward_touch(rt, t, "down", at, pointer);
  for (const Hit& h : hits) {
    if (h.blocker) continue;
    Receiver r;
    r.control = h.control;
    r.disabled = input_disabled(rt, *h.control);
    r.button = index_of(*h.control, "Button");
    r.movable = index_of(*h.control, "MovableHudElement");
    t.receivers.push_back(r);
  }
  if (!hits.empty() && !hits.front().blocker) {
    for (Control* a = hits.front().control; a; a = a->parent())
      if (((area_state(*a) && (a == hits.front().control || has_kind(*a, "DragInterception"))) ||
           follows_drags(*a)) &&
          !input_disabled(rt, *a))
        t.areas.push_back(a);
    // An area whose input overrides the others' is asked first.
    std::stable_sort(t.areas.begin(), t.areas.end(), [](Control* a, Control* b) {
      const bool oa = axis_overrides_input(*a, X) || axis_overrides_input(*a, Y);
      const bool ob = axis_overrides_input(*b, X) || axis_overrides_input(*b, Y);
      return oa && !ob;
    });
  }
  if (impl_->hovered) {
    set_button_condition(rt, *impl_->hovered, ButtonCondition::Normal);
    impl_->hovered = nullptr;
  }
  impl_->touches[pointer] = t;
  // A press on a text field puts the keys there.
  if (!hits.empty() && !hits.front().blocker && index_of(*hits.front().control, "TextField") &&
      !input_disabled(rt, *hits.front().control))
    keyboard_field_pressed(rt, *hits.front().control);

  for (const Overlay& o : overlays) {
    // A watcher fired before this one may have ended it.
    const auto& live = impl_->overlays;
    if (o.covered || std::find(live.begin(), live.end(), o) == live.end()) continue;
    Control* c = o.control;
    const std::size_t i = o.component;
    if (!c->visible() || input_disabled(rt, *c)) continue;
    const bool inside = overlay_inside(*this, rt, *c, i, at);
    if (inside && !truthy(rt.field(*c, i, "emit_inside_rect"))) continue;
    raise_named(rt, *c, i, "on_press", Trigger.CLICK);
    cache_valid_ = false;
  }
  // Receivers are looked up by position each time: a raised trigger may end any of them.
  for (std::size_t k = 0;; ++k) {
    auto it = impl_->touches.find(pointer);
    if (it == impl_->touches.end() || k >= it->second.receivers.size()) break;
    Receiver r = it->second.receivers[k];
    if (!r.control || r.disabled || !r.button) continue;
    Control& c = *r.control;
    const EnumValue mode = event_mode(rt, c, *r.button);
    set_button_condition(rt, c, ButtonCondition::Pressed);
    raise_named(rt, c, *r.button, "on_press", Trigger.PRESS);
    cache_valid_ = false;
    if (mode != ButtonEventMode.ON_RELEASE && it->second.receivers[k].control)
      raise_named(rt, c, *r.button, "on_click", Trigger.CLICK);
  }
  if (auto it = impl_->touches.find(pointer); it != impl_->touches.end())
    follow_receivers(rt, it->second.receivers, TouchPhase::Down, pointer, at, at);
  // A finger on a moving area stops it.
  if (auto it = impl_->touches.find(pointer); it != impl_->touches.end())
    for (Control* a : it->second.areas)
      if (ScrollAreaState* s = area_state(*a); s && s->flinging) {
        s->flinging = false;
        for (AxisState& ax : s->axis) ax.vel = 0;
      }
}

void Input::pointer_move(Vec2 at, int pointer) {
  if (!rt_) return;
  UiRuntime& rt = *rt_;
  auto it = impl_->touches.find(pointer);
  if (it == impl_->touches.end()) {
    if (pointer != 0) return;
    const std::vector<Hit> hits = hit(at);
    Control* over = nullptr;
    if (!hits.empty() && !hits.front().blocker &&
        has_kind(*hits.front().control, "ButtonStateSwitch") &&
        !input_disabled(rt, *hits.front().control))
      over = hits.front().control;
    if (over == impl_->hovered) return;
    if (impl_->hovered) set_button_condition(rt, *impl_->hovered, ButtonCondition::Normal);
    impl_->hovered = over;
    if (over) set_button_condition(rt, *over, ButtonCondition::Hovered);
    return;
  }
  const Vec2 last = it->second.last;
  it->second.last = at;
  follow_receivers(rt, it->second.receivers, TouchPhase::Move, pointer, at, last);
  it = impl_->touches.find(pointer);
  if (it == impl_->touches.end()) return;
  Touch& t = it->second;
  t.samples.push_back({rt.time(), at});
  if (t.samples.size() > 32) t.samples.erase(t.samples.begin());
  const Vec2 moved{at.x - t.start.x, at.y - t.start.y};
  forward_touch(rt, t, "move", at, pointer);
  if (t.dragging) {
    if (follows_drags(*t.dragging))
      follow_touch(rt, *t.dragging, TouchPhase::Move, pointer, at, last);
    else
      drag_to(rt, *t.dragging, moved);
    return;
  }
  const bool from_buttons = std::any_of(
      t.receivers.begin(), t.receivers.end(),
      [](const Receiver& r) { return r.control && r.button && !r.cancelled && !r.disabled; });
  for (Control* a : t.areas) {
    if (!intercepts(rt, *a, moved, from_buttons)) continue;
    t.dragging = a;
    const bool follower = follows_drags(*a);
    if (follower)
      follow_touch(rt, *a, TouchPhase::Down, pointer, t.start, t.start);
    else
      begin_drag(rt, *a);
    // The drag is the area's now: the pressed buttons let go without a click.
    for (std::size_t k = 0;; ++k) {
      auto again = impl_->touches.find(pointer);
      if (again == impl_->touches.end() || k >= again->second.receivers.size()) break;
      Receiver& r = again->second.receivers[k];
      if (!r.control || r.cancelled || r.disabled || !r.button) continue;
      r.cancelled = true;
      Control& c = *r.control;
      const std::size_t button = *r.button;
      set_button_condition(rt, c, ButtonCondition::Normal);
      raise_named(rt, c, button, "on_release", Trigger.RELEASE);
      cache_valid_ = false;
    }
    auto again = impl_->touches.find(pointer);
    if (again != impl_->touches.end() && again->second.dragging) {
      // The first move a follower hears is the whole way from where the touch went down.
      if (follower)
        follow_touch(rt, *again->second.dragging, TouchPhase::Move, pointer, at,
                     again->second.start);
      else
        drag_to(rt, *again->second.dragging, moved);
    }
    return;
  }
  const double distance = std::hypot(moved.x, moved.y);
  if (moved.x != 0 || moved.y != 0)
    for (Receiver& r : t.receivers) r.moved = r.moved || r.movable.has_value();
  for (const Receiver& r : std::vector<Receiver>(t.receivers)) report_move(rt, r, moved, false);
  for (std::size_t k = 0;; ++k) {
    auto again = impl_->touches.find(pointer);
    if (again == impl_->touches.end() || k >= again->second.receivers.size()) break;
    Receiver& r = again->second.receivers[k];
    if (!r.control || r.cancelled || r.disabled || !r.button) continue;
    Control& c = *r.control;
    const std::size_t button = *r.button;
    if (auto rod = index_of(c, "ReleaseOnDrag")) {
      const double threshold = number_field(rt, c, *rod, "threshold", kDefaultDragThreshold);
      if (distance > threshold * kPointsPerCm) {
        r.cancelled = true;
        set_button_condition(rt, c, ButtonCondition::Normal);
        raise_named(rt, c, button, "on_release", Trigger.RELEASE);
        cache_valid_ = false;
        continue;
      }
    }
    ensure_cache(rt, *this, *impl_, cache_valid_);
    const bool inside = touches_at(*impl_, &c, at);
    if (inside == r.inside) continue;
    r.inside = inside;
    set_button_condition(rt, c,
                         inside ? ButtonCondition::Pressed : ButtonCondition::PressedOutside);
  }
}

void Input::pointer_up(Vec2 at, int pointer) {
  if (!rt_) return;
  UiRuntime& rt = *rt_;
  auto it = impl_->touches.find(pointer);
  if (it == impl_->touches.end()) return;
  if (at.x != it->second.last.x || at.y != it->second.last.y) {
    pointer_move(at, pointer);
    it = impl_->touches.find(pointer);
    if (it == impl_->touches.end()) return;
  }
  Touch t = std::move(it->second);
  impl_->touches.erase(it);
  follow_receivers(rt, t.receivers, TouchPhase::Up, pointer, at, at);
  forward_touch(rt, t, "up", at, pointer);
  if (t.dragging) {
    if (follows_drags(*t.dragging))
      follow_touch(rt, *t.dragging, TouchPhase::Up, pointer, at, at);
    else
      end_drag(rt, *t.dragging, velocity_of(t, rt.time()));
  }
  for (const Receiver& r : t.receivers)
    report_move(rt, r, {at.x - t.start.x, at.y - t.start.y}, true);
  ensure_cache(rt, *this, *impl_, cache_valid_);
  // Where each receiver stands is decided before any trigger runs.
  std::vector<bool> inside;
  for (const Receiver& r : t.receivers) {
    inside.push_back(r.control && touches_at(*impl_, r.control, at));
  }
  // A trigger may end a receiver further on; forget() reaches them here.
  impl_->releasing = &t.receivers;
  for (std::size_t k = 0; k < t.receivers.size(); ++k) {
    const Receiver& r = t.receivers[k];
    if (!r.control || r.cancelled || r.disabled || !r.button) continue;
    Control& c = *r.control;
    const std::size_t button = *r.button;
    const EnumValue mode = event_mode(rt, c, button);
    const bool emit_outside = truthy(rt.field(c, button, "emit_outside_rect"));
    set_button_condition(rt, c, ButtonCondition::Normal);
    raise_named(rt, c, button, "on_release", Trigger.RELEASE);
    if (t.receivers[k].control && mode == ButtonEventMode.ON_RELEASE && (inside[k] || emit_outside))
      raise_named(rt, c, button, "on_click", Trigger.CLICK);
    cache_valid_ = false;
  }
  impl_->releasing = nullptr;
}

void Input::pointer_cancel(int pointer) {
  if (!rt_) return;
  auto it = impl_->touches.find(pointer);
  if (it == impl_->touches.end()) return;
  Touch t = std::move(it->second);
  impl_->touches.erase(it);
  follow_receivers(*rt_, t.receivers, TouchPhase::Up, pointer, t.last, t.last);
  forward_touch(*rt_, t, "cancel", t.last, pointer);
  if (t.dragging) {
    if (follows_drags(*t.dragging))
      follow_touch(*rt_, *t.dragging, TouchPhase::Up, pointer, t.last, t.last);
    else
      end_drag(*rt_, *t.dragging, {});
  }
  for (const Receiver& r : t.receivers)
    report_move(*rt_, r, {t.last.x - t.start.x, t.last.y - t.start.y}, true);
  for (Receiver& r : t.receivers) {
    if (!r.control || r.cancelled || r.disabled || !r.button) continue;
    set_button_condition(*rt_, *r.control, ButtonCondition::Normal);
  }
}

void Input::wheel(Vec2 at, Vec2 delta) {
  if (!rt_) return;
  const std::vector<Hit> hits = hit(at);
  if (hits.empty() || hits.front().blocker) return;
  for (Control* a = hits.front().control; a; a = a->parent()) {
    if (!area_state(*a) || !has_kind(*a, "WheelInput") || input_disabled(*rt_, *a)) continue;
    if (wheel_scroll(*rt_, *a, delta)) return;
  }
}

bool input_disabled(UiRuntime& rt, const Control& c) {
  for (const Control* a = &c; a; a = a->parent())
    for (std::size_t k = 0; k < a->component_count(); ++k) {
      const ComponentTemplate& t = a->component(k);
      if (t.kind_name() != "InputSwitch") continue;
      const Value& enabled = t.field("enabled");
      if (!enabled.is_absent() && !truthy(rt.eval(*a, enabled))) return true;
    }
  return false;
}

namespace detail {

bool has_kind(const Control& c, std::string_view kind) {
  return index_of(c, kind).has_value();
}

std::optional<std::size_t> index_of(const Control& c, std::string_view kind) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == kind) return i;
  return std::nullopt;
}

double number_field(UiRuntime& rt, const Control& c, std::size_t i, std::string_view key,
                    double fallback) {
  const Value v = rt.field(c, i, key);
  return v.is_number() && std::isfinite(v.number()) ? v.number() : fallback;
}

std::optional<WorldActionOut> world_action_for(UiRuntime& rt, const Control& c, std::size_t i,
                                               std::string_view field) {
  const Value world = rt.field(c, i, "world_name");
  const Value action = rt.field(c, i, field);
  if (!world.is_text() || !action.is_text() || action.text().empty()) return std::nullopt;
  WorldActionOut a;
  a.world = world.text();
  a.action = action.text();
  a.sender = c.id();
  return a;
}

void raise_named(UiRuntime& rt, Control& c, std::size_t component, std::string_view field,
                 const Value& standard) {
  const Value name = rt.field(c, component, field);
  if (name.is_text() && !name.text().empty()) {
    rt.raise(c, name);
    return;
  }
  if (present(name) && !name.is_text())
    rt.diagnostics().add(component_source(c, component),
                         "`" + std::string(field) + "` must name a trigger; raised " +
                             describe_trigger(standard) + " instead");
  rt.raise(c, standard);
}

}  // namespace detail
}  // namespace ui::input
