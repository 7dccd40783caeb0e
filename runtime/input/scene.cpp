#include <algorithm>

#include "runtime/bindings/placeholders.hpp"
#include "runtime/flow/driven.hpp"
#include "runtime/input/input.hpp"
#include "runtime/input/internal.hpp"

namespace ui::input {
namespace {

const Control& top_of(const Control& c) {
  const Control* at = &c;
  while (at->parent()) at = at->parent();
  return *at;
}

bool overlaps(const Rect& a, const Rect& b) {
  return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

Rect intersection(const Rect& a, const Rect& b) {
  const double x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  return Rect{x, y, std::max(0.0, std::min(a.right(), b.right()) - x),
              std::max(0.0, std::min(a.bottom(), b.bottom()) - y)};
}

// A swap lays out again, and a new cell may bring more into view; past this many rounds in one
// update the rest waits for the next.
constexpr int kSwapRounds = 8;

}  // namespace

LayoutScene::LayoutScene(UiRuntime& rt, layout::Device device, RootsFn roots,
                         layout::Options options)
    : rt_(rt), device_(std::move(device)), roots_(std::move(roots)), options_(options) {}

LayoutScene::~LayoutScene() = default;

void LayoutScene::update() {
  // The keyboard first: what keeps clear of it is laid out by it.
  if (input(rt_).scene() == this) detail::update_keyboard(rt_, device_);
  for (int round = 0;; ++round) {
    lay_out();
    if (round == kSwapRounds || !swap_placeholders_in_view()) return;
    rt_.settle();
  }
}

bool LayoutScene::swap_placeholders_in_view() {
  if (!has_placeholders(rt_)) return false;
  Input& in = input(rt_);
  if (in.scene() != this) return false;
  // Only a new layout or a scroll can bring a control into view or take it out.
  if (revision_ == swaps_checked_.first && in.scrolled() == swaps_checked_.second) return false;
  swaps_checked_ = {revision_, in.scrolled()};
  return swap_placeholders(rt_, [this, &in](const Control& c) { return in_view(in, c); }) > 0;
}

std::optional<bool> LayoutScene::in_view(Input& in, const Control& c) const {
  if (!c.visible()) return std::nullopt;
  std::optional<Rect> r = rect(c);
  if (!r) return std::nullopt;
  const Vec2 shift = in.scroll_shift(c);
  r->x += shift.x;
  r->y += shift.y;
  Rect view{0, 0, device_.width, device_.height};
  for (const Control* a = c.parent(); a; a = a->parent()) {
    if (!detail::area_state(*a)) continue;
    std::optional<Rect> area = rect(*a);
    if (!area) return std::nullopt;
    const Vec2 s = in.scroll_shift(*a);
    area->x += s.x;
    area->y += s.y;
    view = intersection(view, *area);
  }
  return overlaps(*r, view);
}

void LayoutScene::lay_out() {
  const std::vector<Control*> now = roots_();
  std::vector<InstanceId>& open = open_;
  open.clear();
  bool changed = false, restructure = false;
  for (Control* root : now) {
    open.push_back(root->id());
    auto it = engines_.find(root->id());
    if (it == engines_.end() || it->second.first != root) {
      engines_[root->id()] = {root,
                              std::make_unique<layout::Engine>(rt_, device_, *root, options_)};
      changed = restructure = true;
    }
  }
  // A closed screen's controls are gone with their watches; its engine only has to go.
  std::sort(open.begin(), open.end());
  for (auto it = engines_.begin(); it != engines_.end();) {
    if (std::binary_search(open.begin(), open.end(), it->first)) {
      ++it;
    } else {
      it = engines_.erase(it);
      changed = restructure = true;
    }
  }
  for (auto& [id, entry] : engines_) {
    entry.second->update();
    const layout::UpdateStats& s = entry.second->last_update();
    if (s.placed > 0 || s.measured > 0 || s.restructured) changed = true;
    if (s.restructured) restructure = true;
  }
  // A driven part moved: its transform changed without a new layout, so the hit list is made
  // again.
  const std::uint64_t driven = rt_.service<DrivenParts>().revision();
  if (driven != driven_revision_) {
    driven_revision_ = driven;
    changed = restructure = true;
  }
  // The links measure through the input's view of the scene, which must be this one.
  const bool links_here = input(rt_).scene() == this;
  if (!changed) {
    if (links_here) detail::publish_screen_regions(rt_, false);
    return;
  }
  ++revision_;
  if (links_here) detail::publish_screen_regions(rt_, true);
  if (restructure) return restructured();
  for (auto& [id, entry] : engines_)
    for (const Control* c : entry.second->last_update().moved) moves_.emplace_back(revision_, c);
  if (moves_.size() > kMovesKept) restructured();
}

void LayoutScene::restructured() {
  restructured_at_ = revision_;
  moves_.clear();
}

bool LayoutScene::moved_since(std::uint64_t revision, std::vector<const Control*>& out) const {
  if (revision < restructured_at_) return false;
  auto from = std::partition_point(moves_.begin(), moves_.end(),
                                   [revision](const auto& m) { return m.first <= revision; });
  for (auto it = from; it != moves_.end(); ++it) out.push_back(it->second);
  return true;
}

void LayoutScene::set_device(layout::Device device) {
  device_ = device;
  for (auto& [id, entry] : engines_) entry.second->set_device(device);
  ++revision_;
  restructured();
}

layout::Engine* LayoutScene::engine_of(const Control& c) const {
  const Control& top = top_of(c);
  auto it = engines_.find(top.id());
  if (it == engines_.end() || it->second.first != &top) return nullptr;
  return it->second.second.get();
}

std::optional<Rect> LayoutScene::rect(const Control& c) const {
  const layout::Engine* e = engine_of(c);
  return e ? e->rect(c) : std::nullopt;
}

Affine LayoutScene::transform(const Control& c) const {
  const layout::Engine* e = engine_of(c);
  return e ? e->transform(c) : Affine{};
}

}  // namespace ui::input
