// The scroll indicator auto-hide: puts the holders of its indicator that no binding sets into
// the hidden state while the content fits (with `hide_when_fit`) or no scroll input came lately
// (with `hide_on_idle`), and into the visible state otherwise.
#include "runtime/states/holder.hpp"
#include "runtime/states/registration.hpp"

namespace ui {
namespace states_detail {
namespace {

struct AutoHideState final : ComponentState {
  bool fits = true;  // until the area says otherwise, nothing needs scrolling
  bool busy = false;
  double last_input = 0;
  bool ticking = false;
};

void update(UiRuntime& rt, Control& c, std::size_t i) {
  auto* s = c.state_as<AutoHideState>(i);
  if (!s) return;
  const bool hidden = (truthy(rt.field(c, i, "hide_when_fit")) && s->fits) ||
                      (truthy(rt.field(c, i, "hide_on_idle")) && !s->busy);
  const Value name = rt.field(c, i, hidden ? "hidden_state" : "visible_state");
  set_driven_state(rt, c,
                   holds(name) ? state_name_of(rt, c, name, "ScrollbarAutoHide")
                               : std::string(hidden ? "hidden" : "visible"));
}

class AutoHideBehavior final : public Behavior {
 public:
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    c.set_state(i, std::make_unique<AutoHideState>());
    for (std::string_view key : {"hide_when_fit", "hide_on_idle", "hidden_state", "visible_state"})
      rt.watch(c, c.component(i).field(key), [&rt, &c, i](const Value&) { update(rt, c, i); });
    update(rt, c, i);
  }
};

AutoHideState* auto_hide_on(Control& c, std::size_t& index) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == "ScrollbarAutoHide")
      if (auto* s = c.state_as<AutoHideState>(i)) {
        index = i;
        return s;
      }
  return nullptr;
}

}  // namespace

void add_scrollbar_auto_hide_behavior(BehaviorTable& table) {
  table.add("ScrollbarAutoHide", std::make_unique<AutoHideBehavior>());
}

}  // namespace states_detail

bool set_scroll_fits(UiRuntime& rt, Control& indicator, bool fits) {
  std::size_t i = 0;
  auto* s = states_detail::auto_hide_on(indicator, i);
  if (!s) return false;
  s->fits = fits;
  states_detail::update(rt, indicator, i);
  return true;
}

bool note_scroll_input(UiRuntime& rt, Control& indicator) {
  std::size_t i = 0;
  auto* s = states_detail::auto_hide_on(indicator, i);
  if (!s) return false;
  s->busy = true;
  s->last_input = rt.time();
  if (!s->ticking) {
    s->ticking = true;
    rt.add_ticker(indicator, [&rt, &indicator, i](double) {
      auto* st = indicator.state_as<states_detail::AutoHideState>(i);
      if (!st || !st->busy || rt.time() - st->last_input < kScrollIdleDelay) return;
      st->busy = false;
      states_detail::update(rt, indicator, i);
    });
  }
  states_detail::update(rt, indicator, i);
  return true;
}

}  // namespace ui
