// Pointer, wheel and text input, buttons and scroll areas at run time.
//
//   input::LayoutScene scene(rt, device, [&] { return client.flow().top_level(); });
//   input::Input& in = input::input(rt);
//   in.set_scene(&scene);
//   scene.update();                              // after each rt.step()
//   in.pointer_down({100, 40});                  // a finger touches the screen
//   in.pointer_up({100, 40});                    // ... and lifts: the button there clicks
//
// Hit testing goes from the top of the paint order down (later screens over earlier ones,
// children over their parent, a control with a layer redirect at its layer). A control takes a
// touch when it has pointer input (`PointerInput`, a `Button`, or a `TextField`, which takes
// the focus on a press) and the point lies in its rectangle, or in the ellipse inscribed in it
// (`hit_test` HitTestShape.ELLIPSE), widened by a `HitMargin` (`left`, `right`, `top`, `bottom`
// points) and cut by the clip regions above it. So of nested buttons the innermost takes the
// touch. A `ModalInputBlocker` takes every touch that
// reaches it, wherever it lands, and fires nothing: all that lies beneath it is cut off. A
// pointer input with `transparent` true hands the touch it takes on to the controls beneath it
// whose pointer input has `accept_transparent` true (down to the next blocker). A control whose
// input is switched off (an `InputSwitch` with `enabled` false on it or an ancestor) still takes
// the touch but raises nothing.
//
// Buttons: a press raises the press trigger (or the button's `on_press` name) and shows the
// pressed state; the release raises the release trigger (`on_release`). The click trigger
// (`on_click`) comes on release inside the control (ButtonEventMode.ON_RELEASE; also outside with
// `emit_outside_rect`), on press (ON_PRESS), or on press and then once every stepped frame while
// held (CONTINUOUS). While pressed, moving off the control shows the pressed-outside state; a
// mouse over an unpressed button shows its hovered state. An outside-press watcher
// (`OverlayButton`) raises the click trigger (or its `on_press` name) on every press outside
// the rectangles it tracks (its own unless `track_self` is false, its descendants' with
// `track_children`), and on presses inside too with `emit_inside_rect`; a watcher beneath a
// modal input blocker sees no press.
//
// Drags: a scroll area with a drag interception around the pressed control takes the drag over
// once it passes the interception's `threshold` in one of its `directions` (no directions: any);
// the pressed button then gets its release without a click. A `ReleaseOnDrag` does the same for
// its own control without a scroll area. Thresholds are in centimetres of screen (at
// kPointsPerCm); absent, kDefaultDragThreshold. Of several areas the innermost takes the drag,
// unless an outer one overrides input on the drag's axis.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/instance/ui_runtime.hpp"
#include "runtime/layout/layout.hpp"

namespace ui::input {

using Rect = layout::Rect;
using Affine = layout::Affine;

inline constexpr double kPointsPerCm = 160.0 / 2.54;
inline constexpr double kDefaultDragThreshold = 0.2;  // centimetres

class Input;

// Where the open screens are.
class Scene {
 public:
  virtual ~Scene() = default;
  // The top-level screens, bottom first.
  virtual std::vector<Control*> roots() const = 0;
  // The control's laid-out rectangle in screen points (before scrolling and transforms), or
  // nothing when it has none.
  virtual std::optional<Rect> rect(const Control& c) const = 0;
  virtual Affine transform(const Control&) const { return {}; }
  // Changes whenever rectangles may have changed.
  virtual std::uint64_t revision() const = 0;
  // When all that changed since `revision` is that some controls' rectangles moved, adds them
  // to `out` (perhaps some twice) and says yes; no when anything else may have changed.
  virtual bool moved_since(std::uint64_t /*revision*/, std::vector<const Control*>& /*out*/) const {
    return false;
  }
};

// A scene laid out by one layout engine per top-level screen.
class LayoutScene final : public Scene {
 public:
  using RootsFn = std::function<std::vector<Control*>()>;
  LayoutScene(UiRuntime& rt, layout::Device device, RootsFn roots, layout::Options options = {});
  ~LayoutScene() override;

