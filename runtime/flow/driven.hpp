// Parts that a run-time facility moves and shows by itself (a virtual joystick's stick and
// sprint arrow), beyond what their declarations say.
//
// An offset moves the part, with its subtree, from where layout puts it: it is a translation on
// top of the part's own transform, so the part's rectangle stays where layout put it while it
// draws and takes touches at the moved place. A pose (an animation playing on the part) does the
// same with a further scale and turn about the part's pivot, and an offset of its own. A shown
// decision replaces the part's visibility switches (a part declared hidden at first can be shown);
// a hold that hides it
// (`hold_hidden`) still wins. The facility that drives a part clears what it set when it goes.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "runtime/instance/ui_runtime.hpp"

namespace ui {

class DrivenParts final : public UiRuntime::Service {
 public:
  // {0, 0} removes the offset.
  void set_offset(const Control& c, Vec2 offset);
  Vec2 offset(InstanceId id) const {
    if (offsets_.empty()) return {};
    const auto it = offsets_.find(id);
    return it == offsets_.end() ? Vec2{} : it->second;
  }
  struct Pose {
    Vec2 offset{0, 0};
    Vec2 scale{1, 1};
    double angle = 0;  // radians
    bool at_rest() const { return offset == Vec2{0, 0} && scale == Vec2{1, 1} && angle == 0; }
    friend bool operator==(const Pose&, const Pose&) = default;
  };
  // A pose at rest removes it.
  void set_pose(const Control& c, const Pose& pose);
  const Pose* pose(InstanceId id) const {
    if (poses_.empty()) return nullptr;
    const auto it = poses_.find(id);
    return it == poses_.end() ? nullptr : &it->second;
  }

  // Changes whenever an offset or a pose does.
  std::uint64_t revision() const { return revision_; }

  void set_shown(UiRuntime& rt, Control& c, std::optional<bool> shown);
  std::optional<bool> shown(InstanceId id) const;

  // Drops whatever was set for the control (which may be gone already).
  void forget(InstanceId id);
  // Drops only the shown decision, for a facility that drives nothing else of the part.
  void forget_shown(InstanceId id) { shown_.erase(id); }

 private:
  std::unordered_map<InstanceId, Vec2> offsets_;
  std::unordered_map<InstanceId, Pose> poses_;
  std::unordered_map<InstanceId, bool> shown_;
  std::uint64_t revision_ = 1;
};

}  // namespace ui
