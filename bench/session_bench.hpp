// Helpers shared by the benchmarks that open a whole screen in a session.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/control_count.hpp"
#include "runtime/driver/scenario.hpp"
#include "runtime/driver/session.hpp"
#include "runtime/json/json.hpp"

namespace ui::bench {

// The sample scenario `file` under samples/.
inline Scenario read_sample(const std::string& file) {
  return read_scenario(load_json_file(std::string(UI_SOURCE_DIR) + "/samples/" + file));
}

// Fills `s` with the data of `sample` alone: the benchmark opens the screens itself, its flow
// states are added by the caller, and its steps (whose events may start notifications that
// animate for seconds) are left out.
inline void fill_sample_data(Session& s, const Scenario& sample) {
  Scenario data = sample;
  data.open.clear();
  data.steps.clear();
  data.flow_states.clear();
  run_scenario(data, s, [](const Value&) {});
}

// Fills `s` by `fill`, adds the flow state `flow_state` and opens the screens by `open`.
template <typename Fill, typename Open>
void open_session(Session& s, Fill fill, const std::string& flow_state, Open open) {
  fill(s);
  s.client().flow().add_state(flow_state);
  open(s);
}

// Gives the benchmark's `controls` figure: the size of the open session's first screen.
inline void count_controls(benchmark::State& state, Session& s) {
  state.counters["controls"] = static_cast<double>(count(*s.screens().front()));
}

// Times one frame after a change of the number at `path`, which counts up by one from `from`:
// bindings, then layout.
inline void time_counting_frames(benchmark::State& state, Session& s, const std::string& path,
                                 double from) {
  double value = from;
  for (auto _ : state) {
    value += 1;
    s.set(path, Value(value));
    s.frame(0);
    s.scene().update();
  }
  count_controls(state, s);
}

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
