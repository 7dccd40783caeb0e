// The home page in the lobby on the lobby sample's data (samples/lobby_shell.json): the blank
// side menu, the header with three currencies, and the home with a running battle pass, the
// first-purchase offer, the chosen game modes, the play button and the developer row.
//
// BM_HomeOpen opens the lobby, injects its views and the home, and lays them out once.
// BM_HomeSearchFrame runs a search: each frame the matchmaking time moves on, which the
// matchmaking widget shows, then bindings and layout. BM_HomeDragMove is one move of a finger
// turning the scene's camera: the move reaches the look input, which sends its world action.
#include <benchmark/benchmark.h>

#include <string>

#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "session_bench.hpp"

namespace ui {
namespace {

constexpr const char* kFlowState = "Lobby";

// The sample's data alone: `open_home` opens the screens its steps inject.
void fill_data(Session& s) {
  static const Scenario sample = bench::read_sample("lobby_shell.json");
  bench::fill_sample_data(s, sample);
}

void open_home(Session& s) {
  s.open("client_ext.ui.lobby.lobby", kFlowState);
  s.inject("client_ext.ui.lobby.sidemenu.empty", "lobby_sidemenu");
  s.inject("client_ext.ui.lobby.header.header", "header_tab_mountpoint");
  s.inject("client_ext.ui.lobby.header.currency_panel", "lobby_currencies_holder");
  s.inject("client_ext.ui.lobby.content", "content_tab_mountpoint");
  s.inject("client_ext.ui.lobby.main.home", "lobby_content");
  s.frame(0);
  s.scene().update();
}

void open_session(Session& s) {
  bench::open_session(s, fill_data, kFlowState, open_home);
}

void BM_HomeOpen(benchmark::State& state) {
  bench::time_open(state, fill_data, kFlowState, open_home);
}
BENCHMARK(BM_HomeOpen)->Unit(benchmark::kMicrosecond);

void BM_HomeSearchFrame(benchmark::State& state) {
  Session s;
  open_session(s);
  s.set("view_models.matchmaking_view.active", Value(true));
  s.set("view_models.matchmaking_view.canLeaveQueue", Value(true));
  s.frame(0);
  bench::time_counting_frames(state, s, "view_models.matchmaking_view.time", 0);
}
BENCHMARK(BM_HomeSearchFrame)->Unit(benchmark::kMicrosecond);

void BM_HomeDragMove(benchmark::State& state) {
  Session s;
  open_session(s);
  input::Input& in = input::input(s.runtime());
  const Vec2 at = s.centre_of(s.get("preview_holder_button"), "preview").value();
  in.pointer_down(at, 0);
  in.pointer_move({at.x + 40, at.y}, 0);  // past the threshold: the look input has the drag
  double x = at.x + 40;
  std::size_t sent = 0;
  for (auto _ : state) {
    x = x > at.x + 200 ? at.x + 40 : x + 1;
    in.pointer_move({x, at.y}, 0);
    // The client's record of actions would grow with every move; keep it short.
    if (s.client().world_actions().size() >= 4096) {
      sent += s.client().world_actions().size();
      s.client().clear_records();
    }
  }
  in.pointer_up({x, at.y}, 0);
  sent += s.client().world_actions().size();
  state.counters["actions_per_move"] =
      static_cast<double>(sent) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_HomeDragMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
