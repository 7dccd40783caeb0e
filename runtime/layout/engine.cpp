#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unordered_map>
#include <unordered_set>

#include "runtime/data/data_tree.hpp"
#include "runtime/expr/format.hpp"
#include "runtime/flow/driven.hpp"
#include "runtime/hud/hud.hpp"
#include "runtime/layout/layout.hpp"
#include "runtime/layout/props.hpp"
#include "runtime/map/map.hpp"
#include "runtime/markers/world_marker.hpp"
#include "runtime/values/enums/layout.hpp"

namespace ui::layout {

Affine Affine::operator*(const Affine& b) const {
  Affine r;
  r.xx = xx * b.xx + xy * b.yx;
  r.xy = xx * b.xy + xy * b.yy;
  r.x0 = xx * b.x0 + xy * b.y0 + x0;
  r.yx = yx * b.xx + yy * b.yx;
  r.yy = yx * b.xy + yy * b.yy;
  r.y0 = yx * b.x0 + yy * b.y0 + y0;
  return r;
}

std::optional<Affine> Affine::inverse() const {
  const double det = xx * yy - xy * yx;
  if (det == 0 || !std::isfinite(det)) return std::nullopt;
  Affine r;
  r.xx = yy / det;
  r.xy = -xy / det;
  r.yx = -yx / det;
  r.yy = xx / det;
  r.x0 = -(r.xx * x0 + r.xy * y0);
  r.y0 = -(r.yx * x0 + r.yy * y0);
  return r;
}

Rect Affine::bounds(const Rect& r) const {
  const Vec2 corners[] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                          apply({r.right(), r.bottom()})};
  double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (const Vec2& p : corners) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return Rect{x0, y0, x1 - x0, y1 - y0};
}

namespace {

using Rule = AxisSize::Rule;
using Avail = std::optional<double>;

double& at(Rect& r, int axis) {
  return axis == H ? r.x : r.y;
}
double& len(Rect& r, int axis) {
  return axis == H ? r.w : r.h;
}
double at(const Rect& r, int axis) {
  return axis == H ? r.x : r.y;
}
double len(const Rect& r, int axis) {
  return axis == H ? r.w : r.h;
}
double of(Vec2 v, int axis) {
  return axis == H ? v.x : v.y;
}

// Names in a control's scope, for size expressions.
class ControlLookup final : public Scope {
 public:
  ControlLookup(UiRuntime& rt, const Control& c) : rt_(rt), c_(c) {}
  std::optional<Datum> lookup(std::string_view name, ReadRecorder* rec) const override {
    return rt_.lookup(c_, name, rec);
  }

 private:
  UiRuntime& rt_;
  const Control& c_;
};

// How free length is shared out along a run of items: extra space in each gap and at the lead.
struct Spread {
  double lead = 0;
  double gap = 0;
};

Spread spread(double free, std::size_t n, bool dynamic_spacing, bool dynamic_padding) {
  Spread s;
  if (free <= 0 || n == 0) return s;
  if (dynamic_spacing && dynamic_padding) {
    s.gap = free / static_cast<double>(n + 1);
    s.lead = s.gap;
  } else if (dynamic_spacing) {
    if (n > 1)
      s.gap = free / static_cast<double>(n - 1);
    else
      s.lead = free / 2;  // one item: nothing to space out, so it sits in the middle
  } else if (dynamic_padding) {
    s.lead = free / 2;
  }
  return s;
}

}  // namespace

struct Engine::Box {
  Control* control = nullptr;
  InstanceId id = 0;
  Box* parent = nullptr;
  // The children's boxes, parallel to control->children(): a block of exactly their number,
  // whose spare bytes hold the flags below.
  class Kids {
   public:
    Box* const* begin() const { return data_.get(); }
    Box* const* end() const { return data_.get() + n_; }
    std::size_t size() const { return n_; }
    Box* operator[](std::size_t i) const { return data_[i]; }
    Kids& operator=(const std::vector<Box*>& v) {
      data_ = v.empty() ? nullptr : std::make_unique<Box*[]>(v.size());
      std::copy(v.begin(), v.end(), data_.get());
      n_ = static_cast<std::uint32_t>(v.size());
      return *this;
    }

   private:
    std::unique_ptr<Box*[]> data_;
    std::uint32_t n_ = 0;
  };
  [[no_unique_address]] Kids kids;
  bool shown = true;
  bool props_dirty = true;
  bool dirty = true;  // sizes may have changed here or below; children need arranging
  // A box beneath needs arranging, but none of the children's sizes changed: each child stays
  // where it is, and those marked are arranged there.
  bool dirty_below = false;
  bool animating = false;
  bool unwalked = true;  // not yet synced: its first walk goes through the whole branch
  std::uint8_t cache_size = 0, cache_next = 0;
  // Whether a child's length is derived across axes (`sized_across`), per axis: bit 2 * axis
  // says it is known, the next bit what it is. Kept with the sizes, which it goes with.
  std::uint8_t across = 0;
  bool has_rect = false;
  // Props read since the box was last arranged: its content box may differ at the same
  // rectangle.
  bool props_read = true;
  // The index of the line a flow layout put the control on.
  static constexpr std::uint32_t kNoLine = ~std::uint32_t{0};
  std::uint32_t line = kNoLine;
  std::shared_ptr<const Props> props;
  std::shared_ptr<const std::string> text;  // set when `props->has_text`
  // Template fields watched for this control (by address: templates never change). Most bound
  // controls watch one.
  struct Watched {
    const Value* first = nullptr;
    BindingId first_id = 0;
    std::unique_ptr<std::vector<std::pair<const Value*, BindingId>>> more;
    bool empty() const { return !first; }
    // The binding id of the watch of `v`, or null when it is not watched.
    const BindingId* find(const Value* v) const {
      if (first == v) return &first_id;
      if (more)
        for (const auto& [field, id] : *more)
          if (field == v) return &id;
      return nullptr;
    }
    void add(const Value* v, BindingId id) {
      if (!first) {
        first = v;
        first_id = id;
        return;
      }
      if (!more) more = std::make_unique<std::vector<std::pair<const Value*, BindingId>>>();
      more->emplace_back(v, id);
    }
  } watched;

  // Sizes measured for given availabilities. A size that did not read an availability serves
  // every value of it. The availabilities are kept unwrapped, beside their flags, so that every
  // box of a long list holds less.
  struct Cached {
    double aw = 0, ah = 0;  // when `has_w`, `has_h`
    Vec2 size;
    bool has_w = false, has_h = false, uses_w = false, uses_h = false;
    Cached() = default;
    Cached(Avail w, Avail h, bool use_w, bool use_h, Vec2 s)
        : aw(w.value_or(0)),
          ah(h.value_or(0)),
          size(s),
          has_w(w.has_value()),
          has_h(h.has_value()),
          uses_w(use_w),
          uses_h(use_h) {}
    static bool same(double held, bool has, Avail a) { return has ? a && *a == held : !a; }
    bool matches(Avail w, Avail h) const {
      return (!uses_w || same(aw, has_w, w)) && (!uses_h || same(ah, has_h, h));
    }
  };
  // Most boxes are only ever measured for one pair of availabilities: the first size is kept in
  // the box, the others in a block made when a second pair comes.
  static constexpr std::uint8_t kCached = 4;
  Cached first_size;
  std::unique_ptr<std::array<Cached, kCached - 1>> more_sizes;
  Cached& cached(std::uint8_t i) { return i == 0 ? first_size : (*more_sizes)[i - 1]; }
  Cached& cache_slot(std::uint8_t i) {
    if (i > 0 && !more_sizes) more_sizes = std::make_unique<std::array<Cached, kCached - 1>>();
    return cached(i);
  }
  void clear_cache() {
    cache_size = cache_next = 0;
    across = 0;
  }

  Rect rect;  // absolute, as shown (once laid out: `has_rect`)
  // What few boxes have, kept out of line so that the many others hold less.
  struct Rare {
    // Children of a layout that animates, relative to the parent's rectangle: where the
    // parent's layout put it (when `has_target`), and where it is shown while the animation
    // moves it. Whether a layout animates comes with its components, so that no other box
    // needs them.
    Rect target;
    Rect shown_rel;
    bool has_target = false;
    // Where a layout animation started.
    Rect anim_from;
    double anim_start = 0;
    // A world marker on the control places it on the screen, outside its parent's layout.
    const markers::Placement* marker = nullptr;
    DataTree::Subscription marker_watch;
    // A hit direction marker turns the control on top of its own angle.
    const double* turn = nullptr;
    DataTree::Subscription turn_watch;
    // A map marker's turn on its map (radians), and whether its placement is watched.
    double map_angle = 0;
    bool map_watched = false;
    // The map it was placed on (0: none) and that map's rectangle then.
    InstanceId map_facility = 0;
    Rect map_on;
    // A control that keeps clear of the keyboard: the rectangle its parent gave it.
    Rect given;
  };
  std::unique_ptr<Rare> rare;
  Rare& rare_part() {
    if (!rare) rare = std::make_unique<Rare>();
    return *rare;
  }
  const markers::Placement* marker() const { return rare ? rare->marker : nullptr; }
  const double* turn() const { return rare ? rare->turn : nullptr; }
  double map_angle() const { return rare ? rare->map_angle : 0; }

