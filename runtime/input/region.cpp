// Screen region links: a control whose rectangle on screen a world lays something out by. Each
// time the laid-out scene changes, every link whose rectangle (or world) differs from what it
// last sent tells the client port again.

#include <algorithm>
#include <utility>
#include <vector>

#include "runtime/input/internal.hpp"

namespace ui::input::detail {

namespace {

struct Link {
  Control* control;
  std::size_t component;
  bool sent = false;
  ScreenRegionOut last;
};

class ScreenRegionLinks final : public UiRuntime::Service {
 public:
  std::vector<Link> links;
  // Regions whose control went away, told at the next publication: a control is detached while
  // its screen closes, when the client may be going away too.
  std::vector<ScreenRegionOut> gone;
  // A link's world changed since the last publication, which no layout change would bring.
  bool world_changed = false;
};

ScreenRegionOut region_of(UiRuntime& rt, Input& in, const Control& c, std::size_t i) {
  ScreenRegionOut out;
  const Value world = rt.field(c, i, "world_name");
  if (world.is_text()) out.world = world.text();
  out.control = c.name();
  out.sender = c.id();
  if (const std::optional<Rect> r = in.screen_rect(c)) {
    out.has_rect = true;
    out.origin = {r->x, r->y};
    out.size = {r->w, r->h};
  }
  return out;
}

bool same(const ScreenRegionOut& a, const ScreenRegionOut& b) {
  return a.world == b.world && a.has_rect == b.has_rect && a.origin.x == b.origin.x &&
         a.origin.y == b.origin.y && a.size.x == b.size.x && a.size.y == b.size.y;
}

class RegionLinkBehavior final : public Behavior {
 public:
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    rt.service<ScreenRegionLinks>().links.push_back(Link{&c, i, false, {}});
    rt.watch(c, c.component(i).field("world_name"),
             [&rt](const Value&) { rt.service<ScreenRegionLinks>().world_changed = true; });
  }
  // A region that goes away is no place to lay anything out any more.
  void detach(UiRuntime& rt, Control& c, std::size_t i) const override {
    ScreenRegionLinks& all = rt.service<ScreenRegionLinks>();
    for (const Link& l : all.links)
      if (l.control == &c && l.component == i && l.sent && l.last.has_rect) {
        ScreenRegionOut gone = l.last;
        gone.has_rect = false;
        all.gone.push_back(std::move(gone));
      }
    std::erase_if(all.links, [&](const Link& l) { return l.control == &c && l.component == i; });
  }
};

}  // namespace

void publish_screen_regions(UiRuntime& rt, bool laid_out) {
  ScreenRegionLinks& all = rt.service<ScreenRegionLinks>();
  if (!laid_out && !all.world_changed) return;
  all.world_changed = false;
  Input& in = input(rt);
  for (const ScreenRegionOut& g : std::exchange(all.gone, {})) rt.port().screen_region(g);
  for (Link& l : all.links) {
    ScreenRegionOut now = region_of(rt, in, *l.control, l.component);
    // A link that names no world has nobody to tell.
    if (now.world.empty() || (l.sent && same(now, l.last))) continue;
    if (!l.sent && !now.has_rect) continue;
    l.sent = true;
    l.last = now;
    rt.port().screen_region(now);
  }
}

void add_region_behaviors(BehaviorTable& table) {
  table.add("ScreenRegionLink", std::make_unique<RegionLinkBehavior>());
}

}  // namespace ui::input::detail
