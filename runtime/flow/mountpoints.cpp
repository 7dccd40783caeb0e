/*
 * Keeps the live mountpoints in the order they were attached and answers lookups by name over that
 * list. The behaviour at the end feeds it: attaching a FlowViewHolder adds an entry, and detaching
 * drops the control's entries and tells the listeners. Names and inject modes are read from the
 * component's fields at each call, so a lookup sees their present values.
 */
#include "runtime/flow/mountpoints.hpp"

#include <algorithm>

#include "runtime/flow/registration.hpp"
#include "runtime/flow/triggers.hpp"
#include "runtime/values/dump.hpp"
#include "runtime/values/enums.hpp"

namespace ui {

void Mountpoints::add(Control& c, std::size_t component) {
  all_.push_back({&c, component});
}

void Mountpoints::remove(const Control& c) {
  // Every entry of the control goes at once: with two holders on one control, the first detach
  // takes both and the second finds none and returns, so listeners are told once. The entries are
  // gone before a listener runs, so a lookup made inside one cannot find them.
  const auto gone = std::erase_if(all_, [&](const Mountpoint& m) { return m.control == &c; });
  if (gone == 0) return;
  // A listener may stop listening while being told.
  const auto listeners = listeners_;
  for (const auto& [id, fn] : listeners) fn(c);
}

int Mountpoints::listen(GoneFn fn) {
  listeners_.emplace_back(next_listener_, std::move(fn));
  return next_listener_++;
}

void Mountpoints::unlisten(int id) {
  std::erase_if(listeners_, [&](const auto& l) { return l.first == id; });
}

std::string mountpoint_name(UiRuntime& rt, const Mountpoint& m) {
  const Value v = rt.field(*m.control, m.component, "name");
  if (v.is_text()) return v.text();
  if (!v.is_absent())
    rt.diagnostics().add(component_source(*m.control, m.component),
                         "a mountpoint's `name` must be a text, got " + dump_scalar(v));
  return {};
}

std::optional<Mountpoint> find_mountpoint(UiRuntime& rt, std::string_view name) {
  const auto& all = rt.service<Mountpoints>().all();
  // Unnamed mountpoints read as "", so an empty `name` has to match nothing.
  for (auto it = all.rbegin(); it != all.rend(); ++it)
    if (!name.empty() && mountpoint_name(rt, *it) == name) return *it;
  return std::nullopt;
}

std::vector<std::string> mountpoint_names(UiRuntime& rt) {
  std::vector<std::string> names;
  for (const Mountpoint& m : rt.service<Mountpoints>().all())
    names.push_back(mountpoint_name(rt, m));
  return names;
}

EnumValue inject_mode(UiRuntime& rt, const Mountpoint& m) {
  const Value v = rt.field(*m.control, m.component, "inject_mode");
  // A member of another enum type is refused like any other wrong value.
  if (v.is_enum() && v.enum_value().type == &FlowViewInjectMode.type) return v.enum_value();
  if (!v.is_absent())
    rt.diagnostics().add(
        component_source(*m.control, m.component),
        "`inject_mode` must be a FlowViewInjectMode member, got " + dump_scalar(v) + "; stacking");
  return FlowViewInjectMode.STACK;
}

namespace flow_detail {
namespace {

class MountpointBehavior final : public Behavior {
 public:
  void attach(UiRuntime& rt, Control& c, std::size_t i) const override {
    rt.service<Mountpoints>().add(c, i);
  }
  void detach(UiRuntime& rt, Control& c, std::size_t) const override {
    rt.service<Mountpoints>().remove(c);
  }
};

}  // namespace

void add_mountpoint_behaviors(BehaviorTable& table) {
  table.add("FlowViewHolder", std::make_unique<MountpointBehavior>());
}

}  // namespace flow_detail
}  // namespace ui