  bool in_layout() const { return control->shown() && !props->exempt && !marker(); }
};

namespace {

// Props of templates without live fields, read once for the whole runtime: every instance of a
// template, under any engine, shares them. Templates live as long as the runtime, and an entry
// keeps its template's node so that the address cannot name another template.
//
// Instances of a template with live fields mostly read the same props but for their text (a
// list's labels): each template's last such reading is kept, and a reading equal to it shares it.
struct SharedProps final : UiRuntime::Service {
  struct Entry {
    Node node;
    std::shared_ptr<const Props> props;
    std::shared_ptr<const std::string> text;  // of a template without live fields
  };
  std::unordered_map<const ControlTemplate*, Entry> by_template;
  std::unordered_map<const ControlTemplate*, Entry> last_live;

  static const Entry* find_in(const std::unordered_map<const ControlTemplate*, Entry>& m,
                              const ControlTemplate& t) {
    auto it = m.find(&t);
    if (it == m.end() || !it->second.node.same(t.node)) return nullptr;
    return &it->second;
  }
  const Entry* find(const ControlTemplate& t) const { return find_in(by_template, t); }
  void add(const ControlTemplate& t, std::shared_ptr<const Props> props,
           std::shared_ptr<const std::string> text) {
    by_template.insert_or_assign(&t, Entry{t.node, std::move(props), std::move(text)});
  }
  // The props of `t`'s last live reading when they equal `p`.
  const std::shared_ptr<const Props>* same_as_last(const ControlTemplate& t, const Props& p) const {
    const Entry* e = find_in(last_live, t);
    return e && *e->props == p ? &e->props : nullptr;
  }
  void set_last(const ControlTemplate& t, std::shared_ptr<const Props> props) {
    last_live.insert_or_assign(&t, Entry{t.node, std::move(props), nullptr});
  }
};

}  // namespace

class Engine::Impl {
 public:
  Impl(Engine& e)
      : e_(e),
        rt_(e.rt_),
        token_(std::make_shared<Impl*>(this)),
        shared_(rt_.service<SharedProps>()),
        driven_(rt_.service<DrivenParts>()),
        keyboard_(rt_.service<KeyboardCover>()),
        sliders_(rt_.service<SliderTracks>()),
        live_(rt_.service<LiveEngines>()) {
    live_.engines.push_back(this);
    // Sized for the tree at hand, so that the first update does not grow the tables as it goes.
    const std::size_t n = count(e.root_);
    boxes_.reserve(n);
    shared_.by_template.reserve(shared_.by_template.size() + n);
    root_ = make_box(e.root_, nullptr);
  }
  ~Impl() {
    *token_ = nullptr;
    std::erase(live_.engines, this);
  }

  void update() {
    // The list of moves keeps its room from update to update, but not the room of an update
    // that moved a very long list's cells.
    UpdateStats& st = e_.stats_;
    st.measured = st.placed = st.props_read = 0;
    st.restructured = false;
    if (st.moved.capacity() > Scratch::kKept) st.moved = {};
    st.moved.clear();
    for (InstanceId id : animating_)
      if (auto it = boxes_.find(id); it != boxes_.end()) mark_up(it->second);
    // Boxes still moving are found again as they are shown.
    animating_.clear();
    if (!root_->has_rect || remeasured_) restructure();
    remeasured_ = false;
    // Without a change to any tree since the last walk, only boxes whose props changed need a
    // look.
    if (translated_ && language_moved())
      for (auto& [id, b] : boxes_)
        if (b.props->translated) props_changed(id);
    const std::uint64_t epoch = Control::structure_epoch();
    if (epoch != synced_epoch_ || !root_->has_rect) {
      // The first walk, or one after the root went without a rectangle, goes everywhere; later
      // ones only down the branches changed since.
      const bool whole = synced_epoch_ == kNeverSynced || !root_->has_rect;
      const std::uint64_t since = walked_generation_;
      walked_generation_ = Control::next_generation();
      synced_epoch_ = epoch;
      sync(*root_, whole, since);
    }
    read_pending();
    if (keyboard_.revision() != keyboard_seen_) {
      keyboard_seen_ = keyboard_.revision();
      for (auto& [id, b] : boxes_)
        if (b.props->avoids_keyboard) mark_up(b);
    }
    // A slider that moved its value places its parts again.
    if (sliders_.revision() != sliders_seen_) {
      sliders_seen_ = sliders_.revision();
      for (const auto& [id, track] : sliders_.all())
        if (auto it = boxes_.find(id); it != boxes_.end()) mark_up(it->second);
    }
    if (!root_->control->shown()) return;
    const Rect screen{0, 0, e_.device_.width, e_.device_.height};
    const Rect r = place_free(*root_, screen);
    arrange(*root_, r);
    follow_maps(r);
    if (wide_) {
      for (auto& level : levels_) level->trim();
      wide_ = false;
    }
  }

  const Box* find(const Control& c) const {
    auto it = boxes_.find(c.id());
    if (it == boxes_.end() || it->second.control != &c) return nullptr;
    return &it->second;
  }
  Box* find(const Control& c) {
    auto it = boxes_.find(c.id());
    if (it == boxes_.end() || it->second.control != &c) return nullptr;
    return &it->second;
  }

  void invalidate(const Control& c) {
    if (Box* b = find(c)) {
      b->props_dirty = true;
      pending_props_.push_back(b->id);
      mark_up(*b);
    }
  }

  // Sizes and places computed again; props stay as read (they do not depend on the device).
  void remeasure_all() {
    remeasured_ = true;
    for (auto& [id, b] : boxes_) {
      b.dirty = true;
      b.clear_cache();
    }
  }

  static Vec2 scale_of(const Box& b) {
    const Vec2 s = b.props->scale;
    const double k = fit_factor(b);
    const markers::Placement* m = b.marker();
    return m ? Vec2{s.x * k * m->scale, s.y * k * m->scale} : Vec2{s.x * k, s.y * k};
  }

  // Nothing to fit (no rectangle yet, an empty reference) scales by 1.
  static double fit_factor(const Box& b) {
    const Props& p = *b.props;
    if (!p.fit || !b.has_rect || !b.parent || !b.parent->has_rect) return 1;
    const Vec2 ref = p.fit_reference.value_or(Vec2{b.rect.w, b.rect.h});
    if (ref.x <= 0 || ref.y <= 0) return 1;
    const double kx = b.parent->rect.w / ref.x, ky = b.parent->rect.h / ref.y;
    return p.fit_fill ? std::max(kx, ky) : std::min(kx, ky);
  }

  Affine local(const Box& b) const {
    const Props& p = *b.props;
    Vec2 scale = scale_of(b);
    const double* turn = b.turn();
    double angle = p.angle + (turn ? *turn : 0) + b.map_angle();
    // A part that a facility drives moves by its offset on top of its own transform, and an
    // animation playing on it poses it further.
    Vec2 drive = driven_.offset(b.id);
    if (const DrivenParts::Pose* pose = driven_.pose(b.id)) {
      scale = {scale.x * pose->scale.x, scale.y * pose->scale.y};
      angle += pose->angle;
      drive = {drive.x + pose->offset.x, drive.y + pose->offset.y};
    }
    if (!b.has_rect || (scale == Vec2{1, 1} && angle == 0)) {
      if (!b.has_rect || (drive.x == 0 && drive.y == 0)) return {};
      Affine m;
      m.x0 = drive.x;
      m.y0 = drive.y;
      return m;
    }
    const Rect& r = b.rect;
    const double px = r.x + p.pivot.x * r.w;
    const double py = r.y + p.pivot.y * r.h;
    const double c = std::cos(angle), s = std::sin(angle);
    // A negative factor mirrors the control where it stands: flipped within its own rectangle,
    // whatever the pivot; the size of the factor and the turn act about the pivot.
    const double ax = std::abs(scale.x), ay = std::abs(scale.y);
    Affine m;
    m.xx = c * ax;
    m.xy = -s * ay;
    m.yx = s * ax;
    m.yy = c * ay;
    m.x0 = px - (m.xx * px + m.xy * py);
    m.y0 = py - (m.yx * px + m.yy * py);
    if (scale.x < 0 || scale.y < 0) {
      Affine flip;
      if (scale.x < 0) {
        flip.xx = -1;
        flip.x0 = 2 * r.x + r.w;
      }
      if (scale.y < 0) {
        flip.yy = -1;
        flip.y0 = 2 * r.y + r.h;
      }
      m = m * flip;
    }
    m.x0 += drive.x;
    m.y0 += drive.y;
    return m;
  }

 private:
  struct Scratch;  // below
  static std::size_t count(const Control& c) {
    std::size_t n = 1;
    for (const auto& k : c.children()) n += count(*k);
    return n;
  }

  // A callback, for a watch that may outlive the engine, that hands the box's id to `f` while
  // the engine lives. It takes and ignores whatever the watch passes.
  auto for_box(InstanceId id, void (Impl::*f)(InstanceId)) const {
    return [token = std::weak_ptr<Impl*>(token_), id, f](const auto&...) {
      if (auto t = token.lock(); t && *t) ((*t)->*f)(id);
    };
  }

