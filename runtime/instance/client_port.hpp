// What leaves the UI: the client side that screens send to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/values/enum_type.hpp"
#include "runtime/values/value.hpp"

namespace ui {

using InstanceId = std::uint64_t;
class Control;

struct FlowEventOut {
  std::string name;
  Value data;                       // absent: no data
  std::optional<EnumValue> target;  // EventTarget member; none: the machine's default routing
  std::string owner_state;          // the flow state that owns the sending screen
  std::string screen;               // prototype key of the sending screen
  InstanceId sender = 0;
  const Control* control = nullptr;  // the sending control, valid during the call only
};

struct WorldActionOut {
  std::string world;
  std::string action;
  std::optional<bool> process_once;
  std::optional<double> digital;
  std::optional<double> analog;
  std::optional<Vec2> analog_vector;  // an analog value given as a direction rather than a number
  InstanceId sender = 0;
};

// A finger dragging a movable HUD element (the layout editor's handle on a HUD widget).
struct HudElementMoveOut {
  std::string id;      // the element's movable id
  Vec2 by;             // how far the finger has moved since it went down, in points
  bool ended = false;  // the finger lifted (or the touch was lost)
  InstanceId sender = 0;
};

// Input that reached an input forwarder and that no control took, passed to its world.
struct ForwardedInputOut {
  std::string world;
  std::string input;  // "pointer" or "key"
  std::string phase;  // pointer: "down", "move", "up"; key: "press", "release"
  Vec2 at;            // pointer: where, in screen points
  int pointer = 0;    // pointer: which finger
  std::string key;    // key: the KeyCode member's name
};

// The rectangle on screen of a control that a world lays something out by (a 3D scene placing
// its characters in it), sent whenever it changes; without a rectangle when the control has none
// any more (hidden, or gone).
struct ScreenRegionOut {
  std::string world;
  std::string control;  // the control's name
  bool has_rect = false;
  Vec2 origin, size;  // screen points
  InstanceId sender = 0;
};

// The platform's on-screen keyboard as the UI asks for it, sent whenever that changes: shown
// for the text field it types into, with the field's settings for its confirm key, and the part
// of the screen it covers; or hidden (`shown` false, nothing else).
struct KeyboardOut {
  bool shown = false;
  std::string field;          // the field's control path
  std::string confirm_label;  // the confirm key's label ("" for the platform's own)
  std::string return_key;     // a ReturnKeyType member's name, or "" for the platform's own
  bool hide_on_confirm = false;
  Vec2 origin, size;  // screen points
  InstanceId sender = 0;
};

class ClientPort {
 public:
  virtual ~ClientPort() = default;
  virtual void flow_event(const FlowEventOut& e) = 0;
  virtual void world_action(const WorldActionOut& a) = 0;
  virtual void sound(std::string_view name) = 0;
  // A text field's or magnet's write into a view-model field.
  virtual void model_write(std::string_view model, std::string_view path, const Value& v) = 0;
  // Every move of a movable HUD element's finger, and its end; the client's layout editor
  // decides what moving means.
  virtual void hud_element_moved(const HudElementMoveOut&) {}
  // Input handed on to a world by an input forwarder.
  virtual void input_forwarded(const ForwardedInputOut&) {}
  // A screen region link's rectangle, each time it changes.
  virtual void screen_region(const ScreenRegionOut&) {}
  // The on-screen keyboard shown, changed or hidden.
  virtual void keyboard(const KeyboardOut&) {}
};

}  // namespace ui
