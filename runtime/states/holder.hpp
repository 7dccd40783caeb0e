// The state holder's run-time parts, shared by the behaviours of this folder.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/instance/state_driver.hpp"
#include "runtime/instance/ui_runtime.hpp"
#include "runtime/states/animation.hpp"
#include "runtime/states/states.hpp"

namespace ui::states_detail {

using Values = std::map<std::string, Value, std::less<>>;

struct EntryDef {
  std::string name;
  Record variables;  // as declared: literals, live bindings, state variable references
};

struct TransitionDef {
  std::optional<std::string> from, to;  // none: any state
  Value animation, speed;
  // Whether the control is shown when the transition has played (a flag), for a transition whose
  // file shows or hides it: so that it ends right even when the file is missing.
  Value end_visible;
};

// A holder's state lists read once per declaration.
struct HolderDef {
  std::vector<EntryDef> entries;
  std::unordered_map<std::string, std::size_t> by_name;
  std::vector<TransitionDef> transitions;
  std::vector<std::string> variables;  // every variable an entry sets, in first-seen order
  std::set<std::string, std::less<>> declared;

  std::optional<std::size_t> entry(std::string_view state) const;
  const TransitionDef* match(std::string_view from, std::string_view to) const;
};

class HolderState final : public ComponentState, public StateVarSource, public StateDriver {
 public:
  struct Playback {
    bool active = false;
    std::shared_ptr<const AnimationManifest> manifest;
    double start = 0;
    double speed = 1;
    Values from;
    std::size_t next_sound = 0;
    double cycle = 0;  // whole runs of a looping file played
    std::size_t next_visibility = 0;
    std::optional<bool> end_visible;
  };

  // Read once per declaration and kept by the runtime's states service, which outlives every
  // control.
  const HolderDef* def = nullptr;
  // The variables shown now, handed back when detached; none when no entry sets a variable.
  std::unique_ptr<DataTree> tree;
  std::optional<std::string> state;
  std::optional<std::size_t> entry;            // the current state's entry, when it has one
  std::unique_ptr<const std::string> assumed;  // few holders assume a previous state
  bool bound = false;
  bool ticking = false;
  bool drove_visibility = false;  // a transition has shown or hidden the control
  bool attached = false;          // from its attach to its detach
  std::uint32_t index = 0;        // the holder's component on its control
  // Latest values of the live variables of entries, by entry index; watched from first use.
  // Both are made on first use: most holders of a long list never play a transition, and many
  // have no live variables.
  std::unique_ptr<std::unordered_map<std::size_t, Values>> live;
  std::unique_ptr<Playback> play;
  bool playing() const { return play && play->active; }
  Values& live_of(std::size_t entry) {
    if (!live) live = std::make_unique<std::unordered_map<std::size_t, Values>>();
    return (*live)[entry];
  }

  bool declares(std::string_view variable) const override {
    return def->declared.contains(variable);
  }
  Datum read(std::string_view variable, ReadRecorder* rec) const override;

  // The declared `name`, by which a replay may find the holder (most holders have none).
  std::unique_ptr<const std::string> name;
  std::string_view holder_name() const override { return name ? *name : std::string_view(); }
  bool declares_state(std::string_view state) const override {
    return def && def->entry(state).has_value();
  }
  void replay(UiRuntime& rt, Control& c, std::string_view from, std::string_view to) override;
};

// Whole-runtime parts: declarations read, trees for reuse, the log, the manifests.
struct StatesService final : UiRuntime::Service {
  std::unordered_map<const void*, std::pair<Node, std::shared_ptr<const HolderDef>>> defs;
  // Trees of holders gone, kept for reuse (at most kSpareTrees).
  std::vector<std::unique_ptr<DataTree>> spare_trees;
  static constexpr std::size_t kSpareTrees = 256;
  std::vector<TransitionRecord> log;
  AnimationLibrary animations;
  std::shared_ptr<const AnimationManifest> fallback = std::make_shared<const AnimationManifest>();
  std::set<std::string, std::less<>> reported;

  // Adds a diagnostic once per key.
  void report_once(Diagnostics& d, const std::string& key, std::string source, std::string message);
};

inline bool is_holder(const ComponentTemplate& t) {
  return t.kind_name() == "StateHolder";
}
HolderState* holder_at(const Control& c, std::size_t component);

// The name a state value stands for: texts as they are, numbers, flags and enumeration values
// as a label shows them; absent gives "".
std::string state_name_of(UiRuntime& rt, const Control& c, const Value& v, std::string_view source);

void attach_holder(UiRuntime& rt, Control& c, std::size_t i);
void detach_holder(UiRuntime& rt, Control& c, std::size_t i);
// Moves the holder into a state (nothing for "" or the current state).
void request_state(UiRuntime& rt, Control& c, std::size_t i, std::string_view state);
// The same, the empty state included.
void enter_state(UiRuntime& rt, Control& c, std::size_t i, std::string_view state);
// Follows a change of a state binding: to its state name, except that the empty text moves a
// holder that stands in a state into the empty state.
void follow_bound_state(UiRuntime& rt, Control& c, std::size_t i, const Value& v);
void replay_holder(UiRuntime& rt, Control& c, std::size_t i);

// Another facility holding a state variable for a while (an action runner's keys): the first
// holder on the control that declares the variable, its shown value written over the holder's
// own while held, and given back to what the holder's state says when released.
std::optional<std::size_t> holder_declaring(const Control& c, std::string_view variable);
Value shown_variable(const Control& c, std::size_t i, std::string_view variable);
void hold_variable(Control& c, std::size_t i, const std::string& variable, const Value& v);
void release_variable(UiRuntime& rt, Control& c, std::size_t i, const std::string& variable);

}  // namespace ui::states_detail
