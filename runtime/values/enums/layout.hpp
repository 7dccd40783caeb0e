// Layout constants that declarations name: content alignment, the safe-area operation, the
// position rule's units and anchors, and the easing of layout animations.
#pragma once

#include "runtime/values/enum_type.hpp"

namespace ui {

// Where a control's own content (its picture or text) sits inside its rectangle. Flags combine:
// one horizontal (LEFT, RIGHT, CENTER), one vertical (TOP, BOTTOM, MIDDLE); JUSTIFY spreads text
// lines to the full width.
#define UI_ALIGNMENT_MEMBERS(M) \
  M(LEFT, 1 << 0)               \
  M(RIGHT, 1 << 1)              \
  M(CENTER, 1 << 2) M(TOP, 1 << 3) M(BOTTOM, 1 << 4) M(MIDDLE, 1 << 5) M(JUSTIFY, 1 << 6)
UI_DEFINE_ENUM(Alignment, true, UI_ALIGNMENT_MEMBERS);

// What a safe-area rule does on one side: SUM adds the device's safe-area inset there, DISABLED
// adds nothing.
#define UI_SAFE_AREA_OPERATION_MEMBERS(M) M(DISABLED, 0) M(SUM, 1)
UI_DEFINE_ENUM(SafeAreaOperation, false, UI_SAFE_AREA_OPERATION_MEMBERS);

// How a scale-to-fit rule scales its reference size into the parent: whole inside it (FIT) or
// covering it (FILL), the aspect kept either way.
#define UI_SCALE_TO_FIT_MODE_MEMBERS(M) M(FIT, 0) M(FILL, 1)
UI_DEFINE_ENUM(ScaleToFitMode, false, UI_SCALE_TO_FIT_MODE_MEMBERS);

// What a position rule's values measure: points, or fractions of the parent's size.
#define UI_POSITION_UNITS_MEMBERS(M) M(POINTS, 0) M(PERCENT, 1)
UI_DEFINE_ENUM(PositionUnits, false, UI_POSITION_UNITS_MEMBERS);

// Which point of a control a position rule places, per axis. LEADING puts the leading edge the
// value from the parent's leading side, TRAILING the trailing edge the value from the parent's
// trailing side, CENTER the centre the value from the parent's centre.
#define UI_POSITION_ANCHOR_MEMBERS(M) M(LEADING, 0) M(CENTER, 1) M(TRAILING, 2)
UI_DEFINE_ENUM(PositionAnchor, false, UI_POSITION_ANCHOR_MEMBERS);

// How a layout animation moves between the old and the new arrangement over its duration.
#define UI_EASING_MEMBERS(M)                                                            \
  M(LINEAR, 0)                                                                          \
  M(EASE_IN, 1)                                                                         \
  M(EASE_OUT, 2) M(EASE_IN_OUT, 3) M(EASE_IN_EXPONENTIAL, 4) M(EASE_OUT_EXPONENTIAL, 5) \
      M(EASE_IN_OUT_EXPONENTIAL, 6)
UI_DEFINE_ENUM(Easing, false, UI_EASING_MEMBERS);

}  // namespace ui
