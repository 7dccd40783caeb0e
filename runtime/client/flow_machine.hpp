// The client's flow state machine, as far as screens see it.
//
// Flow states have a name (CamelCase, "Home"), an optional parent and an active flag; activating
// a state activates its ancestors, deactivating one deactivates its descendants and closes their
// screens. The "Flow" world's `FlowSingleComponent` mirrors them: `active_states.<Name>` and
// `has_active_children.<Name>`. The machine writes only the flags of its own states and only
// when they change, so fields that a scenario set directly stay as it set them.
//
// Screens are opened by prototype key as a state's screen: at the top level, or injected into a
// mountpoint by the mountpoint's name. Inject modes: stack lays screens over each other, the
// last on top; append adds them in order after each other; visibility stack shows only the last
// one. A mountpoint without a mode stacks.
//
// Flow events are routed by target: the owner state, its parent, every state, or (no target)
// the owner state. Each is recorded with the state names it reached; handlers registered for an
// event name run later, from `dispatch`, never while the sending control is busy.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/flow/mountpoints.hpp"
#include "runtime/instance/ui_runtime.hpp"

namespace ui {

struct FlowEventRecord {
  std::string name;
  Value data;                       // absent: no data
  std::string target;               // "owner", "parent", "all" or "default"
  std::vector<std::string> states;  // the states it reached
  std::string owner_state;
  std::string screen;  // key of the sending prototype instance
  InstanceId sender = 0;
  std::uint64_t seq = 0;  // position among everything the client received
};

class FlowMachine {
 public:
  struct Screen {
    Control* control;
    std::string key;
    std::string state;
    InstanceId mountpoint = 0;  // 0: a top-level screen
  };
  using Handler = std::function<void(const FlowEventRecord&)>;

  explicit FlowMachine(UiRuntime& rt);
  ~FlowMachine();
  FlowMachine(const FlowMachine&) = delete;
  FlowMachine& operator=(const FlowMachine&) = delete;

  // States. A duplicate name, an unknown parent or an empty name is std::invalid_argument.
  void add_state(std::string name, std::string parent = {});
  bool has_state(std::string_view name) const;
  void activate(std::string_view name);
  void deactivate(std::string_view name);
  bool is_active(std::string_view name) const;
  bool has_active_children(std::string_view name) const;
  // "" for a top-level state.
  const std::string& parent_of(std::string_view name) const;
  // Every state, in the order they were added.
  std::vector<std::string> states() const;

  // Opens `key` as a top-level screen of `state` (made, at the top level, when unknown) and
  // activates the state. `scope`: contexts the screen's root receives from its host, as exposed
  // ones (Control::host_contexts).
  Control& open(std::string_view key, std::string_view state, std::vector<ContextEntry> scope = {});
  // Injects `key` as a screen of `state` into the mountpoint named `mountpoint`; no such
  // mountpoint is std::invalid_argument naming the live ones.
  Control& inject(std::string_view key, std::string_view mountpoint, std::string_view state,
                  std::vector<ContextEntry> scope = {});
  // The same with a tree in hand (a fixture), recorded under `key`.
  Control& open(const Node& tree, std::string key, std::string_view state,
                std::vector<ContextEntry> scope = {});
  Control& inject(const Node& tree, std::string key, std::string_view mountpoint,
                  std::string_view state, std::vector<ContextEntry> scope = {});
  // Closes a screen opened or injected here, with whatever was injected beneath it.
  void close(const Control& screen);
  void close_all();
  // Open screens, in the order they were opened.
  const std::vector<Screen>& screens() const { return screens_; }
  std::vector<Control*> top_level() const;

  // Routes and records a flow event; its handlers run at the next `dispatch`.
  const FlowEventRecord& receive(const FlowEventOut& e, std::uint64_t seq);
  void on_event(std::string name, Handler handler);
  void dispatch();
  const std::vector<FlowEventRecord>& events() const { return events_; }
  void clear_events();

 private:
  struct State {
    std::string name;
    std::string parent;
    bool active = false;
  };
  State* find(std::string_view name);
  const State* find(std::string_view name) const;
  State& require(std::string_view name);
  void set_active(State& s, bool on);
  void reflect(const State& s);
  void mountpoint_gone(const Control& mountpoint);
  void restack(InstanceId mountpoint);
  void close_record(std::size_t index);

  UiRuntime& rt_;
  std::vector<State> states_;
  std::vector<Screen> screens_;
  std::map<InstanceId, std::unique_ptr<Control>> owned_;  // top-level screens
  std::map<InstanceId, Mountpoint> mountpoints_;
  std::vector<FlowEventRecord> events_;
  std::vector<FlowEventRecord> pending_;
  std::multimap<std::string, Handler, std::less<>> handlers_;
  int listener_ = 0;
};

}  // namespace ui