  Box* make_box(Control& c, Box* parent) {
    Box& b = boxes_[c.id()];
    b.control = &c;
    b.id = c.id();
    b.parent = parent;
    b.shown = c.shown();
    b.props = empty_props_;
    const markers::Placement* marker = markers::placement_of(c);
    const double* turn = hud::turn_of(c);
    if (marker || turn || b.rare) {
      Box::Rare& r = b.rare_part();
      if ((r.marker = marker))
        r.marker_watch = markers::on_placement_change(c, for_box(b.id, &Impl::moved));
      if ((r.turn = turn)) r.turn_watch = hud::on_turn_change(c, for_box(b.id, &Impl::moved));
    }
    return &b;
  }

  void drop(Box* b) {
    for (Box* k : b->kids) drop(k);
    animating_.erase(b->id);
    boxes_.erase(b->id);
  }

  // Marks are walked to the root every time: a hidden subtree keeps its marks while its
  // ancestors are cleared, so a mark found on the way says nothing about those above. The sizes
  // kept for the ancestors go only as far up as a size may follow: above an ancestor whose size
  // does not come from its children, the sizes kept still hold.
  void mark_up(Box& b) {
    b.dirty = true;
    b.clear_cache();
    // Above a box whose size does not come from its children, no placement changes: those
    // boxes are only gone through, not laid out again (which would cost the depth of the
    // change times the children of each box on the way).
    bool resized = true;
    for (Box* p = b.parent; p; p = p->parent) {
      if (!resized) {
        p->dirty_below = true;
        continue;
      }
      p->dirty = true;
      if ((resized = sized_by_kids(*p->props))) p->clear_cache();
    }
  }

  // Whether a box's size may read its children: on either axis, any rule but a fixed length, a
  // share of the availability or its own content.
  static bool sized_by_kids(const Props& p) {
    const auto apart = [&](int axis) {
      const Rule r = p.size[axis].rule;
      return r == Rule::Fixed || r == Rule::Fill || r == Rule::Content;
    };
    return !apart(H) || !apart(V);
  }

  void moved(InstanceId id) {
    if (auto it = boxes_.find(id); it != boxes_.end()) mark_up(it->second);
  }

  // The engines of a runtime, so that a watch of a live field holds no callback of its own: it
  // tells every engine alive, and those that lay its control out read its props again.
  struct LiveEngines final : UiRuntime::Service {
    std::vector<Impl*> engines;
  };
  static void field_changed(UiRuntime& rt, Control& c, std::size_t, const Value&) {
    for (Impl* e : rt.service<LiveEngines>().engines)
      if (e->find(c)) e->props_changed(c.id());
  }

  void props_changed(InstanceId id) {
    auto it = boxes_.find(id);
    if (it == boxes_.end()) return;
    it->second.props_dirty = true;
    pending_props_.push_back(id);
    mark_up(it->second);
  }

  // What sync does for boxes whose props changed, when nothing else did. A box under a hidden
  // one keeps its mark: it is read when shown, which comes with a walk.
  void read_pending() {
    std::vector<InstanceId> pending;
    pending.swap(pending_props_);
    for (InstanceId id : pending) {
      auto it = boxes_.find(id);
      if (it == boxes_.end() || !it->second.props_dirty) continue;
      Box& b = it->second;
      bool shown = true;
      for (const Box* p = &b; p && shown; p = p->parent) shown = p->shown;
      if (!shown) continue;
      reread(b);
    }
    // Its room is kept for the next frame's marks, unless a very long list's were read.
    pending.clear();
    if (pending_props_.empty() && pending.capacity() <= Scratch::kKept)
      pending_props_.swap(pending);
  }

  void read_new(Box& b) {
    const std::shared_ptr<const Props> before = b.props;
    read(b);
    if (!same_transform(*before, *b.props)) restructure();
    b.dirty = true;
    b.clear_cache();
  }

  // A new transform changes more than the box's own rectangle.
  void reread(Box& b) {
    const std::shared_ptr<const Props> before = b.props;
    read(b);
    if (!same_transform(*before, *b.props)) restructure();
    mark_up(b);
  }

  // Brings the boxes under `b` in line with the controls: those shown or hidden, made or gone.
  // Without `whole`, a branch in which nothing changed since the walk at `since` is left alone
  // (the boxes whose props changed there are read from the pending list); a branch shown again
  // or new is walked whole, as the marks of its props were kept while it was hidden.
  void sync(Box& b, bool whole, std::uint64_t since) {
    Control& c = *b.control;
    if (b.shown != c.shown()) {
      b.shown = c.shown();
      mark_up(b);
      restructure();
      whole = true;
    }
    if (!b.shown) return;
    const bool fresh = b.unwalked;
    if (fresh) {
      b.unwalked = false;
      whole = true;
    }
    if (b.props_dirty) {
      // A new box is dirty already, and the sync that made it marked its ancestors: its first
      // reading need not walk to the root again (which costs the depth per new box).
      if (fresh)
        read_new(b);
      else
        reread(b);
    }
    if (!whole && c.changed_within() < since) return;
    const auto& children = c.children();
    bool same = children.size() == b.kids.size();
    for (std::size_t i = 0; same && i < children.size(); ++i)
      same = children[i].get() == b.kids[i]->control && children[i]->id() == b.kids[i]->id;
    if (!same) {
      std::unordered_map<InstanceId, Box*> old;
      for (Box* k : b.kids) old.emplace(k->id, k);
      std::vector<Box*> kids;
      kids.reserve(children.size());
      for (const auto& child : children) {
        auto it = old.find(child->id());
        if (it != old.end() && it->second->control == child.get()) {
          kids.push_back(it->second);
          old.erase(it);
        } else {
          kids.push_back(make_box(*child, &b));
        }
      }
      for (auto& [id, k] : old) drop(k);
      // A table that held many more boxes gives their room back.
      if (!old.empty() && boxes_.bucket_count() > 4 * boxes_.size() + 1024) boxes_.rehash(0);
      b.kids = kids;
      // A new box is dirty already, and its ancestors were marked by the sync that made it.
      if (fresh) {
        b.dirty = true;
        b.clear_cache();
      } else {
        mark_up(b);
      }
      restructure();
    }
    for (Box* k : b.kids) sync(*k, whole, since);
  }

  // Live fields of one box's reading: each is watched the first time a reading consults it.
  class BoxFields final : public LiveFields {
   public:
    BoxFields(Impl& impl, Box& b) : impl_(impl), b_(b) {}
    Value read(const Value& field) override {
      Control& c = *b_.control;
      if (const BindingId* id = b_.watched.find(&field)) {
        // The watch has just evaluated it, most often: that is why the props are read again.
        if (std::optional<Value> v = impl_.rt_.watched_value(c, *id)) return std::move(*v);
        return impl_.rt_.eval(c, field);
      }
      BindingId id = 0;
      Value v = impl_.rt_.watch(c, field, 0, &Impl::field_changed, &id);
      b_.watched.add(&field, id);
      return v;
    }

   private:
    Impl& impl_;
    Box& b_;
  };

  void read(Box& b) {
    ++e_.stats_.props_read;
    b.props_dirty = false;
    b.props_read = true;
    const ControlTemplate& decl = b.control->decl();
    if (const SharedProps::Entry* shared = shared_.find(decl)) {
      b.props = shared->props;
      b.text = shared->text;
      return;
    }
    BoxFields live(*this, b);
    Props p;
    std::string text;
    read_props(rt_, *b.control, &live, p, text);
    b.text = p.has_text ? std::make_shared<const std::string>(std::move(text)) : nullptr;
    if (p.translated && !translated_) {
      translated_ = true;
      language_moved();
    }
    // A reading that reported a bad value is not shared, so that each instance is named; nor is
    // a translated text, which another language changes under the same template.
    if (p.reported || p.translated) {
      b.props = std::make_shared<const Props>(p);
    } else if (!p.needs_watch && b.watched.empty()) {
      b.props = std::make_shared<const Props>(p);
      shared_.add(decl, b.props, b.text);
    } else if (const auto* last = shared_.same_as_last(decl, p)) {
      b.props = *last;
    } else {
      b.props = std::make_shared<const Props>(p);
      shared_.set_last(decl, b.props);
    }
  }

  // Whether the client's language or its translations changed since the last look. Translated
  // texts have no binding to tell the layout so; the language setting's revision does.
  bool language_moved() {
    const DataNode* lang = rt_.env().language;
    const DataNode* rev = lang ? lang->find("revision") : nullptr;
    const DataNode* name = lang ? lang->find("name") : nullptr;
    const double revision = rev && rev->value().is_number() ? rev->value().number() : 0;
    const std::string_view language =
        name && name->value().is_text() ? std::string_view(name->value().text()) : "";
    if (revision == language_revision_ && language == language_name_) return false;
    language_revision_ = revision;
    language_name_ = language;
    return true;
  }

