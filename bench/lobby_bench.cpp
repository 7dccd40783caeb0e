// The lobby shell as the flow builds it: the root with a blank side menu, the header with a
// title, its back button, three currencies and the home button, and the page holder.
//
// BM_LobbyOpen opens and fills the root and lays it out once, in a session whose templates were
// read before (the lobby opened again). BM_LobbyCurrencyFrame changes one wallet amount and
// brings the open lobby up to date: bindings, then layout; `controls` is the live tree's size.
#include <benchmark/benchmark.h>

#include "runtime/driver/session.hpp"
#include "runtime/input/input.hpp"
#include "runtime/json/json.hpp"
#include "session_bench.hpp"

namespace ui {
namespace {

void fill_data(Session& s) {
  s.set("view_models.lobby_view", parse_json(R"({
      "backSceneBlur": false, "bundlesLabel": "hot", "subscription": {"enabled": false},
      "wallet": [{"currency": "silver", "amount": 125400, "canBuy": true},
                 {"currency": "gold", "amount": 350, "canBuy": false},
                 {"currency": "keys", "amount": 12, "canBuy": true}]})"));
  s.set("view_models.funnel_view.lessons", parse_json("{}"));
  s.set("worlds.Flow.TutorialModelSingleComponent.top_lesson", Value(""));
}

void open_lobby(Session& s) {
  s.open("client_ext.ui.lobby.lobby", "Lobby");
  s.inject("client_ext.ui.lobby.sidemenu.empty", "lobby_sidemenu");
  s.inject("client_ext.ui.lobby.header.header", "header_tab_mountpoint");
  s.inject("client_ext.ui.lobby.news.title", "lobby_title_holder");
  s.inject("client_ext.ui.lobby.header.back_button", "lobby_back_holder");
  s.inject("client_ext.ui.lobby.header.currency_panel", "lobby_currencies_holder");
  s.inject("client_ext.ui.lobby.header.home_button", "lobby_home_holder");
  s.inject("client_ext.ui.lobby.content", "content_tab_mountpoint");
  s.frame(0);
  s.scene().update();
}

void BM_LobbyOpen(benchmark::State& state) {
  bench::time_open(state, fill_data, "Lobby", open_lobby);
}
BENCHMARK(BM_LobbyOpen)->Unit(benchmark::kMicrosecond);

void BM_LobbyCurrencyFrame(benchmark::State& state) {
  Session s;
  bench::open_session(s, fill_data, "Lobby", open_lobby);
  bench::time_counting_frames(state, s, "view_models.lobby_view.wallet.0.amount", 125400);
}
BENCHMARK(BM_LobbyCurrencyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ui
