// The options screen: the holder with the audio and video tab appended into its mountpoint,
// every video setting offered (three graphics presets, two resolutions, three frame-rate limits),
// ragdolls allowed, on a desktop.
//
// BM_OptionsOpen opens the holder and the tab in a fresh session, then its first frame and
// layout. BM_OptionsVolumeFrame changes `sound_volume_master` each run, then a frame and layout:
// the slider's thumb and fill and its thumb text follow (`evaluations` counts what such a frame
// evaluates). `per_control_ns` divides either by the screen's controls.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/session_bench.hpp"
#include "client_ext/ui/options/lobby_options.hpp"
#include "client_ext/ui/options/tabs/audio_video.hpp"
#include "runtime/json/json.hpp"
#include "runtime/values/enums/bindings.hpp"

namespace ui {
namespace {

constexpr const char* kFlowState = "Options";
constexpr const char* kVolume = "flow_data.GeneralOptionsModel.sound_volume_master";

void fill(Session& s) {
  const Value model = parse_json(R"({"available_video_options_count": 4,
      "graphics_presets_available": true,
      "graphics_presets": {"low": "Low", "medium": "Medium", "high": "High"},
      "current_graphics_preset": "medium",
      "resolution_available": true, "resolution_presets": {"720p": "1280 x 720", "1080p": "1920 x 1080"},
      "current_resolution": "1080p",
      "fps_limit_available": true, "fps_limit_presets": {"30": "30", "60": "60", "120": "120"},
      "current_fps_limit": 60, "fullscreen_available": true, "fullscreen": true,
      "ragdolls_allowed": true, "ragdolls_enabled": true,
      "sound_volume_master": 50, "min_sound_volume": 0, "max_sound_volume": 1000000000,
      "sound_use_headphones": false})",
                                 "GeneralOptionsModel");
  for (const auto& [k, v] : model.record().named()) s.set("flow_data.GeneralOptionsModel." + k, v);
  s.set("worlds.Flow.DeviceInfoSingleComponent.platform", Value(DevicePlatform.WINDOWS));
}

void open_screen(Session& s) {
  s.open(options::LOBBY_OPTIONS_KEY, kFlowState);
  s.inject(options::AUDIO_VIDEO_KEY, options::OPTIONS_CONTENT);
  s.frame(0);
  s.scene().update();
}

void per_control(benchmark::State& state) {
  state.counters["per_control_ns"] = benchmark::Counter(
      state.counters["controls"] / 1e9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OptionsOpen(benchmark::State& state) {
  bench::time_open(state, fill, kFlowState, open_screen);
  Session s;
  bench::open_session(s, fill, kFlowState, open_screen);
  bench::count_controls(state, s);
  per_control(state);
}
BENCHMARK(BM_OptionsOpen)->Unit(benchmark::kMicrosecond);

void BM_OptionsVolumeFrame(benchmark::State& state) {
  Session s;
  bench::open_session(s, fill, kFlowState, open_screen);
  s.frame(1);
  s.frame(1);
  bench::time_counting_frames(state, s, kVolume, 100);
  // What one such frame evaluates.
  const std::uint64_t before = s.runtime().evaluations();
  s.set(kVolume, Value(7));
  s.frame(0);
  s.scene().update();
  state.counters["evaluations"] = static_cast<double>(s.runtime().evaluations() - before);
  per_control(state);
}
BENCHMARK(BM_OptionsVolumeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
