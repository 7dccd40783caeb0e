// What the files of this folder share (private to runtime/input).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "runtime/input/input.hpp"

namespace ui::input::detail {

// Per-axis state of a scroll area.
struct AxisState {
  double pos = 0;
  double vel = 0;
  double drag_origin = 0;  // the position when the drag began
  bool scrolls = false;    // the axis is enabled and has room, or scrolls when it fits
  bool enabled = false;
  double max = 0;
  bool fits = true;
  std::int64_t options = 0;
};

struct ScrollAreaState final : ComponentState {
  AxisState axis[2];
  bool dragging = false;
  bool flinging = false;
  bool springing = false;
  bool geometry_known = false;
  // Scrolling to an anchor.
  bool animating = false;
  double anim_from[2] = {0, 0};
  double anim_to[2] = {0, 0};
  double anim_start = 0;
  double anim_duration = 0;
  std::string pending_anchor;  // a target waiting for the layout (or its anchor) to exist
  // A wait for dynamic content: frames left, and the anchor it scrolls to.
  int wait_frames = -1;
  std::string wait_anchor;
  bool reported_missing_content = false;
  bool was_moving = false;
  bool pinned_end[2] = {false, false};
  Vec2 shift;  // how far the content is moved now
};

inline constexpr int X = 0;
inline constexpr int Y = 1;

// The scroll area on a control: its state and the component index, or null.
ScrollAreaState* area_state(const Control& c, std::size_t* index = nullptr);
// The area's content control, or null.
Control* content_of(const Control& area);
// The state of the scroll area whose content `c` is, or null. Asked of every control drawn,
// reported or hit-tested: most are no content at all, which their name tells before any lookup.
const ScrollAreaState* area_of_content(const Control& c);

// Drags and wheel turns on an area.
void begin_drag(UiRuntime& rt, Control& area);
// `moved`: the pointer's travel since the drag began.
void drag_to(UiRuntime& rt, Control& area, Vec2 moved);
void end_drag(UiRuntime& rt, Control& area, Vec2 velocity);
// True when the area moved.
bool wheel_scroll(UiRuntime& rt, Control& area, Vec2 delta);
bool axis_scrolls(UiRuntime& rt, Control& area, int axis);
bool axis_overrides_input(const Control& area, int axis);

// Values of a component's fields as numbers, with a fallback for anything else.
double number_field(UiRuntime& rt, const Control& c, std::size_t i, std::string_view key,
                    double fallback);

// Raises a button trigger: the renamed one when the field names one, else the standard one.
void raise_named(UiRuntime& rt, Control& c, std::size_t component, std::string_view field,
                 const Value& standard);

// The world action that the component's `world_name` and the action named by `field` address,
// sent by the control; none unless the world name is text and the action name is not empty.
std::optional<WorldActionOut> world_action_for(UiRuntime& rt, const Control& c, std::size_t i,
                                               std::string_view field);

bool has_kind(const Control& c, std::string_view kind);

// A component state that sees every touch its control takes, whatever else takes it too (a
// look surface, a joystick): the press, each move (`last` is where the touch was before), the
// lift or cancel.
enum class TouchPhase { Down, Move, Up };
struct TouchFollower : ComponentState {
  virtual void down(UiRuntime& rt, Control& c, std::size_t i, int pointer, Vec2 at) = 0;
  virtual void move(UiRuntime& rt, Control& c, std::size_t i, int pointer, Vec2 at, Vec2 last) = 0;
  virtual void up(UiRuntime& rt, Control& c, std::size_t i, int pointer, Vec2 at) = 0;
};
void follow_touch(UiRuntime& rt, Control& c, TouchPhase phase, int pointer, Vec2 at, Vec2 last);

// The behaviour registrations of this folder.
void add_pointer_behaviors(BehaviorTable& table);
void add_scroll_behaviors(BehaviorTable& table);
void add_text_field_behaviors(BehaviorTable& table);
void add_look_behaviors(BehaviorTable& table);
void add_joystick_behaviors(BehaviorTable& table);
void add_region_behaviors(BehaviorTable& table);
void add_pin_behaviors(BehaviorTable& table);
void add_slider_behaviors(BehaviorTable& table);

// Keep-in-rect pins (pin.cpp): whether the runtime has any, and how far the pin on `c` (none:
// zero) moves it beyond `shift`, what the scroll areas around it move it by, to keep it inside
// the rectangle on screen of its target, the nearest control of that name around it.
bool has_pins(UiRuntime& rt);
Vec2 pin_correction(UiRuntime& rt, Input& in, const Control& c, Vec2 shift);

// Tells the client port of every screen region link whose rectangle or world changed
// (region.cpp); `laid_out`: the scene changed since the last call.
void publish_screen_regions(UiRuntime& rt, bool laid_out);
std::optional<std::size_t> index_of(const Control& c, std::string_view kind);

// The on-screen keyboard (keyboard.cpp): decided again for the device as the scene updates;
// told of a confirm, a press on a field, and a field going away.
void update_keyboard(UiRuntime& rt, const layout::Device& device);
void keyboard_field_confirmed(UiRuntime& rt, const Control& field);
void keyboard_field_pressed(UiRuntime& rt, Control& field);
void keyboard_forget(UiRuntime& rt, const Control& field);

}  // namespace ui::input::detail
