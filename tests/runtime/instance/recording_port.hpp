// A client port that keeps what screens sent, for tests of the runtime's core.
#pragma once

#include <string>
#include <vector>

#include "runtime/instance/client_port.hpp"

namespace ui::testing {

struct RecordingPort final : ClientPort {
  std::vector<FlowEventOut> flow_events;
  std::vector<WorldActionOut> world_actions;
  std::vector<std::string> sounds;
  struct Write {
    std::string model, path;
    Value value;
  };
  std::vector<Write> writes;

  void flow_event(const FlowEventOut& e) override { flow_events.push_back(e); }
  void world_action(const WorldActionOut& a) override { world_actions.push_back(a); }
  void sound(std::string_view name) override { sounds.emplace_back(name); }
  void model_write(std::string_view model, std::string_view path, const Value& v) override {
    writes.push_back({std::string(model), std::string(path), v});
  }
};

}  // namespace ui::testing