  // Lays out every open screen: a new one gets its engine, a closed one's engine goes. Then
  // carries out the swaps of off-screen placeholders (runtime/bindings/placeholders.hpp) that
  // the layout and the scroll positions ask for, and lays out again after them, when this scene
  // is the one the runtime's input reads.
  void update();
  void set_device(layout::Device device);
  const layout::Device& device() const { return device_; }
  // The engine laying out the screen that holds `c`, or null.
  layout::Engine* engine_of(const Control& c) const;

  std::vector<Control*> roots() const override { return roots_(); }
  std::optional<Rect> rect(const Control& c) const override;
  Affine transform(const Control& c) const override;
  std::uint64_t revision() const override { return revision_; }
  bool moved_since(std::uint64_t revision, std::vector<const Control*>& out) const override;

 private:
  void lay_out();
  bool swap_placeholders_in_view();
  std::optional<bool> in_view(Input& in, const Control& c) const;
  void restructured();
  UiRuntime& rt_;
  layout::Device device_;
  RootsFn roots_;
  layout::Options options_;
  std::map<InstanceId, std::pair<Control*, std::unique_ptr<layout::Engine>>> engines_;
  std::vector<InstanceId> open_;  // the open screens of an update, kept for the next
  std::uint64_t revision_ = 1;
  // Since the last revision at which more than rectangles changed: which controls moved at
  // which revision (a bounded log; past its bound, a reader starts again).
  std::uint64_t restructured_at_ = 1;
  std::vector<std::pair<std::uint64_t, const Control*>> moves_;
  static constexpr std::size_t kMovesKept = 8192;
  std::uint64_t driven_revision_ = 0;
  std::pair<std::uint64_t, std::uint64_t> swaps_checked_{0, 0};  // revision, scroll moves
};

// One control that a touch reached.
struct Hit {
  Control* control = nullptr;
  bool blocker = false;  // a modal input blocker: nothing beneath gets the touch
};

// The pointer side of the runtime: one per UiRuntime (a service), fed by the host.
class Input final : public UiRuntime::Service {
 public:
  Input();
  ~Input() override;

  // The runtime this input feeds; set on first use through input(rt).
  void bind(UiRuntime& rt) { rt_ = &rt; }
  // Null: nothing on screen can be hit.
  void set_scene(const Scene* scene);
  const Scene* scene() const { return scene_; }

  // The controls a touch at `at` reaches, topmost first: the one that takes it, then those
  // that accept what a transparent input hands on. Empty when nothing takes it.
  std::vector<Hit> hit(Vec2 at);
  // The control that takes a touch at `at`, or null.
  Control* target(Vec2 at);

  // Pointer events at screen points; `pointer` tells fingers apart (0 is also the mouse).
  void pointer_down(Vec2 at, int pointer = 0);
  void pointer_move(Vec2 at, int pointer = 0);
  void pointer_up(Vec2 at, int pointer = 0);
  // Drops a touch without a click (the host lost the pointer).
  void pointer_cancel(int pointer = 0);
  // A wheel turn over `at`: `delta` in points, positive towards the content's end.
  void wheel(Vec2 at, Vec2 delta);
  bool pressed(int pointer = 0) const;

  // The control's rectangle on screen: laid out, moved by the scroll areas around it, and
  // under its transform's bounding box; nothing when it has none or is hidden.
  std::optional<Rect> screen_rect(const Control& c);
  // How far the scroll areas around `c` (and `c` itself, when it is a scroll content) move it.
  Vec2 scroll_shift(const Control& c);

  // Called by behaviours: a control with input is going away; something moved.
  void forget(const Control& c);
  void invalidate() { cache_valid_ = false; }
  // A scroll area moved its content; counted for whatever follows where controls lie on screen.
  void note_scrolled() {
    ++scrolled_;
    invalidate();
  }
  std::uint64_t scrolled() const { return scrolled_; }
  // Whether a touch holds the control's button down now (pressed and not cancelled).
  bool held(const Control& c) const;

  struct Impl;

