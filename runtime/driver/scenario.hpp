// Scenarios: a screen, its data, and a script of steps against it, as one document.
//
// The document is a record (read from JSON by `uiproto run`; see the README for the format):
// optional `device`, `camera`, `translations`, `view_models`, `flow_data`, `worlds`,
// `flow_states` (state names to their parents, "" for a top-level state, parents first), then
// `open` (a prototype key, or a list of {key, state, mountpoint, scope}) and `steps`. The whole
// document is checked before anything runs, so a malformed step late in the script prints nothing.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "runtime/driver/session.hpp"
#include "runtime/values/value.hpp"

namespace ui {

class ScenarioError : public std::runtime_error {
 public:
  enum class Kind {
    Malformed,  // the document is not a scenario: nothing ran
    Failed,     // a step could not be carried out: the lines before it were reported
  };
  ScenarioError(Kind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}
  Kind kind() const { return kind_; }

 private:
  Kind kind_;
};

struct ScenarioOpen {
  std::string key;
  std::string state;
  std::string mountpoint;  // empty: a top-level screen
  Value scope;             // absent, or a record of context names to values (Session::open)
};

struct ScenarioStep {
  enum class Op {
    Set,
    Frame,
    Click,
    Press,
    Release,
    Key,
    Type,
    WorldEvent,
    WorldLoaded,
    Inject,
    Show,
    Draw,
    Drag,
    Wheel
  };
  Op op;
  std::string where;    // how messages name the step: steps[3] (click)
  std::string subject;  // the path, control query, key name, typed text or prototype key
  Value value;          // what `set` writes; a world event's fields
  double seconds = 0;
  std::string into;      // type: the text field
  bool confirm = false;  // type: confirm the input afterwards
  std::string world, event_type;
  std::string mountpoint, state;
  // Pointer steps: a screen point in place of the control in `subject`; a drag's end (a
  // control in `to`, or a point) or travel (`by`), and its moves; a wheel turn's `by`.
  std::optional<Vec2> at;
  std::string to;
  std::optional<Vec2> to_at;
  std::optional<Vec2> by;
  int moves = Session::kDragSteps;
  int finger = 0;    // pointer steps: which finger
  std::string edge;  // key: "press" or "release" alone; empty for both
  bool loaded = true;  // world_loaded: loaded, or unloaded
};

struct Scenario {
  std::optional<Device> device;
  std::optional<Camera> camera;
  Value translations;
  Value view_models;
  Value flow_data;
  Value worlds;
  std::vector<std::pair<std::string, std::string>> flow_states;  // name, parent
  bool hud_editor = false;  // the client's stand-in HUD layout editor moves dragged elements
  std::vector<ScenarioOpen> open;
  std::vector<ScenarioStep> steps;
};

// Checks and reads a scenario document. Throws ScenarioError (Malformed) naming the section or
// step that is wrong and what was expected.
Scenario read_scenario(const Value& doc);

// Runs a scenario in a session, handing each report line to `out` as soon as it is made.
// Throws ScenarioError (Failed) naming the step that could not be carried out.
void run_scenario(const Scenario& scenario, Session& session,
                  const std::function<void(const Value& line)>& out);

}  // namespace ui