  double inset(int axis, bool lead) const {
    const Device& d = e_.device_;
    if (axis == H) return lead ? d.safe_left : d.safe_right;
    return lead ? d.safe_top : d.safe_bottom;
  }
  double safe(const Box& b, int axis, bool lead) const {
    const AxisPlace& p = b.props->place[axis];
    return (lead ? p.safe_lead : p.safe_trail) ? inset(axis, lead) : 0;
  }

  // ---- measuring -------------------------------------------------------------------------

  Vec2 measure(Box& b, Avail aw, Avail ah) {
    for (std::uint8_t i = 0; i < b.cache_size; ++i)
      if (const Box::Cached& c = b.cached(i); c.matches(aw, ah)) return c.size;
    ++e_.stats_.measured;
    const Props& p = *b.props;
    auto area = [&](int axis, Avail avail) -> Avail {
      if (!avail) return std::nullopt;
      return std::max(0.0, *avail - safe(b, axis, true) - safe(b, axis, false));
    };
    const Avail area_w = area(H, aw), area_h = area(V, ah);
    // The axis measured first, and the other one from it. The other axis is computed in the
    // same call, so reading it adds no availability.
    const int first = p.size[H].rule == Rule::Cross && p.size[V].rule != Rule::Cross ? V : H;
    const int second = 1 - first;
    const Avail area_first = first == H ? area_w : area_h;
    const Avail area_second = first == H ? area_h : area_w;
    double len_first = 0, len_second = 0;
    Uses a = axis_size(b, first, area_first, std::nullopt, len_first);
    Uses z = axis_size(b, second, area_second, len_first, len_second);
    // A child whose length on the first axis comes from its length on the second (a square
    // icon as high as its row) has a real length once the second is known: the first axis is
    // measured again with it, and the second once more from the result.
    if (sized_across(b, first)) {
      a = axis_size(b, first, area_first, len_second, len_first);
      z = axis_size(b, second, area_second, len_first, len_second);
    }
    const Vec2 size = first == H ? Vec2{len_first, len_second} : Vec2{len_second, len_first};
    const bool uses_w = (first == H ? a : z).area;
    const bool uses_h = (first == H ? z : a).area;
    Box::Cached& slot = b.cache_slot(b.cache_next);
    slot = {aw, ah, uses_w, uses_h, size};
    b.cache_next = static_cast<std::uint8_t>((b.cache_next + 1) % Box::kCached);
    b.cache_size = std::min<std::uint8_t>(b.cache_size + 1, Box::kCached);
    return size;
  }

  // Whether a box's length on `axis` comes from its children.
  static bool kids_sized(const Box& b, int axis) {
    switch (b.props->size[axis].rule) {
      case Rule::ChildrenSum:
      case Rule::MaxChild:
      case Rule::FirstChild:
      case Rule::LastChild:
        return true;
      case Rule::Auto:
        return has_layout_kids(b);
      default:
        return false;
    }
  }

  // Whether a box sized by its children on `axis` holds one whose length there is derived from
  // its length on the other axis, directly or through children sized the same way. Known until
  // the box's sizes are dropped: whatever changes it drops them.
  static bool sized_across(Box& b, int axis) {
    const auto known = static_cast<std::uint8_t>(1u << (2 * axis));
    const auto yes = static_cast<std::uint8_t>(known << 1);
    if (b.across & known) return (b.across & yes) != 0;
    bool found = false;
    if (kids_sized(b, axis)) {
      for (Box* k : b.kids) {
        if (!k->in_layout()) continue;
        const Props& kp = *k->props;
        found = (kp.size[axis].rule == Rule::Cross && kp.size[1 - axis].rule != Rule::Cross) ||
                sized_across(*k, axis);
        if (found) break;
      }
    }
    b.across = static_cast<std::uint8_t>(b.across | known | (found ? yes : 0));
    return found;
  }

  // What a size computation read besides the control's own props and subtree.
  struct Uses {
    bool area = false;  // the availability on its axis
  };

  // `bounded` false leaves out the minimum and maximum: the base that a weighted child's share
  // of a linear layout adds to before its bounds apply.
  Uses axis_size(Box& b, int axis, Avail area, Avail other, double& out, bool bounded = true) {
    const Props& p = *b.props;
    const AxisSize& s = p.size[axis];
    const AxisPlace& pl = p.place[axis];
    Uses uses;
    if (pl.lead && pl.trail) {
      uses.area = true;
      if (area) {
        out = std::max(0.0, *area - *pl.lead - *pl.trail);
        return uses;
      }
    }
    const double pads = s.pad_lead + s.pad_trail;
    // The other axis's inner length, for children measured along this one.
    Avail inner_other;
    if (other)
      inner_other = std::max(0.0, *other - p.size[1 - axis].pad_lead - p.size[1 - axis].pad_trail);
    double v = 0;
    switch (s.rule) {
      case Rule::Fixed:
        v = s.factor;
        break;
      case Rule::Fill:
        uses.area = true;
        v = area ? s.factor * *area : 0;
        break;
      case Rule::Content:
        v = s.factor * content(b, axis, other);
        break;
      case Rule::Cross:
        v = other ? s.factor * *other : 0;
        break;
      case Rule::ChildrenSum:
      case Rule::MaxChild:
      case Rule::FirstChild:
      case Rule::LastChild:
        v = s.factor * children_extent(b, axis, s.rule, inner_other) + pads;
        break;
      case Rule::Auto:
        if (has_layout_kids(b)) {
          v = children_extent(b, axis, Rule::Auto, inner_other) + pads;
        } else {
          v = content(b, axis, other);
        }
        break;
    }
    v += s.append;
    if (s.max_expression || s.min_expression) uses.area = true;
    if (bounded) v = bounds(b, axis, area).clamp(v);
    out = std::max(0.0, v);
    return uses;
  }

  struct Bounds {
    double lo = 0;
    double hi = std::numeric_limits<double>::infinity();
    // The minimum wins over a maximum below it.
    double clamp(double v) const { return std::max(std::min(v, hi), lo); }
  };

  Bounds bounds(const Box& b, int axis, Avail area) {
    const AxisSize& s = b.props->size[axis];
    Bounds out;
    if (s.max_expression)
      if (auto bound = size_expression(b, *s.max_expression, area)) out.hi = *bound;
    if (s.max) out.hi = std::min(out.hi, *s.max);
    if (s.min_expression)
      if (auto bound = size_expression(b, *s.min_expression, area)) out.lo = *bound;
    if (s.min) out.lo = std::max(out.lo, *s.min);
    return out;
  }

  std::optional<double> size_expression(const Box& b, const CompiledExpr& e, Avail parent) {
    if (!parent) return std::nullopt;
    EvalEnv env = rt_.env();
    env.parent_size = *parent;
    ControlLookup scope(rt_, *b.control);
    const Value v = evaluate(e, scope, env);
    if (v.is_number()) return v.number();
    return std::nullopt;
  }

  double content(const Box& b, int axis, Avail own_width) {
    const Props& p = *b.props;
    double v = 0;
    if (p.has_text) {
      const TextMeasurer& m = *e_.text_;
      if (axis == H) {
        v = m.measure(*b.text, p.font, 0, false).x;
      } else {
        const double max_w = p.wrap && own_width ? *own_width : 0;
        v = m.measure(*b.text, p.font, max_w, p.wrap && own_width.has_value()).y;
      }
    }
    if (p.has_sprite) v = std::max(v, of(e_.sprites_->size(p.sprite), axis));
    return v;
  }

  static bool has_layout_kids(const Box& b) {
    for (const Box* k : b.kids)
      if (k->in_layout()) return true;
    return false;
  }

  Vec2 measure_kid(Box& k, int axis, Avail inner_other) {
    return axis == H ? measure(k, std::nullopt, inner_other)
                     : measure(k, inner_other, std::nullopt);
  }

