/*
 * Keeps two lists of raw control pointers: the focus stack, and the auto-focus records with the
 * visibility last seen for each control. The watched fields of a Focus component feed both through
 * FocusStack, and shown_changed compares the recorded visibility with the present one to find
 * controls that have just appeared. Neither list owns its controls, so detach has to clear both.
 */
#include "runtime/flow/focus.hpp"

#include <algorithm>

#include "runtime/flow/registration.hpp"

namespace ui {

void FocusStack::take(Control& c) {
  std::erase(stack_, &c);
  stack_.push_back(&c);
}

void FocusStack::drop(const Control& c) {
  std::erase(stack_, &c);
}

void FocusStack::forget(const Control& c) {
  drop(c);
  std::erase_if(autos_, [&](const Auto& a) { return a.control == &c; });
}

void FocusStack::set_auto(Control& c, bool on) {
  const bool visible = c.visible();
  auto it =
      std::find_if(autos_.begin(), autos_.end(), [&](const Auto& a) { return a.control == &c; });
  if (it == autos_.end()) {
    autos_.push_back(Auto{&c, on, visible});
  } else {
    // Setting the same state again must leave was_visible alone: were it refreshed for a control
    // shown since the last shown_changed, that call would miss the change from hidden to visible
    // and not give it the focus.
    if (it->on == on) return;
    it->on = on;
    it->was_visible = visible;
  }
  if (on && visible) take(c);
}

void FocusStack::shown_changed() {
  std::erase_if(stack_, [](const Control* c) { return !c->visible(); });
  for (Auto& a : autos_) {
    const bool visible = a.control->visible();
    // When two auto-focus controls appear in one pass, the one registered later is taken last and
    // ends on top.
    if (a.on && visible && !a.was_visible) take(*a.control);
    a.was_visible = visible;
  }
}

Control* FocusStack::focused() const {
  // Controls shown or hidden behind the stack's back (a plain set_shown) are skipped here too.
  for (auto it = stack_.rbegin(); it != stack_.rend(); ++it)
    if ((*it)->visible()) return *it;
  return nullptr;
}

Control* focused(UiRuntime& rt) {
  return rt.service<FocusStack>().focused();
}

bool request_focus(UiRuntime& rt, Control& c) {
  if (!c.visible()) return false;
  rt.service<FocusStack>().take(c);
  return true;
}

void blur(UiRuntime& rt, const Control& c) {
  rt.service<FocusStack>().drop(c);
}

namespace flow_detail {
namespace {

class FocusRequest final : public Behavior {
 public:
  // Focus is taken once the subtree is made, so a screen's own auto-focus control ends above
  // whatever its children took.
  void ready(UiRuntime& rt, Control& c, std::size_t i) const override {
    FocusStack& stack = rt.service<FocusStack>();
    const Value auto_focus =
        rt.watch(c, c.component(i).field("auto_focus"),
                 [&rt, &c](const Value& v) { rt.service<FocusStack>().set_auto(c, truthy(v)); });
    stack.set_auto(c, truthy(auto_focus));

    const Value asked =
        rt.watch(c, c.component(i).field("request_focus"), [&rt, &c](const Value& v) {
          if (truthy(v)) request_focus(rt, c);
        });
    if (truthy(asked)) request_focus(rt, c);

    const Value dropped =
        rt.watch(c, c.component(i).field("request_blur"), [&rt, &c](const Value& v) {
          if (truthy(v)) blur(rt, c);
        });
    // Checked last, so a component that starts with both request_focus and request_blur truthy
    // ends outside the stack. Its auto-focus record stays.
    if (truthy(dropped)) blur(rt, c);
  }

  void detach(UiRuntime& rt, Control& c, std::size_t) const override {
    rt.service<FocusStack>().forget(c);
  }
};

}  // namespace

void add_focus_behaviors(BehaviorTable& table) {
  table.add("Focus", std::make_unique<FocusRequest>());
}

}  // namespace flow_detail
}  // namespace ui
