// The client stub: what sits around the screens in tests and in `uiproto run`.
//
// It owns the client's data, the UI runtime and the flow machine, takes everything screens send
// (it is their ClientPort) and records it in order: flow events with the states they reached,
// world actions, sounds (by the sound table's names, "click") and model writes, which it also
// applies to the view model written. Its tutorial logic completes a lesson when a flow event sent
// from inside a lesson hook is the hook's completion event and the hook's completion mode allows
// it (runtime/flow/lessons.hpp), and records the completion right after the event; what the
// client then does to the tutorial model is left to the test or scenario, as with every event.
//
//   Client client;
//   Control& lobby = client.open("client_ext.ui.lobby.root", "Home");
//   client.inject("client_ext.ui.lobby.play_tab", "fullscreen_tab_mountpoint", "Play");
//   client.press_key(KeyCode.ESCAPE);
//   client.step(0.016);
//   client.flow_events().back().name;   // "back"
//
// Flow event handlers run after the call that made the screens send them returns (a raise, a
// key, a step), so a handler may close the very screen that sent its event.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/client/client_data.hpp"
#include "runtime/client/flow_machine.hpp"
#include "runtime/instance/client_port.hpp"
#include "runtime/instance/ui_runtime.hpp"

namespace ui {

struct WorldActionRecord {
  WorldActionOut action;
  std::uint64_t seq = 0;
};

struct SoundRecord {
  std::string name;
  std::uint64_t seq = 0;
};

// A lesson that a flow event completed: the event was sent from inside the lesson's hook while
// the hook's completion mode allowed it.
struct LessonRecord {
  std::string lesson;
  std::string event;
  InstanceId sender = 0;
  std::uint64_t seq = 0;
};

struct ModelWriteRecord {
  std::string model;
  std::string path;
  Value value;
  std::uint64_t seq = 0;
};

// A finished drag of a movable HUD element: its id and how far the finger went, in points.
struct HudMoveRecord {
  std::string id;
  Vec2 by;
  InstanceId sender = 0;
  std::uint64_t seq = 0;
};

// Input that no control took, handed on to a world by an input forwarder.
struct ForwardedRecord {
  ForwardedInputOut input;
  std::uint64_t seq = 0;
};

// A screen region link's rectangle as it changed (see ScreenRegionOut).
struct ScreenRegionRecord {
  ScreenRegionOut region;
  std::uint64_t seq = 0;
};

// The on-screen keyboard as it changed (see KeyboardOut).
struct KeyboardRecord {
  KeyboardOut keyboard;
  std::uint64_t seq = 0;
};

// One thing a screen sent.
using SentRecord = std::variant<FlowEventRecord, WorldActionRecord, SoundRecord, ModelWriteRecord,
                                LessonRecord, HudMoveRecord, ForwardedRecord>;

class Client final : public ClientPort {
 public:
  Client();
  ~Client() override;
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  ClientData& data() { return data_; }
  UiRuntime& runtime() { return rt_; }
  FlowMachine& flow() { return flow_; }

  // Screens (see FlowMachine).
  Control& open(std::string_view key, std::string_view state, std::vector<ContextEntry> scope = {});
  Control& inject(std::string_view key, std::string_view mountpoint, std::string_view state,
                  std::vector<ContextEntry> scope = {});
  Control& open(const Node& tree, std::string key, std::string_view state,
                std::vector<ContextEntry> scope = {});
  Control& inject(const Node& tree, std::string key, std::string_view mountpoint,
                  std::string_view state, std::vector<ContextEntry> scope = {});
  void close(const Control& screen);

  // Driving them.
  void step(double dt);
  // Fires a trigger on a control (a click, a press, a named trigger).
  void raise(Control& c, const Value& trigger);
  // A key press (`pressed`) or release; true when a keyboard shortcut took it.
  bool key(EnumValue key, bool pressed);
  // Press, then release.
  bool press_key(EnumValue key);

  // Controls on the open screens: by autotest tag (bound tags evaluated), or by a
  // slash-separated path of control names ("dialog/body/close"), matching the end of a
  // control's path. `find` tries the tag first. Null when none matches.
  Control* find(std::string_view tag_or_path);
  Control* find_by_tag(std::string_view tag);
  Control* find_by_path(std::string_view path);
  Control* focused();

  // What the screens sent.
  const std::vector<FlowEventRecord>& flow_events() const { return flow_.events(); }
  const std::vector<WorldActionRecord>& world_actions() const { return world_actions_; }
  const std::vector<SoundRecord>& sounds() const { return sounds_; }
  std::vector<std::string> sound_names() const;
  const std::vector<ModelWriteRecord>& model_writes() const { return model_writes_; }
  // The lessons completed, in order (see runtime/flow/lessons.hpp for the rule).
  const std::vector<LessonRecord>& completed_lessons() const { return lessons_; }
  // The drags of movable HUD elements, each once, when its finger lifted.
  const std::vector<HudMoveRecord>& hud_moves() const { return hud_moves_; }
  // Pointer and key input that input forwarders handed to their worlds.
  const std::vector<ForwardedRecord>& forwarded() const { return forwarded_; }
  // Every change of a linked screen region, in order; the worlds lay out by the last of each.
  const std::vector<ScreenRegionRecord>& screen_regions() const { return screen_regions_; }
  // Every change of the on-screen keyboard, in order.
  const std::vector<KeyboardRecord>& keyboards() const { return keyboards_; }

  // A stand-in for the client's HUD layout editor: while attached, a finger dragging a movable
  // HUD element moves the position of that id in the player's layout
  // (`layout_state.controls.ID.position` of "BattleWorld"'s HudConfigSingleComponent) with the
  // finger, as the anchors of its description (`layout_descr.controls.ID.x_anchor`,
  // `y_anchor`) measure it: a trailing anchor counts from the far edge, so there the position
  // falls as the finger moves on. Detached, a drag moves nothing.
  void attach_hud_editor(bool attached) { hud_editor_ = attached; }
  bool hud_editor_attached() const { return hud_editor_; }
  // Everything, in the order it was sent.
  std::vector<SentRecord> sent() const;
  void clear_records();

  // ClientPort.
  void flow_event(const FlowEventOut& e) override;
  void world_action(const WorldActionOut& a) override;
  void sound(std::string_view name) override;
  void model_write(std::string_view model, std::string_view path, const Value& v) override;
  void hud_element_moved(const HudElementMoveOut& m) override;
  void input_forwarded(const ForwardedInputOut& f) override;
  void screen_region(const ScreenRegionOut& r) override;
  void keyboard(const KeyboardOut& k) override;

 private:
  void dispatch() { flow_.dispatch(); }

  ClientData data_;
  UiRuntime rt_;
  FlowMachine flow_;
  std::vector<WorldActionRecord> world_actions_;
  std::vector<SoundRecord> sounds_;
  std::vector<ModelWriteRecord> model_writes_;
  std::vector<LessonRecord> lessons_;
  std::vector<HudMoveRecord> hud_moves_;
  std::vector<ForwardedRecord> forwarded_;
  std::vector<ScreenRegionRecord> screen_regions_;
  std::vector<KeyboardRecord> keyboards_;
  bool hud_editor_ = false;
  // Where each element dragged now stood when its finger went down, by sender.
  std::map<InstanceId, Vec2> hud_drag_starts_;
  std::uint64_t seq_ = 0;
};

}  // namespace ui
