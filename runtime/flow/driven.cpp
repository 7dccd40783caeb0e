/*
 * Stores overrides by control id, with a resting offset or pose kept as no entry at all. The
 * revision moves only when a stored offset or pose really changes, so setting the same value again
 * leaves it alone.
 */
#include "runtime/flow/driven.hpp"

#include "runtime/flow/visibility.hpp"

namespace ui {

void DrivenParts::set_offset(const Control& c, Vec2 offset) {
  const auto it = offsets_.find(c.id());
  if (offset.x == 0 && offset.y == 0) {
    if (it == offsets_.end()) return;
    offsets_.erase(it);
  } else if (it != offsets_.end() && it->second.x == offset.x && it->second.y == offset.y) {
    return;
  } else {
    offsets_[c.id()] = offset;
  }
  ++revision_;
}

void DrivenParts::set_pose(const Control& c, const Pose& pose) {
  const auto it = poses_.find(c.id());
  if (pose.at_rest()) {
    if (it == poses_.end()) return;
    poses_.erase(it);
  } else if (it != poses_.end() && it->second == pose) {
    return;
  } else {
    poses_[c.id()] = pose;
  }
  ++revision_;
}

void DrivenParts::set_shown(UiRuntime& rt, Control& c, std::optional<bool> shown) {
  if (shown)
    shown_[c.id()] = *shown;
  else
    shown_.erase(c.id());
  // Runs even when the decision is unchanged, and `revision_` does not count it.
  update_shown(rt, c);
}

std::optional<bool> DrivenParts::shown(InstanceId id) const {
  if (shown_.empty()) return std::nullopt;
  const auto it = shown_.find(id);
  if (it == shown_.end()) return std::nullopt;
  return it->second;
}

void DrivenParts::forget(InstanceId id) {
  // Adding the counts runs both erases, where `||` would skip the second after a hit.
  if (offsets_.erase(id) + poses_.erase(id)) ++revision_;
  shown_.erase(id);
}

}  // namespace ui