  double children_extent(Box& b, int axis, Rule rule, Avail inner_other) {
    Level level(*this, b);
    std::vector<Box*>& kids = level->kids;
    for (Box* k : b.kids)
      if (k->in_layout()) kids.push_back(k);
    if (kids.empty()) return 0;
    const Props& p = *b.props;
    std::vector<double>& sizes = level->main;
    for (Box* k : kids) sizes.push_back(of(measure_kid(*k, axis, inner_other), axis));
    if (rule == Rule::FirstChild) return sizes.front();
    if (rule == Rule::LastChild) return sizes.back();
    const double max = *std::max_element(sizes.begin(), sizes.end());
    if (rule == Rule::MaxChild) return max;
    double sum = 0;
    for (double s : sizes) sum += s;
    const double n = static_cast<double>(kids.size());
    switch (p.container) {
      case Props::Container::Linear: {
        const LinearProps& l = p.linear;
        if (l.axis != axis) return rule == Rule::Auto ? max : sum;
        return sum + l.spacing * (n - 1) + 2 * l.padding +
               (l.leading_safe ? inset(axis, true) : 0) +
               (l.trailing_safe ? inset(axis, false) : 0);
      }
      case Props::Container::Flow: {
        const FlowProps& f = p.flow;
        if (axis == H) {
          // Without a width, lines break only where the children's hints say: the flow is as
          // wide as its widest line.
          std::vector<Vec2>& widths = level->sizes;
          for (double w : sizes) widths.push_back({w, 0});
          const Lines lines = break_lines(b, kids, widths, std::numeric_limits<double>::infinity());
          return *std::max_element(lines.width.begin(), lines.width.end()) + 2 * f.padding[H] +
                 (f.leading_safe ? inset(H, true) : 0) + (f.trailing_safe ? inset(H, false) : 0);
        }
        // Lines need the width; without one everything stands on one line.
        std::vector<Vec2>& items = level->sizes;
        for (Box* k : kids) items.push_back(measure(*k, inner_other, std::nullopt));
        const double width = inner_other ? *inner_other : std::numeric_limits<double>::infinity();
        const Lines lines = break_lines(b, kids, items, width);
        return lines.extent + 2 * f.padding[V];
      }
      case Props::Container::Grid:
        return grid_extent(b, kids, axis, inner_other);
      case Props::Container::None:
        if (rule != Rule::Auto) return sum;
        break;
    }
    // No container: the children's extent from the leading edge, anchors included.
    double extent = 0;
    for (std::size_t i = 0; i < kids.size(); ++i) {
      const AxisPlace& pl = kids[i]->props->place[axis];
      double e = sizes[i];
      if (pl.lead) e += *pl.lead;
      if (pl.trail) e += *pl.trail;
      if (pl.positioned && !p.percent && pl.anchor == PositionAnchor.LEADING && !pl.share)
        e += pl.value;
      extent = std::max(extent, e);
    }
    return extent;
  }

  // ---- flow lines -------------------------------------------------------------------------

  struct Lines {
    std::vector<std::size_t> first;  // index of each line's first item
    std::vector<double> width, height;
    double extent = 0;  // all lines with the spacing between them
  };

  Lines break_lines(const Box& b, const std::vector<Box*>& kids, const std::vector<Vec2>& items,
                    double width) {
    const FlowProps& f = b.props->flow;
    const double avail = width - (f.leading_safe ? inset(H, true) : 0) -
                         (f.trailing_safe ? inset(H, false) : 0) - 2 * f.padding[H];
    Lines out;
    double line_w = 0, line_h = 0;
    std::size_t count = 0;
    bool force = false;
    auto close = [&] {
      out.width.push_back(line_w);
      out.height.push_back(line_h);
      line_w = line_h = 0;
      count = 0;
    };
    for (std::size_t i = 0; i < kids.size(); ++i) {
      const double w = items[i].x;
      const bool breaks = count > 0 && (force || kids[i]->props->break_before ||
                                        line_w + f.spacing[H] + w > avail + 1e-9);
      if (breaks) close();
      if (count == 0) out.first.push_back(i);
      line_w += (count > 0 ? f.spacing[H] : 0) + w;
      line_h = std::max(line_h, items[i].y);
      ++count;
      force = kids[i]->props->break_after;
    }
    if (count > 0) close();
    for (double h : out.height) out.extent += h;
    if (!out.width.empty()) out.extent += f.spacing[V] * static_cast<double>(out.width.size() - 1);
    return out;
  }

  // ---- grids ------------------------------------------------------------------------------

  struct GridCells {
    std::vector<std::array<int, 2>> cell;  // per item: track index on the fill axis, then across
    int across = 0;                        // tracks across the fill axis
  };

  GridCells grid_cells(const Box& b, const std::vector<Box*>& kids) {
    const GridProps& g = b.props->grid;
    GridCells out;
    std::vector<std::vector<bool>> used;  // [across][along]
    auto taken = [&](int along, int across) {
      return across < static_cast<int>(used.size()) && used[across][along];
    };
    int along = 0, across = 0;
    for (Box* k : kids) {
      const int span_along =
          std::min(g.count, g.axis == H ? k->props->col_span : k->props->row_span);
      const int span_across = g.axis == H ? k->props->row_span : k->props->col_span;
      auto fits = [&] {
        if (along + span_along > g.count) return false;
        for (int a = 0; a < span_along; ++a)
          for (int c = 0; c < span_across; ++c)
            if (taken(along + a, across + c)) return false;
        return true;
      };
      while (!fits()) {
        if (++along >= g.count) {
          along = 0;
          ++across;
        }
      }
      for (int c = 0; c < span_across; ++c) {
        while (static_cast<int>(used.size()) <= across + c) used.emplace_back(g.count, false);
        for (int a = 0; a < span_along; ++a) used[across + c][along + a] = true;
      }
      out.cell.push_back({along, across});
      out.across = std::max(out.across, across + span_across);
      along += span_along;
      if (along >= g.count) {
        along = 0;
        ++across;
      }
    }
    return out;
  }

  double grid_spacing(const GridProps& g, int axis) const {
    return axis == H ? g.column_spacing : g.row_spacing;
  }

  // Track lengths on the fill axis are equal (the widest item's when the grid's length is not
  // known); across it each track is as long as its longest single-span item.
  struct Tracks {
    double along = 0;
    std::vector<double> across;
  };

  Tracks grid_tracks(Box& b, const std::vector<Box*>& kids, const GridCells& cells, Avail along_len,
                     Avail across_len) {
    const GridProps& g = b.props->grid;
    const int m = g.axis, x = 1 - g.axis;
    Tracks t;
    if (along_len) {
      t.along = std::max(0.0, (*along_len - grid_spacing(g, m) * (g.count - 1)) / g.count);
    } else {
      for (Box* k : kids) {
        const int span = m == H ? k->props->col_span : k->props->row_span;
        if (span == 1)
          t.along = std::max(t.along, of(measure_axes(*k, m, std::nullopt, across_len), m));
      }
    }
    t.across.assign(static_cast<std::size_t>(cells.across), 0.0);
    for (std::size_t i = 0; i < kids.size(); ++i) {
      const int span = x == H ? kids[i]->props->col_span : kids[i]->props->row_span;
      if (span != 1) continue;
      const double l = of(measure_axes(*kids[i], m, t.along, std::nullopt), x);
      double& track = t.across[static_cast<std::size_t>(cells.cell[i][1])];
      track = std::max(track, l);
    }
    return t;
  }

  // Measures with availability given per named axis.
  Vec2 measure_axes(Box& k, int axis_a, Avail a, Avail other) {
    return axis_a == H ? measure(k, a, other) : measure(k, other, a);
  }

  double grid_extent(Box& b, const std::vector<Box*>& kids, int axis, Avail inner_other) {
    const GridProps& g = b.props->grid;
    const GridCells cells = grid_cells(b, kids);
    const int m = g.axis;
    const Tracks t = axis == m ? grid_tracks(b, kids, cells, std::nullopt, std::nullopt)
                               : grid_tracks(b, kids, cells, inner_other, std::nullopt);
    if (axis == m) return t.along * g.count + grid_spacing(g, m) * (g.count - 1);
    double sum = 0;
    for (double a : t.across) sum += a;
    return sum + grid_spacing(g, 1 - m) * std::max(0, cells.across - 1);
  }

  // ---- arranging --------------------------------------------------------------------------

  // Places a control that no container layout places: by its anchors, else its position rule,
  // else at the leading corner of `area`.
  Rect place_free(Box& b, const Rect& area) {
    const Vec2 size = measure(b, area.w, area.h);
    Rect r{0, 0, size.x, size.y};
    if (b.marker()) {
      place_marker(b, r);
      return r;
    }
    for (int axis : {H, V}) place_axis(b, axis, area, r);
    if (b.props->map_marker) place_on_map(b, r);
    return r;
  }

  // A map marker is placed from its map's rectangle, which a box between them that kept its own
  // rectangle does not arrange again: markers whose map changed since are placed once more.
  void follow_maps(const Rect& screen) {
    bool again = false;
    std::erase_if(map_markers_, [&](InstanceId id) {
      const auto it = boxes_.find(id);
      if (it == boxes_.end()) return true;
      Box& b = it->second;
      if (b.dirty || !b.has_rect || !b.rare || !b.control->visible()) return false;
      const auto f = boxes_.find(b.rare->map_facility);
      if (f == boxes_.end() || !f->second.has_rect || f->second.rect == b.rare->map_on)
        return false;
      mark_up(b);
      again = true;
      return false;
    });
    if (again) arrange(*root_, screen);
  }

  // The pivot at the marker's screen point; a held control, as scaled, inside the border.
  void place_marker(const Box& b, Rect& r) {
    const markers::Placement& m = *b.marker();
    const Vec2 pivot = b.props->pivot;
    const Vec2 scale = scale_of(b);
    for (int axis : {H, V}) {
      const double size = len(r, axis), share = of(pivot, axis);
      double point = of(m.point, axis);
      if (m.held) {
        const double extent = size * std::abs(of(scale, axis));
        const double lo = (axis == H ? m.bounds.left : m.bounds.top) + share * extent;
        const double hi = (axis == H ? m.bounds.right : m.bounds.bottom) - (1 - share) * extent;
        point = lo <= hi ? std::clamp(point, lo, hi) : (lo + hi) / 2;
      }
      at(r, axis) = point - share * size;
    }
  }

