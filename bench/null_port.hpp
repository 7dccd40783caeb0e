// A client port that drops what screens send: benchmarks measure the runtime, not recording.
#pragma once

#include "runtime/instance/client_port.hpp"

namespace ui::bench {

struct NullPort final : ClientPort {
  void flow_event(const FlowEventOut&) override {}
  void world_action(const WorldActionOut&) override {}
  void sound(std::string_view) override {}
  void model_write(std::string_view, std::string_view, const Value&) override {}
};

}  // namespace ui::bench
