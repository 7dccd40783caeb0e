/*
 * Works out which controls are drawn inside another control and walks the trees in the resulting
 * order. Each MoveToLayer component keeps its settings in a RedirectState on its control, while
 * the shared Redirected service lists the redirecting controls and counts revisions. Layers are
 * looked up by name on each query, so no pointer to one is kept between queries. PaintWalk skips a
 * redirected control at its declared place and visits it on reaching the layer.
 */
#include "runtime/flow/layers.hpp"

#include <algorithm>
#include <deque>
#include <string>
#include <unordered_set>

#include "runtime/flow/registration.hpp"
#include "runtime/flow/triggers.hpp"
#include "runtime/values/dump.hpp"

namespace ui {
namespace {

struct RedirectState final : ComponentState {
  bool enabled = true;
  bool reset_clip_rect = true;
  std::string layer;
  bool reported_missing = false;

  const Control* drawn_in(const Control& owner) const override {
    return enabled && !layer.empty() ? find_layer(owner, layer) : nullptr;
  }
};

struct Redirected final : UiRuntime::Service {
  std::vector<const Control*> controls;
  std::uint64_t revision = 0;
};

// Breadth first, so that a layer close to the level's top wins over one deep inside a sibling.
// Other prototype instances beneath the level (screens in a mountpoint, repeater cells) are not
// searched: their layers belong to them.
const Control* search(const Control& top, const Control* skip, std::string_view name) {
  std::deque<const Control*> queue;
  const auto enqueue_children = [&](const Control& c) {
    for (const auto& child : c.children())
      if (child.get() != skip && !child->is_prototype_root()) queue.push_back(child.get());
  };
  enqueue_children(top);
  while (!queue.empty()) {
    const Control* c = queue.front();
    queue.pop_front();
    if (c->name() == name) return c;
    enqueue_children(*c);
  }
  return nullptr;
}

RedirectState* redirect_state(const Control& c, std::size_t i) {
  return c.state_as<RedirectState>(i);
}

}  // namespace

// Each step up leaves out the branch it came from, which the step before has covered. For a
// control X in P in G, the order is P, P's subtree without X, G, then G's subtree without P. X's
// own subtree is not searched, so a control is never sent into a layer inside itself. An ancestor
// can match even when it is a prototype root, unlike a control found beneath a level.
const Control* find_layer(const Control& from, std::string_view name) {
  const Control* came_from = &from;
  for (const Control* level = from.parent(); level; came_from = level, level = level->parent()) {
    if (level->name() == name) return level;
    if (const Control* found = search(*level, came_from, name)) return found;
  }
  return nullptr;
}

std::optional<LayerPlacement> layer_placement(UiRuntime& rt, const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    if (c.component(i).kind_name() != "MoveToLayer") continue;
    RedirectState* s = redirect_state(c, i);
    if (!s || !s->enabled) continue;
    const Control* layer = s->layer.empty() ? nullptr : find_layer(c, s->layer);
    // The first enabled redirect whose layer is found wins; a disabled one, or one without a
    // layer, falls through to the next MoveToLayer component.
    if (layer) return LayerPlacement{layer, s->reset_clip_rect};
    if (!s->reported_missing) {
      s->reported_missing = true;
      rt.diagnostics().add(component_source(c, i),
                           "no layer control named \"" + s->layer + "\" above it; drawn in place");
    }
  }
  return std::nullopt;
}

std::uint64_t redirects_revision(UiRuntime& rt) {
  return rt.service<Redirected>().revision;
}

std::vector<const Control*> redirected_into(UiRuntime& rt, const Control& layer) {
  std::vector<const Control*> out;
  for (const Control* c : rt.service<Redirected>().controls) {
    const auto placement = layer_placement(rt, *c);
    // A control with two MoveToLayer components is listed twice, and layer_placement answers for
    // the control as a whole, so without the find it would be painted twice.
    if (placement && placement->layer == &layer &&
        std::find(out.begin(), out.end(), c) == out.end())
      out.push_back(c);
  }
  return out;
}

