// A driving session: one client, one runtime, the screens opened in it, and a log of what the
// screens sent, in the order they sent it. Tests and `uiproto run` drive screens through it the
// same way:
//
//   Session s;
//   s.data().view_model("matchmaking_view").set("active", true);
//   s.open("client_ext.ui.lobby.lobby", "Lobby");
//   s.click("play_button");             // an autotest tag, else a name path "lobby/play"
//   s.frame(0.5);
//   for (const Value& line : s.take_output()) ...   // {"flow_event": {...}}, {"sound": "click"}
//
// Controls are found by autotest tag (bound tags evaluated now), else by a slash-separated path
// of control names ("dialog/body/close"), matched against the end of each control's chain of
// named ancestors; a leading "/" anchors the path at the top. Among several matches the first
// visible one in tree order wins, so a script reaches the copy of a screen that is showing.
//
// Report lines are one-entry records, written one a line as JSON by `uiproto run`:
//   {"flow_event": {"name", "data", "target", "state"}}    target: owner, parent, all, default;
//                                                          state: the state reached (a list
//                                                          when several were)
//   {"world_action": {"world", "action", "process_once", "digital", "analog"}}
//   {"sound": NAME}
//   {"model_write": {"model", "path", "value"}}
//   {"lesson_completed": {"lesson", "event"}}              right after the event that completed it
//   {"hud_element_moved": {"id", "by"}}                    a finished drag of a movable HUD element
//   {"show": CONTROL}
//   {"draw": {"control", "items"}}                          what drawing shows (see draw())
//   {"diagnostic": TEXT}
// Fields without a value are left out. Within one request, what the screens sent comes first,
// in the order they sent it, then the diagnostics the request raised.
//
// Live values settle after every request that may change data, so a report reads what the data
// says now; time moves only when a frame is stepped.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/client/client.hpp"
#include "runtime/input/input.hpp"
#include "runtime/instance/ui_runtime.hpp"
#include "runtime/values/diagnostics.hpp"
#include "runtime/values/value.hpp"

namespace ui {

// A request the session cannot carry out: no such control, a path into no known data, a key
// with no name. The message says what was asked for.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The screen the session stands in for.
struct Device {
  // The largest width or height, in points: a picture that size is still one a renderer makes.
  static constexpr int kMaxSize = 16384;
  double width = 1280;
  double height = 720;
  std::array<double, 4> safe_area{0, 0, 0, 0};  // left, top, right, bottom insets in points
  std::string platform = "desktop";
};

// The device as layout reads it: screen size, safe-area insets, platform.
layout::Device layout_device(const Device& d);

class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  ClientData& data() { return client_.data(); }
  UiRuntime& runtime() { return client_.runtime(); }
  Client& client() { return client_; }
  const Device& device() const { return device_; }
  // Also every projector's viewport, so that world markers place themselves on this screen.
  void set_device(Device d);

  // The flow state a screen opened without one belongs to.
  static constexpr std::string_view kDefaultState = "Main";

  // Opens a prototype as the screen of the flow state `state` (kDefaultState when empty), over
  // the screens already open. `scope`, a record of names to values, is what the screen's root
  // receives from a host as exposed data contexts: every control and nested prototype sees each
  // name unless it declares or is handed the same one nearer; the values are constant.
  Control& open(std::string_view key, std::string_view state = {}, const Value& scope = {});
  // Injects a prototype into the mountpoint named `mountpoint` of the open screens, as the
  // screen of `state` (the state of the screen around the mountpoint when empty), with `scope`
  // as open takes it.
  Control& inject(std::string_view key, std::string_view mountpoint, std::string_view state = {},
                  const Value& scope = {});
  // The open top-level screens, oldest first.
  std::vector<Control*> screens();

  // Writes client data by path:
  //   view_models.NAME.PATH           a view model's field
  //   flow_data.TYPE.PATH             a flow data model's field
  //   worlds.WORLD.TYPE.PATH          a single component's field
  //   worlds.WORLD.entities.N.TYPE.PATH   a component of the N-th entity (creation order)
  //   worlds.WORLD.transforms.NAME.PATH   a world transform (removing it makes its handles stale)
  //   worlds.WORLD.camera.PATH       the camera of that world's scene (the lobby's markers
  //                                   follow BackgroundFxWorld's); refused as camera.PATH is
  //   flow.PATH                       the flow component (FlowSingleComponent of "Flow")
  //   camera.PATH                     the battle scene's camera (position, yaw, pitch, fov); a
  //                                   write that leaves no sound camera is refused
  //   translations.KEY                a translation text
  // An absent value removes the field.
  void set(std::string_view path, const Value& value);

  // Advances time by `seconds` (not negative) and brings live values up to date.
  void frame(double seconds);

  Control* find(std::string_view query);
  // As find; throws DriverError when nothing matches.
  Control& get(std::string_view query);