 private:
  friend Input& input(UiRuntime& rt);
  UiRuntime* rt_ = nullptr;
  const Scene* scene_ = nullptr;
  std::unique_ptr<Impl> impl_;
  bool cache_valid_ = false;
  std::uint64_t scrolled_ = 0;
};

// The runtime's input (made on first use).
Input& input(UiRuntime& rt);

// Scroll areas.
struct ScrollReport {
  Vec2 position;  // how far the content is scrolled, in points (may lie outside [0, max])
  Vec2 max;       // the farthest resting position on each axis
  Vec2 velocity;  // points per second
  bool dragging = false;
  bool moving = false;  // flinging, springing back or scrolling to an anchor
  bool scrolls_x = false, scrolls_y = false;
};
// The scroll area on `area` (a control with a `Scroll`), or nothing.
std::optional<ScrollReport> scroll_report(UiRuntime& rt, const Control& area);
// Moves the area's content to `position` at once (clamped to its range unless it cycles).
bool scroll_to(UiRuntime& rt, Control& area, Vec2 position);
// Starts a scroll to the anchor of that id within the area's `scroll_duration_ms`; false
// when no anchor has it (an empty id never matches).
bool scroll_to_anchor(UiRuntime& rt, Control& area, std::string_view id);
// Where a scroll indicator's thumb lies along its axis, within the indicator's rectangle:
// offset from its leading edge and length, in points; nothing when it follows no area.
struct IndicatorThumb {
  double offset = 0;
  double length = 0;
};
std::optional<IndicatorThumb> indicator_thumb(UiRuntime& rt, const Control& indicator);
// The anchor id the area's magnet rests on now ("" when none).
std::string magnet_anchor(UiRuntime& rt, const Control& magnet);
// On a cycling axis the start of the content follows its end: while the area sees past the
// content's end, the content shows again one content length further on. The offsets, from where
// the content is, of each further copy in view now; none for a control that is no scroll area's
// content, or while no copy is in view.
std::vector<Vec2> cycle_copies(UiRuntime& rt, const Control& content);

// Text fields.
struct TextFieldReport {
  std::string text;
  bool focused = false;
  bool multiline = false;
  std::optional<std::size_t> max_length;
  // The native keyboard's settings, as declared (evaluated).
  Value native_confirm_button_text, native_hide_on_confirm, native_return_key_type;
};
std::optional<TextFieldReport> text_field_report(UiRuntime& rt, const Control& field);
// Replaces the field's text (typing over a selection of all of it); `insert_text` adds at the
// end, as typing or pasting does. Both cut to `max_length` code points, drop line breaks from a
// single-line field, write the text to the field's two-way target, and raise the value-changed
// trigger when the text changed. False when the control has no text field (or its input is
// off).
bool set_text(UiRuntime& rt, Control& field, std::string_view text);
bool insert_text(UiRuntime& rt, Control& field, std::string_view text);
// Confirms the input: raises the field's confirm trigger.
bool confirm_text(UiRuntime& rt, Control& field);
// A key for a focused text field: Enter confirms a single-line field. True when the field took
// the key (the key then goes no further).
bool text_field_key(UiRuntime& rt, EnumValue key, bool pressed);

// The stand-in for the platform's on-screen keyboard. On a touch platform (DevicePlatform IOS or
// ANDROID) it is up while the control the keys reach (flow/keys.hpp) is a text field taking
// input, across the bottom kKeyboardShare of the screen, with the field's confirm key label
// (`native_confirm_button_text`, translated) and return key kind (`native_return_key_type`).
// A confirm of a field with `native_hide_on_confirm` hides it until the field is pressed, or
// the focus leaves the field and comes back. A press on a field takes the focus for it. Each
// change goes to the client port (`keyboard`), and controls with keyboard avoidance keep clear
// of the rectangle (layout::KeyboardCover). The scene the input reads decides it as it updates.
inline constexpr double kKeyboardShare = 0.4;
struct KeyboardReport {
  const Control* field = nullptr;  // null while no keyboard shows
  std::string confirm_label;       // "" for the platform's own
  std::string return_key;          // a ReturnKeyType member's name, "" for the platform's own
  bool hide_on_confirm = false;
  Rect rect;
};
KeyboardReport on_screen_keyboard(UiRuntime& rt);

// Writes `v` where a two-way or write-back binding `target` points, in the scope of `c`: into a
// view model field through the client port. Gives false, with a diagnostic naming `what`, when
// the target is no such binding or points at no view model.
bool write_back(UiRuntime& rt, const Control& c, const Value& target, const Value& v,
                std::string_view what);

// Camera look input: a `CameraLookInput` on a control that takes touches (directly or through
// a transparent input above it) sends, into `world_name`, `look_action` with the move's
// distance in points as an analog direction at every move of a touch it took, `hold_action` at
// every stepped frame in which that touch did not move, and `end_action` when it lifts; an
// absent or empty name sends nothing. One touch at a time turns the camera: the first.
// With a `DragInterception` on the same control (and no scroll area there) the look input hears
// a touch only once the interception takes it as a drag, past its threshold (centimetres, 0.2
// when absent) in one of its directions: the buttons inside let go without a click, the first
// look action carries the whole way from where the touch went down, and the lift sends the end
// action. A tap below the threshold stays a tap of what it landed on and turns nothing.

// Virtual joysticks: a `VirtualJoystick` on a control that takes touches (its own pointer input)
// turns the touch it took into moves of an avatar, sent into `world_name`:
//   move_action       the push, an analog direction (x right, y forward) of length up to 1: the
//                     touch's offset from the centre of the control "joypad" inside it (the
//                     joystick's own control without one) over that visual's radius (half its
//                     smaller side); (0, 0) inside `dead_zone_radius` and on release. Within
//                     half `dead_sector_angle` (degrees) of an axis the push is its part along that
//                     axis.
//   move_mode_action  the move mode (JoystickMode) as a digital value, when it changes: sneak
//                     within `sneak_radius`, sprint from `sprint_radius` within half
//                     `sprint_sector_angle` of straight ahead, locked sprint once the touch has
//                     stayed `sprint_locking_time` seconds from `sprint_lock_radius` within half
//                     `sprint_lock_sector_angle`. A radius of 0 switches its zone off. A locked
//                     sprint runs on after the lift (still pushing ahead) until the next touch.
// Radii are points. Every field may be live and takes effect when it changes. The joystick drives
// the visual's parts found by name: "stick" follows the touch, held within the radius, and is
// back at the centre after the lift; "sprint_arrow" shows while sprinting; "lock_icon" stands
// `sprint_lock_radius` above the centre (runtime/flow/driven.hpp). A missing part is named in a
// diagnostic once.
enum class JoystickMode { Walk = 0, Sneak = 1, Sprint = 2, SprintLocked = 3 };
struct JoystickSettings {
  double dead_zone_radius = 0, dead_sector_angle = 0, sneak_radius = 0, sprint_radius = 0;
  double sprint_sector_angle = 0, sprint_lock_radius = 0, sprint_lock_sector_angle = 0;
  double sprint_locking_time = 0;
};
struct JoystickReport {
  JoystickSettings settings;  // as last read
  bool touched = false;       // a touch holds the joystick
  Vec2 stick;                 // the stick's offset from the centre, in points
  Vec2 move;                  // the push last sent
  bool sent_move = false;
  JoystickMode mode = JoystickMode::Walk;
};
std::optional<JoystickReport> joystick_report(UiRuntime& rt, const Control& c);

// Sliders: a `Slider` on a control that takes touches (a button, or its own pointer input)
// holds a value between `min_value` and `max_value` (numbers, bounds in either order) along
// `axis` (Vec2::X, the default, or Vec2::Y). It shows `value`, the bound value (a model field, as
// a rule), held within the bounds (the minimum when it is no number), and follows it as it
// changes, except while a finger drags the slider. A drag moves the held value by the finger's
// travel along the axis from where it went down (a press alone changes nothing): the room the
// child "thumb" leaves in the slider's length is the whole range, rightwards on the horizontal
// axis and upwards on the vertical one; past either end it stays at the bound. Every change a
// drag makes raises the value-changed trigger (Trigger.VALUE_CHANGED) on the slider, after the
// state variable kSliderValue took the new value, so that an emitter there sends it. Layout
// places "thumb" and sizes "progress_fill" by the value's share of the range
// (layout::SliderTracks). Bounds that are not numbers hold no value and take no drag, with a
// diagnostic.
inline constexpr std::string_view kSliderValue = "slider_value";
struct SliderReport {
  double value = 0, min = 0, max = 0;
  bool vertical = false;
  bool dragging = false;
};
std::optional<SliderReport> slider_report(UiRuntime& rt, const Control& c);

// Whether the control's input is switched off by an input switch on it or an ancestor.
bool input_disabled(UiRuntime& rt, const Control& c);

}  // namespace ui::input
