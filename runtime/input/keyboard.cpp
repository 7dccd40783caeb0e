// The stand-in for the platform's on-screen keyboard (see input.hpp).
#include <cmath>

#include "runtime/flow/focus.hpp"
#include "runtime/flow/keys.hpp"
#include "runtime/input/internal.hpp"
#include "runtime/values/enums.hpp"
#include "runtime/values/enums/bindings.hpp"

namespace ui::input {

using namespace detail;

namespace {

struct Keyboard final : UiRuntime::Service {
  KeyboardReport now;
  // The field whose confirm hid the keyboard while it keeps the focus.
  const Control* dismissed = nullptr;
};

bool touch_platform(const Value& platform) {
  return platform == Value(DevicePlatform.IOS) || platform == Value(DevicePlatform.ANDROID);
}

// The text field the keys reach now when it takes input, or null. Most frames have no field in
// the focus stack at all, which is told before anything is walked.
Control* typing_field(UiRuntime& rt) {
  bool any = false;
  for (const Control* c : rt.service<FocusStack>().stack()) any = any || index_of(*c, "TextField");
  if (!any) return nullptr;
  Control* c = key_receiver(rt);
  if (!c || !index_of(*c, "TextField") || input_disabled(rt, *c)) return nullptr;
  return c;
}

std::string member_name(const Value& v) {
  if (!v.is_enum()) return {};
  std::string name = v.enum_value().describe();
  if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(0, dot + 1);
  return name;
}

bool same(const KeyboardReport& a, const KeyboardReport& b) {
  return a.field == b.field && a.confirm_label == b.confirm_label && a.return_key == b.return_key &&
         a.hide_on_confirm == b.hide_on_confirm && a.rect == b.rect;
}

}  // namespace

KeyboardReport on_screen_keyboard(UiRuntime& rt) {
  return rt.service<Keyboard>().now;
}

namespace detail {

void update_keyboard(UiRuntime& rt, const layout::Device& device) {
  Keyboard& k = rt.service<Keyboard>();
  Control* field = touch_platform(device.platform) ? typing_field(rt) : nullptr;
  // The focus went elsewhere since the confirm that hid it: coming back brings it up again.
  if (k.dismissed && field != k.dismissed) k.dismissed = nullptr;
  if (field && field == k.dismissed) field = nullptr;

  KeyboardReport next;
  if (field) {
    const std::size_t i = *index_of(*field, "TextField");
    next.field = field;
    const Value label = rt.field(*field, i, "native_confirm_button_text");
    if (present(label)) next.confirm_label = display_text(label, rt.env());
    next.return_key = member_name(rt.field(*field, i, "native_return_key_type"));
    next.hide_on_confirm = truthy(rt.field(*field, i, "native_hide_on_confirm"));
    const double h = std::round(device.height * kKeyboardShare);
    next.rect = Rect{0, device.height - h, device.width, h};
  }
  if (same(next, k.now)) return;
  k.now = next;
  rt.service<layout::KeyboardCover>().set(field ? std::optional<Rect>(next.rect) : std::nullopt);
  KeyboardOut out;
  out.shown = field != nullptr;
  if (field) {
    out.field = field->path();
    out.confirm_label = next.confirm_label;
    out.return_key = next.return_key;
    out.hide_on_confirm = next.hide_on_confirm;
    out.origin = {next.rect.x, next.rect.y};
    out.size = {next.rect.w, next.rect.h};
    out.sender = field->id();
  }
  rt.port().keyboard(out);
}

void keyboard_field_confirmed(UiRuntime& rt, const Control& field) {
  Keyboard& k = rt.service<Keyboard>();
  if (k.now.field != &field) return;
  const auto i = index_of(field, "TextField");
  if (i && truthy(rt.field(field, *i, "native_hide_on_confirm"))) k.dismissed = &field;
}

void keyboard_field_pressed(UiRuntime& rt, Control& field) {
  Keyboard& k = rt.service<Keyboard>();
  if (k.dismissed == &field) k.dismissed = nullptr;
  request_focus(rt, field);
}

void keyboard_forget(UiRuntime& rt, const Control& field) {
  Keyboard& k = rt.service<Keyboard>();
  if (k.dismissed == &field) k.dismissed = nullptr;
  // The next update finds the keyboard's field gone and hides it.
  if (k.now.field == &field) k.now.field = nullptr;
}

}  // namespace detail
}  // namespace ui::input
