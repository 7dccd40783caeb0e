#include "runtime/flow/keys.hpp"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "runtime/flow/focus.hpp"
#include "runtime/flow/layers.hpp"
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

bool has_shortcut(const Control& c) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == "KeyboardShortcut") return true;
  return false;
}

bool has_shortcut_for(UiRuntime& rt, const Control& c, EnumValue key) {
  for (std::size_t i = 0; i < c.component_count(); ++i)
    if (c.component(i).kind_name() == "KeyboardShortcut" && rt.field(c, i, "key") == Value(key))
      return true;
  return false;
}

// Whether a shown control inside `c` carries a keyboard shortcut.
bool holds_shortcuts(const Control& c) {
  for (const auto& child : c.children())
    if (child->shown() && (has_shortcut(*child) || holds_shortcuts(*child))) return true;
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

}  // namespace

Control* key_receiver(UiRuntime& rt) {
  const auto& stack = rt.service<FocusStack>().stack();
  for (auto it = stack.rbegin(); it != stack.rend(); ++it)
    if ((*it)->visible() && (takes_keys(**it) || holds_shortcuts(**it)) &&
        !covered_by_blocker(rt, **it))
      return *it;
  return nullptr;
}

bool deliver_key(UiRuntime& rt, EnumValue key, bool pressed) {
  Control* focused = key_receiver(rt);
  // Switched-off input swallows the key: handing it to the next holder would let Esc close
  // whatever lies beneath a dialog that asked not to be closed.
  if (!focused || input::input_disabled(rt, *focused)) return false;
  // A control inside the focused one that handles the key itself (a back button on a screen
  // whose root has its own Esc) takes it from the focused control, so that one press sends one
  // event: the topmost such control wins.
  Control* inner = topmost_handler(rt, *focused, key);
  Control* c = inner ? inner : focused;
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