  // A map marker's centre goes to its object's point on the facility above it (laid out
  // before it), its size scaled when it counts in world units.
  void place_on_map(Box& b, Rect& r) {
    Control& c = *b.control;
    Box::Rare& rare = b.rare_part();
    if (!rare.map_watched) {
      rare.map_watched = true;
      map_markers_.push_back(b.id);
      UiRuntime& rt = rt_;
      rt_.watch_with(
          c,
          [&rt, &c](ReadRecorder* rec) { return maps::fingerprint(maps::read_marker(rt, c, rec)); },
          for_box(b.id, &Impl::props_changed));
    }
    rare.map_angle = 0;
    const maps::MarkerInputs in = maps::read_marker(rt_, c, nullptr);
    const Box* f = in.facility ? find(*in.facility) : nullptr;
    rare.map_facility = f && f->has_rect ? f->id : 0;
    if (!f || !f->has_rect) return;
    rare.map_on = f->rect;
    const std::optional<maps::Placement> p = maps::place(in, {f->rect.w, f->rect.h});
    if (!p) return;
    r.w *= p->size_scale.x;
    r.h *= p->size_scale.y;
    r.x = f->rect.x + p->centre.x - r.w / 2;
    r.y = f->rect.y + p->centre.y - r.h / 2;
    rare.map_angle = p->angle * std::numbers::pi / 180;
  }

  void place_axis(Box& b, int axis, const Rect& area, Rect& r) {
    const Props& p = *b.props;
    const AxisPlace& pl = p.place[axis];
    const double start = at(area, axis) + safe(b, axis, true);
    const double length =
        std::max(0.0, len(area, axis) - safe(b, axis, true) - safe(b, axis, false));
    const double size = len(r, axis);
    double pos = start;
    if (pl.lead) {
      pos = start + *pl.lead;
    } else if (pl.trail) {
      pos = start + length - *pl.trail - size;
    } else if (pl.center) {
      pos = start + (length - size) / 2 + *pl.center;
    } else if (pl.positioned) {
      const double value = p.percent ? pl.value * length : pl.value;
      const EnumValue anchor = pl.anchor;
      if (anchor == PositionAnchor.CENTER) {
        const double ref = pl.share ? *pl.share * length : length / 2;
        pos = start + ref + value - size / 2;
      } else if (anchor == PositionAnchor.TRAILING) {
        const double ref = pl.share ? *pl.share * length : length;
        pos = start + ref - value - size;
      } else {
        const double ref = pl.share ? *pl.share * length : 0;
        pos = start + ref + value;
      }
    }
    if (p.has_pivot && p.pivot_in_layout) pos -= of(p.pivot, axis) * size;
    at(r, axis) = pos;
  }

  Rect content_box(const Box& b, const Rect& r) const {
    const Props& p = *b.props;
    Rect c = r;
    for (int axis : {H, V}) {
      at(c, axis) += p.size[axis].pad_lead;
      len(c, axis) = std::max(0.0, len(c, axis) - p.size[axis].pad_lead - p.size[axis].pad_trail);
    }
    return c;
  }

  void translate(Box& b, double dx, double dy) {
    if (b.has_rect) {
      b.rect.x += dx;
      b.rect.y += dy;
      note_move(b);
    }
    // A marker placed on a map stays at its map's point, which `follow_maps` looks after. A
    // control keeping clear of the keyboard is given its moved rectangle again, to cut anew.
    for (Box* k : b.kids) {
      if (!k->control->shown() || (k->rare && k->rare->map_facility)) continue;
      if (k->props->avoids_keyboard && k->has_rect)
        arrange(*k, Rect{k->rare->given.x + dx, k->rare->given.y + dy, k->rare->given.w,
                         k->rare->given.h});
      else
        translate(*k, dx, dy);
    }
  }

