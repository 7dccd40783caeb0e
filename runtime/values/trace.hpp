// Declaration traces: where a node was declared, recorded only when the host's debug flag is on.
//
// There is no stack walker in this toolchain, so builders take their call site as a defaulted
// std::source_location and push it on a thread-local frame stack while they run; a node call
// records its own site followed by the frames on that stack, innermost first. With the flag off
// nothing is pushed and nothing is recorded: the cost is one test of a latched flag.
#pragma once

#include <cstdint>
#include <source_location>
#include <span>
#include <string>
#include <vector>

namespace ui {

using Site = std::source_location;

struct TraceFrame {
  const char* file;  // repository-relative
  std::uint32_t line;
  friend bool operator==(const TraceFrame&, const TraceFrame&) = default;
};

using Trace = std::vector<TraceFrame>;

// The host's debug flag, read once from the environment (UI_IS_DEBUG=1) on first use and never
// again.
bool is_debug();

// A source file name relative to the repository root (build machines' paths are never stored).
const char* repo_relative(const char* file);

// Pushes a builder's call site for the duration of the builder.
class TraceScope {
 public:
  explicit TraceScope(const Site& site) : pushed_(is_debug()) {
    if (pushed_) push(site);
  }
  ~TraceScope() {
    if (pushed_) pop();
  }
  TraceScope(const TraceScope&) = delete;
  TraceScope& operator=(const TraceScope&) = delete;

 private:
  static void push(const Site& site);
  static void pop();
  bool pushed_;
};

// The trace of a node made at `site` now: the site, then the pushed frames innermost first.
// Empty when the debug flag is off.
Trace capture_trace(const Site& site);

std::string format_trace(std::span<const TraceFrame> trace);

}  // namespace ui
