#include "runtime/flow/keys.hpp"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/flow/focus.hpp"
#include "runtime/flow/layers.hpp"
#include "runtime/flow/registration.hpp"
#include "runtime/flow/triggers.hpp"
#include "runtime/input/input.hpp"
#include "runtime/values/dump.hpp"

namespace ui {

bool takes_keys(const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    const std::string_view kind = c.component(i).kind_name();
    if (kind == "KeyboardShortcut" || kind == "KeyboardInput" || kind == "TextField") return true;
  }
  return false;
}

bool covered_by_blocker(UiRuntime& rt, const Control& c) {
  bool met = false, covered = false;
  walk_paint_order(rt, top_level_screens(rt, c), [&](const Control& x) {
    if (met && x.find_component("ModalInputBlocker")) covered = true;
    if (&x == &c) met = true;
    return !covered;
  });
  return covered;
}

namespace {

bool has_shortcut_for(UiRuntime& rt, const Control& c, EnumValue key) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == "KeyboardShortcut" && rt.field(c, i, "key") == Value(key))
      return true;
  return false;
}

// Whether a shown control inside `c` carries a keyboard shortcut.
bool holds_shortcuts(const Control& c) {
  for (const auto& child : c.children())
    if (child->shown() && (child->find_component("KeyboardShortcut") || holds_shortcuts(*child)))
      return true;
  return false;
}

// The shown control inside `c` drawn last (so topmost) among those with a shortcut for `key`
// and their input on, or null.
Control* topmost_handler(UiRuntime& rt, Control& c, EnumValue key) {
  Control* found = nullptr;
  for (const auto& child : c.children()) {
    if (!child->shown()) continue;
    if (has_shortcut_for(rt, *child, key) && !input::input_disabled(rt, *child))
      found = child.get();
    if (Control* inner = topmost_handler(rt, *child, key)) found = inner;
  }
  return found;
}

// Whether an input switch on `c` itself is off.
bool switched_off_here(UiRuntime& rt, const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == "InputSwitch" && present(c.component(i).field("enabled")) &&
        !truthy(rt.field(c, i, "enabled")))
      return true;
  return false;
}

// The nearest ancestor of `c` with a shortcut for `key`, or null. The climb ends at a control
// carrying a modal input blocker, which keeps a key its dialog does not handle from the screens
// beneath, and at an ancestor whose input is switched off; the receiver's own switch does not
// stop it (Esc in a field that takes no text still closes its dialog).
Control* ancestor_handler(UiRuntime& rt, const Control& c, EnumValue key) {
  for (const Control* at = &c; !at->find_component("ModalInputBlocker");) {
    at = at->parent();
    if (!at || switched_off_here(rt, *at)) return nullptr;
    if (has_shortcut_for(rt, *at, key)) return const_cast<Control*>(at);
  }
  return nullptr;
}

}  // namespace

Control* key_receiver(UiRuntime& rt) {
  const auto& stack = rt.service<FocusStack>().stack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if ((*it)->visible() && (takes_keys(**it) || holds_shortcuts(**it)) &&
        !covered_by_blocker(rt, **it))
      return *it;
  return nullptr;
}

namespace {

// Where each held key went: the control whose shortcut took the press, or the world it was
// forwarded to.
struct HeldKeys final : UiRuntime::Service {
  struct Held {
    Control* taker = nullptr;
    std::string world;
  };
  std::map<std::int64_t, Held> by_key;
  void forget(const Control& c) {
    for (auto it = by_key.begin(); it != by_key.end();)
      it = it->second.taker == &c ? by_key.erase(it) : std::next(it);
  }
};

std::string forwarder_on(UiRuntime& rt, const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i) {
    if (c.component(i).kind_name() != "InputForwarder") continue;
    const Value w = rt.field(c, i, "world");
    if (w.is_text() && !w.text().empty()) return std::string(w.text());
    rt.diagnostics().add(component_source(c, i),
                         "`world` must name a world, got " + dump_scalar(w));
  }
  return {};
}

std::vector<Control*> screens_of(UiRuntime& rt, const Control* c) {
  auto& top = rt.service<TopLevelScreens>();
  if (top.list) return top.list();
  if (c) return top_level_screens(rt, *c);
  return {};
}

void forward_key(UiRuntime& rt, const std::string& world, EnumValue key, bool pressed) {
  std::string name = key.describe();
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(0, dot + 1);
  rt.port().input_forwarded({world, "key", pressed ? "press" : "release", {}, 0, name});
}

}  // namespace