std::vector<Control*> top_level_screens(UiRuntime& rt, const Control& c) {
  if (const auto& list = rt.service<TopLevelScreens>().list) return list();
  Control* top = const_cast<Control*>(&c);
  while (top->parent()) top = top->parent();
  return {top};
}

namespace {

class PaintWalk {
 public:
  PaintWalk(UiRuntime& rt, const std::function<bool(const Control&)>& fn) : rt_(rt), fn_(fn) {}

  bool visit(const Control& c, bool as_redirect) {
    // A moved control is asked visible() because the walk did not come down through its declared
    // ancestors, which may be hidden. Returning true skips this subtree and goes on; false ends
    // the whole walk.
    if (!(as_redirect ? c.visible() : c.shown())) return true;
    if (!as_redirect && layer_placement(rt_, c)) return true;
    if (!active_.insert(&c).second) return true;  // a control inside its own layer
    if (!fn_(c)) return false;
    for (const auto& child : c.children())
      if (!visit(*child, false)) return false;
    for (const Control* moved : redirected_into(rt_, c))
      if (!visit(*moved, true)) return false;
    // The set holds the controls on the current path, so an entry goes once its subtree is done.
    // After a false the walk is over, and leftover entries do not matter.
    active_.erase(&c);
    return true;
  }

 private:
  UiRuntime& rt_;
  const std::function<bool(const Control&)>& fn_;
  std::unordered_set<const Control*> active_;
};

}  // namespace

void walk_paint_order(UiRuntime& rt, const std::vector<Control*>& roots,
                      const std::function<bool(const Control&)>& fn) {
  PaintWalk walk(rt, fn);
  for (const Control* root : roots)
    if (root->visible() && !walk.visit(*root, false)) return;
}

namespace flow_detail {
namespace {

class LayerRedirect final : public Behavior {
 public:
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    auto owned = std::make_unique<RedirectState>();
    RedirectState& s = *owned;
    // The watch callbacks below keep a reference to this state. Moving the unique_ptr leaves the
    // object where it is, so the reference outlives the move.
    c.set_state(i, std::move(owned));
    c.set_may_draw_elsewhere();
    const ComponentTemplate& t = c.component(i);

    std::uint64_t& revision = rt.service<Redirected>().revision;
    const Value& enabled = t.field("enabled");
    const Value on = rt.watch(c, enabled, [&s, &revision](const Value& v) {
      s.enabled = truthy(v);
      ++revision;
    });
    // Leaving the field out means on; once it is given, its value must be truthy.
    s.enabled = enabled.is_absent() || truthy(on);

    const Value& reset = t.field("reset_clip_rect");
    const Value r = rt.watch(
        c, reset, [&s](const Value& v) { s.reset_clip_rect = v.is_absent() || truthy(v); });
    s.reset_clip_rect = reset.is_absent() || r.is_absent() || truthy(r);

    const auto set_layer = [&rt, &c, &s, &revision, i](const Value& v) {
      ++revision;
      // A newly set name gets its own report if its layer is missing.
      s.reported_missing = false;
      if (v.is_text()) {
        s.layer = v.text();
      } else {
        s.layer.clear();
        rt.diagnostics().add(component_source(c, i),
                             "`layer` must name a control, got " + dump_scalar(v));
      }
    };
    set_layer(rt.watch(c, t.field("layer"), set_layer));
    rt.service<Redirected>().controls.push_back(&c);
    ++revision;
  }

  void detach(UiRuntime& rt, Control& c, std::size_t) const override {
    Redirected& all = rt.service<Redirected>();
    std::erase(all.controls, &c);
    ++all.revision;
  }
};

}  // namespace

void add_layer_behaviors(BehaviorTable& table) {
  table.add("MoveToLayer", std::make_unique<LayerRedirect>());
}

}  // namespace flow_detail
}  // namespace ui