  // Pointer input, as a finger gives it: on a control, at the centre of its rectangle on
  // screen, through hit testing. What takes the touch there gets it; when that is not the
  // control (nor one inside it or around it) or the control has no rectangle (hidden, not laid
  // out), a diagnostic says so. A click is a press and a release at one point; a release lifts
  // the finger that its press put down. Fingers are told apart by number (0 is also the mouse),
  // so several can hold controls at once.
  void press(Control& c, int finger = 0);
  void release(Control& c, int finger = 0);
  void click(Control& c, int finger = 0);
  void press(std::string_view query, int finger = 0) { press(get(query), finger); }
  void release(std::string_view query, int finger = 0) { release(get(query), finger); }
  void click(std::string_view query, int finger = 0) { click(get(query), finger); }
  // The same at a screen point.
  void press(Vec2 at, int finger = 0);
  void release(Vec2 at, int finger = 0);
  void click(Vec2 at, int finger = 0);
  // Puts a finger down at `from`, moves it to `to` in `steps` even moves spread over `seconds`
  // (a frame between moves), and lifts it there.
  void drag(Vec2 from, Vec2 to, double seconds = kDragSeconds, int steps = kDragSteps,
            int finger = 0);
  static constexpr double kDragSeconds = 0.2;
  static constexpr int kDragSteps = 8;
  // Fingers are numbered from 0 to this.
  static constexpr int kLastFinger = 9;
  // A wheel turn over a point: `delta` points towards the content's end.
  void wheel(Vec2 at, Vec2 delta);
  // The centre of a control's rectangle on screen, or nothing (the request then records a
  // diagnostic naming `what`).
  std::optional<Vec2> centre_of(Control& c, std::string_view what);
  // The laid-out screens, brought up to date.
  input::LayoutScene& scene();

  // A key by name ("Esc", "Back", "Tab", "Enter", "Space", "KP_Plus", "KP_Minus", or a key
  // code member, "ESCAPE"), pressed and released, delivered to the control that has the keys.
  // Presses and releases a key; `edge` "press" or "release" does only that half.
  void key(std::string_view name, std::string_view edge = {});

  // Types `text` into the one text field at or inside the control (a DriverError when there is
  // none, or more than one): the field's two-way target in a view model takes the text (cut to
  // `max_length` code points), then its value-changed trigger fires; with `confirm`, its confirm
  // trigger too.
  void type(Control& field, std::string_view text, bool confirm = false);
  void type(std::string_view into, std::string_view text, bool confirm = false) {
    type(get(into), text, confirm);
  }

  // Posts an event of `type` into a world.
  void world_event(std::string_view world, std::string_view type, const Value& fields);

  // The report of a control and its subtree:
  //   {"name", "tag", "visible", "text", "states", "children"}, absent fields left out.
  Value describe(const Control& c);
  // "/" reports the whole screen: {"children": [every open screen]}.
  Value show(std::string_view query);
  // The same line, without handing the report back: with a line writer, it is written as it is
  // read and never built as a value (the report of a long list is large).
  void show_line(std::string_view query);

  // What drawing shows of a control and its subtree ("/": of every open screen), in paint
  // order: {"control", "items": [{"kind", "control", "color", "rect", "sprite", "frame",
  // "picture", "text", "font_size", "bold", "material", "layer"}]}. `rect` is the bounds on screen
  // of the item's control, `picture` those of its sprite where the draw mode puts it elsewhere,
  // `color` its effective colour ("#rrggbbaa"), `layer` the render layer it is composited in. A
  // control drawn in a layer elsewhere (a layer redirect) is reported where it is drawn, with its
  // layer.
  Value draw(std::string_view query);

  // The report lines made since the last take, in order.
  std::vector<Value> take_output();
  // From now on each report line goes to `writer` as JSON (one line, without its newline) as it
  // is made, the lines not yet taken first, in place of being kept for take_output().
  using LineWriter = std::function<void(std::string_view)>;
  void write_lines_to(LineWriter writer);

  // The line forms.
  static Value flow_event_line(const FlowEventRecord& e);
  static Value world_action_line(const WorldActionOut& a);
  static Value diagnostic_line(const Diagnostic& d);

 private:
  void settle();
  void collect();
  // A report line: kept, or written when there is a line writer.
  void emit(Value line);
  static void write_line(const LineWriter& writer, const Value& line);
  // The show report of `query` into a ValueWriter or a JsonWriter.
  template <class Out>
  void report(std::string_view query, Out& out);
  // A control of the open screens by identity: a handler may have closed the one in hand.
  Control* find_instance(InstanceId id);

  void pointer(std::string_view what, Control* aimed, Vec2 at, bool down, bool up, int finger);
  // The finger's number, checked.
  static int finger_number(int finger);

  Client client_;
  Device device_;
  std::unique_ptr<input::LayoutScene> scene_;
  std::vector<Value> lines_;
  LineWriter line_writer_;
  std::string report_text_;  // the show line being written, its room kept for the next one
  std::uint64_t sent_seen_ = 0;
  std::size_t diagnostics_seen_ = 0;
  std::size_t load_diagnostics_seen_ = 0;
};

}  // namespace ui