  void arrange(Box& b, const Rect& given) {
    Rect r = given;
    if (b.props->avoids_keyboard) {
      b.rare_part().given = given;
      r = keyboard_.clear_of(given);
    }
    if (b.has_rect && !b.dirty) {
      if (b.rect == r) {
        if (b.dirty_below) arrange_below(b, given);
        return;
      }
      if (b.rect.w == r.w && b.rect.h == r.h) {
        translate(b, r.x - b.rect.x, r.y - b.rect.y);
        if (b.dirty_below) arrange_below(b, given);
        return;
      }
    }
    if (!(std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h)))
        [[unlikely]]
      return unplaceable(b, r);
    ++e_.stats_.placed;
    // A child placed on its own (by anchors or position, not by a layout of the children) goes
    // where it went before when nothing it is placed by changed: the content box, its own size
    // and props (which mark it). A map marker follows its map, and an animating layout the time.
    const bool same_box = b.has_rect && b.rect == r && !b.props_read && !b.props->animate;
    if (!b.has_rect || b.rect != r) note_move(b);
    b.rect = r;
    b.has_rect = true;
    b.dirty = false;
    b.dirty_below = false;
    b.props_read = false;
    const Rect cb = content_box(b, r);
    Level level(*this, b);
    std::vector<std::optional<Rect>>& placed = level->placed;
    placed.resize(b.kids.size());
    switch (b.props->container) {
      case Props::Container::Linear:
        arrange_linear(b, cb, *level);
        break;
      case Props::Container::Flow:
        arrange_flow(b, cb, *level);
        break;
      case Props::Container::Grid:
        arrange_grid(b, cb, *level);
        break;
      case Props::Container::None:
        break;
    }
    const SliderTracks::Track* track = sliders_.track(b.id);
    for (std::size_t i = 0; i < b.kids.size(); ++i) {
      Box& k = *b.kids[i];
      if (!k.control->shown()) continue;
      if (b.props->container == Props::Container::None || k.props->exempt) k.line = Box::kNoLine;
      if (!placed[i]) {
        if (same_box && k.has_rect && !k.dirty && !k.dirty_below && !k.props->map_marker &&
            !track) continue;
        placed[i] = place_free(k, cb);
      }
      if (track) slide(*track, *k.control, cb, *placed[i]);
      show(b, k, *placed[i]);
    }
  }

  // Arranges the marked boxes beneath `b` where they stand. A child marked for more (its size may
  // have changed), or a layout that animates, has `b` laid out again instead.
  void arrange_below(Box& b, const Rect& given) {
    b.dirty_below = false;
    bool in_place = !b.props->animate;
    for (const Box* k : b.kids)
      if (k->control->shown() && k->dirty) in_place = false;
    if (!in_place) {
      b.dirty = true;
      return arrange(b, given);
    }
    for (Box* k : b.kids) {
      if (!k->control->shown() || !k->dirty_below || !k->has_rect) continue;
      arrange(*k, k->props->avoids_keyboard && k->rare ? k->rare->given : k->rect);
    }
  }

  // A slider's thumb stands at its share of the room the thumb leaves; its fill takes that share
  // of the length, from the start (a vertical slider's values grow upwards).
  static void slide(const SliderTracks::Track& t, const Control& part, const Rect& area, Rect& r) {
    const bool thumb = part.name() == "thumb";
    if (!thumb && part.name() != "progress_fill") return;
    const double share = std::clamp(t.share, 0.0, 1.0);
    if (!t.vertical) {
      if (thumb) {
        r.x = area.x + share * std::max(0.0, area.w - r.w);
      } else {
        r.x = area.x;
        r.w = share * area.w;
      }
    } else if (thumb) {
      r.y = area.y + (1 - share) * std::max(0.0, area.h - r.h);
    } else {
      r.h = share * area.h;
      r.y = area.bottom() - r.h;
    }
  }

  // Gives a child its rectangle, moving it there over time when its parent animates layout.
  void show(const Box& parent, Box& k, const Rect& abs) {
    const Rect& pr = parent.rect;
    const Rect rel{abs.x - pr.x, abs.y - pr.y, abs.w, abs.h};
    Rect shown = rel;
    if (parent.props->animate) {
      const double now = rt_.time();
      Box::Rare& r = k.rare_part();
      if (parent.props->animate_duration > 0 && r.has_target && r.target != rel) {
        r.anim_from = r.shown_rel;
        r.anim_start = now;
        k.animating = true;
      }
      r.target = rel;
      r.has_target = true;
      if (k.animating) {
        const double t = (now - r.anim_start) / parent.props->animate_duration;
        if (t >= 1) {
          k.animating = false;
        } else {
          const double e = ease(parent.props->easing, t);
          auto lerp = [e](double a, double b) { return a + (b - a) * e; };
          const Rect& from = r.anim_from;
          shown = {lerp(from.x, rel.x), lerp(from.y, rel.y), lerp(from.w, rel.w),
                   lerp(from.h, rel.h)};
        }
      }
      r.shown_rel = shown;
    } else {
      k.animating = false;
    }
    if (k.animating) animating_.insert(parent.id);
    arrange(k, Rect{pr.x + shown.x, pr.y + shown.y, shown.w, shown.h});
  }

  // What a hit list or a drawing needs to hear of: more than moves, or one box moved. A box
  // with a transform of its own (or a child fitted to it) changes the transforms beneath it
  // when it moves, and past a few thousand moves a reader does better to start again.
  void restructure() {
    e_.stats_.restructured = true;
    e_.stats_.moved.clear();
  }
  // Sizes and places past what a number holds (data of 1e308 points, added up) put a control
  // nowhere: it is told, and it and what it holds have no rectangle until they fit again.
  [[gnu::noinline]] void unplaceable(Box& b, const Rect& r) {
    std::vector<Box*> todo{&b};
    while (!todo.empty()) {
      Box* at = todo.back();
      todo.pop_back();
      if (at->has_rect) note_move(*at);
      at->has_rect = false;
      at->dirty = false;
      at->dirty_below = false;
      for (Box* k : at->kids) todo.push_back(k);
    }
    const auto n = [](double v) { return number_text(v); };
    rt_.diagnostics().add(b.control->path(), "the layout puts the control at no finite place (x " +
                                                 n(r.x) + ", y " + n(r.y) + ", w " + n(r.w) +
                                                 ", h " + n(r.h) + "); it has no rectangle");
  }

  void note_move(const Box& b) {
    UpdateStats& st = e_.stats_;
    if (st.restructured) return;
    if (b.marker() || b.props->fit || b.props->scale != Vec2{1, 1} || b.props->angle != 0 ||
        st.moved.size() >= kMovesListed)
      return restructure();
    // A child fitted to this box scales with its size.
    for (const Box* k : b.kids)
      if (k->props->fit) return restructure();
    st.moved.push_back(b.control);
  }
  static constexpr std::size_t kMovesListed = 4096;

  static bool same_transform(const Props& a, const Props& b) {
    return a.scale == b.scale && a.angle == b.angle && a.pivot == b.pivot && a.fit == b.fit &&
           a.fit_fill == b.fit_fill && a.fit_reference == b.fit_reference;
  }

  // Where the cross axis puts a child of a row or column: as its anchors or position say in the
  // layout's cross length, else at the leading edge.
  void place_cross(Box& k, int cross, const Rect& cb, Rect& r) { place_axis(k, cross, cb, r); }

  bool reversed(const LinearProps& l) const {
    const bool rtl = l.use_rtl && l.axis == H && e_.device_.right_to_left;
    return l.inverse != rtl;
  }

  // The length a child of a linear layout measures against on an axis, as `measure` sees it.
  double main_area(const Box& k, int axis, const Rect& cb) const {
    return std::max(0.0, len(cb, axis) - safe(k, axis, true) - safe(k, axis, false));
  }

  // What a weighted child's share adds to: its length without its bounds, which apply to the
  // final length instead (so a bar's fill of weight 0.5 and minimum 6 takes half the row).
  double growth_base(Box& k, int axis, const Rect& cb, Vec2 measured) {
    const AxisSize& s = k.props->size[axis];
    if (!s.min && !s.max && !s.min_expression && !s.max_expression) return of(measured, axis);
    const Avail area = main_area(k, axis, cb);
    // The other axis as measuring read it: a cross rule computes this one from it.
    const bool cross_first =
        k.props->size[H].rule == Rule::Cross && k.props->size[V].rule != Rule::Cross;
    Avail other;
    if (axis == H && cross_first) other = measured.y;
    if (axis == V && !cross_first) other = measured.x;
    double out = 0;
    axis_size(k, axis, area, other, out, false);
    return out;
  }

  // Shares `room` (the layout's length less spacing and padding) by weight: each weighted child
  // gets its base plus `free * weight / max(1, sum of weights)`, held within its bounds. A child
  // pushed past a bound keeps the bound and the others share again what is left, until none is
  // (the flexible lengths of CSS).
  void share_by_weight(Box& b, Scratch& work, const Rect& cb, double room) {
    const std::vector<std::size_t>& idx = work.idx;
    const std::vector<double>& basis = work.basis;
    std::vector<double>& main = work.main;
    const std::size_t n = idx.size();
    const int a = b.props->linear.axis;
    std::vector<char>& frozen = work.frozen;
    frozen.assign(n, false);
    std::vector<Bounds>& bound = work.bound;
    bound.assign(n, Bounds{});
    for (std::size_t j = 0; j < n; ++j) {
      const Box& k = *b.kids[idx[j]];
      frozen[j] = k.props->grow <= 0;
      if (!frozen[j]) bound[j] = bounds(k, a, main_area(k, a, cb));
    }
    std::vector<double>& target = work.target;
    target.assign(n, 0.0);
    for (;;) {
      double used = 0, weights = 0;
      for (std::size_t j = 0; j < n; ++j) {
        used += frozen[j] ? main[j] : basis[j];
        if (!frozen[j]) weights += b.kids[idx[j]]->props->grow;
      }
      if (weights <= 0) return;
      const double free = std::max(0.0, room - used);
      double pushed = 0;
      for (std::size_t j = 0; j < n; ++j) {
        if (frozen[j]) continue;
        target[j] = basis[j] + free * b.kids[idx[j]]->props->grow / std::max(1.0, weights);
        main[j] = bound[j].clamp(target[j]);
        pushed += main[j] - target[j];
      }
      if (std::abs(pushed) < 1e-9) return;
      for (std::size_t j = 0; j < n; ++j)
        if (!frozen[j] && (pushed > 0 ? main[j] > target[j] : main[j] < target[j]))
          frozen[j] = true;
    }
  }

  void arrange_linear(Box& b, const Rect& cb, Scratch& work) {
    const LinearProps& l = b.props->linear;
    const int a = l.axis, c = 1 - a;
    std::vector<std::size_t>& idx = work.idx;
    for (std::size_t i = 0; i < b.kids.size(); ++i)
      if (b.kids[i]->in_layout()) idx.push_back(i);
    if (idx.empty()) return;
    const std::size_t n = idx.size();
    std::vector<Vec2>& sizes = work.sizes;
    sizes.resize(n);
    std::vector<double>& main = work.main;
    std::vector<double>& basis = work.basis;
    main.resize(n);
    basis.resize(n);
    std::vector<std::optional<Rect>>& placed = work.placed;
    double sum = 0, grow = 0, shrink = 0;
    for (std::size_t j = 0; j < n; ++j) {
      Box& k = *b.kids[idx[j]];
      sizes[j] = measure(k, cb.w, cb.h);
      main[j] = basis[j] = of(sizes[j], a);
      if (k.props->grow > 0) basis[j] = growth_base(k, a, cb, sizes[j]);
      sum += basis[j];
      grow += k.props->grow;
      if (k.props->shrink) shrink += *k.props->shrink;
    }
    const double lead_pad = l.padding + (l.leading_safe ? inset(a, true) : 0);
    const double trail_pad = l.padding + (l.trailing_safe ? inset(a, false) : 0);
    const double length = len(cb, a);
    const double gaps = l.spacing * static_cast<double>(n - 1) + lead_pad + trail_pad;
    const auto left_free = [&] {
      double f = length - gaps;
      for (double m : main) f -= m;
      return f;
    };
    double free = 0;
    if (length - sum - gaps > 0 && grow > 0) {
      share_by_weight(b, work, cb, length - gaps);
      free = left_free();
    } else if (free = left_free(); free < 0 && shrink > 0) {
      for (std::size_t j = 0; j < n; ++j)
        if (auto s = b.kids[idx[j]]->props->shrink)
          main[j] = std::max(0.0, main[j] + free * *s / std::max(1.0, shrink));
      free = 0;
    }
    const Spread sp = spread(free, n, l.dynamic_spacing, l.dynamic_padding);
    const bool rev = reversed(l);
    double cursor = lead_pad + sp.lead;
    for (std::size_t j = 0; j < n; ++j) {
      Box& k = *b.kids[idx[j]];
      if (k.props->restart && j > 0) cursor = lead_pad + sp.lead;
      Rect r;
      len(r, a) = main[j];
      len(r, c) = of(sizes[j], c);
      const double offset = rev ? length - cursor - main[j] : cursor;
      at(r, a) = at(cb, a) + offset;
      place_cross(k, c, cb, r);
      placed[idx[j]] = r;
      k.line = Box::kNoLine;
      cursor += main[j] + l.spacing + sp.gap;
    }
  }

  // The children that take part in the box's layout, with their positions among all children.
  static void in_layout_kids(Box& b, std::vector<std::size_t>& idx, std::vector<Box*>& kids) {
    for (std::size_t i = 0; i < b.kids.size(); ++i)
      if (b.kids[i]->in_layout()) {
        idx.push_back(i);
        kids.push_back(b.kids[i]);
      }
  }

  void arrange_flow(Box& b, const Rect& cb, Scratch& work) {
    const FlowProps& f = b.props->flow;
    std::vector<std::size_t>& idx = work.idx;
    std::vector<Box*>& kids = work.kids;
    in_layout_kids(b, idx, kids);
    if (kids.empty()) return;
    std::vector<Vec2>& items = work.sizes;
    std::vector<std::optional<Rect>>& placed = work.placed;
    for (Box* k : kids) items.push_back(measure(*k, cb.w, cb.h));
    const Lines lines = break_lines(b, kids, items, cb.w);
    const double lead_h = f.padding[H] + (f.leading_safe ? inset(H, true) : 0);
    const double avail_w = cb.w - lead_h - f.padding[H] - (f.trailing_safe ? inset(H, false) : 0);
    double widest = 0;
    for (double w : lines.width) widest = std::max(widest, w);
    const double block_offset = f.dynamic_padding[H] && !f.dynamic_padding_in_line
                                    ? std::max(0.0, avail_w - widest) / 2
                                    : 0;
    const std::size_t line_count = lines.width.size();
    const Spread vs = spread(cb.h - lines.extent - 2 * f.padding[V], line_count,
                             f.dynamic_spacing[V], f.dynamic_padding[V]);
    double y = cb.y + f.padding[V] + vs.lead;
    for (std::size_t li = 0; li < line_count; ++li) {
      const std::size_t begin = lines.first[li];
      const std::size_t end = li + 1 < line_count ? lines.first[li + 1] : kids.size();
      const std::size_t count = end - begin;
      const double free = avail_w - lines.width[li];
      Spread hs = spread(free, count, f.dynamic_spacing[H], f.dynamic_padding_in_line);
      double x = lead_h + block_offset + hs.lead;
      for (std::size_t i = begin; i < end; ++i) {
        const double w = items[i].x;
        const double offset = f.inverse ? cb.w - x - w : x;
        placed[idx[i]] = Rect{cb.x + offset, y, w, items[i].y};
        kids[i]->line = static_cast<std::uint32_t>(li);
        x += w + f.spacing[H] + hs.gap;
      }
      y += lines.height[li] + f.spacing[V] + vs.gap;
    }
  }

  void arrange_grid(Box& b, const Rect& cb, Scratch& work) {
    const GridProps& g = b.props->grid;
    std::vector<std::size_t>& idx = work.idx;
    std::vector<Box*>& kids = work.kids;
    std::vector<std::optional<Rect>>& placed = work.placed;
    in_layout_kids(b, idx, kids);
    if (kids.empty()) return;
    const int m = g.axis, x = 1 - m;
    const GridCells cells = grid_cells(b, kids);
    const Tracks t = grid_tracks(b, kids, cells, len(cb, m), std::nullopt);
    std::vector<double> across_start(t.across.size() + 1, 0.0);
    for (std::size_t i = 0; i < t.across.size(); ++i)
      across_start[i + 1] = across_start[i] + t.across[i] + grid_spacing(g, x);
    for (std::size_t i = 0; i < kids.size(); ++i) {
      const int along = cells.cell[i][0], across = cells.cell[i][1];
      const int span_m =
          std::min(g.count, m == H ? kids[i]->props->col_span : kids[i]->props->row_span);
      const int span_x = x == H ? kids[i]->props->col_span : kids[i]->props->row_span;
      Rect cell;
      at(cell, m) = at(cb, m) + along * (t.along + grid_spacing(g, m));
      len(cell, m) = t.along * span_m + grid_spacing(g, m) * (span_m - 1);
      const std::size_t last =
          std::min(across_start.size() - 1, static_cast<std::size_t>(across + span_x));
      at(cell, x) = at(cb, x) + across_start[static_cast<std::size_t>(across)];
      len(cell, x) =
          std::max(0.0, across_start[last] - across_start[static_cast<std::size_t>(across)] -
                            grid_spacing(g, x));
      placed[idx[i]] = place_free(*kids[i], cell);
      kids[i]->line = Box::kNoLine;
    }
  }

  // The lists one level of arranging or measuring works in, kept from update to update so that
  // a frame does not make them anew for every control it arranges. A level's lists are in use
  // while it calls deeper levels, which take their own; they start empty.
  struct Scratch {
    std::vector<std::optional<Rect>> placed;
    std::vector<std::size_t> idx;
    std::vector<Box*> kids;
    std::vector<Vec2> sizes;
    std::vector<double> main, basis, target;
    std::vector<Bounds> bound;
    std::vector<char> frozen;
    void clear() {
      placed.clear();
      idx.clear();
      kids.clear();
      sizes.clear();
      main.clear();
      basis.clear();
      target.clear();
      bound.clear();
      frozen.clear();
    }
    // Lists grown for a very long row give their room back after the update.
    static constexpr std::size_t kKept = 1024;
    void trim() {
      auto fit = [](auto& v) {
        if (v.capacity() > kKept) std::decay_t<decltype(v)>().swap(v);
      };
      fit(placed);
      fit(idx);
      fit(kids);
      fit(sizes);
      fit(main);
      fit(basis);
      fit(target);
      fit(bound);
      fit(frozen);
    }
  };
  // A level's lists hold at most one entry per child of the box it works for.
  class Level {
   public:
    Level(Impl& impl, const Box& b) : impl_(impl) {
      if (impl.depth_ == impl.levels_.size()) impl.levels_.push_back(std::make_unique<Scratch>());
      at_ = impl.levels_[impl.depth_++].get();
      if (b.kids.size() > Scratch::kKept) impl.wide_ = true;
    }
    ~Level() {
      at_->clear();
      --impl_.depth_;
    }
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    Scratch& operator*() const { return *at_; }
    Scratch* operator->() const { return at_; }

   private:
    Impl& impl_;
    Scratch* at_;
  };
  // By depth; each level in a block of its own, so that it stays put as deeper ones are added.
  std::vector<std::unique_ptr<Scratch>> levels_;
  std::size_t depth_ = 0;
  bool wide_ = false;  // some level worked for more children than its lists keep room for

  Engine& e_;
  UiRuntime& rt_;
  std::shared_ptr<Impl*> token_;
  SharedProps& shared_;
  const DrivenParts& driven_;
  const KeyboardCover& keyboard_;
  std::uint64_t keyboard_seen_ = 0;
  // Set once a box shows a translated text: until then a frame need not look at the language.
  bool translated_ = false;
  double language_revision_ = 0;
  std::string language_name_;
  const SliderTracks& sliders_;
  std::uint64_t sliders_seen_ = 0;
  LiveEngines& live_;
  // Nodes of an unordered map never move, so boxes point at each other.
  std::unordered_map<InstanceId, Box> boxes_;
  std::vector<InstanceId> map_markers_;  // boxes placed on a map (`follow_maps`)
  std::unordered_set<InstanceId> animating_;
  bool remeasured_ = false;
  static constexpr std::uint64_t kNeverSynced = ~std::uint64_t{0};
  std::uint64_t synced_epoch_ = kNeverSynced;
  std::uint64_t walked_generation_ = 0;  // the generation that began at the last walk
  std::vector<InstanceId> pending_props_;
  std::shared_ptr<const Props> empty_props_ = std::make_shared<const Props>();
  Box* root_ = nullptr;
};

