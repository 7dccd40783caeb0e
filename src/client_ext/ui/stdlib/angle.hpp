// Rotation angle of a control about its pivot point.
#pragma once

#include "runtime/values/node.hpp"
#include "runtime/values/record.hpp"
#include "runtime/values/trace.hpp"

namespace ui {

// An "Angle" component. When `angle_deg` is present it wins: a literal number is converted to
// radians into `angle`; a live value stays as the field `angle_deg` (and there is no `angle`), for
// the runtime to convert once it is evaluated. Otherwise `angle` holds the caller's `angle` in
// radians, or 0.
Node Angle(const Record& props = {}, const Site& site = Site::current());

}  // namespace ui
