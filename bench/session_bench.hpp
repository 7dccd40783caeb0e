// Helpers shared by the benchmarks that open a whole screen in a session.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/control_count.hpp"
#include "runtime/driver/session.hpp"

namespace ui::bench {

// Times `open` on a fresh session filled by `fill` whose flow has the state `flow_state`; the
// session's making and teardown are left out of the timing.
template <typename Fill, typename Open>
void time_open(benchmark::State& state, Fill fill, const std::string& flow_state, Open open) {
  for (auto _ : state) {
    state.PauseTiming();
    auto s = std::make_unique<Session>();
    fill(*s);
    s->client().flow().add_state(flow_state);
    state.ResumeTiming();
    open(*s);
    state.PauseTiming();
    s.reset();
    state.ResumeTiming();
  }
}

}  // namespace ui::bench
