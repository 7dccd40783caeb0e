// Mountpoints: the places the flow machine fills with screens, found by the mountpoint's own
// name (never the name of the control that holds it).
//
// Where several live mountpoints share a name, the one made last wins: a screen opened later
// (a dialog over the lobby) holds the more specific place.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/instance/ui_runtime.hpp"

namespace ui {

struct Mountpoint {
  Control* control;
  std::size_t component;
};

class Mountpoints final : public UiRuntime::Service {
 public:
  using GoneFn = std::function<void(const Control& mountpoint_control)>;

  void add(Control& c, std::size_t component);
  void remove(const Control& c);
  const std::vector<Mountpoint>& all() const { return all_; }

  // Told when a mountpoint's control is being destroyed (after the screens in it were).
  int listen(GoneFn fn);
  void unlisten(int id);

 private:
  std::vector<Mountpoint> all_;
  std::vector<std::pair<int, GoneFn>> listeners_;
  int next_listener_ = 1;
};

// The mountpoint's name as it is now ("" when its binding yields none).
std::string mountpoint_name(UiRuntime& rt, const Mountpoint& m);
std::optional<Mountpoint> find_mountpoint(UiRuntime& rt, std::string_view name);
// The names of the live mountpoints, for messages.
std::vector<std::string> mountpoint_names(UiRuntime& rt);
// The mountpoint's inject mode; FlowViewInjectMode.STACK when it declares none.
EnumValue inject_mode(UiRuntime& rt, const Mountpoint& m);

}  // namespace ui