std::string forwarding_world(UiRuntime& rt, const Control* from,
                             const std::vector<Control*>& screens) {
  for (const Control* a = from; a; a = a->parent())
    if (std::string w = forwarder_on(rt, *a); !w.empty()) return a->visible() ? w : std::string();
  std::string found;
  walk_paint_order(rt, screens, [&](const Control& x) {
    // A modal blocker covers the forwarders drawn beneath it, as it covers their controls: a key
    // pressed while a dialog is up must not reach the game behind it.
    if (x.find_component("ModalInputBlocker")) found.clear();
    for (std::size_t i = 0; i < x.component_count(); ++i)
      if (x.component(i).kind_name() == "InputForwarder" && truthy(rt.field(x, i, "default")))
        if (std::string w = forwarder_on(rt, x); !w.empty()) found = std::move(w);
    return true;
  });
  return found;
}

bool deliver_key(UiRuntime& rt, EnumValue key, bool pressed) {
  auto& held = rt.service<HeldKeys>();
  Control* c = nullptr;
  if (!pressed) {
    const auto it = held.by_key.find(key.value);
    if (it != held.by_key.end()) {
      const HeldKeys::Held was = it->second;
      held.by_key.erase(it);
      if (!was.world.empty()) {
        forward_key(rt, was.world, key, false);
        return false;
      }
      c = was.taker;
    }
  }
  if (!c) {
    Control* focused = key_receiver(rt);
    // A control inside the focused one that handles the key itself (a back button on a screen
    // whose root has its own Esc) takes it from the focused control, so that one press sends
    // one event: the topmost such control wins.
    Control* inner = focused ? topmost_handler(rt, *focused, key) : nullptr;
    c = inner ? inner : focused;
    // A key the receiver has no use for goes up to the first ancestor that handles it: Esc in a
    // dialog's text field closes the dialog.
    if (c && !has_shortcut_for(rt, *c, key))
      if (Control* up = ancestor_handler(rt, *c, key)) c = up;
    // Switched-off input swallows the key: handing it to the next holder would let Esc close
    // whatever lies beneath a dialog that asked not to be closed.
    if (c && input::input_disabled(rt, *c)) return false;
    if (!c || !has_shortcut_for(rt, *c, key)) {
      const std::string world = forwarding_world(rt, c, screens_of(rt, c));
      if (!world.empty()) {
        forward_key(rt, world, key, pressed);
        if (pressed) held.by_key[key.value] = {nullptr, world};
      }
      return false;
    }
    if (pressed) held.by_key[key.value] = {c, {}};
  }
  if (input::input_disabled(rt, *c)) return false;
  const std::string_view edge = pressed ? "on_press" : "on_release";
  // Read every shortcut before raising: a raised trigger may change what the next one says.
  std::vector<Value> raised;
  for (std::size_t i = 0; i < c->component_count(); ++i) {
    if (c->component(i).kind_name() != "KeyboardShortcut") continue;
    if (rt.field(*c, i, "key") != Value(key)) continue;
    Value trigger = rt.field(*c, i, edge);
    if (trigger.is_absent()) continue;
    if (!trigger.is_text() || trigger.text().empty()) {
      rt.diagnostics().add(
          component_source(*c, i),
          "`" + std::string(edge) + "` must name a trigger, got " + dump_scalar(trigger));
      continue;
    }
    raised.push_back(std::move(trigger));
  }
  for (const Value& t : raised) rt.raise(*c, t);
  return !raised.empty();
}

namespace flow_detail {
namespace {

// Lets a held key forget the control that took its press when that control goes.
class ShortcutHolder final : public Behavior {
 public:
  void detach(UiRuntime& rt, Control& c, std::size_t) const override {
    rt.service<HeldKeys>().forget(c);
  }
};

}  // namespace

void add_key_behaviors(BehaviorTable& table) {
  table.add("KeyboardShortcut", std::make_unique<ShortcutHolder>());
}

}  // namespace flow_detail

std::optional<EnumValue> key_code(std::string_view name) {
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char ch) { return static_cast<char>(std::toupper(ch)); });
  if (upper == "ESC") return KeyCode.ESCAPE;
  if (upper == "RETURN") return KeyCode.ENTER;
  if (const auto v = KeyCode.type.find(upper)) return EnumValue{&KeyCode.type, *v};
  return std::nullopt;
}

}  // namespace ui