Engine::Engine(UiRuntime& rt, Device device, Control& root, Options options)
    : rt_(rt),
      device_(std::move(device)),
      root_(root),
      text_(options.text),
      sprites_(options.sprites) {
  if (!text_) {
    own_text_ = std::make_unique<FallbackTextMeasurer>();
    text_ = own_text_.get();
  }
  if (!sprites_) {
    try {
      own_sprites_ = SpriteSizes::shared_shipped();
    } catch (const ManifestError& e) {
      rt_.diagnostics().add("layout",
                            std::string(e.what()) + "; every sprite takes the default size");
      own_sprites_ = std::make_shared<const SpriteSizes>();
    }
    sprites_ = own_sprites_.get();
  }
  impl_ = std::make_unique<Impl>(*this);
}

Engine::~Engine() = default;

void Engine::update() {
  impl_->update();
}

void KeyboardCover::set(std::optional<Rect> covered) {
  if (covered == covered_) return;
  covered_ = covered;
  ++revision_;
}

void SliderTracks::set(const Control& slider, Track track) {
  const auto it = tracks_.find(slider.id());
  if (it != tracks_.end() && it->second == track) return;
  tracks_.insert_or_assign(slider.id(), track);
  ++revision_;
}

void SliderTracks::forget(InstanceId slider) {
  if (tracks_.erase(slider)) ++revision_;
}

Rect KeyboardCover::clear_of(const Rect& r) const {
  if (!covered_ || r.bottom() <= covered_->y || r.x >= covered_->right() ||
      r.right() <= covered_->x)
    return r;
  const double top = covered_->y;
  if (r.y < top) return Rect{r.x, r.y, r.w, top - r.y};
  return Rect{r.x, top - r.h, r.w, r.h};
}

std::optional<Rect> Engine::rect(const Control& c) const {
  const Box* b = impl_->find(c);
  if (!b || !b->has_rect || !c.visible()) return std::nullopt;
  return b->rect;
}

Affine Engine::local_transform(const Control& c) const {
  const Box* b = impl_->find(c);
  return b ? impl_->local(*b) : Affine{};
}

Affine Engine::transform(const Control& c) const {
  const Box* b = impl_->find(c);
  Affine out;
  for (; b; b = b->parent) out = impl_->local(*b) * out;
  return out;
}

std::optional<std::size_t> Engine::flow_line(const Control& c) const {
  const Box* b = impl_->find(c);
  if (!b || b->line == Box::kNoLine) return std::nullopt;
  return b->line;
}

void Engine::set_device(Device d) {
  device_ = std::move(d);
  impl_->remeasure_all();
}

void Engine::invalidate(const Control& c) {
  impl_->invalidate(c);
}

}  // namespace ui::layout
